#pragma once
// The database maintenance commands of the main menu.  Each checks a right
// of its own first ("Verificar Banco de Dados" the seeded ReInd, the others
// the key named after their handler), since they change the whole database.
#include <functional>

class Tabela;

// "Verificar Banco de Dados": the forced schema and counter checks (not
// while the value-recompute form is busy), then the product flags (one
// transaction).  The account balances need the bank-account report form,
// and are skipped while it does not exist.
void ReIndexar1Click();

// "Corrigir Arredondamentos": the money columns rounded to two decimals
// (halves away from zero), one statement per table, then every payable's
// and receivable's chart-of-accounts allocation shared out again over its
// instalments.
void CorrigirArredondamentos1Click();
// The allocation routine (document code, kind: 2 payable, 3 receivable)
// belongs to the shared business procedures; the command shows only while
// it is installed and its tables exist.
using CorrecaoPlanoContasParcela = std::function<void(int cod, int tipo)>;
CorrecaoPlanoContasParcela DefinirCorrigirPlanoContasParcela(CorrecaoPlanoContasParcela correcao);
bool CorrecaoArredondamentosDisponivel();
// Installs the shared procedure CorrigirPlanoContasParcela (at start-up).
void InstalarCorrecaoPlanoContasParcela();

// "Corrigir Ref. Repetidas": in each group of products with the same
// barcode, size and colour, the one with the highest code gets "*" after
// its barcode (one per group and run).
void CorrigirRefRepetidas1Click();

// "Iniciar uso do Novo Incrementador": asks for a table, checks that it
// exists and has a column cod, makes sure the counter table autoinc exists
// and finds the table's counter row.
void IniciarusodoNovoIncrementador1Click();

// A table whose key goes back to a serial key: its first row without a code
// is deleted; the table is closed.
void ExcluirPrimeiroSemCodigo(Tabela& tabela);
