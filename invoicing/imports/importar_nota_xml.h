#pragma once
// A supplier's NF-e XML as an entry note issued by others (ProTer "T"):
// the supplier brought up to date, the header, each item matched to our
// product through the supplier-product link, its quantity and price in our
// unit, its tax rows, and the totals, all in one transaction.  No widgets:
// the messages go through the message box and the link dialog is the
// caller's.
//
// Every question (the duplicate, the link dialogs) is asked before the
// transaction opens; the file's rows, the links chosen among them, are then
// written in one short transaction, and what it has to say (warnings, the
// reason of a failure) is shown once it has closed.
#include <QString>
#include <functional>
#include <optional>

#include "invoicing/imports/vinculo_produto_xml.h"

class TNFe;

// The link chosen in the dialog: our product's reference and the three tax
// situation codes.
struct VinculoEscolhidoXml {
  QString codBar, cstIcm, cstIpi, cstPisCof;
};

struct ImportacaoXmlNota {
  QString cfop;   // the entry's CFOP, also its nature of operation
  // The link dialog for the supplier's code ref (description shown),
  // starting from the link as it is: the link chosen, nothing when
  // cancelled.  It writes nothing: the file's transaction writes the link.
  std::function<std::optional<VinculoEscolhidoXml>(const QString& ref, const QString& descricao,
                                                   const VinculoProdutoXml& atual)>
      vincular;
};

// True when the note was committed.  Every refusal has shown its message
// and left the database as it was.
bool ImportarNotaXml(const TNFe& nfe, const ImportacaoXmlNota& importacao);
