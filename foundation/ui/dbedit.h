#pragma once
// Data-aware edit: shows the field (its display text, or its edit text while
// focused), takes the field's size as maximum length and its edit mask, and
// writes what the person typed when the edit loses the focus, on Enter, or
// when the data set is about to post or move.  A key that changes the text
// starts editing when the data source's AutoEdit allows; otherwise it is
// refused.  Esc puts back the field's value when there is a pending change.
// The read-only the form design or the form's code gives the edit
// (setReadOnly, the "readOnly" property) is its ReadOnly: kept over every
// change of the data set's state, and added to what the link allows.
#include <QLineEdit>

#include "foundation/ui/datalink.h"
#include "foundation/ui/mascara.h"

class TDBEdit : public QLineEdit, public TControleDeCampo {
  Q_OBJECT
  Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
  explicit TDBEdit(QWidget* pai = nullptr);
  // The form's read-only (hides QLineEdit's, which would be overridden on
  // the next change of state); isReadOnly() tells whether the edit takes a
  // change now.
  void setReadOnly(bool r) { SetReadOnly(r); }

protected:
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void Mostrar();
  void Gravar();
  void AjustarEdicao();
  void TextoEditado(const QString& texto);

  MascaraEdicao mascara_;
  QString mascaraDoCampo_;
};
