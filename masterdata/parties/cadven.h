#pragma once
// The seller and employee register tcadVen ("Cadastro de Funcionários") on
// `vendedor`: a new seller's code is the highest code plus one, from 50 on;
// the seller's supplier and program user are shown by name; the employee's
// production label goes to the label form.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/pastas_parceiros.h"

class QAction;
class QLineEdit;
class QWidget;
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
  QAction *EtiquetaProducao1, *Fechar1;
  // The quantity panel of the production label.
  QWidget* pQuaEti;
  QLineEdit* eQuaEti;

  // The installation's tab sheets around the designed panel.
  PastasParceiro Pastas;

private:
  void LigarCampos();
  void EtiquetaProducaoClick();
  void MostrarDescricoes();
};
