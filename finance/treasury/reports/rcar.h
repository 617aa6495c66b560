#pragma once
// "Relatório de Cartão de Crédito": the card receipts not yet reconciled of
// one modality, with gross value, the administrator's fee and the net
// value, grouped by the order fields the user ticks, as a 132-column text
// report.
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QFrame;
class QPushButton;
class TRadioGroup;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelCar : public TForm {
  Q_OBJECT
public:
  explicit TRelCar(QWidget* dono = nullptr);

  Consulta* q;
  QFrame* pFil;
  tEditFind *eBan, *eDatEmi, *eDatRep;
  TRadioGroup* rgModalidade;
  tOrder* lbOrd;
  QPushButton* bConsultar;

  void ConsultarClick();

private:
  // One group level: the field (without its table) and its last value.
  struct NivelCartao {
    QString campo, valor;
  };

  QList<tEditFind*> FiltrosValidos() const;
  void Cabecalho();
  void CabecalhosGrupo();
  void RodapesGrupo();
  void ImprimeSof();

  QString sql;
  QList<NivelCartao> niveis_;
  tRelSof1* relatorio_ = nullptr;
};
