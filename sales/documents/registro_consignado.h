#pragma once
// The consignment register's road without widgets: the guards every change
// of a movement passes (settled, in use by a settlement screen, exported,
// dated before the allowed date), the new header and its duplicate
// question, and the deletes of a line and of a whole movement, each one
// transaction that gives the line's stored quantity back to both stocks.
#include <QDate>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

// The table of the party a mode names: customers (customer mode) or
// suppliers.
QString TabelaParteConsignado(bool venCon);

enum class MudancaConsignado { InserirItem, ExcluirItem, ExcluirMovimento, Editar };

struct RecusaConsignado {
  QString cabecalho, texto;
  // A check of the line itself (the party's balance, the stock) refused
  // it: the item entry goes on to its next pass, the movement unchanged.
  bool repetir = false;
  bool Vazia() const { return texto.isEmpty(); }
};

// Guards 1 to 4 on the movement as the database holds it now.
RecusaConsignado GuardaMovimentoConsignado(int codVenCon, MudancaConsignado mudanca);

// A movement of the party, date, direction ("S"/"E") and mark ("C"/"F")
// exists already.
bool ExisteMovimentoConsignado(int codCli, const QDate& dat, const QString& entSai, const QString& cliFor);

struct NovoMovimentoConsignado {
  QDate Dat;
  int CodCli = 0, CodVen = 0, CodCat = 0;
  QString EntSai, CliFor;
};

// The pending header; answers its code.
int InserirMovimentoConsignado(const NovoMovimentoConsignado& m);

// Deletes line codLinha of the movement, its stored quantity moved back
// (an exit's pieces come in, an entry's go out).  The party's movements are
// locked first (BloquearMovimentosDaParte) and the movement's guards taken
// again; decidir, when given, then takes the window's check of the line
// again on what the locks hold (its pieces still out), its refusal told
// once the transaction has rolled back.  Message shown on failure.
bool ExcluirItemConsignado(int codVenCon, int codLinha, const std::function<RecusaConsignado()>& decidir = {});

// Deletes the lines and then the header, every line's stock moved back, in
// one transaction; "Item não encontrado" when a line is missing.
bool ExcluirMovimentoConsignado(int codVenCon, const std::vector<int>& linhas);

// The movement and its party's other pending movements of the same mark,
// locked in code order (the order the settlement takes them in): every
// writer that decides on the party's open pieces or oldest exit (a line
// insert, a total return) takes them first in its transaction, before any
// stock row, so two of one party decide one after the other.
void BloquearMovimentosDaParte(int codVenCon);

// An exit's products and quantities against the estimated stock at
// CodEstoqueAtual: the first product whose stock row holds less refuses with
// "Estoque Insuficiente" and the stock it holds; a product without a row
// passes.  With bloquear (inside the insert's transaction) every product's
// row is locked first, in product order, and the stock read under it.
RecusaConsignado EstoqueInsuficienteConsignado(const std::vector<std::pair<int, Decimal>>& produtos, bool bloquear);

// Writes the item dialog's lines (inserir: the item write, joining this
// transaction, answering the last line's code or 0 with UltimaMensagemErro)
// once the movement still takes them.  The party's pending movements of the
// mode are locked first, in code order, then the movement's guards taken
// again on its row: one concluded, taken by a settlement or exported at
// another workstation while the dialog was open is refused in recusa with
// the window's words.  decidir then takes the line's own checks again on
// what the locks hold (the party's open pieces, the stock), its refusal
// (repetir) answered in recusa the same way.  A refusal writes nothing and
// moves no stock; the caller tells it once the transaction has closed.  0 on
// a refusal or a failure.  Through the database manager the guards are read
// again without a lock and decidir is not run.
int InserirLinhasConsignado(int codVenCon, const std::function<RecusaConsignado()>& decidir,
                            const std::function<int()>& inserir, RecusaConsignado& recusa);
