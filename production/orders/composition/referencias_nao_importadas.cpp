#include "production/orders/composition/referencias_nao_importadas.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

namespace {
// "Referência" holds 13 characters and "Insumo" 60.
constexpr int LarguraReferencia = 13, LarguraInsumo = 60;
}  // namespace

void MostrarReferenciasNaoImportadas(QWidget* dono, const std::vector<composicao::ReferenciaNaoImportada>& lista) {
  auto* painel = new QWidget(dono);
  painel->setObjectName(QStringLiteral("pRefNaoImp"));
  painel->hide();
  auto* grade = new QTableWidget(static_cast<int>(lista.size()), 2, painel);
  grade->setObjectName(QStringLiteral("gRefNaoImp"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Insumo")});
  grade->setToolTip(QStringLiteral(
      "Uma referência não é importada para a composição quando ela está inativa, quando não foi encontrada no "
      "cadastro de insumo ou quando é igual a referência que você está importando a composição."));
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->verticalHeader()->hide();
  const int letra = grade->fontMetrics().averageCharWidth();
  grade->setColumnWidth(0, letra * (LarguraReferencia + 2));
  grade->setColumnWidth(1, letra * (LarguraInsumo / 2));
  for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
    grade->setItem(i, 0, new QTableWidgetItem(lista[i].referencia.left(LarguraReferencia)));
    grade->setItem(i, 1, new QTableWidgetItem(lista[i].insumo.left(LarguraInsumo)));
  }
  grade->setMinimumWidth(grade->columnWidth(0) + grade->columnWidth(1) + 24);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, painel);
  auto* layout = new QVBoxLayout(painel);
  layout->addWidget(grade);
  layout->addWidget(botoes);
  QObject::connect(botoes, &QDialogButtonBox::accepted, botoes, [botoes] {
    if (TForm* f = FormularioDe(botoes)) f->SetModalResult(mrOk);
  });
  ExibirPainelModal(painel, QStringLiteral("Referências não importadas para a composição"),
                    QStringLiteral("frmRefNaoImp"));
  delete painel;
}
