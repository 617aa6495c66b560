#pragma once
// The seller and employee register tcadVen ("Cadastro de Funcionários") on
// `vendedor`: a new seller's code is the highest code plus one, from 50 on;
// the seller's supplier and program user are shown by name.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/pastas_parceiros.h"

class QAction;
class QLineEdit;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;

class tcadVen : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadVen(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eVen, *eRua, *eBai, *eCodCid, *eCep, *eFon, *eFax, *eCel, *eCgc, *eIns, *eEmail, *ePorCom, *eCodFor,
      *eCodUsu;
  QLineEdit *eCid, *eUf, *eRaz, *eUsu;
  TDBGrid* DBGrid1;
  QAction* Fechar1;

  // The installation's tab sheets around the designed panel.
  PastasParceiro Pastas;

private:
  void LigarCampos();
  void MostrarDescricoes();
};
