#pragma once
// The register of regions of cities tcadReg ("Cadastro de Região de
// Cidades") on `Regiao`, with the cities of the region (`Cidade.CodReg`)
// under it: "&Inserir" adds a city chosen in the city lookup, "E&xcluir"
// takes the city under the grid's cursor out of the region.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class tcadReg : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadReg(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tCid;          // the cities of the region
  TDataSource* dsCid;
  TDBEdit* eCod;
  TDBEdit* eReg;
  TDBGrid* DBGrid1;
  TDBGrid* DBGrid2;
  QPushButton* bInserir;
  QPushButton* bExcluir;
  QLineEdit* eCodCid;    // hidden: the city lookup's answer

  void bInserirClick();
  void bExcluirClick();

private:
  void MostrarCidades();
};
