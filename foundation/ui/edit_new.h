#pragma once
// TEditNew: an edit with a numeric mode.  While Numerico is set a typed
// character is taken only when it is a digit or a control character (codes
// 1 to 31: Backspace, Enter, Ctrl+C...; and DEL); keys that type nothing
// (arrows, Delete, Home) act as usual.  Letters, the minus sign and the
// decimal separator are dropped.
#include <QLineEdit>

class TEditNew : public QLineEdit {
  Q_OBJECT
public:
  explicit TEditNew(QWidget* pai = nullptr);

  bool Numerico() const { return FNumerico; }
  void SetNumerico(bool n);

  // The rule above for one typed character.
  static bool CaracterNumericoAceito(QChar c);

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  bool FNumerico = false;
};
