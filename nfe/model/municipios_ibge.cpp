#include "nfe/model/municipios_ibge.h"

#include <QFile>
#include <QStringList>

#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "nfe/model/estados.h"
#include "nfe/model/valor_campo.h"

namespace {
QString ArquivoMunicipiosUF(const QString& uf, const QString& pasta) {
  QString p = pasta.isEmpty() ? PastaSistema + QStringLiteral("/MunIBGE") : pasta;
  if (!p.endsWith(u'/') && !p.endsWith(u'\\')) p += u'/';
  return ResolverCaminho(p + QStringLiteral("MunIBGE-UF") + QString::number(ConverterUFCodigo(uf)) +
                         QStringLiteral(".txt"));
}

// The lines of the state's file; none when it is missing.
QStringList LinhasMunicipiosUF(const QString& uf, const QString& pasta) {
  QFile arquivo(ArquivoMunicipiosUF(uf, pasta));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  QString texto = QString::fromUtf8(arquivo.readAll());
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return texto.split(u'\n');
}

QString NomeComparavelMunicipio(const QString& nome) { return RemoverAcentos(nome).toUpper(); }
}  // namespace

QString ObterNomeMunicipio(const QString& uf, int codigoMunicipio, const QString& pasta) {
  const QString codigo = QString::number(codigoMunicipio);
  for (QString linha : LinhasMunicipiosUF(uf, pasta)) {
    const qsizetype p = linha.indexOf(codigo);
    if (p < 0) continue;
    const QString nome = linha.remove(p, codigo.size()).trimmed();
    if (!nome.isEmpty()) return nome;
  }
  return {};
}

int ObterCodigoMunicipio(const QString& nomeMunicipio, const QString& uf, const QString& pasta) {
  const QString procurado = NomeComparavelMunicipio(nomeMunicipio);
  if (procurado.isEmpty()) return 0;
  for (const QString& linha : LinhasMunicipiosUF(uf, pasta)) {
    if (NomeComparavelMunicipio(linha).indexOf(procurado) != 8) continue;
    return static_cast<int>(TextoParaInteiroEstrito(linha.left(7).trimmed()));
  }
  return 0;
}
