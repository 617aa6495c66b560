// The rows of one supplier XML document as a purchase, in one transaction:
// the supplier, the links, the header with its instalments, each item in
// our unit with its estimated stock and tax rows.  What was read before the
// transaction (the order's supplier, a purchase of this note) is read again
// under lock.
#include <QLocale>
#include <QVariant>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/sessao/sessao.h"
#include "nfe/model/nfe_documento.h"
#include "purchasing/entry/impostos_compra.h"
#include "purchasing/entry/produto_xml_compra.h"
#include "purchasing/entry/xml_compra_documento.h"

namespace {
// The document's unit value as the file wrote it, not cut to four decimals.
QString ValorUnitarioXmlCompra(double valor) { return QString::number(valor, 'f', QLocale::FloatingPointShortest); }

QVariant DataXmlCompra(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }
}  // namespace

bool DocumentoXmlCompra::Gravar() {
  fornecedor_ = GravarFornecedorXml(nfe_);
  if (importacao_.codOrdCom > 0) {
    const ResultadoPg ordem = ExecutarMeu(
        QStringLiteral("select coalesce(codfor, 0) from ordcom where cod = $1 for update"), {importacao_.codOrdCom});
    if (ordem.Linhas() == 0 || InteiroEm(ordem, 0, 0) != fornecedor_.cod) {
      Avisar({QStringLiteral("Fornecedor Diferente"),
              QStringLiteral("Fornecedor da ordem de compra diferente do fornecedor do Xml."), 4});
      return false;
    }
  }
  if (!duplicadaConfirmada_ &&
      ExecutarMeu(QStringLiteral("select 1 from pedent where codfor = $1 and trim(numnot) = $2 limit 1"),
                  {fornecedor_.cod, QString::number(nfe_.Ide.nNF)})
              .Linhas() > 0) {
    Avisar({QStringLiteral("Compra já importada!"), QStringLiteral("A compra foi importada em outra estação."), 4});
    return false;
  }
  for (const QString& ref : apagar_)
    ExecutarMeu(QStringLiteral("delete from merfor where codfor = $1 and ref = $2"), {fornecedor_.cod, ref});
  for (auto it = escolhidos_.cbegin(); it != escolhidos_.cend(); ++it)
    GravarVinculoProdutoXml(fornecedor_.cod, it.key(), it->codBar, it->cstIcm, it->cstIpi, it->cstPisCof);
  if (!Cabecalho()) return false;
  Parcelas();
  const QHash<int, int> produtos = ProdutosDosItens();
  for (int i = 0; i < nfe_.Det.Count(); ++i)
    if (!fora_.contains(i) && !Item(i, produtos.value(i))) return false;
  // The header's totals as the form keeps them: the items' and the signed
  // sum of their tax rows.
  ExecutarMeu(QStringLiteral("update pedent set valbru = (select coalesce(sum(round(qua * val, 2)), 0) from itepeden "
                             "where codped = $1), valimp = $2 where cod = $1"),
              {codPed_, valImp_.TextoSimples()});
  return true;
}

bool DocumentoXmlCompra::Cabecalho() {
  const QString chave = ChaveAcessoXml(nfe_);
  const QString numero = QString::number(nfe_.Ide.nNF);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pedent (codfor, dat, numnot, numped, valbru, valdes, valimp, bai, codordcom, chaace, codcat) "
                     "values ($1, $2, $3, $3, $4::numeric, $5::numeric, 0, 0, $6, $7, $8) returning cod"),
      {fornecedor_.cod, DataXmlCompra(nfe_.Ide.dEmi), numero, nfe_.Total.ICMSTot.vProd.TextoSimples(),
       nfe_.Total.ICMSTot.vDesc.TextoSimples(), importacao_.codOrdCom > 0 ? QVariant(importacao_.codOrdCom) : QVariant(),
       chave.isEmpty() ? QVariant() : QVariant(chave), CategoriaAtual > 0 ? QVariant(CategoriaAtual) : QVariant()});
  codPed_ = InteiroEm(r, 0, 0);
  return true;
}

void DocumentoXmlCompra::Parcelas() {
  for (int i = 0; i < nfe_.Cobr.Dup.Count(); ++i) {
    const auto& dup = nfe_.Cobr.Dup.Items(i);
    ExecutarMeu(QStringLiteral("insert into parped (codped, tip, dat, val) values ($1, 'C', $2, $3::numeric)"),
                {codPed_, DataXmlCompra(dup.dVenc), dup.vDup.TextoSimples()});
  }
}

void DocumentoXmlCompra::Avisar(const AvisoXml& aviso, bool pulou) {
  avisos_.append(aviso);
  if (pulou) pulou_ = true;
}

// The product the item goes in as (0: left out, told).
int DocumentoXmlCompra::ProdutoDoItem(int indice) {
  const TProd& prod = nfe_.Det.Items(indice).Prod;
  if (automaticos_.contains(indice)) return VincularProdutoPorEan(fornecedor_.cod, prod);
  const VinculoProdutoXml vinculo = LerVinculoProdutoXml(fornecedor_.cod, prod.cProd);
  if (!vinculo.existe) {
    Avisar({QStringLiteral("Produto não encontrado"),
            QStringLiteral("O produto ") + prod.xProd + QStringLiteral(" não foi encontrado para nenhum fornecedor"), 4});
    return 0;
  }
  return vinculo.codMer;
}

QHash<int, int> DocumentoXmlCompra::ProdutosDosItens() {
  QHash<int, int> produtos;
  QList<int> codigos;
  for (int i = 0; i < nfe_.Det.Count(); ++i) {
    if (fora_.contains(i)) continue;
    QList<AvisoXml> anteriores;
    anteriores.swap(avisos_);
    produtos[i] = ProdutoDoItem(i);
    avisosProduto_[i] = avisos_;
    avisos_ = anteriores;
    if (produtos[i] > 0) codigos << produtos[i];
  }
  const ResultadoPg existentes =
      ExecutarMeu(QStringLiteral("select cod from mercador where cod = any($1::integer[])"), {VetorPg(codigos)});
  QList<int> registrados;
  for (int l = 0; l < existentes.Linhas(); ++l) registrados << InteiroEm(existentes, l, 0);
  BloquearLinhasEstoque(registrados);
  return produtos;
}

// The order's item of this product (0: not in the order, told).
int DocumentoXmlCompra::ItemDaOrdem(const ProdutoXml& produto) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from iteordcom where codordcom = $1 and codmer = $2 order by cod limit 1 for update"),
      {importacao_.codOrdCom, produto.cod});
  if (r.Linhas() > 0) return InteiroEm(r, 0, 0);
  Avisar({QStringLiteral("Item nao encontrado na ordem de compra"),
          QStringLiteral("Item: ") + produto.codBar + QStringLiteral(" - ") + produto.mer, 4});
  return 0;
}

bool DocumentoXmlCompra::Item(int indice, int cod) {
  const TDetCollectionItem& det = nfe_.Det.Items(indice);
  const TProd& prod = det.Prod;
  ProdutoXml produto;
  avisos_ += avisosProduto_.value(indice);
  if (cod == 0) return true;
  if (!LerProdutoXml(cod, produto)) {
    Avisar({QStringLiteral("Produto não encontrado"),
            QStringLiteral("O produto ") + prod.xProd + QStringLiteral(" não foi encontrado no cadastro de produto"), 4});
    return true;
  }
  CompletarNcmXml(prod, produto);
  const UnidadeXml unidade = ConverterUnidadeXml(prod.uCom.trimmed().left(2), prod.qCom, produto);
  if (!unidade.ok) {
    Avisar(unidade.recusa);
    return true;
  }
  const int itemOrdem = importacao_.codOrdCom > 0 ? ItemDaOrdem(produto) : 0;
  if (importacao_.codOrdCom > 0 && itemOrdem == 0) return true;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itepeden (codped, codmer, qua, val, coditeordcom) values ($1, $2, $3::numeric, "
                     "$4::numeric / $5::numeric, $6) returning cod, round(qua * val, 2)"),
      {codPed_, produto.cod, unidade.qua.TextoSimples(), ValorUnitarioXmlCompra(prod.vUnCom),
       unidade.fator.TextoSimples(), itemOrdem ? QVariant(itemOrdem) : QVariant()});
  const int item = InteiroEm(r, 0, 0);
  if (itemOrdem)
    ExecutarMeu(QStringLiteral("update iteordcom set quaent = coalesce(quaent, 0) + $2::numeric where cod = $1"),
                {itemOrdem, unidade.qua.TextoSimples()});
  if (!BaixarEstoqueItem(QString::number(produto.cod), false, unidade.qua, true, false)) {
    Avisar({TituloFalhaEstoqueItem, UltimaMensagemErro, 1}, false);
    return false;
  }
  if (notaFiscal_) Impostos(det, item, DecimalEm(r, 0, 1), LerVinculoProdutoXml(fornecedor_.cod, prod.cProd));
  return true;
}

// A tax missing from the register drops only its row, with its message.
void DocumentoXmlCompra::Impostos(const TDetCollectionItem& det, int item, const Decimal& totalItem,
                                  const VinculoProdutoXml& vinculo) {
  for (const LinhaImpostoXml& l : LinhasImpostoXml(det, vinculo, crt_ == QLatin1String("3"), totalItem, true)) {
    const std::optional<ImpostoXml> imposto = ImpostoRegistradoXml(l.nome);
    if (!imposto) {
      Avisar(l.falta, false);
      continue;
    }
    ExecutarMeu(QStringLiteral("insert into imppeden (coditepedent, codimp, codsittri, bascal, valimp, porbascal, ali) "
                               "values ($1, $2, $3::integer, $4::numeric, $5::numeric, $6, $7::numeric)"),
                {item, imposto->cod, l.codSitTri, l.basCal.TextoSimples(), l.valImp.TextoSimples(),
                 l.porBasCal.TextoSimples(), l.ali.TextoSimples()});
    valImp_ += ValorAssinadoImposto(imposto->ope, l.valImp);
  }
}
