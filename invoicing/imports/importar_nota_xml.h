#pragma once
// A supplier's NF-e XML as an entry note issued by others (ProTer "T"):
// the supplier brought up to date, the header, each item matched to our
// product through the supplier-product link, its quantity and price in our
// unit, its tax rows, and the totals, all in one transaction.  No widgets:
// the messages go through the message box and the link dialog is the
// caller's.
#include <QString>
#include <functional>

class TNFe;

struct ImportacaoXmlNota {
  QString cfop;   // the entry's CFOP, also its nature of operation
  // The link dialog for the supplier's code ref (description shown): true
  // when it saved a link of the supplier codFor, inside the running
  // transaction.
  std::function<bool(const QString& ref, const QString& descricao, int codFor)> vincular;
};

// True when the note was committed.  Every refusal has shown its message
// and left the database as it was.
bool ImportarNotaXml(const TNFe& nfe, const ImportacaoXmlNota& importacao);
