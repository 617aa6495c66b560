#pragma once
// "Relatório de Produtos": the products chosen by section, sub-section,
// reference, brand, genre, station, collection, kind and price table with
// their stock (at the location, summed over company categories, fiscal,
// consigned, at a past date) or, in production mode, the quantities in
// production, printed as a text report on \ini\RelMer.ini.
#include <QString>
#include <memory>

#include "foundation/ui/form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RelatorioProdutos;
class TRadioGroup;
class tEditFind;
class tRelSof1;
struct OpcoesRelMer;

class trelMer : public TForm {
  Q_OBJECT
  // "Mercadorias em Produção" opens the form with this set.
  Q_PROPERTY(bool vRelPro MEMBER vRelPro)
public:
  explicit trelMer(QWidget* dono = nullptr);
  ~trelMer() override;

  bool vRelPro = false;        // production mode
  bool vEstFilMesSer = false;  // the categories list comes from the branch file

  tEditFind *eCodSecMer, *eCodSubSecMer, *eCodMer, *eCodMar, *eCodTabPre, *eCodGenMer, *eCodEstMer, *eCodColMer;
  QListWidget* mCodEst;
  QLabel* lCodEst;
  QLineEdit* eDatPer;
  TRadioGroup *rgTip, *rgOrd, *rgCon, *rgTipPro;
  QCheckBox *cbSitEstPos, *cbSitEstNeg, *cbSitEstZer, *cbSitEstMin;
  QWidget* gbSit;
  QCheckBox *cbVisSit, *cbSemFot, *cbEmDes, *cbNaoVisSit, *cbMulGra, *cbEstFis, *cbEstFis2;
  QFrame* pVis;
  QCheckBox *cbVisEst, *cbEstCatPorRef, *cbVisNcm, *cbExiDesFor, *cbItePro, *cbVisLocDep, *cbVisVal, *cbExiSubSec,
      *cbExiSec;
  QPushButton *Button1, *Button2;

  // "Consultar".
  void bImpClick();
  // "Mais Opções".
  void Button2Click();
  // Categories mode: the stock is summed over the checked categories.
  bool ModoCategorias() const;
  // The report's work (selection, figures, print rows).
  const RelatorioProdutos& Relatorio() const { return *relatorio_; }

protected:
  void showEvent(QShowEvent* e) override;

private:
  void ListarCategorias();
  OpcoesRelMer Opcoes() const;
  bool ConferirOpcoes();
  bool ConferirTipoProduto();
  void PrepararRelatorio();
  QList<int> CategoriasMarcadas() const;
  void ImprimeSof();

  std::unique_ptr<RelatorioProdutos> relatorio_;
  tRelSof1* rel_ = nullptr;
};
