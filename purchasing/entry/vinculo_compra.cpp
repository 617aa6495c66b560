#include "purchasing/entry/vinculo_compra.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "ui_vinculo_compra.h"

namespace {
QString CodigoVinculoCompra(const tEditFind* e) { return e->EditCodigo()->text().trimmed(); }

QVariant CstVinculoCompra(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QVariant(v) : QVariant();
}

QString CstLidoVinculoCompra(const ResultadoPg& r, int coluna) {
  return r.Nulo(0, coluna) ? QString() : TextoEm(r, 0, coluna).trimmed();
}
}  // namespace

VinculoCompra::VinculoCompra(QWidget* dono) : QFrame(dono) {
  Ui::VinculoCompra ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eCodTriIcm = ui.eCodTriIcm, eCodSitTriIpi = ui.eCodSitTriIpi, eCodTriPisCof = ui.eCodTriPisCof;
  // The tax situation codes are numbers.
  for (tEditFind* e : {eCodTriIcm, eCodSitTriIpi, eCodTriPisCof})
    e->EditCodigo()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e->EditCodigo()));
  ui.gCst->setVisible(RegCli.Cadastro[EmpresaAtual].NotaFiscal);
  LigarBotoesPainel(ui.bCon, ui.bCan);
  setVisible(false);
}

std::optional<VinculoEscolhidoXml> VinculoCompra::Escolher(const QString& descricao, const VinculoProdutoXml& atual) {
  return Escolher(descricao, atual.existe ? ReferenciaProdutoVinculo(atual.codMer) : QString(), atual);
}

std::optional<VinculoEscolhidoXml> VinculoCompra::Escolher(const QString& descricao, const QString& referencia,
                                                           const VinculoProdutoXml& atual) {
  eCodMer->EditCodigo()->setText(referencia);
  eCodTriIcm->EditCodigo()->setText(atual.cstIcm);
  eCodSitTriIpi->EditCodigo()->setText(atual.cstIpi);
  eCodTriPisCof->EditCodigo()->setText(atual.cstPisCof);
  if (ExibirPainelModal(this, QStringLiteral("Vinculando produto ") + descricao, QStringLiteral("fCliFor")) != 1)
    return std::nullopt;
  const QString produto = CodigoVinculoCompra(eCodMer);
  if (produto.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"),
                   QStringLiteral("É necessário que informe algum produto para ser vinculado ao produto do xml."), 1, 1);
    return std::nullopt;
  }
  // A reference naming no product would leave a link to nothing.
  if (ProdutoDaReferenciaVinculo(produto) == 0) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Produto não encontrado"), 1, 1);
    return std::nullopt;
  }
  return VinculoEscolhidoXml{produto, CodigoVinculoCompra(eCodTriIcm), CodigoVinculoCompra(eCodSitTriIpi),
                             CodigoVinculoCompra(eCodTriPisCof)};
}

std::optional<VinculoProdutoXml> VinculoDoProdutoCompra(int codFor, int codMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codsittriicm, codsittriipi, codsittripiscof from merfor where codfor = $1 and codmer = $2 "
                     "order by cod limit 1"),
      {codFor, codMer});
  if (r.Linhas() == 0) return std::nullopt;
  VinculoProdutoXml v;
  v.existe = true;
  v.codMer = codMer;
  v.cstIcm = CstLidoVinculoCompra(r, 0);
  v.cstIpi = CstLidoVinculoCompra(r, 1);
  v.cstPisCof = CstLidoVinculoCompra(r, 2);
  return v;
}

void CorrigirVinculoCompra(int codFor, int codMer, const VinculoEscolhidoXml& escolha) {
  ExecutarMeu(QStringLiteral("update merfor set codmer = $3, codsittriicm = $4, codsittriipi = $5, codsittripiscof = $6 "
                             "where cod = (select cod from merfor where codfor = $1 and codmer = $2 order by cod limit 1)"),
              {codFor, codMer, ProdutoDaReferenciaVinculo(escolha.codBar), CstVinculoCompra(escolha.cstIcm),
               CstVinculoCompra(escolha.cstIpi), CstVinculoCompra(escolha.cstPisCof)});
}
