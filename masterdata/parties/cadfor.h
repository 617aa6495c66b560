#pragma once
// The supplier register tcadFor ("Cadastro de Fornecedor") on `forneced`:
// before a post the trade name, the city, the document's check digits, its
// format and another supplier holding it, a repeated name without
// document; the cascade discount; "Cadastrar como Cliente" copies the
// supplier into the customers under a code of their own.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/pastas_parceiros.h"

class QAction;
class QLineEdit;
class QTimer;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TField;

class tcadFor : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadFor(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eRaz, *eFan, *eRua, *eBai, *eCodCid, *eCep, *eFon, *eFax, *eCgc, *eIns, *eCodRep, *eDatCad;
  TDBEdit *eDes1, *eDes2, *eDes3, *eDes4;
  QLineEdit *eCid, *eUf;
  TDBGrid* DBGrid1;
  QAction *ALTERAR1, *CadastrarcomoCliente1, *Ficha1, *Fechar1;
  QTimer* Timer1;   // keeps "Alterar" enabled only while browsing

  void Timer1Timer();
  void CadastrarcomoCliente1Click();
  void Ficha1Click();

  // The installation's tab sheets around the designed panel.
  PastasParceiro Pastas;

private:
  void LigarCampos();
  void AntesDeGravar(TDataSet& ds);
  void CalcularDescontoPadrao();
  void MostrarCidade();
  QString Texto(const QString& campo) const;
};
