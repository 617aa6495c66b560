#include "reports/engine/escolha_layout.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "foundation/dialogos.h"

TEscolhaLayout::TEscolhaLayout(const QStringList& layouts, bool novoNome, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("EscolhaLayout"));
  setWindowTitle(QStringLiteral("Escolha o Layout"));
  auto* v = new QVBoxLayout(this);
  lbLayouts = new QListWidget(this);
  lbLayouts->setObjectName(QStringLiteral("lbLayouts"));
  lbLayouts->addItems(layouts);
  if (!layouts.isEmpty()) lbLayouts->setCurrentRow(0);
  eNomeLayout = new QLineEdit(this);
  eNomeLayout->setObjectName(QStringLiteral("eNomeLayout"));
  eNomeLayout->setVisible(novoNome);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lbLayouts, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  v->addWidget(lbLayouts);
  v->addWidget(eNomeLayout);
  v->addWidget(botoes);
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
