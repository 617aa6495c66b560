#pragma once
// The checks that can stop a sale while it is entered or closed: the
// customer's credit limit, overdue instalments and excessive discounts.
// Each check answers true when the operation must stop; a stopped user may
// still go on when a supervisor releases it in the release dialog
// (liberacao.h).  Rights are asked of the caller's form key ("CadPedSai",
// "CadPed", "CadOrc"): AviLimCre (the limit applies to the user),
// VenAciLimCre (releases a sale above the limit), AviCliDev (the debtor
// warning applies), ParCliDev (releases a sale to a debtor), DesForFai (may
// give discounts beyond the limits; releases an excessive discount).
//
// Money is Decimal; -1 means "none" for a limit and for an open balance.
// An instalment whose paid flag is empty counts as unpaid.
#include <QString>

#include "foundation/decimal.h"

class TDataSet;

// The limit of the customer the data set is positioned on (its LimCre; -1
// when the field is missing or empty: 0 is a limit) and, when there is one
// and the user has AviLimCre, the open balance: the unpaid instalments of
// every receivable of the customer plus the net value of the customer's
// sales without a receivable.  Otherwise the balance is -1.
void CalcularLimiteCredito(const QString& cadastro, TDataSet* cliente, Decimal& limite, Decimal& saldo);

// Stops when there is a limit, the user has CadPedSai.AviLimCre (that key,
// whatever the caller's) and the new balance (open balance + the sale's net
// value) is above the limit, unless a supervisor releases it (right
// VenAciLimCre, caption "Limite de Crédito", mensagem as the lines).  After
// a release the limit becomes -1, so the same sale does not ask again.
bool VerificarLimiteCredito(const QString& cadastro, Decimal& limite, const QString& mensagem, Decimal novoSaldo);

// Stops a sale to a customer of the debtor list (devedores.h) with overdue
// instalments, for a user with AviCliDev, unless a supervisor releases it
// (right ParCliDev; the overdue instalments in the grid).
bool AvisarClienteDevedor(const QString& cadastro, int codCli);

// Stops a sale whose discounts exceed the products' maxima (PorDesMax of
// the items) or the user's limit (config option "LimDesPedSai." + user, else
// "LimDesPedSai", default 100), unless the user has DesForFai or a
// supervisor releases it.  venda: the sale (ValBru, ValDesTro, fan, ven), or
// several sales (their ValLiq summed); itens: the items (PorDes, PorDesMax,
// codbar); desconto: the sale's whole discount in money.
bool VerificarLimiteDesconto(const QString& cadastro, TDataSet* venda, TDataSet* itens, Decimal desconto);
