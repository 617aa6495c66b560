#pragma once
// tContador: the progress panel of long loops.  A gauge in an inner panel,
// up to two captions under it and an optional "Cancelar" button.  The
// caller's loop sets Progress and reads Cancel; while cancelling is
// allowed, Progress lets the application process its events so the button
// can be pressed.
#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

class tContador : public QFrame {
  Q_OBJECT
public:
  // Centred on its owner.
  explicit tContador(QWidget* dono);

  int MaxValue() const { return fMaxValue; }
  void SetMaxValue(int maximo);        // the progress goes back to 0
  int Progress() const { return fProgress; }
  void SetProgress(int progresso);
  bool Cancel() const { return fCancel; }
  void SetCancel(bool c) { fCancel = c; }
  bool CanCancel() const { return fCanCancel; }
  void SetCanCancel(bool c);
  void SetCaption1(const QString& texto);
  void SetCaption2(const QString& texto);

  QProgressBar* Gauge() const { return fGauge; }
  QPushButton* Botao() const { return fButton; }
  QLabel* Legenda1() const { return fCaption1; }
  QLabel* Legenda2() const { return fCaption2; }

private:
  void Dispor();
  void DefinirLegenda(QLabel* rotulo, const QString& texto);

  QProgressBar* fGauge;
  QFrame* fPanel;
  QPushButton* fButton;
  QLabel* fCaption1;
  QLabel* fCaption2;
  int fMaxValue = 100;
  int fProgress = 10;
  bool fCancel = false;
  bool fCanCancel = false;
};
