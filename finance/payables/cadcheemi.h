#pragma once
// tCadCheEmi ("Cheques Emitidos"): the company's own cheques.  New cheques
// come through "Inserir Cheques Emitidos" (tMovCheEmi); those that paid
// instalments are written by the payment.  A reconciled cheque is neither
// changed nor deleted; a linked one keeps its account, number and value and
// is removed only by reversing its payment.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Consulta;
class TDataSource;
class TDBGrid;
class TRadioGroup;

class tCadCheEmi : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tCadCheEmi(QWidget* dono = nullptr);

  Consulta* p;
  TDataSource* dsp;
  Consulta* qHis;
  TDataSource* dsHis;
  TDBGrid *DBGrid1, *gHis;
  QLineEdit *eFilCodCC, *eFilcc, *eFilbanc;
  TRadioGroup* cbCon;
  QPushButton* bApl;
  QCheckBox* cbHisChe;
  QAction* ContasaPagar1;

  void Aplicar();   // "Aplicar": the account and "Conciliado" filter

private:
  bool Vinculado() const;
  void AntesDeAlterar();
  void AntesDeGravar();
  void AntesDeExcluir();
  void LiberarCamposVinculados();
  void InserirPeloDialogo();
  void MostrarContaFiltro();
  void AtualizarHistorico();
  void AbrirContasPagar();

  bool MoveuColuna = false;
};
