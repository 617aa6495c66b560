#include "foundation/ui/edit_new.h"

#include <QKeyEvent>

TEditNew::TEditNew(QWidget* pai) : QLineEdit(pai) {}

void TEditNew::SetNumerico(bool n) {
  FNumerico = n;
  update();
}

// Characters that type nothing (control codes, DEL) always pass: Backspace
// and Enter work, and so does Delete, which some platforms send as DEL.
bool TEditNew::CaracterNumericoAceito(QChar c) {
  const char16_t u = c.unicode();
  return !c.isPrint() || (u >= u'0' && u <= u'9');
}

void TEditNew::keyPressEvent(QKeyEvent* e) {
  const QString texto = e->text();
  // With Ctrl the key is a command (Ctrl+A, Ctrl+C), a control character.
  const bool comando = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (FNumerico && !comando && !texto.isEmpty()) {
    for (QChar c : texto)
      if (!CaracterNumericoAceito(c)) {
        e->accept();   // dropped, as a refused key press
        return;
      }
  }
  QLineEdit::keyPressEvent(e);
}
