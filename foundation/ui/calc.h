#pragma once
// The calculator (form fCalc).  It helps fill a number field: opened on the
// field's value (AbrirCalculadora), it computes with the keys or its
// buttons and hands its result back when closed with "=" (or the return
// button); the close button and Esc give back the opening value.
//
// The arithmetic runs in extended precision; nothing is rounded until the
// result is handed back (two decimals).  The display shows numbers with
// "%n" (the session's separators) and is read back without its thousands
// separators; a display that does not read as a number counts as 0.
// Dividing by zero is refused with a message and changes nothing.
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QToolButton;

class TfCalc : public TForm {
  Q_OBJECT
public:
  explicit TfCalc(QWidget* dono = nullptr);

  // Shows the value with "%n" and keeps it as the opening value.
  void Iniciar(long double valor);
  // One key: a digit, "," or ".", "+", "-", "*", "/", "%", "=", "C", "CE".
  void Tecla(const QString& tecla);
  void Retornar();          // "=" twice: apply, then close with the value
  void FecharSemValor();    // back to the opening value, closed without one
  void Esc();
  void Apagar();            // Backspace

  QString Visor() const;
  long double Resultado() const { return resultado; }
  bool Ok() const { return ok; }

private:
  void Digito(const QString& d);
  void Decimal();
  void Operador(const QString& op);
  void Porcento();
  void Igual();
  void Zerar();
  long double Numero() const;
  void Mostrar(long double v);
  void Aplicar();
  void TeclaDigitada(QChar& c);
  void TeclaPressionada(int& tecla);

  QToolButton* SpeedButton[22] = {};   // 1..21 as designed
  QLineEdit* ed;
  QLineEdit* dig;
  QString UltimoDigito;
  long double resultado = 0;
  long double inicio = 0;
  QString decimal;
  QString milhar;
  QString operador;
  bool limpar = true;
  bool ok = false;
};

// Keeps the calculator from being opened twice.
extern short CalculadoraAberta;

// Opens the calculator on a value text (read with ConverterReal) and gives
// back its result with two decimals, the decimal separator and no thousands
// separators ("1334,50").  "@" opens it stand-alone, on top of all windows,
// and gives back nothing; while a calculator is open nothing happens and the
// result is empty.
QString AbrirCalculadora(const QString& valor);
