#pragma once
// The material requisition's work, without windows.  A requisition moves
// material out of ("S") or into ("E") the stock of the current location:
// every item keeps both stocks of its own product moved by its quantity
// (taken for an output, added for an input).  Each operation here is one
// transaction that re-reads the header under its row lock; a refusal found
// inside it is told after the rollback, so no row stays locked while a
// message waits.  Questions (the reservation's return) are asked by the
// caller before, and their answer handed in.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// A new requisition of the direction ("S" or "E"): pending, dated today at
// the current time, of the current user and company.  Its code.
int CriarRequisicao(const QString& entSai);

// The guard of every change: a concluded requisition (Pen 0) refuses with
// "Movimento já concluído"; a date before today or before the last
// requisition's needs CadReqMat.AltComDatAnt.  False after the message.
bool PodeAlterarRequisicao(int codReqMat);

// Stamps the current user on the header when another made it (CodUsu).
void MarcarUsuarioRequisicao(int codReqMat);

// One product and its quantity of an item entry.
struct QuantidadeRequisicao {
  QString codMer;
  Decimal qua;
};

// Items of one entry: for an output whose stock is checked (no right
// CadReqMat.ReqEstNeg), a product whose estimated stock is below the
// quantity refuses the whole entry ("Estoque Insuficiente").  Otherwise the
// items are written and both stocks moved.  The code of the last item, 0
// after the messages.
int InserirItensRequisicao(int codReqMat, const std::vector<QuantidadeRequisicao>& itens, const Decimal& val,
                           const QString& descricao, const QString& lote);

// The item came from a reservation whose return is possible (production
// module on): the caller asks before changing it.
bool ItemVeioDeReserva(int codItem);
// "Voltar item para pendente?" for a reservation's item: true on "Sim".
bool PerguntarVoltarReserva();

// Alters an item: the old product gets the old quantity back, the new
// product takes the new one, and the item is written, in one transaction;
// voltarReserva returns old - new to the reservation when it shrank.
bool AlterarItemRequisicao(int codReqMat, int codItem, const QString& codMer, const Decimal& qua, const Decimal& val,
                           bool voltarReserva);

// Deletes an item, its quantity back in stock (and, voltarReserva, in its
// reservation).
bool ExcluirItemRequisicao(int codReqMat, int codItem, bool voltarReserva);

// Deletes the requisition: every item given back, the outputs imported into
// it importable again, and the header, in one transaction.
bool ExcluirRequisicao(int codReqMat, bool voltarReserva);

// The items' value from a price table (empty: the product's own price) by
// a percentage (empty: 100), two decimals; items not found keep theirs.
bool AplicarTabelaPrecoRequisicao(int codReqMat, const QString& tabela, const QString& percentual);

// Output requisitions of company 1 not yet imported, with the quantity of
// their finished and bought products (sections of kinds 0 and 8).
QString SqlSaidasImportaveis();

// The output requisition becomes a new input requisition of the current
// company; the output is marked imported.  The new code, 0 after the message.
int ImportarSaidaRequisicao(int codSaida);

// A product's line of the conference of an input against an output.
struct DiferencaRomaneio {
  int codMer = 0;
  QString codBar, mer, tam, cor;
  Decimal quaEnt, quaSai, quaDif;
};
// The products whose quantities differ between the two requisitions.
std::vector<DiferencaRomaneio> ConferirRomaneios(int codEntrada, int codSaida);
