#include "reports/engine/escolha_layout.h"

#include <QLineEdit>
#include <QListWidget>

#include "foundation/dialogos.h"
#include "ui_escolha_layout.h"

TEscolhaLayout::TEscolhaLayout(const QStringList& layouts, bool novoNome, QWidget* pai) : QDialog(pai) {
  Ui::TEscolhaLayout ui;
  ui.setupUi(this);
  lbLayouts = ui.lbLayouts;
  eNomeLayout = ui.eNomeLayout;
  lbLayouts->addItems(layouts);
  if (!layouts.isEmpty()) lbLayouts->setCurrentRow(0);
  eNomeLayout->setVisible(novoNome);
}

QString TEscolhaLayout::Selecionado() const {
  const QListWidgetItem* item = lbLayouts->currentItem();
  return item ? item->text() : QString();
}

bool EscolherLayout(const QStringList& layouts, QString& escolhido) {
  TEscolhaLayout janela(layouts, false);
  const int resultado = DialogosAtuais().ExecutarModal(janela);
  escolhido = janela.Selecionado();
  if (escolhido.isEmpty() && !layouts.isEmpty()) escolhido = layouts.first();
  return resultado == QDialog::Accepted;
}
