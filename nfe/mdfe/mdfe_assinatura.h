#pragma once
// The manifest's XML as it goes out: written and signed over infMDFe with
// the certificate of the DF-e facade.
#include <QString>

class TDFeSSL;
struct TMDFe;

// The signed text.  The writer's alerts do not stop it (the tax authority's
// validation names what is missing); the facade's failures raise
// EVAZaDFeException.
QString GerarXmlAssinadoMdfe(const TMDFe& mdfe, TDFeSSL& ssl);
