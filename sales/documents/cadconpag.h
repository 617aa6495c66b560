#pragma once
// "Cadastro das Condições de Pagamento": the conditions the payment dialog
// offers when a document is closed (`ConPag`), each with its instalment
// lines (`ConPagDe`: days, share of the value, share of the taxes).
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TField;
class tNavigatorNew;

class tcadConPag : public TForm {
  Q_OBJECT
public:
  explicit tcadConPag(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tConPagDe;
  TDataSource* dsConPagDe;
  QMenuBar* MainMenu1;
  QMenu* Exibir1;
  QAction* Lista1;
  QAction* Opes1;
  QMenu* relatorios;
  QAction* Avanado1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eConPag;
  TDBEdit* ePor;
  TDBEdit* eOrd;
  TDBRadioGroup* rgTip;
  TDBGrid* DBGrid1;
  QFrame* pPar;
  TDBGrid* gPar;
  QPushButton* bIns;
  QPushButton* bExc;

private:
  void MostrarParcelas();
  void PrepararParcelas();
  void AntesDeInserirParcela();
  void MarcarAmbos(TField* campo);
  void ExcluirParcela();
};
