// The questions of one supplier XML import, asked before its transaction
// opens: the note already imported, and the supplier-product links.  Nothing
// here writes: the links chosen are written with the file's rows.
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/mensagem.h"
#include "invoicing/imports/importacao_xml.h"
#include "nfe/model/nfe_documento.h"

namespace {
// A tax situation code as the link will keep it: a number, or none.
QString CstEscolhidoXml(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QString::number(v) : QString();
}

// The link a choice will write, as it will read back.
VinculoProdutoXml VinculoDaEscolhaXml(const VinculoEscolhidoXml& e) {
  VinculoProdutoXml v;
  v.existe = true;
  v.codMer = ProdutoDaReferenciaVinculo(e.codBar);
  v.cstIcm = CstEscolhidoXml(e.cstIcm);
  v.cstIpi = CstEscolhidoXml(e.cstIpi);
  v.cstPisCof = CstEscolhidoXml(e.cstPisCof);
  return v;
}
}  // namespace

bool ImportacaoXml::Perguntar() {
  const int fornecedor = FornecedorRegistradoXml(nfe_);
  if (fornecedor && NotaJaImportadaXml(fornecedor)) {
    if (ExibirMensagem(QStringLiteral("Nota Fiscal já importada"), QStringLiteral("Deseja importar novamente?"), 2, 2) != 1)
      return false;
    duplicadaConfirmada_ = true;
  }
  for (int i = 0; i < nfe_.Det.Count(); ++i)
    if (!PerguntarVinculo(nfe_.Det.Items(i), fornecedor)) return false;
  return true;
}

// A code without a link opens the link dialog (cancelled: the item is left
// out, as said at once); a link without its three tax situation codes opens
// it again (cancelled: the file is refused).
bool ImportacaoXml::PerguntarVinculo(const TDetCollectionItem& det, int fornecedor) {
  const TProd& prod = det.Prod;
  VinculoProdutoXml vinculo;
  if (escolhidos_.contains(prod.cProd)) vinculo = VinculoDaEscolhaXml(escolhidos_.value(prod.cProd));
  else if (fornecedor) vinculo = LerVinculoProdutoXml(fornecedor, prod.cProd);
  if (!vinculo.existe) {
    const QString descricao = prod.xProd + QStringLiteral("(") + prod.uCom + QStringLiteral(")");
    const std::optional<VinculoEscolhidoXml> escolha =
        importacao_.vincular ? importacao_.vincular(prod.cProd, descricao, vinculo) : std::nullopt;
    if (!escolha) {
      ExibirMensagem(QStringLiteral("Produto não encontrado"),
                     QStringLiteral("O produto ") + prod.xProd + QStringLiteral(" não foi encontrado para nenhum fornecedor"),
                     4, 1);
      recusados_.insert(prod.cProd);
      return true;
    }
    escolhidos_.insert(prod.cProd, *escolha);
    vinculo = VinculoDaEscolhaXml(*escolha);
  }
  if (!vinculo.FaltaCst()) return true;
  const AvisoXml aviso = AvisoSemCstXml(prod.xProd, true);
  ExibirMensagem(aviso.titulo, aviso.texto, aviso.figura, 1);
  const std::optional<VinculoEscolhidoXml> escolha =
      importacao_.vincular ? importacao_.vincular(prod.cProd, prod.xProd, vinculo) : std::nullopt;
  if (!escolha) return false;
  escolhidos_.insert(prod.cProd, *escolha);
  recusados_.remove(prod.cProd);
  return true;
}
