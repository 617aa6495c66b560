// The tab "Tabela de Medidas" of TMovComMer: sizes × measures of the product.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/mensagem.h"
#include "foundation/ui/auxiliar_campo.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"
#include "production/orders/composition/roteiro.h"

namespace {
using namespace composicao;

QString CabecalhoLinha(const QTableWidget* g, int l) {
  const QTableWidgetItem* i = g->verticalHeaderItem(l);
  return i ? i->text() : QString();
}
}  // namespace

void TMovComMer::PrepararMedidas() {
  auto* sg = findChild<QTableWidget*>("sgMed");
  auto* busca = findChild<QWidget*>("pMedMed");
  auto* salvar = findChild<QPushButton*>("bSalMed");
  salvar->hide();
  MostrarNome("eMedMed", "lNomMedMed", QStringLiteral("select med from medida where cod::text = $1"));
  connect(pc, &QTabWidget::currentChanged, this, [this] {
    if (pc->currentWidget() == findChild<QWidget*>("tsMed")) MontarTabelaMedidas();
  });
  connect(sg, &QTableWidget::itemChanged, salvar, &QWidget::show);
  connect(salvar, &QPushButton::clicked, this, [this] { SalvarTabelaMedidasDigitada(); });
  connect(findChild<QPushButton*>("bInsMed2"), &QPushButton::clicked, busca, [this, busca] {
    CampoTexto(*this, "eMedMed")->clear();
    busca->show();
    CampoTexto(*this, "eMedMed")->setFocus();
  });
  // F3 in "Medida:" opens the look-up of the measures its hint names; the
  // box watches for the key itself, the form not previewing its keys.
  QLineEdit* medida = CampoTexto(*this, "eMedMed");
  AoF3(medida, [medida] {
    AbrirAuxiliarCampo(medida);
    medida->setFocus();
  });
  connect(findChild<QPushButton*>("bCanMedMed"), &QPushButton::clicked, busca, &QWidget::hide);
  connect(findChild<QPushButton*>("bConMedMed"), &QPushButton::clicked, busca, [this, sg, busca] {
    busca->hide();
    const QString entrada = EntradaMedida(CampoTexto(*this, "eMedMed")->text());
    if (entrada.isEmpty()) return;
    int vazia = -1;
    for (int l = 0; l < sg->rowCount(); ++l) {
      if (CabecalhoLinha(sg, l) == entrada) {
        ExibirMensagem(QStringLiteral("Cadastro Repetido."), QStringLiteral("A Medida selecionada já está inserida no produto"),
                       4, 1);
        return;
      }
      if (vazia < 0 && CabecalhoLinha(sg, l).isEmpty()) vazia = l;
    }
    const QSignalBlocker bloqueio(sg);
    if (vazia < 0) sg->setRowCount((vazia = sg->rowCount()) + 1);
    sg->setVerticalHeaderItem(vazia, new QTableWidgetItem(entrada));
    sg->setRowCount(sg->rowCount() + 1);
    sg->setVerticalHeaderItem(sg->rowCount() - 1, new QTableWidgetItem(QString()));
  });
  // "Excluir": the measure under the cursor leaves the product.
  connect(findChild<QPushButton*>("bExcMed2"), &QPushButton::clicked, this, [this, sg] {
    const int medida = CodigoMedida(CabecalhoLinha(sg, sg->currentRow()));
    if (!medida) return;
    if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
    ExcluirMedida(vCodMerPro, medida);
    MontarTabelaMedidas();
  });
}

void TMovComMer::MontarTabelaMedidas() {
  auto* sg = findChild<QTableWidget*>("sgMed");
  const TabelaMedidas t = LerTabelaMedidas(vCodMerPro, eCodBar->text());
  const QSignalBlocker bloqueio(sg);
  sg->clear();
  sg->setColumnCount(static_cast<int>(t.tamanhos.size()));
  sg->setHorizontalHeaderLabels(t.tamanhos);
  // One empty data row after the measures.
  sg->setRowCount(static_cast<int>(t.medidas.size()) + 1);
  QStringList linhas = t.medidas;
  linhas << QString();
  sg->setVerticalHeaderLabels(linhas);
  for (const auto& [celula, valor] : t.valores) {
    auto* item = new QTableWidgetItem(valor);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sg->setItem(celula.first, celula.second, item);
  }
  findChild<QPushButton*>("bSalMed")->hide();
}

void TMovComMer::SalvarTabelaMedidasDigitada() {
  auto* sg = findChild<QTableWidget*>("sgMed");
  std::vector<CelulaMedida> celulas;
  for (int l = 0; l < sg->rowCount(); ++l)
    for (int c = 0; c < sg->columnCount(); ++c)
      if (const QTableWidgetItem* i = sg->item(l, c))
        celulas.push_back({CodigoMedida(CabecalhoLinha(sg, l)), sg->horizontalHeaderItem(c)->text(), i->text()});
  SalvarTabelaMedidas(vCodMerPro, celulas);
  findChild<QPushButton*>("bSalMed")->hide();
}
