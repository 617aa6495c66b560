#include "foundation/ui/dialogo_impressora.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/dialogos.h"
#include "foundation/impressao/impressoras.h"

bool EscolherImpressoraDialogo(QWidget* dono, int* indice) {
  QDialog janela(dono);
  janela.setObjectName(QStringLiteral("PrintDialog1"));
  janela.setWindowTitle(QStringLiteral("Imprimir"));
  auto* coluna = new QVBoxLayout(&janela);
  coluna->addWidget(new QLabel(QStringLiteral("Impressora:"), &janela));
  auto* lista = new QComboBox(&janela);
  lista->setObjectName(QStringLiteral("cbImpressora"));
  lista->addItems(SistemaImpressaoAtual().Impressoras());
  const QString atual =
      ImpressoraAtual().nome.isEmpty() ? SistemaImpressaoAtual().ImpressoraPadrao() : ImpressoraAtual().nome;
  lista->setCurrentIndex(indice && *indice >= 0 && *indice < lista->count() ? *indice
                                                                           : std::max(0, lista->findText(atual)));
  coluna->addWidget(lista);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &janela);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
  coluna->addWidget(botoes);
  if (DialogosAtuais().ExecutarModal(janela) != QDialog::Accepted) return false;
  if (!lista->currentText().isEmpty()) DefinirImpressoraAtual(lista->currentText());
  if (indice) *indice = lista->currentIndex();
  return true;
}
