#pragma once
// tcadCot ("Cadastro de Requisição de Compra"): what a cost centre needs to
// buy, a header in `Cot` and its products in `IteCot`, entered through the
// item dialog and announced by e-mail to the purchasing mailbox; once
// announced, a requisition takes no more items.  The quotation reads the
// open items.
#include <QString>

#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class Consulta;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class tcadCot : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)

public:
  explicit tcadCot(QWidget* dono = nullptr);
  ~tcadCot() override;

  // A requisition code: the form opens on it.
  QString AbrirNoCodigo;

  Tabela* p;
  TDataSource* dsp;
  Consulta* qIte;
  TDataSource* dsIte;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBGrid *gIte, *DBGrid1;
  TDBEdit *eCodCenCus, *eCodCat;
  QLabel *lCenCus, *lCat, *lQua, *lVal;
  QPushButton *bIns, *bExc, *bEnvEma;
  QAction *Lista1, *EnviarEmail1, *Fechar1;

  int CodigoAtual() const;
  void InserirItens();
  void ExcluirItem();
  // porMenu: the menu item tells why it refuses; the button is silent.
  void EnviarEmail(bool porMenu);

protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  void CriarCamposUsuario();
  void NovaRequisicao();
  void AntesDeGravar();
  void ExcluirRequisicaoAtual();
  void MostrarCabecalho();
  void MostrarNomes();
  void AbrirItens();
  void CalcularTotais();
  void AtualizarMenuAlterar();
  bool GravarCabecalhoNovo();

  QTimer* relogio_ = nullptr;
  int codAberto_ = -1;
};
