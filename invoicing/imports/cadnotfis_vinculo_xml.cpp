// The link dialog of the supplier XML import: the supplier's product code
// tied to one of our products and its tax situation codes.  It writes
// nothing: the import writes the chosen link with the file, so cancelling
// the file leaves no link either.
#include <QFrame>
#include <QLineEdit>

#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/vinculo_produto_xml.h"

namespace {
QString CodigoVinculoXml(const tEditFind* e) { return e->EditCodigo()->text().trimmed(); }

// The product lookup's register opens inserting a product named as the
// supplier describes it.  Which register opens is the lookup's to say when
// the user asks for it: naming it here would have the main window open it
// unasked.
void PrepararCadastroProdutoXml(const QString& descricao) {
  Pg.gCampoProcurado = QStringLiteral("mer");
  Pg.gValorProcurado = descricao;
  Pg.gAbrirInserir = true;
}
}  // namespace

std::optional<VinculoEscolhidoXml> FormNotaFiscal::VincularProdutoXml(const QString&, const QString& descricao,
                                                                      const VinculoProdutoXml& atual) {
  PrepararCadastroProdutoXml(descricao);
  eCodMer->EditCodigo()->setText(atual.existe ? ReferenciaProdutoVinculo(atual.codMer) : QString());
  eCodTriIcm->EditCodigo()->setText(atual.cstIcm);
  eCodSitTriIpi->EditCodigo()->setText(atual.cstIpi);
  eCodTriPisCof->EditCodigo()->setText(atual.cstPisCof);
  if (ExibirPainelModal(pInsPro, QStringLiteral("Vinculando produto ") + descricao, QStringLiteral("fCliFor")) != 1)
    return std::nullopt;
  const QString produto = CodigoVinculoXml(eCodMer);
  if (produto.isEmpty() || ProdutoDaReferenciaVinculo(produto) == 0) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"),
                   QStringLiteral("É necessário que informe algum produto para ser vinculado ao produto do xml."), 1, 1);
    return std::nullopt;
  }
  return VinculoEscolhidoXml{produto, CodigoVinculoXml(eCodTriIcm), CodigoVinculoXml(eCodSitTriIpi),
                             CodigoVinculoXml(eCodTriPisCof)};
}
