#pragma once
// A supplier quotation in memory: the item grid tCot (one row per material,
// in order of material name, with one price column per supplier slot 1 to
// 9) and the supplier list tFor (one row per supplier taking part, its slot
// in `Cod`), and the commands that build, price and compare them.  No
// widget here: the quotation form shows these sets and asks its questions
// before calling the commands.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

class QObject;
class TabelaMemoria;

// Price columns: slots 1 to 9; a supplier past 9 takes part without prices.
constexpr int kSlotsCotacao = 9;

// The requisition items chosen to quote; an empty list restricts nothing.
struct EscolhaCotacao {
  QList<int> Requisicoes, Produtos, Secoes;
  bool Importando = false;   // building from items already sent
};

class Cotacao {
public:
  explicit Cotacao(QObject* dono);

  TabelaMemoria* tCot;
  TabelaMemoria* tFor;

  // Builds the grid from the chosen requisition items in one transaction
  // (the supplier list is kept and grows with the purchase history).
  // False with the error text on failure: the transaction is rolled back
  // and the grid keeps the rows loaded before the failing one.
  bool Montar(const EscolhaCotacao& escolha, int codEst, const QDate& hoje, QString& erro);

  // The lowest total of each item and its supplier, from the prices of the
  // listed suppliers.
  void Recalcular();
  // Marks the supplier who wins most of the first 20 items.
  void ProporVencedor();
  // Every item marked again.
  void MarcarTodos();

  enum class ResultadoInsercao { Inserido, RegiaoDiferente, NaoEncontrado };
  // Lists supplier codFor (or refreshes its row) when it is in the region
  // of cost centre codCenCus, pricing every item at its lowest unit price.
  ResultadoInsercao InserirFornecedor(int codFor, int codCenCus);
  // Removes the supplier in `slot`; the later suppliers move down one slot
  // and their prices with them.
  void ExcluirFornecedor(int slot);
  // Takes p percent off the prices of every chosen supplier and records it
  // in the sending tables, in one transaction.
  void AplicarDesconto(const Decimal& p);

  int SlotAtual() const;   // of the supplier list's current row; 0 when empty
  int QuantidadeFornecedores() const;
  int LocalizarFornecedor(int codFor);   // slot, 0 when not listed
};

// Whether supplier codFor is in the region of cost centre codCenCus (the
// region code of their cities; a missing city is region 0).  Without a
// city field on cost centres every supplier is in the region.
bool MesmaRegiaoCotacao(int codFor, int codCenCus);
