#include "reports/engine/escolha_fonte_cor.h"

#include <QColorDialog>
#include <QFontDialog>

#include "foundation/dialogos.h"

namespace {
bool RodarDialogoCor(QColor& cor, QWidget* pai, const QString& nome) {
  QColorDialog dialogo(cor, pai);
  dialogo.setObjectName(nome);
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted) return false;
  cor = dialogo.currentColor();
  return true;
}
}  // namespace

bool EscolherFonte(QFont& fonte, QWidget* pai, QColor* corTexto) {
  QFontDialog dialogo(fonte, pai);
  dialogo.setObjectName(QStringLiteral("FontDialog"));
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted) return false;
  fonte = dialogo.currentFont();
  if (corTexto) RodarDialogoCor(*corTexto, pai, QStringLiteral("ColorDialogFonte"));
  return true;
}

bool EscolherCor(QColor& cor, QWidget* pai) { return RodarDialogoCor(cor, pai, QStringLiteral("ColorDialog")); }
