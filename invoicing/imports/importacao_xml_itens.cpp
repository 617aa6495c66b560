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

QString TextoProdutoXml(const ResultadoPg& r, int coluna) { return r.Nulo(0, coluna) ? QString() : TextoEm(r, 0, coluna).trimmed(); }

bool LerProdutoXml(int cod, ProdutoXml& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codbar, mer, uni, unicom, ncm, codorimer::text, codclafis, coalesce(fatconuni, 0) "
                     "from mercador where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  p.cod = InteiroEm(r, 0, 0);
  p.codBar = TextoProdutoXml(r, 1);
  p.mer = TextoProdutoXml(r, 2);
  p.uni = TextoProdutoXml(r, 3);
  p.uniCom = TextoProdutoXml(r, 4);
  p.ncm = TextoProdutoXml(r, 5);
  p.codOriMer = TextoProdutoXml(r, 6);
  p.codClaFis = TextoProdutoXml(r, 7);
  p.fatConUni = DecimalEm(r, 0, 8);
  return true;
}

QVariant TextoOuNuloXml(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The document's unit value as the file wrote it (up to ten decimals),
// not cut to the four of the money type.
QString ValorUnitarioXml(double valor) { return QString::number(valor, 'f', QLocale::FloatingPointShortest); }

bool MesmaUnidadeXml(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
}  // namespace

void ImportacaoXml::Itens() {
  for (int i = 0; i < nfe_.Det.Count(); ++i) Item(nfe_.Det.Items(i));
}

// A skipped item (no link, no product) fails nothing; after a failure the
// items are still written, without tax rows, and the whole file is undone.
void ImportacaoXml::Item(const TDetCollectionItem& det) {
  ProdutoXml produto;
  if (!ProdutoDoItem(det, produto)) return;
  CompletarNcm(det, produto);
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

// A product without NCM takes the document's, written with its points.  A
// document without NCM leaves the product as it is.
void ImportacaoXml::CompletarNcm(const TDetCollectionItem& det, ProdutoXml& produto) {
  const QString ncm = det.Prod.NCM.trimmed();
  if (!produto.ncm.isEmpty() || ncm.isEmpty()) return;
  produto.ncm = ncm.mid(0, 4) + u'.' + ncm.mid(4, 2) + u'.' + ncm.mid(6, 2);
  ExecutarMeu(QStringLiteral("update mercador set ncm = $2 where cod = $1"), {produto.cod, produto.ncm});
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

// The supplier's commercial unit: our conversion unit (its factor
// multiplies the quantity and divides the price), else our unit as it is
// (factor 1).
bool ImportacaoXml::ConverterUnidade(const TDetCollectionItem& det, const ProdutoXml& produto, Decimal& qua,
                                     Decimal& fator) {
  const TProd& prod = det.Prod;
  fator = Decimal(1);
  const QString cadastro = QStringLiteral("Verificar o cadastro do produto ") + produto.codBar + QStringLiteral(" - ") +
                           produto.mer + QStringLiteral(".");
  if (MesmaUnidadeXml(prod.uCom, produto.uniCom)) {
    if (produto.fatConUni <= Decimal()) {
      Avisar(kTituloErroXml,
             QStringLiteral("A unidade comercial do produto no xml (") + prod.uCom + QStringLiteral(") é igual ") +
                 QStringLiteral("a unidade de conversão no sistema (") + produto.uniCom +
                 QStringLiteral("). Porém, a quantidade para ") + QStringLiteral("conversão não foi informada. ") +
                 cadastro,
             4);
      falha_ = true;
      return false;
    }
    qua = produto.fatConUni * prod.qCom;
    fator = produto.fatConUni;
  } else if (MesmaUnidadeXml(prod.uCom, produto.uni)) {
    qua = prod.qCom;
  } else {
    Avisar(kTituloErroXml,
           QStringLiteral("A unidade comercial do produto no xml (") + prod.uCom + QStringLiteral(") difere da ") +
               QStringLiteral("unidade de conversão (") + produto.uniCom + QStringLiteral(") e da unidade ") +
               QStringLiteral("comercial no sistema (") + produto.uni + QStringLiteral("). ") + cadastro,
           4);
    falha_ = true;
    return false;
  }
  totalQua_ += qua;
  return true;
}

// The link's three tax situation codes were asked for before the
// transaction; a link still without them (changed meanwhile) fails the file.
void ImportacaoXml::ConferirCst(const TDetCollectionItem& det) {
  if (!vinculo_.FaltaCst()) return;
  Avisar(QStringLiteral("Atenção!"),
         QStringLiteral("O produto ") + det.Prod.xProd + QStringLiteral(" não contém CST vinculado. "), 4);
  falha_ = true;
}
