#pragma once
// The cheques the deposit form lists: those that can still be deposited,
// filtered as the user asks, and those of an earlier deposit.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

enum class TipoChequeDeposito { Cheques, Cartoes, Ambos };

struct FiltroDeposito {
  int banco = 0;                 // 0: any
  int conta = 0;                 // the account a cheque was received into; 0: any
  TipoChequeDeposito tipo = TipoChequeDeposito::Ambos;
  QDate preDe, preAte;           // the good-for window; invalid ends: open
  QList<int> loteamentos;        // with the real-estate switch only
  bool devolvidos = false;       // "Cheques Devolvidos"
  bool imobiliario = false;      // the real-estate switch
};

// Columns: cod, ch, age, numcon, emi, datpre, vlr, ban (bank name), con;
// ordered by good-for date and number.  Every value is bound.
QString ConsultaChequesADepositar(const FiltroDeposito& filtro, QVariantList& valores);

// The cheques of a deposit entry, the same columns; conta as in the filter.
QString ConsultaChequesDoDeposito(int lancamento, int conta, QVariantList& valores);
