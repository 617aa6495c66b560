#pragma once
// Data-aware memo: a multi-line text field, written as TDBEdit writes (on
// leaving, or when the data set is about to post or move).  Its read-only
// is kept as TDBEdit keeps it.
#include <QPlainTextEdit>

#include "foundation/ui/datalink.h"

class TDBMemo : public QPlainTextEdit, public TControleDeCampo {
  Q_OBJECT
  Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
  explicit TDBMemo(QWidget* pai = nullptr);
  // The form's read-only, as TDBEdit's.
  void setReadOnly(bool r) { SetReadOnly(r); }

protected:
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void Mostrar();
  void TextoMudou();

  bool carregando_ = false;
};
