#pragma once
// Checks of single fields of the documents.
#include <QString>

// Not empty, and only the digits 0-9.
bool VerificarNumerico(const QString& texto);
// Four digits "AAMM" whose month is 1 to 12.
bool ValidarAnoMes(const QString& aamm);
// An IBGE city code: 7 digits, a valid state code, a city part other than
// "0000" and the check digit; the special codes without a valid check digit
// (and 9999999, abroad) stand for themselves only.
bool VerificarCodigoMunicipio(int codigo);
// An item of the service list (01.01 is 101).
bool ValidarItemListaServico(int codigo);
// The model of a referenced paper document: 1 or 2 from layout 4.00 on, else 1.
bool ValidarModeloReferenciado(int modelo, double versao);
// The SUFRAMA registration: nine digits whose last is the check digit of the
// nine (weights 9 to 1).
bool ValidarSUFRAMA(const QString& inscricao);
// The BACEN country code: 1 when listed; else 0 when its check digit would
// make it acceptable, -1 otherwise.  Only 1 is accepted in a document.
int ValidarCodigoPais(int codigo);
