#pragma once
// The cheque printer, standing in for the vendor's library with the three
// calls the program makes.  Linux has no such library: the device is
// simulated and appends every cheque it prints, one line each, to a journal
// per port under the program folder (\cheques\<port>.txt).  The bank
// formats it knows are the keys of section [Formato] of \BemaDp32.ini.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

class ImpressoraCheque {
public:
  // 1 open; 0 when the port is not a plain name (letters and digits) or the
  // journal cannot be reached.
  int IniciaPorta(const QString& porta);
  // banco: three digits; valor: "%.2f"; data: "ddmmyyyy".  1 printed, 0
  // port not open, -2 a parameter out of form, -3 bank without a format.
  int ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido, const QString& cidade,
                    const QString& data, const QString& mensagem);
  bool FechaPorta();

private:
  QString diario_;
  bool aberta_ = false;
};

// One cheque of a plan to print.
struct ChequeImpressao {
  int CodBan = 0;
  Decimal valor;
};

// The bank code as the printer takes it: three digits, "001" when the bank
// has no entry in [Formato].
QString BancoFormatoCheque(int codBan);

// Prints the cheques through the printer on the port of \BEMADP32.INI
// ([sistema] port, default "com1"), telling the user each result; the city
// printed is the installation's.
void ImprimirChequesPlano(const std::vector<ChequeImpressao>& cheques);
