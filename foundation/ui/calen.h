#pragma once
// The calendar (form fcalen).  It helps fill a date field: opened on the
// field's date (AbrirCalendario), it shows the month as 42 day panels
// (columns from Sunday, six rows) with the holidays of \ini\Feriados.ini in
// red and their descriptions as hints; a click picks a day, the month list
// and the year move the calendar.  Enter or "Retorna" hand back the day
// picked; Esc or the close button give back the opening date.
//
// The day panels are p<column><row> (p00 the first Sunday cell, p65 the
// last Saturday cell); `dias` is the month-grid control behind them, which
// keeps the date and answers the arrow keys.
#include <QDate>

#include "foundation/datas/feriados.h"
#include "foundation/ui/form.h"

class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class QToolButton;

class Tfcalen : public TForm {
  Q_OBJECT
public:
  explicit Tfcalen(QWidget* dono = nullptr);

  void Iniciar(const QDate& data);   // the opening date, shown and selected
  QDate Selecionada() const;
  void Selecionar(const QDate& data);
  QDate Resultado() const { return resultado; }
  void Retornar();                   // the selected day, and close
  void Cancelar();                   // the opening date, and close

  QLabel* Dia(int coluna, int linha) const { return painel_[coluna][linha]; }

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  void Preencher();
  void PintarDia(QLabel* p, const QDate& dia, int coluna);
  void MesEscolhido(int indice);
  void AnoMudou(int ano);
  void MudarPara(int ano, int mes);
  void TeclaPressionada(int& tecla);

  QCalendarWidget* dias;
  QComboBox* mes;
  QSpinBox* ano;
  QFrame* Panel9;
  QLabel* painel_[7][6] = {};
  QToolButton* SpeedButton20;
  QToolButton* SpeedButton21;
  Feriados ini;
  QDate inicio;
  QDate resultado;
  bool preenchendo_ = false;
};

// Keeps the calendar from being opened twice.
extern short CalendarioAberto;

// Opens the calendar on a date text ("dd/mm/yyyy" or "dd/mm/yy"; empty or
// unreadable: today) and gives back the date chosen, "dd/mm/yy" when the
// text had 8 characters and "dd/mm/yyyy" otherwise; closing without
// choosing gives the opening date.  "@" opens it stand-alone, on top of
// all windows, and gives back nothing; while a calendar is open nothing
// happens and the result is empty.
QString AbrirCalendario(const QString& data);
