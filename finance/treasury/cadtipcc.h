#pragma once
// tcadTipCC ("Cadastro de Tipo de Conta Corrente"): the bank-entry types
// (`TipCc`).  Codes below 20 are the program's own, ensured when the form
// opens and never deleted; user types are numbered from 20 on, after the
// highest code ever given.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QLineEdit;
class Tabela;
class TDataSource;
class TDBGrid;
class TDBRadioGroup;

class tcadTipCC : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadTipCC(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBRadioGroup* rgDebCre;
  QLineEdit* ePlaCon;   // "Plano de Conta:": the dotted code of the entry
  TDBGrid* DBGrid1;

private:
  void AntesDeGravar();
  void MostrarPlanoConta();
  void EscolherPlanoConta();
  bool TipoFixo() const;
};
