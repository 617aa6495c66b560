#pragma once
// The code edit that tells a barcode reader from a person typing by the speed
// of the keystrokes.  A reader "types" a whole code in a few milliseconds and
// ends it with Enter; a person takes far longer.
//
// An entry starts with a printable key typed into an empty edit (or over a
// whole selection).  Enter ends it: when the entry took no more than
// Latencia milliseconds per character, it came from a reader (Leitor()), and
// its start is moved back by that allowance so that the same entry is not
// counted twice (again when the edit is left).  Velocidade() is the average
// milliseconds per character of the current entry.  Leaving the edit after a
// reader's entry holds the form's key preview off for 100 ms, so that the
// reader's trailing keys do not reach the form's key handlers.
//
// Every time comes from Relogio (foundation/relogio.h), so tests script the
// keystrokes' timing.
#include <QLineEdit>

// The reader's allowance per character set for this workstation ("LatLei" of
// \ini\config.ini, section "geral"; 140 ms when not set).
int LatenciaLeitorConfigurada();

class TEditCodBarra : public QLineEdit {
  Q_OBJECT
public:
  explicit TEditCodBarra(QWidget* pai = nullptr);

  int Latencia = 0;                  // milliseconds per character
  bool Leitor() const { return leitor_; }
  int Velocidade() const { return velocidade_; }

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  bool NovaEntrada() const;          // empty, or all of the text selected
  bool VeioDoLeitor();               // the reader test; moves the start back when it passes
  void SilenciarFormulario();

  qint64 tempoAnt_ = 0;              // when the current entry began (ms since the epoch; 0: none)
  bool leitor_ = false;
  int velocidade_ = 0;
};
