#pragma once
// tRelComIns ("Compra de Insumos"): the started production requests, and
// for the one double-clicked the inputs its stock will not cover, with a
// purchase suggestion.  A digit typed on the grid asks the quantity to buy.
// Nothing is written to the database.
#include "foundation/ui/form.h"

class QListWidget;
class QPushButton;
class QTableWidget;

namespace ColunaCompra {
constexpr int TipoSecao = 0, Referencia = 5, Nome = 6, Etapa = 7, Unidade = 8, Necessidade = 9, Estoque = 41,
              Minimo = 42, Sugestao = 43, TotCompra = 44, Total = 45;
}

class tRelComIns : public TForm {
  Q_OBJECT
public:
  explicit tRelComIns(QWidget* dono = nullptr);

  QListWidget* lbPed;
  QTableWidget* sg;
  QPushButton* bConRel;
  QPushButton* bImp;

  // The grid of the request listed at row (computed as by a double click).
  void Calcular(int linhaLista);

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  void ListarPedidos();
  void PerguntarQuantidade(const QString& digito);
};
