#include "fiscal/email/arquivos_fiscais.h"

#include <QFile>

#include "business/chave_acesso.h"
#include "business/sql_meu.h"
#include "fiscal/mdfe/manifesto.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace email_fiscal {
namespace {
const QString kSerieVazia = QStringLiteral("001");

QDate DataEm(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

QString ListaSql(const QList<int>& numeros) {
  QStringList partes;
  for (int n : numeros) partes << QString::number(n);
  return u'{' + partes.join(u',') + u'}';
}

void Acrescentar(QStringList& lista, const QString& candidato) {
  const QString caminho = ResolverCaminho(candidato);
  if (QFile::exists(caminho) && !lista.contains(caminho)) lista << caminho;
}

// The issuer's CNPJ digits of the company's NF-e settings.
QString CnpjEmitente() {
  const QString cnpj = LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("Emitente"), QStringLiteral("Cnpj"));
  QString digitos;
  for (QChar c : cnpj)
    if (c.isDigit()) digitos += c;
  return digitos;
}

// ---- manifests

QString ChaveManifesto(const ResultadoPg& r, int i) {
  QString gravada = TextoEm(r, i, 3);
  gravada.remove(QStringLiteral("MDFe"), Qt::CaseInsensitive);
  if (gravada.size() == 44) return QStringLiteral("MDFe") + gravada;
  QString serie = TextoEm(r, i, 2);
  if (serie.isEmpty()) serie = kSerieVazia;
  return ChaveExibidaMdf(Pg.NFeUf, DataEm(r, i, 1), Pg.NFeCnpj, serie, InteiroEm(r, i, 0));
}

QStringList ArquivosManifestos(const PedidoArquivos& p, const Progresso& progresso) {
  const QString campos = QStringLiteral("select num, datemi, ser, chaace from mandocfis where ");
  const ResultadoPg r =
      p.porPeriodo ? ExecutarMeu(campos + QStringLiteral("datemi between $1 and $2 order by num"), {p.inicio, p.fim})
                   : ExecutarMeu(campos + QStringLiteral("num = any($1::int[]) order by num"), {ListaSql(p.numeros)});
  progresso(QStringLiteral("Numero de Manifestos ") + QString::number(r.Linhas()));
  QStringList lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString chave = ChaveManifesto(r, i);
    progresso(QStringLiteral("Chave: ") + chave);
    if (chave.isEmpty()) continue;
    for (const char* fim : {"-mdfe.xml", "-can.xml", "-enc.xml"})
      Acrescentar(lista, QStringLiteral("\\Db\\Xml\\MDFe\\") + chave + QLatin1String(fim));
  }
  return lista;
}

// ---- invoices

struct PastaModelo {
  QString pasta, prefixo;
};

PastaModelo PastaDoModelo(const QString& modelo) {
  if (modelo == QLatin1String("55")) return {QStringLiteral("\\db\\xml\\NFe"), QStringLiteral("\\db\\xml\\NFe\\NFe")};
  if (modelo == QLatin1String("65"))
    return {QStringLiteral("\\db\\xml\\NFCe"), QStringLiteral("\\db\\xml\\NFCe\\NFCe")};
  return {QStringLiteral("\\db\\xml\\NFSe"), QStringLiteral("\\db\\xml\\NFSe")};
}

ResultadoPg ConsultarNotas(const PedidoArquivos& p) {
  QString sql = QStringLiteral(
      "select cod, mod, ser, datemi, numnfs, codnumchaace from notfis where proter = 'P' and ");
  QVariantList valores;
  if (p.porPeriodo) {
    sql += QStringLiteral("datemi between $1 and $2 and regexp_replace(coalesce(cgcemi, ''), '[^0-9]', '', 'g') = $3");
    valores = {p.inicio, p.fim, CnpjEmitente()};
  } else {
    sql += QStringLiteral("cod = any($1::int[]) and mod = $2");
    valores = {ListaSql(p.numeros), p.modelo};
  }
  if (!p.serie.isEmpty()) {
    valores << p.serie;
    sql += QStringLiteral(" and ser = $") + QString::number(valores.size());
  }
  return ExecutarMeu(sql + QStringLiteral(" order by datemi, cod"), valores);
}

void ArquivosDaNota(const ResultadoPg& r, int i, const PedidoArquivos& p, QStringList& lista,
                    const Progresso& progresso) {
  QString modelo = TextoEm(r, i, 1), serie = TextoEm(r, i, 2);
  if (modelo.isEmpty()) modelo = QStringLiteral("55");
  if (serie.isEmpty()) serie = kSerieVazia;
  const QString cod = TextoEm(r, i, 0), numNfs = TextoEm(r, i, 4);
  const int numero = modelo == QLatin1String("01") ? InteiroEm(r, i, 4) : InteiroEm(r, i, 0);
  QString chave;
  MontarChaveAcessoNFe(chave, Pg.NFeUf, TextoEm(r, i, 5).toInt(), modelo.toInt(), serie.toInt(), numero,
                       DataEm(r, i, 3), Pg.NFeCnpj);
  progresso(QStringLiteral("Chave: ") + chave);
  const PastaModelo pm = PastaDoModelo(modelo);
  if (!chave.isEmpty()) {
    for (const char* fim : {"-nfe.xml", "-nfce.xml", "-mdfe.xml", "-can.xml", "-enc.xml"})
      Acrescentar(lista, pm.prefixo + chave + QLatin1String(fim));
  }
  Acrescentar(lista, pm.pasta + QStringLiteral("\\Inutiliza") + cod + u'a' + cod + QStringLiteral(".xml"));
  if (p.pdf && !chave.isEmpty()) {
    for (const char* fim : {".pdf", "-nfe.pdf", "-nfce.pdf"}) Acrescentar(lista, pm.pasta + u'\\' + chave + QLatin1String(fim));
    Acrescentar(lista, pm.prefixo + u'\\' + chave.mid(4) + QStringLiteral(".pdf"));
  }
  if (!numNfs.isEmpty()) {
    Acrescentar(lista, pm.prefixo + u'\\' + numNfs + QStringLiteral("-nfse.xml"));
    Acrescentar(lista, pm.prefixo + u'\\' + numNfs + QStringLiteral("-nfse.pdf"));
  }
}

QStringList ArquivosNotas(const PedidoArquivos& p, const Progresso& progresso) {
  const ResultadoPg r = ConsultarNotas(p);
  progresso(QStringLiteral("Numero de notas ") + QString::number(r.Linhas()));
  QStringList lista;
  for (int i = 0; i < r.Linhas(); ++i) ArquivosDaNota(r, i, p, lista, progresso);
  return lista;
}
}  // namespace

bool LerNumeros(const QString& texto, QList<int>& numeros) {
  numeros.clear();
  for (const QString& parte : texto.split(u',')) {
    bool ok = false;
    const int n = parte.trimmed().toInt(&ok);
    if (!ok || n < 0) return false;
    numeros << n;
  }
  return !numeros.isEmpty();
}

QStringList ArquivosFiscais(const PedidoArquivos& p, const Progresso& progresso) {
  return p.manifesto ? ArquivosManifestos(p, progresso) : ArquivosNotas(p, progresso);
}

}  // namespace email_fiscal
