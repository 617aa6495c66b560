#pragma once
// Which tables an exchange file may write, and the branch stock tables.
//
// A line names its table, so a crafted file could otherwise write any table
// (the users, the rights).  Only the tables the exchange files carry are
// accepted: the cash export's, the registration and movement files', the
// product table file's, plus the branch stock tables "Estoque<digits>".
// Each of them but the stock tables must also be declared in the data
// dictionary.
#include <QString>
#include <QStringList>

// The tables of the cash export, in their order (after the customers,
// suppliers and guides that the movements name).
const QStringList& TabelasCaixaIntercambio();
const QStringList& TabelasCadastrosIntercambio();
const QStringList& TabelasMovimentosIntercambio();

// True for a table an exchange file may write (any case).
bool TabelaIntercambioAceita(const QString& tabela);

// "Estoque" + digits (any case): a branch stock table.
bool TabelaEstoqueFilial(const QString& tabela);
// The stock table of a category: "Estoque" + its code.
QString NomeEstoqueFilial(int categoria);
// Creates the branch stock table when missing (CodMer integer, EstEst
// numeric, key CodMer).  The name must pass TabelaEstoqueFilial.
void CriarEstoqueFilial(const QString& tabela);
