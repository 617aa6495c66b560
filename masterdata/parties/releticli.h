#pragma once
// tRelEtiCli ("Etiquetas para Clientes"): address labels of a set of
// customers on a printer, from the layout of \ini\EtiCli.ini, or exported
// as a tab-separated text.  A caller puts its where clause in place of
// "/*w*/" in q's SQL and shows the form modally.  Every customer starts
// marked in the grid; only marked customers are printed and exported.
#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class QTabWidget;
class QTableWidget;

class tRelEtiCli : public TForm {
  Q_OBJECT
public:
  explicit tRelEtiCli(QWidget* dono = nullptr);

  Consulta* q;
  QTabWidget* pgc;
  QWidget* tsLayout;
  QTableWidget* grClientes;   // Sel, cod, Raz, Fan, Rua, Bai, Cid, Cep, email
  QPushButton *bSalvar, *bImprimir, *bCancelar, *bExportar;
  bool Cancelado = false;

  void CarregarClientes();
  void SalvarClick();
  void ImprimirClick();
  void ExportarClick();
  // The mark of a row, flipped by a click on its Sel cell or the space bar.
  void InverterMarca(int linha);
  bool Marcado(int linha) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void LerLayout();
  void Imprimir(const QString& impressora);
};
