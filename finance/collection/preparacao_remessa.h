#pragma once
// The remittance preparation: the open instalments given to the remittance
// form become its list of slips, one row per slip number.
//
// The codes ("1|2|" or "1,2") must be whole numbers and go bound; an empty
// list is refused.  Only open instalments (Pag 0 or empty) are read.  A
// customer without CPF/CNPJ, street, district, city or CEP is listed once in
// the message "Erro ao gerar remessa" and the answer becomes false, while
// the list still fills and slip numbers are still given.  Instalments that
// share a slip number become one row (their values added) when due date and
// CPF/CNPJ agree, else "Mesmo número de boleto" ends the preparation.
// Instalments without a number take the wallet's next one (business
// numbering, locked wallet row), except in the wallets whose bank numbers
// the slips itself; the numbers given stay whatever happens afterwards.
// Under NotaFiscal the document is the invoice number.  For bank 104 outside
// modality 4, a slip of positive value whose instalment has no wallet gets
// the form's wallet stored in its collection data.  A row whose wallet
// differs from the form's stops the preparation with the stop picture.
// With the real-estate module every title also carries how many
// instalments of its receivable share its group (down payments or others),
// read in one statement for the whole list.
// The list comes ordered by wallet, customer and due date.
#include <QString>
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"

struct PedidoPreparacaoRemessa {
  QString CodParRec;        // the codes as the opener gave them
  QString CodCc, CodCcCor;  // the account and its correspondent account
  QString CodBan, Car, Var; // the form's bank, wallet and variation
  QString ModSer;           // the wallet's service modality
  QString DiaBaiCarteira;   // the chosen wallet's write-off days
};

struct PreparacaoRemessa {
  std::vector<TituloRemessa> Titulos;
  QString CodParRec;  // the codes as a comma list
};

bool PreparaRemessa(const PedidoPreparacaoRemessa& pedido, PreparacaoRemessa& saida);

// The codes of a list ("|" or "," between them); false on a piece that is no
// whole number.
bool LerCodigosRemessa(const QString& lista, std::vector<long long>& codigos);
