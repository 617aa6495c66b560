#pragma once
// TMDFeW: writes one manifest of the model as the layout's XML (version
// 3.00, road modal), unsigned.  Data problems never stop the writing: each
// becomes an alert of the element writer and GerarXml answers false.
#include <QString>

#include "nfe/model/gerador.h"

struct TMDFe;
struct TMDFeUnidTransp;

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
};
