#pragma once
// The product detail lists, tcadDetMer ("Cadastro de Detalhes de
// Mercadoria") on `DetMer`: a list's description and its details
// (`IteDetMer`, a title and a text each), printed as "Detalhes de
// Mercadoria" in direct text through the report engine (layout
// \ini\DetMer.ini).
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class tNavigatorNew;
class tRelSof1;

class tcadDetMer : public TForm {
  Q_OBJECT
public:
  explicit tcadDetMer(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tIteDetMer;
  TDataSource* dsIteDetMer;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  QAction* DetalhesdeMercadoria1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eDetMer;
  TDBGrid* DBGrid2;
  TDBMemo* eDes;
  QPushButton* bIns;
  QPushButton* bExc;
  TDBGrid* DBGrid1;

  void bInsClick();
  void bExcClick();
  void DetalhesdeMercadoria1Click();

private:
  void MostrarDetalhes();
  void Imprimir();
  void Cabecalho();
  void ImprimirDetalhe();

  tRelSof1* relatorio_ = nullptr;   // the engine of the printout under way
};
