#pragma once
// The splash of the start-up (tfEnt): a borderless window, 400 x 340,
// centred, that shows the step being run (Label3), its detail (Label8) and
// a third progress line the schema check writes (Label9).  Every text is
// painted at once: the event loop does not run during the start-up.
#include <functional>

#include "foundation/ui/form.h"

class QLabel;
class tNovoLabel;

class TfEnt : public TForm {
  Q_OBJECT
public:
  // aoMostrar: run when the splash is shown, after its title (the start-up
  // opens the database chooser there when bd.lst exists).
  explicit TfEnt(std::function<void()> aoMostrar = {}, QWidget* dono = nullptr);
  ~TfEnt() override;

  // The splash of the start-up running now; nullptr once it is gone (the
  // steps after the menus, and every later login).
  static TfEnt* Atual();

  void Status(const QString& texto);
  void Detalhe(const QString& texto);
  QLabel* Label3() const { return label3_; }
  QLabel* Label8() const { return label8_; }
  QLabel* Label9() const { return label9_; }

private:
  static void Escrever(QLabel* rotulo, const QString& texto);

  QLabel* label3_;
  QLabel* label8_;
  QLabel* label9_;
  tNovoLabel* titulo_;
};
