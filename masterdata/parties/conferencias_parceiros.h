#pragma once
// Checks the customer and supplier registers share.
#include <QString>

class QWidget;
class TField;

// Aborts the operation silently: the person was told already.
[[noreturn]] void AbortarParceiro();

// The state of the typed city; empty when none is typed.  A code of no city
// shows "Cidade não existe", focuses foco and aborts.
QString UfDaCidadeDigitada(const TField& codCid, QWidget* foco);

enum class TabelaParceiro { Cliente, Fornecedor };
// The code of another row (deleted ones too; codAtual excluded) of the same
// name without regard to case; empty when there is none.
QString CodigoDeMesmoNome(TabelaParceiro tabela, const QString& raz, int codAtual);
