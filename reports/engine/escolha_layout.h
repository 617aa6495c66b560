#pragma once
// The choice of a layout alternative ("Escolha o Layout"): a list of the
// alternatives with the first one selected, and a name field for a new
// layout (hidden when choosing).  Shown modally through the dialog seam.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QLineEdit;

class TEscolhaLayout : public QDialog {
  Q_OBJECT
public:
  TEscolhaLayout(const QStringList& layouts, bool novoNome, QWidget* pai = nullptr);
  QListWidget* lbLayouts = nullptr;
  QLineEdit* eNomeLayout = nullptr;
  QString Selecionado() const;
};

// Asks which alternative to use.  escolhido receives the entry selected
// when the dialog closed (the first one unless the user changed it); the
// result is whether the user confirmed.
bool EscolherLayout(const QStringList& layouts, QString& escolhido);
