#pragma once
// "Cadastro das Condições de Pagamento": the conditions the payment dialog
// offers when a document is closed (`ConPag`), each with its instalment
// lines (`ConPagDe`: days, share of the value, share of the taxes).
#include "foundation/geral/componentes_cadastro.h"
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

class tcadConPag : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadConPag(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tConPagDe;
  TDataSource* dsConPagDe;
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
