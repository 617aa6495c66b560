#pragma once
// "Inserção de Eventos": the dialog in which a person describes a financial
// event (kind, reason, the customer's and the owner's values, how many
// instalments, the posting date).  Its callers take the typed event after
// OK, complete it with their own side and post it themselves.  DurCon, when set, is the contract's number
// of instalments: more instalments than that are refused.
#include "finance/receivables/eventos_financeiros.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TmovInsEveFin : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString DurCon MEMBER DurCon)
public:
  explicit TmovInsEveFin(QWidget* dono = nullptr);

  QString DurCon;

  QLineEdit* eCodEve;
  QLineEdit* eEve;
  QPlainTextEdit* mMotEve;
  QLineEdit* eValCli;
  QLineEdit* eValFor;
  QLineEdit* eRep;
  QLineEdit* eDatLanEve;
  QPushButton* BitBtn3;
  QPushButton* BitBtn4;

  // "&Confirmar": the checks, in order; the first that fails keeps the
  // dialog open with the focus on its field.
  void BitBtn3Click();

  // The kind, reason, both values, instalments and posting date as typed.
  EventoFinanceiro EventoDigitado() const;

private:
  void MostrarEvento();
  void ConferirEventoRepetido(const char* tabela);
  bool eventFilter(QObject* alvo, QEvent* evento) override;
};
