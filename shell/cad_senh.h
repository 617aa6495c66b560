#pragma once
// The password-change dialog Tcadsenha (main menu "&Senha").
//
// Login and current password first; leaving the current password checks it
// (foundation/geral/senha.h) and only then enables the two new-password
// fields; "OK" is enabled while both are equal and not empty, and stores
// the new password for the login that was verified.
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTimer;

class Tcadsenha : public TForm {
  Q_OBJECT
public:
  explicit Tcadsenha(QWidget* dono = nullptr);

  QLineEdit* EditLogin;
  QLineEdit* EditSenha;   // current password
  QLineEdit* Edit1;       // new password
  QLineEdit* Edit2;       // confirmation
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QTimer* Timer1;

  void FormActivate();
  // Checks the current password (what leaving EditSenha does); true when
  // the new-password fields were enabled.
  bool EditSenhaExit();
  void Timer1Timer();     // OK enabled exactly when the new password is typed twice
  void OKBtnClick();

private:
  QString codVerificado_;   // the user whose current password was verified
};

// The menu command "&Senha": creates the dialog, shows it modally, frees it.
void TrocarSenha();
