#include "inventory/labels/layouts_etiqueta.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
const QString kTipos = QStringLiteral("Tipos");
const QString kGeral = QStringLiteral("geral");
const QString kConvertido = QStringLiteral("AltDisVerHor");

// The layout's section and its key in Tipos take the new name, the list
// keeping its order; keys of the same name elsewhere are left alone.
void RenomearSecaoLayout(const QString& arquivo, const QString& atual, const QString& novo) {
  TIni ini(arquivo);
  const QStringList chaves = ini.ReadSection(atual, true);
  const QStringList tipos = ini.ReadSection(kTipos, true);
  ini.EraseSection(atual);
  ini.EraseSection(kTipos);
  for (const QString& linha : tipos) {
    const QString nome = linha.section(u'=', 0, 0);
    ini.WriteString(kTipos, nome.compare(atual, Qt::CaseInsensitive) == 0 ? novo : nome, QString());
  }
  for (const QString& linha : chaves) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual > 0) ini.WriteString(novo, linha.left(igual), linha.mid(igual + 1));
  }
  ini.Gravar();
}
}  // namespace

QString ArquivoLayoutsEtiqueta(int tipo) {
  if (tipo == 0) return QStringLiteral("\\ini\\EtiMer.ini");
  if (tipo == 1) return QStringLiteral("\\ini\\EtiDetEta.ini");
  return QStringLiteral("\\ini\\EtiFun.ini");
}

QStringList NomesLayoutsEtiqueta(const QString& arquivo) {
  QStringList nomes;
  for (const QString& nome : TIni(arquivo).ReadSection(kTipos))
    if (!nome.startsWith(u'*')) nomes << nome;
  return nomes;
}

bool LayoutEtiquetaExiste(const QStringList& nomes, const QString& nome) {
  return nomes.contains(nome.trimmed(), Qt::CaseInsensitive);
}

bool NovoLayoutEtiqueta(const QString& arquivo, const QString& nome) {
  if (nome.trimmed().isEmpty() || LayoutEtiquetaExiste(NomesLayoutsEtiqueta(arquivo), nome)) return false;
  TIni ini(arquivo);
  ini.WriteString(kTipos, nome.trimmed(), QString());
  ini.Gravar();
  return true;
}

bool RenomearLayoutEtiqueta(const QString& arquivo, const QString& atual, const QString& novo) {
  QStringList outros = NomesLayoutsEtiqueta(arquivo);
  outros.removeAll(atual);
  if (novo.trimmed().isEmpty() || LayoutEtiquetaExiste(outros, novo)) return false;
  RenomearSecaoLayout(arquivo, atual, novo.trimmed());
  return true;
}

bool ImportarLayoutEtiqueta(const QString& arquivo, const QString& origem, const QString& nome) {
  if (nome.isEmpty() || LayoutEtiquetaExiste(NomesLayoutsEtiqueta(arquivo), nome)) return false;
  const TIni fonte(origem);
  TIni ini(arquivo);
  ini.WriteString(kTipos, nome, QString());
  for (const QString& linha : fonte.ReadSection(nome, true)) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual > 0) ini.WriteString(nome, linha.left(igual), linha.mid(igual + 1));
  }
  ini.Gravar();
  return true;
}

void ExcluirLayoutEtiqueta(const QString& arquivo, const QString& nome) {
  RenomearSecaoLayout(arquivo, nome, u'*' + nome);
}

void ConverterDistanciasEtiqueta(const QString& arquivo) {
  TIni ini(arquivo);
  if (!ini.ReadString(kGeral, kConvertido).isEmpty()) return;
  for (const QString& layout : ini.ReadSection(kTipos)) {
    if (layout.startsWith(u'*')) continue;
    for (const QString& chave : {QStringLiteral("gDisHor"), QStringLiteral("gDisVer")}) {
      const QString valor = ini.ReadString(layout, chave);
      if (valor.isEmpty()) continue;
      // "%.1f" with the workstation's decimal separator.
      ini.WriteString(layout, chave,
                      QString::number(ConverterInteiro(valor) / 10.0, 'f', 1).replace(u'.', SeparadorDecimal));
    }
  }
  ini.WriteString(kGeral, kConvertido, QStringLiteral("ok"));
  ini.Gravar();
}
