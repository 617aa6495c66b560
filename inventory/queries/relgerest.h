#pragma once
// "Relatório Gerencial de Estoque": the products with stock that have not
// sold since a date, valued at sale price or cost, with every branch's
// stock and sales of them; shown in a grid with a totals row and printed as
// a 132-column text report on \ini\relGerEst.ini.
#include <vector>

#include "foundation/ui/form.h"
#include "inventory/queries/gerencial_estoque.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class tEditFind;
class tRelSof1;

class trelGerEst : public TForm {
  Q_OBJECT
public:
  explicit trelGerEst(QWidget* dono = nullptr);

  QLineEdit* eDatVen;
  tEditFind *eCodMer, *eCodSecMer, *eCodSubSecMer, *eCodMar, *eCodGenMer, *eCodEstMer, *eCodTabPre;
  QFrame* pGenEst;
  QRadioButton *rbCus, *rbVen;
  QCheckBox *cbImpDadFil, *cbVisValImp, *cbImpMar;
  QPushButton *bCon, *bImp;
  QTableWidget *sgIte, *sgTot;

  void bConClick();     // "Consultar"
  void bImpClick();     // "Imprimir"
  void ExibirOrdenar(); // "Exibir/Ordenar"

private:
  bool MontarFiltro(FiltroGerencialEstoque& filtro);
  bool FiliaisAnalisadas(std::vector<FilialGerencial>& filiais);
  void MontarColunas();
  void PreencherGrade();
  void PreencherTotais();
  bool PorVenda() const;

  // Printing (relgerest_impressao.cpp).
  void ImprimeSof();
  int CabecalhoImpressao();
  int ColunaEstoque() const;
  int ColunaTotal() const;

  std::vector<FilialGerencial> filiais_;
  std::vector<LinhaGerencial> linhas_;
  tRelSof1* relatorio_ = nullptr;
};

// Whether the installation shows the genre and season filters
// (\ini\config.ini, section Instalacao.<company>, FiltroGeneroEstacao=1).
bool FiltroGeneroEstacaoLigado();
