#pragma once
// tCadCheRec ("Cheques Recebidos"): the customers' cheques and the other
// means of payment stored with them.  New cheques come through
// "Inserir Cheques Recebidos" (tMovCheRec); the state is never edited here.
// The history panel shows where the current cheque came from (the
// receivables it paid) or where it went (deposit, payables, exchange).
// The returned-cheque dialog and the exchange are opened by class name and
// stay hidden until they are built in.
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

// The exchange of the current cheque and its reversal: forms with an
// integer property "CodChRec".
inline constexpr const char* kClasseSubstituirCheque = "TmovSubCheRec";
inline constexpr const char* kClasseEstornarCheque = "TmovEstCheRec";

class tCadCheRec : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tCadCheRec(QWidget* dono = nullptr);

  Consulta* p;
  TDataSource* dsp;
  Consulta* qHis;
  TDataSource* dsHis;
  TDBGrid *DBGrid1, *gHis;
  QCheckBox *cbCar, *cbDep, *cbPag, *cbDev, *cbTro;
  QLineEdit *eCodCat, *eCat;
  QPushButton* bApl;
  TRadioGroup* rgHis;   // "Destino", "Origem", "Nenhum"
  QAction *ContaaReceber1, *ContaaPagar1, *ChequeDevolvido1, *SubstituirCheque1, *EstornarCheque1;

  void Aplicar();   // "Aplicar"
  void AtualizarHistorico();

private:
  void InserirPeloDialogo();
  void AntesDeAlterar();
  void AntesDeExcluir();
  void MostrarCategoria();
  void AbrirRegistro(const char* direito, const char* lista, const char* registro, const char* campo);
  void AbrirChequeDevolvido();
  void AbrirTroca(const char* classe);

  bool inserindoPeloDialogo_ = false;
};
