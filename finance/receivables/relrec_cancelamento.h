#pragma once
// While a print run of the receivables list walks its rows, the user may
// press the print button (captioned "Cancelar" then) to stop it, and
// nothing else: every other click, key or close of any window is ignored
// until the walk ends, so the rows being printed cannot change under it.
#include <QObject>
#include <QPointer>

class QWidget;

class EsperaCancelamentoRelRec : public QObject {
public:
  // botao: the one control that still takes the user's input.
  explicit EsperaCancelamentoRelRec(QWidget* botao);
  ~EsperaCancelamentoRelRec() override;

  // Lets the pending events through (a press of botao among them).
  void Atender();

protected:
  bool eventFilter(QObject* receptor, QEvent* e) override;

private:
  QPointer<QWidget> botao_;
};
