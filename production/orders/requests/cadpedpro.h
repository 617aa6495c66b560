#pragma once
// The production request, TcadPedPro ("Pedido de Produção") on `PedPro`:
// the header, the list of requests, and the page "Mercadorias a serem
// Produzidas" with the request's line tree in the grid `sg`, from which the
// products to produce, their compositions, the consumption of inputs and
// the production are entered.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class PaginaGrafico;
class PaginaTransferencias;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class TcadPedPro : public TForm {
  Q_OBJECT
public:
  explicit TcadPedPro(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  QAction* IniciarProducao1;
  QAction* BaixarInsumos1;
  QAction* InformarProducao1;
  QAction* ConcluirProducao1;
  QAction* EstornarConcluirProducao1;
  QAction* EstornarBaixaInsumo1;
  QAction* ImprimirPedido1;
  QAction* RelacaoCompras1;
  QAction* DefinirCronograma1;
  QAction* Grafico1;
  QAction* Fechar1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eDatPedPro;
  TDBEdit* eObs;
  QLineEdit* eSit;
  QTabWidget* pcPedPro;
  QWidget* tsMer;
  QTableWidget* sg;
  QPushButton* bInsMer;
  QPushButton* bInsCom;
  QPushButton* bExc;
  QPushButton* bPro;
  TDBGrid* DBGrid1;
  // The transfers page.
  QWidget* tsTra;
  QTableWidget* gTra;
  QPushButton* bInsTra;
  QPushButton* bAltTra;
  QPushButton* bExcTra;
  QPushButton* Button1;
  QTableWidget* sgIteTra;
  QTableWidget* sgTotTra;
  QPushButton* bInsIte;
  QPushButton* bAltIte;
  QPushButton* bExcIte;
  QFrame* pTra;
  QLineEdit* eDatTra;
  QLineEdit* eCodCelDes;
  QLineEdit* eCelDes;
  QLineEdit* eCodEtaDes;
  QLineEdit* eEtaDes;
  QPushButton* bOkTra;
  QPushButton* bCanTra;
  // The chart page: stage captions, "sent" and "received" gauges.
  QWidget* tsGra;
  QFrame* pEta;
  QFrame* pEnv;
  QFrame* pRec;
  PaginaTransferencias* Transferencias;
  PaginaGrafico* Grafico;

  // The request shown (0 while none or one being inserted).
  int CodigoAtual() const;
  // The grid rebuilt from the database, the selected row kept.
  void MontarGrade();
  // The selected line's code, 0 without one.
  int LinhaSelecionada() const;

  void bInsMerClick();
  void bInsComClick();
  void bExcClick();
  void bProClick();
  void BaixarInsumosClick();
  void EstornarBaixaClick();
  void ImprimirPedidoClick();
  void RelacaoComprasClick();
  void DefinirCronogramaClick();

private:
  void MostrarPedido();
  void Reler();
  bool PostarNovo();
};
