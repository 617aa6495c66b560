#pragma once
// "Relatório de Requisição de Materiais": one line per requisition with the
// value and quantity of its items that match the filters, the signed
// general totals and the signed totals per cost centre; a 132-column text
// report on \ini\RelReqMat.ini.
#include <QDate>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class PainelFiltroRequisicao;
class QPushButton;
class tRelSof1;

struct LinhaRelReqMat {
  QString cod, codPedPro, codPedSai, codCenCus, cenCus, entSai;
  QDate dat;
  Decimal qua, val;
};

class tRelReqMat : public TForm {
  Q_OBJECT
public:
  explicit tRelReqMat(QWidget* dono = nullptr);
  ~tRelReqMat() override;

  PainelFiltroRequisicao* pDad;
  QPushButton* bImp;

  // "Consultar".
  void bImpClick();

private:
  void ImprimeSof();
  void Cabecalho();
  void ImprimirTotaisCentro();

  QString sqlReqMat;
  std::vector<LinhaRelReqMat> linhas_;
  tRelSof1* relatorio_ = nullptr;
};
