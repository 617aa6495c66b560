#pragma once
// tcadBan ("Cadastro de Banco"): the banks (`Banco`) and, per bank, the
// wordings of its statements for each bank-entry type (`Extrato`).  Banks
// 900 to 998 stand for card operators and show their rate and modality.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class tNovoLabel;

class tcadBan : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadBan(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tExtrato;
  TDataSource* dsExtrato;
  tNovoLabel* lPorAdm;
  TDBEdit* ePorAdm;
  TDBRadioGroup* rgCreDeb;
  TDBGrid* DBGrid1;
  TDBGrid* gExt;
  QPushButton* bAlt;
  QPushButton* bIns;
  QPushButton* bExc;

  // The card operators' fields, shown for banks 900 to 998 only.
  static bool OperadoraCartao(const QString& numero);

private:
  void MostrarCamposCartao();
  void MostrarDescricoes();
  void PrepararDescricoes();
  void PostarBanco();
  void EstadoDescricoes();
  void ExcluirDescricao();
};
