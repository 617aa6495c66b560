#pragma once
// The manifest's XML as it goes out: written and signed over infMDFe with
// the certificate of the DF-e facade.
#include <QString>

class TDFeSSL;
struct TMDFe;

// The signed text.  An Id that is not "MDFe" and a key with its right check
// digit raises EVAZaDFeException; the writer's other alerts do not stop it
// (the schema check that follows names what is missing); the facade's
// failures raise EVAZaDFeException.
QString GerarXmlAssinadoMdfe(const TMDFe& mdfe, TDFeSSL& ssl);
