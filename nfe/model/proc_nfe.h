#pragma once
// TProcNFe: the tax authority's authorisation protocol of one document, the
// values of its protNFe element.
#include <QDateTime>
#include <QString>

#include "nfe/model/enumerados.h"
#include "nfe/model/gerador.h"

struct TProcNFeValores {
  QString PathNFe;             // file of the signed document
  QString PathRetConsReciNFe;  // file of a receipt-query answer
  QString PathRetConsSitNFe;   // file of a protocol-query answer
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  QString chNFe;
  QDateTime dhRecbto;
  QString nProt;
  QString digVal;
  int cStat = 0;
  QString xMotivo;
  QString Versao;  // versao of protNFe and nfeProc, such as "4.00"
  int cMsg = 0;
  QString xMsg;
  QString XML_NFe;   // the signed document
  QString XML_prot;  // the whole protNFe element
};

class TProcNFe : public TProcNFeValores {
public:
  TGerador Gerador;  // writer of the result and holder of its alerts; never copied

  TProcNFe() = default;
  TProcNFe(const TProcNFe& Source) : TProcNFeValores(Source) {}
  TProcNFe& operator=(const TProcNFe& Source) { Assign(Source); return *this; }
  void Assign(const TProcNFe& Source) { TProcNFeValores::operator=(Source); }

  // The authorised document (nfeProc: the signed NFe element as it was
  // signed and the protNFe element) into Gerador.ArquivoFormatoXML.  With
  // XML_NFe and XML_prot both empty they are first read from the files
  // named (file mode).  Nothing is written unless both texts are set and
  // no alert was raised; with only one set the answer is true.  Raises
  // nothing: true when no alert was raised.
  bool GerarXML();

private:
  void LerArquivos();
  QString ProtocoloDoRecibo();
  QString ProtocoloDaSituacao();
  QString ProtocoloDasPropriedades() const;
  void EscreverNfeProc();
};
