#pragma once
// The login dialog TfGetSen.
//
// Shown modally by the start-up and again at every log-off; its modal
// result is mrOk when a user logged in.  One second after it is activated it
// checks for the first user: with usuario empty it says so ("Não existe
// usuário cadastrado") and opens the user register (class "TcadUsu",
// created by name) inserting.  "Entrar" (or Enter in the password) checks
// login and password (foundation/geral/senha.h) and fills the session
// (shell/sessao_usuario.h).
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTimer;

class TfGetSen : public TForm {
  Q_OBJECT
public:
  explicit TfGetSen(QWidget* dono = nullptr);

  QLineEdit* EditLogin;
  QLineEdit* Editsenha;
  QPushButton* BitBtn2;   // "Entrar"
  QPushButton* BitBtn1;   // "Sair"
  QTimer* Timer1;         // first-user check

  // The first-user check (what the timer runs).
  void Timer1Timer();
  // The login check; true when a user is now logged in (the dialog closes).
  bool BitBtn2Click();

private:
  // The first user is being registered: the window, active again between
  // the message and the register, does not ask a second time.
  bool cadastrandoPrimeiro_ = false;
};

// Whether usuario has no row (the first-user situation).
bool SemUsuarioCadastrado();
// Creates the login dialog by class name, shows it modally and frees it;
// true when a user logged in.
bool SolicitarLogin();
