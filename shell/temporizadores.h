#pragma once
// The main window's timers: background duties on the main thread while the
// user works in other windows.
//
//   Timer1      1 s, from creation: the housekeeping tick (Timer1Timer).
//   tFecTel     60 s, restarted by every user activity when the
//               installation's inactivity close is on (inatividade.h).
//   tUsuEnvRec  10 min, from the end of a successful start-up: messages
//               between users (recados.h).
//   TimerConEst 1 s, once, from the first showing when the installation
//               switch Vendas is on: negative stock after a stock count.
//   VerificarMessagem 1 s, from creation: the program update's restart
//               notice (atualizacao_programa.h).
// Every wait is a QTimer, every time read goes through Relogio: tests fire
// the handlers themselves and move the clock.
#include <QObject>

class QMainWindow;
class QTimer;

class TemporizadoresJanela : public QObject {
  Q_OBJECT
public:
  // The object is the main window's child "Temporizadores"; Timer1 starts.
  // The main window's first showing builds the debtor list (devedores.h).
  explicit TemporizadoresJanela(QMainWindow& janela);
  ~TemporizadoresJanela() override;

  QTimer* Timer1;
  QTimer* tFecTel;
  QTimer* tUsuEnvRec;
  QTimer* TimerConEst;  // once, after the first showing (estoque_negativo.h)
  QTimer* VerificarMessagem;
  QString vBalCon;      // date of the newest stock count; "-1": none
  bool VerificouEstoque = false;  // the scheduled stock check has run in this run

  // The housekeeping tick: ends a run the start-up refused (stops itself),
  // the scheduled stock check (when switched on), gives the main menu back
  // when no child window is open, the footer's clock and open-table count,
  // Num Lock, the register a lookup asked for, the value-recompute counter,
  // and the close order of every terminal.
  void Timer1Timer();
  // The application's message hook: the program-wide keys
  // (teclas_globais.h, from the start-up on); user activity restarts tFecTel (when
  // the installation's inactivity close is on) and, when its nightly export
  // is on, every message at 22:30 runs the cash export
  // (exportacao_noturna.h).
  void LigarTeclasGlobais();
  void LigarVigiaInatividade();
  void LigarExportacaoNoturna();
  // The installation's scheduled stock check of 12:45 (estoque_agendado.h).
  void LigarConferenciaAgendada() { conferenciaAgendada_ = true; }
  // Stops every timer and the message hook.
  void Parar();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void LigarGancho();

  QMainWindow& janela_;
  bool gancho_ = false;
  bool vigiando_ = false;
  bool exportando_ = false;
  bool conferenciaAgendada_ = false;
  bool mostrada_ = false;
  const QEvent* teclaTratada_ = nullptr;
};

TemporizadoresJanela* TemporizadoresDe(QMainWindow& janela);

// Fills the start-up's hooks (etapas_inicio.h) that belong to the timers:
// the first tick, the messages between users, the value-recompute form
// whose queue the tick shows (recalculo_valores.h), the message hook and
// the installation's timer options; and the lookup's answer of which
// register opens for a name.
void InstalarEtapasTemporizadores();
