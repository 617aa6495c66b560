#pragma once
// The import of a sale from the server installation: the answer `Req.res`
// of the request folder becomes the sale's city, country and customer
// (each written at once), then, in one transaction, its products, the new
// sale and its items.  Both sales order forms import through here.
#include <QByteArray>
#include <QString>
#include <functional>

// Reads <pasta>/Req.res (deleted when done) and creates the sale; the typed
// codes tell whether line 4 holds one sale's values.  The new sale's code,
// 0 when nothing was imported.  On a database whose customer, product or
// city keys the server numbers itself, the dictionary is changed instead,
// the schema checked and fecharFormulario called (nothing imported).
int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed,
                     const std::function<void()>& fecharFormulario = {});

// How an answer already read whole becomes a sale.  codigo: the sale's own
// code (0: the next one); antesDaVenda runs inside the sale's transaction
// before the sale is written, and a text it returns stops the import
// ("Venda não gerada" with that text, nothing of the transaction kept).
struct OpcoesImportacaoVenda {
  int codigo = 0;
  std::function<QString()> antesDaVenda;
  bool avisarSucesso = true;
};

// Customer, city and country are written at once; then one transaction.
// The new sale's code, 0 when none was written (told).
int ImportarRespostaVendaLida(const QByteArray& conteudo, const QString& CodPed, const OpcoesImportacaoVenda& opcoes);

// On a database whose customer, product or city keys the server numbers
// itself: the dictionaries changed, the message shown and the schema
// checked; true when that was needed (nothing may be imported then).
bool AjustarChavesParaImportacao();

// "O servidor não retornou resposta. Verificar:" with what to check.
void AvisarServidorSemRespostaVenda();
