// The costs of TMovComMer: the cost grid of the reference's variants and
// the expenses tab, where the product cost sheet works on the
// composition's cost.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/movcuspro.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/movcommer.h"

// Where the cost sheet's grid sits on the expenses tab.
namespace {
constexpr int EsquerdaDespesas = 72;
constexpr int TopoDespesas = 8;
}  // namespace

void TMovComMer::PrepararCustos() {
  connect(findChild<QPushButton*>("bAtuCus"), &QPushButton::clicked, this, [this] {
    AguardarRecalculo();
    MontarGridCusto();
  });
  connect(findChild<QPushButton*>("bEdiDes"), &QPushButton::clicked, this, [this] {
    std::unique_ptr<TForm> custos(CriarFormulario(QStringLiteral("TcadCusMer")));
    if (custos) custos->ShowModal();
    AtualizarDespesas();
  });
}

void TMovComMer::MontarGridCusto() {
  auto* sg = findChild<QTableWidget*>("sgCusto");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codtam, ''), coalesce(p.padmer, ''), m.valcus from mercador m"
                     " left join padmer p on p.cod = m.codpad where m.codbar = $1 order by m.codtam, m.codpad, m.cod"),
      {eCodBar->text()});
  std::vector<composicao::VarianteCusto> variantes;
  for (int i = 0; i < r.Linhas(); ++i) variantes.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), DecimalEm(r, i, 2)});
  const composicao::GradeCusto g = composicao::MontarGradeCusto(variantes);
  sg->clear();
  sg->setColumnCount(static_cast<int>(g.tamanhos.size()));
  sg->setRowCount(static_cast<int>(g.cores.size()));
  sg->setHorizontalHeaderLabels(g.tamanhos);
  sg->setVerticalHeaderLabels(g.cores);
  for (const auto& [celula, custo] : g.celulas) {
    auto* item = new QTableWidgetItem(custo.Formatar(2));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sg->setItem(celula.first, celula.second, item);
  }
}

void TMovComMer::AtualizarDespesas() {
  if (!custoProduto_) {
    // The cost sheet stays hidden; only its grid shows, on the expenses tab.
    custoProduto_ = new TmovCusPro(this);
    custoProduto_->hide();
    custoProduto_->sg->setParent(findChild<QWidget*>("pDes"));
    custoProduto_->sg->move(EsquerdaDespesas, TopoDespesas);
    custoProduto_->sg->show();
  }
  custoProduto_->eCodBar->setText(eCodBar->text());
  custoProduto_->Carrega();
  custoProduto_->eValCus->setText((custoComposicao_ + custoOperacoes_).Formatar(2));
  custoProduto_->vCalculando = true;
  custoProduto_->Calcula();
}

void TMovComMer::DevolverDespesas() {
  if (!custoProduto_) return;
  custoProduto_->sg->setParent(custoProduto_);
  delete custoProduto_;
  custoProduto_ = nullptr;
}
