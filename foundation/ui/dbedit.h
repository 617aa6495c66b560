#pragma once
// Data-aware edit: shows the field (its display text, or its edit text while
// focused), takes the field's size as maximum length and its edit mask, and
// writes what the person typed when the edit loses the focus, on Enter, or
// when the data set is about to post or move.  A key that changes the text
// starts editing when the data source's AutoEdit allows; otherwise it is
// refused.  Esc puts back the field's value when there is a pending change.
#include <QLineEdit>

#include "foundation/ui/datalink.h"
#include "foundation/ui/mascara.h"

class TDBEdit : public QLineEdit, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBEdit(QWidget* pai = nullptr);

protected:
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
