#pragma once
// The quotation's exchange with the suppliers: sending each chosen supplier
// its spreadsheet by e-mail and recording the sending, and reading the
// answered spreadsheets back into the grid.  No widget here: the form asks
// its questions first and shows the outcome.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class Cotacao;
struct PlanilhaLida;

// A chosen supplier, its e-mail read from the supplier register.
struct FornecedorEnvioCotacao {
  int Slot = 0, CodFor = 0;
  QString Nome, Email;
};

// The chosen suppliers in list order, counted until the first without an
// e-mail; the refusal text when the sending may not go (empty when it may).
QString VerificarFornecedoresEnvio(Cotacao& cotacao, QList<FornecedorEnvioCotacao>& escolhidos);

struct ResultadoEnvioCotacao {
  QStringList Alcancados, NaoAlcancados;   // suppliers by name
  QString Erro;                            // empty when everything went
};

// Writes every spreadsheet first (nothing is sent when one fails), then
// sends to each supplier in turn until one fails, then records in one
// transaction the sending of the suppliers reached and, when any was, the
// items' new states: sent, or settled when stock covers them.  Items
// recorded leave the grid.
ResultadoEnvioCotacao EnviarCotacaoFornecedores(Cotacao& cotacao, const QList<FornecedorEnvioCotacao>& escolhidos,
                                                const QString& centroCusto, const QDateTime& agora);

// A requisition item sent and awaiting the suppliers' answers.
struct ItemAguardandoCotacao {
  int CodIteCot = 0, CodCot = 0, CodMer = 0, CodCenCus = 0;
  Decimal Qua, Val, EstAtu;
  QDate Dat;
  QString Mer, Uni;
};
QList<ItemAguardandoCotacao> ItensAguardandoCotacao(int codEst);

// Reads one answered spreadsheet into the grid (supplier from A2, items by
// material and quantity or taken from the awaiting items, prices into the
// supplier's column, a price already recorded winning), recording the
// prices and the products' quotation date in one transaction.  False with
// the reason when the recording failed; the grid and the supplier list are
// then as they were before.
bool ImportarRespostaCotacao(Cotacao& cotacao, const PlanilhaLida& planilha,
                             const QList<ItemAguardandoCotacao>& aguardando, QString* erro);
