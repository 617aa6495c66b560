#pragma once
// The tax authority's business rules over one document, checked before it
// is sent so that the user sees every rejection at once instead of one per
// attempt.
#include <QString>
#include <functional>

class TNFe;
class TConfiguracoes;

// Runs every rule over the document, in the authority's order, a failing
// rule never stopping the others.  The configuration gives the authorising
// state (WebServices.UFCodigo), the environment (WebServices.Ambiente) and
// the emission form in force (Geral.FormaEmissao); the clock (Relogio) is
// read once.  erro: empty when no rule failed, otherwise the heading
// "Erro(s) nas Regras de negócios da nota: " + nNF and one line per
// finding, each line ended by CR LF.  Answers whether no rule failed.
bool ValidarRegrasdeNegocios(const TNFe& nfe, const TConfiguracoes& configuracoes, QString& erro);

// The access key of infNFe.ID against the document's fields (state, year
// and month of issue, issuer, model, series, number, emission type and
// numeric code); the check digit is not compared.  Numbers are written with
// zeros on the left, a longer one cut to its leftmost digits.
bool ValidarConcatChave(const TNFe& nfe);

// The check of a list of documents: validar(indice, erro) checks one
// document and answers its result and text.  Erros gets the text of every
// failing document followed by CR LF; true when none failed (also for an
// empty list).
bool ValidarRegrasdeNegociosDocumentos(int quantidade, const std::function<bool(int indice, QString& erro)>& validar,
                                       QString& Erros);
