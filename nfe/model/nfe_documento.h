#pragma once
// TNFe: one NF-e (model 55) or NFC-e (model 65) in memory, a tree of plain
// values that follows the layout's groups.  Every group is always present;
// a copy (or Assign) is a deep, independent copy.
#include <QString>

#include "nfe/model/assinatura_nfe.h"
#include "nfe/model/nfe_cabecalho.h"
#include "nfe/model/nfe_itens.h"
#include "nfe/model/nfe_totais.h"
#include "nfe/model/proc_nfe.h"

class TNFe {
public:
  TInfNFe infNFe;
  TIde Ide;
  TEmit Emit;
  TAvulsa Avulsa;
  TDest Dest;
  TRetirada Retirada;
  TEntrega Entrega;
  TautXMLCollection autXML;
  TDetCollection Det;
  TTotal Total;
  TTransp Transp;
  TCobr Cobr;
  TpagCollection pag;
  TInfAdic InfAdic;
  TExporta exporta;
  TCompra compra;
  TCana cana;
  TinfNFeSupl infNFeSupl;
  TSignature signature;
  TProcNFe procNFe;
  TinfRespTec infRespTec;

  // The issuer's and the recipient's country start as Brazil (1058,
  // "BRASIL"); the pick-up and delivery places have none.
  TNFe();
  void Assign(const TNFe& Source) { *this = Source; }
  // Reads the document from its XML text through the document reader; it
  // is defined with that reader.
  void SetXMLString(const QString& AValue);
};
