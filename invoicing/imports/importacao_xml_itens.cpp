// The items of an imported XML: each matched to our product through the
// supplier's link, its NCM completed, its quantity and price turned into
// our unit, and its link's tax situation codes checked.
#include <QLocale>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "invoicing/imports/importacao_xml.h"
#include "nfe/model/nfe_documento.h"

namespace {
const QString kTituloErroXml = QStringLiteral("Erro ao importar xml");

QVariant TextoOuNuloXml(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The document's unit value as the file wrote it (up to ten decimals),
// not cut to the four of the money type.
QString ValorUnitarioXml(double valor) { return QString::number(valor, 'f', QLocale::FloatingPointShortest); }

}  // namespace

void ImportacaoXml::Itens() {
  for (int i = 0; i < nfe_.Det.Count(); ++i) Item(nfe_.Det.Items(i));
}

// A skipped item (no link, no product) fails nothing; after a failure the
// items are still written, without tax rows, and the whole file is undone.
void ImportacaoXml::Item(const TDetCollectionItem& det) {
  ProdutoXml produto;
  if (!ProdutoDoItem(det, produto)) return;
  CompletarNcmXml(det.Prod, produto);
  AvisosProduto(produto);
  Decimal qua, fator;
  const bool convertida = ConverterUnidade(det, produto, qua, fator);
  Decimal totalItem;
  const int item = InserirItem(produto, convertida ? QVariant(qua.TextoSimples()) : QVariant(),
                               convertida ? QVariant(ValorUnitarioXml(det.Prod.vUnCom)) : QVariant(),
                               fator.TextoSimples(), totalItem);
  totalItens_ += totalItem;
  ConferirCst(det);
  if (falha_) return;
  Impostos(det, item, totalItem);
}

// The link as the transaction sees it (the ones chosen in the dialogs
// already written); a code whose dialog was cancelled was told then.
bool ImportacaoXml::ProdutoDoItem(const TDetCollectionItem& det, ProdutoXml& produto) {
  const TProd& prod = det.Prod;
  const QString titulo = QStringLiteral("Produto não encontrado");
  vinculo_ = LerVinculoProdutoXml(fornecedor_.cod, prod.cProd);
  if (!vinculo_.existe) {
    if (!recusados_.contains(prod.cProd))
      Avisar(titulo, QStringLiteral("O produto ") + prod.xProd + QStringLiteral(" não foi encontrado para nenhum fornecedor"),
             4);
    return false;
  }
  if (LerProdutoXml(vinculo_.codMer, produto)) return true;
  Avisar(titulo, QStringLiteral("O produto ") + prod.xProd + QStringLiteral(" não foi encontrado no cadastro de produto"),
         4);
  return false;
}

void ImportacaoXml::AvisosProduto(const ProdutoXml& produto) {
  const QString cadastro = QStringLiteral("Verificar o cadastro do produto |Código: ") + produto.codBar +
                           QStringLiteral(" - ") + produto.mer + QStringLiteral(".");
  if (produto.codOriMer.isEmpty())
    Avisar(kTituloErroXml, QStringLiteral("O Código de Origem da Mercadoria não foi informada. ") + cadastro, 4);
  if (produto.ncm.isEmpty())
    Avisar(kTituloErroXml, QStringLiteral("O NCM da Mercadoria não foi informada. ") + cadastro, 4);
}

// The unit value is the document's divided by the factor of our unit, kept
// at the column's own precision (the server rounds it to its scale); only
// the item's total, the form's rule, goes to cents.
int ImportacaoXml::InserirItem(const ProdutoXml& produto, const QVariant& qua, const QVariant& valorDocumento,
                               const QString& fator, Decimal& totalItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itenotfi (codnotfis, codmer, codbar, mer, uni, codclafis, codorimer, ncm, qua, "
                     "valven, cnotfis, cfo) values ($1, $2, $3, $4, $5, $6, $7::integer, $8, $9::numeric, "
                     "$10::numeric / $13::numeric, $11, $12) returning cod, round(qua * valven, 2)"),
      {numero_, produto.cod, TextoOuNuloXml(produto.codBar), TextoOuNuloXml(produto.mer), TextoOuNuloXml(produto.uni),
       TextoOuNuloXml(produto.codClaFis), TextoOuNuloXml(produto.codOriMer), TextoOuNuloXml(produto.ncm), qua,
       valorDocumento, c_, importacao_.cfop, fator});
  totalItem = DecimalEm(r, 0, 1);
  return InteiroEm(r, 0, 0);
}

// The supplier's commercial unit as it is: a refusal fails the file.
bool ImportacaoXml::ConverterUnidade(const TDetCollectionItem& det, const ProdutoXml& produto, Decimal& qua,
                                     Decimal& fator) {
  const UnidadeXml u = ConverterUnidadeXml(det.Prod.uCom, det.Prod.qCom, produto);
  fator = u.fator;
  if (!u.ok) {
    Avisar(QStringLiteral("Erro ao importar xml"), u.recusa.texto, u.recusa.figura);
    falha_ = true;
    return false;
  }
  qua = u.qua;
  totalQua_ += qua;
  return true;
}

// The link's three tax situation codes were asked for before the
// transaction; a link still without them (changed meanwhile) fails the file.
void ImportacaoXml::ConferirCst(const TDetCollectionItem& det) {
  if (!vinculo_.FaltaCst()) return;
  const AvisoXml aviso = AvisoSemCstXml(det.Prod.xProd, false);
  Avisar(aviso.titulo, aviso.texto, aviso.figura);
  falha_ = true;
}
