#pragma once
// tcadCai ("Cadastro de Caixa"): the cash desks (`Caixa`), one per computer
// that runs the desk cash register, found there by the computer's name.
// The balances start at zero and only the register's operations move them.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Tabela;
class TDataSource;
class TDBCheckBox;
class TDBGrid;

class tcadCai : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadCai(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBCheckBox* cbCup;
  TDBGrid* DBGrid1;

private:
  void AntesDeGravar();
};
