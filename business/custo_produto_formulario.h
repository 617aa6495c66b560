#pragma once
// What the order-cost view asks of the product-cost form (class
// "TmovCusPro", created by class name, so that the shared procedures do
// not depend on the master-data subsystem).  The form class implements this
// interface; its cost box `eValCus` (a QLineEdit) and grid `sg` (a
// QTableWidget) are found by name.  While no form of that class is
// registered, the order-cost commands stay hidden.
class FormularioCustoProduto {
public:
  virtual ~FormularioCustoProduto() = default;
  // The "Calcular" button: the costs and taxes from the cost box.
  virtual void Calcular() = 0;
  // The profit percentage from the price in the grid's last row.
  virtual void CalculaPorcentagemLucro() = 0;
  // The order the sheet is about (`vCodPed`).
  virtual void DefinirCodPed(int codPed) = 0;
};
