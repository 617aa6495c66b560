#pragma once
// The accessories of goods and what their registers write: the possible
// goods of an accessory, the goods that go together with one of them, the
// accessories a product carries.  Every change is one transaction; a
// failure rolls all of it back and raises.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// One `IteAceMer` row per product, for the accessory; the new item codes.
std::vector<int> InserirPossibilidadesAcessorio(int codAceMer, const std::vector<int>& codMer);
// One `MerAce` row: the product carries the accessory; the new code.
int InserirAcessorioMercadoria(int codMer, int codAceMer);

// Where a conjugated good went.
enum class ConjugadoAcessorio { Inserido, Somado };
// The good codAceSec goes with the possible good codAcePri: a new `AceCon`
// row, or, when the list already has it, its quantity plus qua (decimals
// kept; the caller asks before, ConjugadoExiste).
bool ConjugadoExiste(int codAcePri, int codAceSec);
ConjugadoAcessorio GravarConjugado(int codAcePri, int codAceSec, const Decimal& qua);
void ExcluirConjugado(int cod);

// Deletes one item row (`IteAceMer` or `MerAce`) by its code; false when it
// is not there.
bool ExcluirItemAcessorio(const QString& tabela, int cod);

// Deletes the header's items (given by code, as the grid holds them) and
// then the header itself, in one transaction; the conjugated goods stay.
// An item that is not found stops everything: nothing is deleted and the
// error "Item não encontrado" is raised.  The header is an accessory
// (`AceMer`) or a product (`mercador`), found by its `cod`.
void ExcluirCabecalhoAcessorio(const QString& tabelaItens, const std::vector<int>& itens, const QString& tabela,
                               const QString& campoCodigo, int cod);
