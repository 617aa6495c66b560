#pragma once
// The document numbers the engine checks: CPF, CNPJ, state registration,
// GTIN and the GTIN's GS1 prefix.
#include <QString>

enum class TipoDocumentoNFe { CPF, CNPJ, InscricaoEstadual, GTIN, PrefixoGTIN };

// The empty text for a valid number, else the reason.  A CPF or CNPJ is its
// digits (points, dash and slash allowed), right check digits, and not one
// digit repeated; the state registration goes to the installed checker.
QString ValidarDocumento(TipoDocumentoNFe tipo, const QString& numero, const QString& uf = {});

bool VerificarCPF(const QString& numero);
bool VerificarCNPJ(const QString& numero);
// CNPJ when the text has more than 11 digits, CPF otherwise.
bool VerificarCNPJCPF(const QString& documento);
bool VerificarIE(const QString& ie, const QString& uf);
// 8, 12, 13 or 14 digits with the GS1 check digit.
bool VerificarGTIN(const QString& gtin);
// The GS1 prefix is assigned to a member organisation (or to books and
// serials); restricted-circulation, coupon and unassigned prefixes fail.
bool VerificarPrefixoGTIN(const QString& gtin);
