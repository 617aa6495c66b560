#pragma once
// TEMPORARY: stand-ins for the IBGE state table and the access-key check
// digit of foundation/documentos, which are not in this branch yet.  Only
// estados.cpp and chave_acesso.cpp call them; both go when those arrive.
#include <QString>

// The IBGE code of a state abbreviation; 0 for any other text.
int TemporarioCodigoUFIBGE(const QString& uf);
// The check digit of the first 43 digits of an access key.
int TemporarioDigitoChaveNFe(const QString& chave43);
