#pragma once
// What a customer owes beyond an instalment's value when it is paid late:
// late interest and fine, and the monetary correction by the IGPM or INPC
// index.  They only compute; apart from CorrecaoIniciada they change
// nothing.
//
// Lateness: an instalment is late only when at least two working days lie
// between its due date and its payment date, both included (Saturdays,
// Sundays and the holidays of \ini\Feriados.ini do not count); more than six
// calendar days late counts as late without reading the holiday file.
#include <QDate>
#include <cstdint>

#include "foundation/decimal.h"

// Set by CalcularCorrecaoINPC at the first instalment past the correction
// grace; while on, the grace is no longer tested.  Callers that evaluate a
// series of instalments of one customer clear it before the series.
extern bool CorrecaoIniciada;

// The configured rates as money values (PercentualJuroMes, PercentualMulta
// are read as floating-point options).
Decimal TaxaJuroMesConfigurada();
Decimal TaxaMultaConfigurada();

// Late interest on Valor (mode TipCobJur: "S" simple by calendar day, "C"
// compound by month fraction, anything else none) after CarenciaJuro days,
// plus the fine TaxaMulta % of BaseMulta (of Valor when BaseMulta <= 0)
// after the fine grace DiasCarencia[1]; rounded to two decimals.
Decimal CalcularJuros(std::uint16_t CarenciaJuro, const QDate& DatVen, const QDate& DatPag, Decimal Valor,
                      Decimal TaxaJuroMes, Decimal TaxaMulta, Decimal BaseMulta);
// The fine alone: Taxa % of Valor when late beyond Carencia days.
Decimal CalcularMulta(std::uint16_t Carencia, const QDate& DatVen, const QDate& DatPag, Decimal Valor, Decimal Taxa);
// Correction by the monthly IGPM indices of \Db\igpm.db (section igpm, keys
// "yy/mm": years 00-89 are 20xx, 90-99 19xx), the due month and the payment
// month both counted, compounded, the charge rounded to two decimals.
// Nothing when paid within Carencia days.
Decimal CalcularCorrecaoIGPM(std::uint16_t Carencia, const QDate& DatVen, const QDate& DatPag, Decimal Valor);
// Correction by the INPC indices of table Inpc (MesAno "mm/yyyy", Ind %):
// the indices of the months after the due date up to the payment date,
// added.  Only with a real-estate module on, and only once an instalment of
// the series is past CarenciaMeses months (see CorrecaoIniciada).
Decimal CalcularCorrecaoINPC(std::uint16_t CarenciaMeses, const QDate& DatVen, const QDate& DatPag, Decimal Valor);
