#pragma once
// The exchange with the companion program: a separate executable in the
// working folder, with its own records of customers, tour guides and
// authorisations.  The request goes to TEC.ENV, the companion takes it (it
// deletes TEC.ENV) and answers in TEC.RET; both files lie in the process's
// working folder, Windows-1252, one "NN-NN = valor" entry a line, CR LF.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// The companion program: the file named by "ProgramaTEC" of \ini\config.ini
// section geral (default "tec"), always in the working folder, by its full
// path.
QString ProgramaTEC();
// The companion is there: the forms offer the exchange only then.
bool ProgramaTECPresente();

// Runs one command of the exchange (the name without regard to case):
//   "SolicitarClienteCNPJ" (CNPJ/CPF) and "SolicitarClienteNome" (name): a
//     new customer from the answer (and its city when it is new);
//   "SolicitarGuia" (guide number): a new guide;
//   "EmitirRomaneio": the delivery list of the orders of the open
//     payment-conditions dialog; each order keeps its authorisation;
//   "EmissaoConsignado" and "AcertoConsignado" (consignment code, a tab, a
//     money value): the consignment's emission (it keeps the authorisation)
//     or settlement.
// Any other command sends nothing and answers true.  False: the exchange did
// not go through; the user has seen why, or nothing after three minutes
// without the companion taking the request or an answer neither "OK" nor
// "ERRO".
bool ExecutarComandoTEC(const QString& comando, const QString& argumento);

// ---- The open payment-conditions dialog ------------------------------------

// One instalment of the dialog's plan, as the delivery list sends it.
struct ParcelaTEC {
  int CodBan = 0;      // bank code; above 1000 a card; 990 and above special
  QString Che;         // cheque number
  QDate DatVen;
  Decimal ValPar;
};

// What the delivery list reads of the payment-conditions dialog while it is
// open: the dialog registers itself on opening and removes itself on closing.
class CondicoesPagamentoTEC {
public:
  virtual ~CondicoesPagamentoTEC() = default;
  // The codes of the orders being closed, separated by commas.
  virtual QString vCodPed() const = 0;
  // The instalment rows of its plan, in order.
  virtual std::vector<ParcelaTEC> cdsPar() const = 0;
};

// Registers the open dialog (nullptr when it closes).
void RegistrarCondicoesPagamentoTEC(CondicoesPagamentoTEC* dialogo);
