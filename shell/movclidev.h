#pragma once
// The supervisor release dialog TMovCliDev.
//
// An operation the user may not do without a right of an area (selling
// above the credit limit, instalments for a debtor, discounts out of range)
// creates this dialog by class name, sets Cadastro (the area), Opcao (the
// right), the caption, OutrosValores where needed, the lines of eDadAdi and,
// when it wants the grid, the data set of ds; shows it modally and frees it.
// A modal result of mrOk means released.
//
// Showing: a user who holds the right sees no password panel and "&OK"
// releases at once.  Otherwise the memo becomes a request file of the queue
// (shell/requisicoes_liberacao.h) and the dialog waits for either a
// supervisor's login and password (checked against the stored hash, with
// the shared throttle, and the supervisor's right by the same rule as the
// session's) or the answer of another workstation, polled every second by
// Timer1Timer.  Closing, whatever the result, deletes the request.
#include <QRandomGenerator>
#include <QString>

#include "foundation/ui/form.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TDataSource;
class TDBGrid;

class TMovCliDev : public TForm {
  Q_OBJECT
  // Callers below the shell create the dialog by class name and set these
  // by name.
  Q_PROPERTY(QString Cadastro MEMBER Cadastro)
  Q_PROPERTY(QString Opcao MEMBER Opcao)
  Q_PROPERTY(double OutrosValores MEMBER OutrosValores)
public:
  explicit TMovCliDev(QWidget* dono = nullptr);

  QString Cadastro;          // area, "CadPedSai" for every current caller
  QString Opcao;             // the right
  double OutrosValores = 0;  // the discount asked for (DesForFai)
  int NumReq = -1;           // the request written, -1 when none

  // The request numbers are drawn from here (seeded anew per dialog; tests
  // seed it to know the draw).
  QRandomGenerator gerador;

  TDataSource* ds;
  TDBGrid* DBGrid1;
  QFrame* pSen;
  QLineEdit* eLog;
  QLineEdit* eSen;
  QPlainTextEdit* eDadAdi;
  QPushButton* BitBtn1;   // "&OK"
  QPushButton* BitBtn2;   // "&Cancelar"
  QTimer* Timer1;

  void FormShow();
  void BitBtn1Click();
  // The one-second poll of the answer file.
  void Timer1Timer();
  // The request file written for this dialog (empty when none).
  QString ArquivoRequisicao() const { return requisicao_; }

private:
  void ConferirSupervisor();
  void ApagarRequisicao();
  QString requisicao_;
};
