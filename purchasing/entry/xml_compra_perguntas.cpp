// The questions of one supplier XML document, asked before its
// transaction: the order's supplier, the purchase already imported, the
// links of the supplier's codes and their tax situation codes.  Nothing
// here writes.
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "nfe/model/nfe_documento.h"
#include "purchasing/entry/xml_compra_documento.h"

namespace {
bool ProdutoExisteXmlCompra(int cod) {
  return cod > 0 && ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {cod}).Linhas() > 0;
}

QString CstDaEscolhaXmlCompra(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QString::number(v) : QString();
}

VinculoProdutoXml VinculoDaEscolhaXmlCompra(const VinculoEscolhidoXml& e) {
  VinculoProdutoXml v;
  v.existe = true;
  v.codMer = ProdutoDaReferenciaVinculo(e.codBar);
  v.cstIcm = CstDaEscolhaXmlCompra(e.cstIcm);
  v.cstIpi = CstDaEscolhaXmlCompra(e.cstIpi);
  v.cstPisCof = CstDaEscolhaXmlCompra(e.cstPisCof);
  return v;
}
}  // namespace

DocumentoXmlCompra::DocumentoXmlCompra(const TNFe& nfe, const ImportacaoXmlCompra& importacao)
    : nfe_(nfe), importacao_(importacao) {
  crt_ = EmitenteNFeXml("CRT", "0");
  notaFiscal_ = RegCli.Cadastro[EmpresaAtual].NotaFiscal;
  automatico_ = LerTabelaConfig(QStringLiteral("VinAutProXml"), QStringLiteral("0")) == QLatin1String("1");
}

bool DocumentoXmlCompra::Perguntar() {
  const int fornecedor = FornecedorRegistradoXml(nfe_);
  if (importacao_.codOrdCom > 0 && !FornecedorDaOrdem(fornecedor)) return false;
  if (fornecedor &&
      ExecutarMeu(QStringLiteral("select 1 from pedent where codfor = $1 and trim(numnot) = $2 limit 1"),
                  {fornecedor, QString::number(nfe_.Ide.nNF)})
              .Linhas() > 0) {
    if (ExibirMensagem(QStringLiteral("Compra já importada!"), QStringLiteral("Deseja importar novamente?"), 2, 2) != 1)
      return false;
    duplicadaConfirmada_ = true;
  }
  for (int i = 0; i < nfe_.Det.Count(); ++i)
    if (!PerguntarItem(i, fornecedor)) fora_.insert(i);
  return true;
}

// An order is received only from its own supplier.
bool DocumentoXmlCompra::FornecedorDaOrdem(int fornecedor) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codfor, 0) from ordcom where cod = $1"),
                                    {importacao_.codOrdCom});
  if (fornecedor && r.Linhas() > 0 && InteiroEm(r, 0, 0) == fornecedor) return true;
  ExibirMensagem(QStringLiteral("Fornecedor Diferente"),
                 QStringLiteral("Fornecedor da ordem de compra diferente do fornecedor do Xml."), 4, 1);
  return false;
}

// False leaves the item out (its message shown).  A link whose product left
// the register is deleted with the document and counts as none.
bool DocumentoXmlCompra::PerguntarItem(int indice, int fornecedor) {
  const TProd& prod = nfe_.Det.Items(indice).Prod;
  VinculoProdutoXml vinculo;
  if (escolhidos_.contains(prod.cProd)) vinculo = VinculoDaEscolhaXmlCompra(escolhidos_.value(prod.cProd));
  else if (fornecedor) vinculo = LerVinculoProdutoXml(fornecedor, prod.cProd);
  if (vinculo.existe && !escolhidos_.contains(prod.cProd) && !ProdutoExisteXmlCompra(vinculo.codMer)) {
    apagar_.insert(prod.cProd);
    vinculo = VinculoProdutoXml();
  }
  if (!vinculo.existe) {
    if (automatico_) {
      automaticos_.insert(indice);
      return true;
    }
    const std::optional<VinculoProdutoXml> escolhido = EscolherVinculo(nfe_.Det.Items(indice), vinculo, prod.xProd);
    if (!escolhido) {
      ExibirMensagem(QStringLiteral("Produto não encontrado"),
                     QStringLiteral("O produto ") + prod.xProd +
                         QStringLiteral(" não foi encontrado para nenhum fornecedor"),
                     4, 1);
      return false;
    }
    vinculo = *escolhido;
  }
  if (!notaFiscal_ || crt_ == QLatin1String("1") || !vinculo.FaltaCst()) return true;
  const AvisoXml aviso = AvisoSemCstXml(prod.xProd, true);
  ExibirMensagem(aviso.titulo, aviso.texto, aviso.figura, 1);
  // A cancelled link leaves the item out whole: no row without its stock.
  return EscolherVinculo(nfe_.Det.Items(indice), vinculo, prod.xProd).has_value();
}

std::optional<VinculoProdutoXml> DocumentoXmlCompra::EscolherVinculo(const TDetCollectionItem& det,
                                                                     const VinculoProdutoXml& atual,
                                                                     const QString& descricao) {
  const std::optional<VinculoEscolhidoXml> escolha =
      importacao_.vincular ? importacao_.vincular(det.Prod.cProd, descricao, atual) : std::nullopt;
  if (!escolha) return std::nullopt;
  escolhidos_.insert(det.Prod.cProd, *escolha);
  apagar_.remove(det.Prod.cProd);
  return VinculoDaEscolhaXmlCompra(*escolha);
}
