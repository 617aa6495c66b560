#pragma once
// The items of the sale selected in a sales report's list, kept in a hidden
// item grid and folded into a hidden size grid (one row per reference,
// colour and price, one quantity column per size), printed as the sale's
// order sheet through a banded layout, and "Enviar": each marked sale's
// sheet rendered as a page image for the factory.  The sales report and
// the sales-by-agreement report share it.
#include <QObject>
#include <QString>

class Consulta;
class QTableWidget;
class QTimer;
class TDataSet;
class tRelSof1;

class ItensVendaRelatorio : public QObject {
  Q_OBJECT
public:
  struct Opcoes {
    bool custoNaGrade = true;    // the item grid's cost columns are filled
    bool custoNaChave = false;   // the size grid keeps the cost apart (and its total)
  };
  // sg: the report's list (sale code in column 3, mark ">" in column 0);
  // q: the report's query (fields cod, valbru, valliq).
  ItensVendaRelatorio(QWidget* form, QTableWidget* sg, Consulta* q, const Opcoes& opcoes);

  QTableWidget *sgIte, *sgIteT;   // hidden
  QTimer* Timer1;                 // 300 ms: the current sale's items listed
  QString CodPedAtu;
  bool visualizar = false;

  // The items of the sale of the list's current row.
  void ListarItems();
  // The current item of itens into row linha of grade.
  void InserirItemGrid(TDataSet& itens, QTableWidget* grade, int linha) const;
  // The current row's sale printed as an order sheet on r.
  void ImprimeOrcSof(tRelSof1& r);
  // The order sheet in the preview, with the layout "\ini\EnvFab.ini".
  void Button3Click();
  // "Enviar": the folder "\envio" of the program emptied; each marked
  // sale's sheet drawn there as "pag001.bmp" and moved to "<sale>.bmp" in
  // the program's folder.  False (the user told) when a page could not be
  // written.
  bool Button2Click();

private:
  void Timer1Timer();
  QString CodigoLinhaAtual() const;
  // The size texts of a row of the size grid (or its titles, linha -1),
  // each right-aligned to 5.
  QString TextoTamanhos(int linha) const;

  QWidget* form_;
  QTableWidget* sg_;
  Consulta* q_;
  Opcoes opcoes_;
  tRelSof1* relatorio_ = nullptr;
};
