#pragma once
// "Relatório de Itens da Requisição de Materiais": the requisition items
// that match the filters, one line per reference, colour and unit value with
// the quantity of each size (entries and outputs of a variant net out),
// reference subtotals, general totals and the totals per cost centre with
// the number of references each one gave out; a 132-column text report on
// \ini\MovCai.ini.
#include <QSet>
#include <QString>
#include <utility>

#include "foundation/ui/form.h"
#include "production/planning/totais_centro_custo.h"

class PainelFiltroRequisicao;
class QPushButton;
class QTableWidget;
class TRadioGroup;
class tRelSof1;

class tRelIteReqMat : public TForm {
  Q_OBJECT
public:
  explicit tRelIteReqMat(QWidget* dono = nullptr);
  ~tRelIteReqMat() override;

  PainelFiltroRequisicao* pDad;
  TRadioGroup* rgOrd;
  QPushButton* bImp;
  QTableWidget *sg, *sgImp;  // the items read and their size pivot

  // "Consultar".
  void bImpClick();

private:
  bool LerItens();
  void PrepararImpressao();
  // The print (relitereqmat_impressao.cpp).
  void ImprimeSof();
  void Cabecalho();
  void CabecalhoColunas(int linhaImp);
  void LinhaReferencia(int linhaImp);
  QList<int> TamanhosImpressos(int linhaImp) const;
  void ImprimirTotaisCentro();

  QString sqlReqMat;
  TotaisCentroCusto LisDadCat;
  QSet<std::pair<QString, QString>> tQuaRef;   // cost centre, reference of every output
  QSet<std::pair<QString, QString>> tamanhosReferencia_;  // reference, size in mercador
  bool avisouTamanhos_ = false;
  tRelSof1* relatorio_ = nullptr;
};
