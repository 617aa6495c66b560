#pragma once
// tcadTipCai ("Cadastro de Tipos para Caixa"): the cash movement types
// (`TipCai`) of the desk entries.  The codes below 70 are the ones the desk
// register writes by itself, ensured whenever the form opens and never
// changed here; user types are numbered from 70 on.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Tabela;
class TDataSource;
class TDBGrid;
class TDBRadioGroup;

class tcadTipCai : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadTipCai(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBRadioGroup* rgDebCre;
  TDBGrid* DBGrid1;

private:
  void AntesDeGravar();
  void AntesDeEditar();
};

// The code of a new user type: after the highest code from 50 on, deleted
// types included, and never below 70.
int ProximoTipoCaixaUsuario();
