#pragma once
// The columns of the plan grid of the payment-conditions dialog.
#include <QStringList>
#include <vector>

enum ColunaPlanoConPag {
  ColParDia, ColParPor, ColParBan, ColParAge, ColParCon, ColParChe, ColParDatVen,
  ColParValPar, ColParValImp, ColParValTot, ColParEmi, ColParCat, ColParNumBlo, ColParTotal
};

inline QStringList TitulosPlanoConPag() {
  return {QStringLiteral("Dias"),      QStringLiteral("% Parc"),      QStringLiteral("Banco"),
          QStringLiteral("Agência"),   QStringLiteral("Conta"),       QStringLiteral("Cheque"),
          QStringLiteral("Vencimento"), QStringLiteral("Vlr Parcela"), QStringLiteral("Vlr Imposto"),
          QStringLiteral("Vlr Total"), QStringLiteral("Emitente"),    QStringLiteral("Empresa"),
          QStringLiteral("Número Bloqueto")};
}

// Shown only in receipt mode.
inline std::vector<int> ColunasRecebimentoConPag() { return {ColParBan, ColParAge, ColParCon, ColParChe, ColParEmi}; }
// Hidden in receipt mode.
inline std::vector<int> ColunasPrazoConPag() { return {ColParDia, ColParValImp, ColParValTot}; }
