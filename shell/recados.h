#pragma once
// Messages between users (table UsuRec).
//
// Sending ("Enviar Recado"): the panel pEnvRec as the modal dialog
// "fEnvRec": recipient eCodUsuDes (a search on the users), text eRec, "Cancelar" and "&Confirmar";
// confirming writes one row (sender = the current user, now, unread) and
// says "Recado Enviado com Sucesso".  An empty recipient is stored empty.
// Receiving (tUsuEnvRec, every 10 minutes): the current user's unread
// messages in the grid dgUsuRec of the panel pUsuRec, shown as the modal
// dialog "fRecRec"; "&Responder" (tag 1) sends a reply to the sender of the
// current row first, "Lido" (tag 2) does not; both mark the row read and
// re-read the grid.  A message whose recipient does not exist is never
// shown.  The panels are components of the main window.
#include <QObject>
#include <QPointer>

class Consulta;
class QFrame;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTimer;
class TDataSource;
class tEditFind;
class TDBGrid;

class RecadosUsuarios : public QObject {
  Q_OBJECT
public:
  // Builds the hidden panels in the main window; the object is its child
  // ("Recados").
  explicit RecadosUsuarios(QMainWindow& janela);

  void EnviarRecado1Click();
  void bConClick();
  void bResRecUsuClick(QPushButton& botao);
  // The receiving tick; the timer is off while it runs.
  void tUsuEnvRecTimer(QTimer& timer);

  QFrame* pEnvRec;
  tEditFind* eCodUsuDes;
  QLineEdit* eRec;
  QPushButton* bCon;
  QPushButton* bCan;
  QFrame* pUsuRec;
  TDBGrid* dgUsuRec;
  QPushButton* bResponder;
  QPushButton* bLido;

private:
  void CriarPainelEnvio(QMainWindow& janela);
  void CriarPainelRecebidos(QMainWindow& janela);
  void FecharDialogo(QWidget* painel, int resultado);

  TDataSource* dsUsuRec;
  QPointer<Consulta> qUsuRec;
};

RecadosUsuarios* RecadosDe(QMainWindow& janela);
