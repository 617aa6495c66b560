#include "purchasing/entry/produto_xml_compra.h"

#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/imports/passos_xml.h"
#include "nfe/model/nfe_documento.h"

namespace {
QVariant TextoOuNuloProdutoXml(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// "SEM GTIN" is how a note says the product has no EAN.
QString EanDoItemXml(const TProd& prod) {
  const QString ean = prod.cEAN.trimmed();
  return ean.compare(QLatin1String("SEM GTIN"), Qt::CaseInsensitive) == 0 ? QString() : ean;
}

int ProdutoPorChaveXml(const QString& ean, const QString& cProd) {
  const ResultadoPg r =
      ean.isEmpty()
          ? ExecutarMeu(QStringLiteral("select cod from mercador where trim(codbar) = $1 order by cod limit 1"),
                        {cProd.left(13)})
          : ExecutarMeu(QStringLiteral("select cod from mercador where trim(codean) = $1 order by cod limit 1"), {ean});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

QSet<QString> ReferenciasComecandoXml(const QString& base) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select upper(trim(codbar)) from mercador where left(upper(trim(codbar)), $2) = upper($1)"),
      {base, static_cast<int>(base.size())});
  QSet<QString> usadas;
  for (int i = 0; i < r.Linhas(); ++i) usadas.insert(TextoEm(r, i, 0));
  return usadas;
}

int CadastrarProdutoXml(const TProd& prod, const QString& ean) {
  const QString referencia = ReferenciaLivreXml(prod.cProd.trimmed(), ReferenciasComecandoXml(prod.cProd.trimmed()));
  const QString ncm = prod.NCM.trimmed();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into mercador (codbar, mer, uni, codean, ncm, codsecmer, codclafis, codorimer) "
                     "values ($1, left($2, 60), $3, $4, $5, 1, '01', 0) returning cod"),
      {referencia, prod.xProd, TextoOuNuloProdutoXml(prod.uCom.trimmed().left(2)), TextoOuNuloProdutoXml(ean),
       ncm.isEmpty() ? QVariant() : QVariant(NcmComPontosXml(ncm))});
  const int cod = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values ($1, $2, 0, 0)"),
              {CodEstoqueAtual, cod});
  return cod;
}
}  // namespace

QString ReferenciaLivreXml(const QString& base, const QSet<QString>& usadas) {
  const auto livre = [&usadas](const QString& r) { return !usadas.contains(r.toUpper()); };
  if (livre(base)) return base;
  for (char a = 'A'; a <= 'Z'; ++a)
    if (livre(base + QLatin1Char(a))) return base + QLatin1Char(a);
  for (char segunda = 'A'; segunda <= 'Z'; ++segunda)
    for (char primeira = 'A'; primeira <= 'Z'; ++primeira) {
      const QString r = base + QLatin1Char(primeira) + QLatin1Char(segunda);
      if (livre(r)) return r;
    }
  return {};
}

int VincularProdutoPorEan(int codFor, const TProd& prod) {
  const QString ean = EanDoItemXml(prod);
  int cod = ProdutoPorChaveXml(ean, prod.cProd.trimmed());
  if (cod) {
    ExecutarMeu(QStringLiteral("update mercador set uni = $2 where cod = $1 and coalesce(trim(uni), '') = ''"),
                {cod, prod.uCom.trimmed().left(2)});
  } else {
    cod = CadastrarProdutoXml(prod, ean);
  }
  if (ExecutarMeu(QStringLiteral("select 1 from merfor where codfor = $1 and codmer = $2"), {codFor, cod}).Linhas() == 0)
    ExecutarMeu(QStringLiteral("insert into merfor (codfor, codmer, ref) values ($1, $2, $3)"),
                {codFor, cod, prod.cProd});
  return cod;
}
