#pragma once
// The import of a sale from the server installation: the answer `Req.res`
// of the request folder becomes the sale's city, country and customer
// (each written at once), then, in one transaction, its products, the new
// sale and its items.  Both sales order forms import through here.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// How a form reads the code typed for the import.  Lista: one or more sale
// codes separated by ","; line 4's values are written for a single code.
// VirgulaFinal: one sale code, optionally followed by a ","; line 4's
// values are written only when the comma is there (otherwise the gross
// comes from the items at the end).
enum class RegraCodigoImportacao { Lista, VirgulaFinal };

// What the run does beyond the answer itself.
struct OpcoesImportacaoVenda {
  // Line 4's `ValBru`, `ValLiq`, `CodVen` written into the sale at once.
  bool valoresDaLinhaVenda = true;
  // The run that only changes the dictionary ends as a failed import: its
  // answer is deleted and "Venda não gerada" shown (otherwise the answer
  // stays for the next run).
  bool ajusteDeChavesFalha = false;
  // The sale's own code (0: the next one).
  int codigo = 0;
  // Runs inside the sale's transaction before the sale is written; a text
  // it returns stops the import ("Venda não gerada" with that text, nothing
  // of the transaction kept).
  std::function<QString()> antesDaVenda;
  bool avisarSucesso = true;
};

// The request text for the typed code (VirgulaFinal: the code without its
// comma) and the options it gives; nothing when the code is refused (the
// codes travel to the server's statements: whole numbers only).
struct CodigoImportacao {
  QString requisicao;
  OpcoesImportacaoVenda opcoes;
};
std::optional<CodigoImportacao> LerCodigoImportacao(RegraCodigoImportacao regra, const QString& digitado);

// Reads <pasta>/Req.res (deleted when done) and creates the sale.  The new
// sale's code, 0 when nothing was imported.  On a database whose customer,
// product or city keys the server numbers itself, the dictionary is changed
// instead, the schema checked and fecharFormulario called (nothing
// imported).
int ImportarVendaTxt(const QString& gDirTabImp, const OpcoesImportacaoVenda& opcoes,
                     const std::function<void()>& fecharFormulario = {});
// The older form's reading: the typed codes tell whether line 4 holds one
// sale's values.
int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed,
                     const std::function<void()>& fecharFormulario = {});

// How an answer already read whole becomes a sale: customer, city and
// country are written at once; then one transaction.  The new sale's code,
// 0 when none was written (told).
int ImportarRespostaVendaLida(const QByteArray& conteudo, const OpcoesImportacaoVenda& opcoes);

// On a database whose customer, product or city keys the server numbers
// itself: the dictionaries changed, the message shown and the schema
// checked; true when that was needed (nothing may be imported then).
bool AjustarChavesParaImportacao();

// "O servidor não retornou resposta. Verificar:" with what to check.
void AvisarServidorSemRespostaVenda();
