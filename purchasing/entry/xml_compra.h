#pragma once
// "Importar XML" of the purchase: a supplier's NF-e XML files turned into
// purchases.  Per document the supplier is brought up to date (or
// registered), the header gets the note's number, date and access key, the
// duplicates become "C" instalments, and each item matched to our product
// through the supplier-product link comes in our unit with its tax rows,
// raising the estimated stock.  An item that cannot come in is told and
// left out; what stops a document (another supplier than the order's, a
// duplicate refused, a stock failure, an error) leaves nothing of it.
//
// Every question (duplicate, link dialogs, the tax situation codes) is
// asked before the document's one short transaction; the messages of the
// writing are shown once it has closed.
#include <QString>
#include <functional>
#include <optional>

#include "invoicing/imports/importar_nota_xml.h"

class QWidget;
class TNFe;

// The whole command: the files chosen (several at once), each loaded and
// imported in turn, renamed "Imp-" once imported unless its name already
// begins with "Imp"; a file that cannot be read ends the run.  codOrdCom: the
// purchase order being received, 0 for none.  True when at least one
// document was imported.
bool ImportarXmlCompra(QWidget* pai, int codOrdCom);

struct ImportacaoXmlCompra {
  int codOrdCom = 0;
  // The link dialog, as the note's import has it (it writes nothing).
  std::function<std::optional<VinculoEscolhidoXml>(const QString& ref, const QString& descricao,
                                                   const VinculoProdutoXml& atual)>
      vincular;
};

// One document; true when it was imported (in full or in part).
bool ImportarDocumentoXmlCompra(const TNFe& nfe, const ImportacaoXmlCompra& importacao);
// The purchase the last successful document wrote (0 before any).
int UltimaCompraImportadaXml();
