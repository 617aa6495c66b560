#pragma once
// Data-aware memo: a multi-line text field, written as TDBEdit writes (on
// leaving, or when the data set is about to post or move).
#include <QPlainTextEdit>

#include "foundation/ui/datalink.h"

class TDBMemo : public QPlainTextEdit, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBMemo(QWidget* pai = nullptr);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void Mostrar();
  void TextoMudou();

  bool carregando_ = false;
};
