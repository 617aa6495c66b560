#pragma once
// TMDFeW: writes one manifest of the model as the layout's XML (version
// 3.00, road modal), unsigned, with its query QR code in infMDFeSupl (after
// infMDFe, outside what the signature covers).  Data problems never stop the
// writing: each becomes an alert of the element writer and GerarXml answers
// false.
#include <QString>

#include "nfe/model/gerador.h"

struct TMDFe;
struct TMDFeUnidTransp;

// The text of the manifest's QR code (the authority's query address with the
// key and the environment): written in the document and drawn on the DAMDFE.
QString QrCodeMdfe(const QString& chave, int tpAmb);
// "MDFe" and 44 digits whose last is the check digit of the first 43.
bool IdMdfeValido(const QString& id);

class TMDFeW {
public:
  explicit TMDFeW(const TMDFe& mdfe) : MDFe(mdfe) {}

  TGerador Gerador;
  const TMDFe& MDFe;

  // The whole text into Gerador.ArquivoFormatoXML; true when no alert was
  // raised.  The key is the document's Id as filled (its last digit is cDV).
  bool GerarXml();

private:
  void GerarIde();
  void GerarEmit();
  void GerarRodo();
  void GerarInfDoc();
  void GerarUnidTransp(const TMDFeUnidTransp& unidade);
  void GerarTot();
  void GerarInfAdic();
  void GerarInfMDFeSupl();
};
