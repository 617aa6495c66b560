#pragma once
// TRelOrc ("Relatório de Orçamento"): the quotes of the filters with their
// gross and net values and pieces, whether each became a direct sale or a
// production order, and the totals of each situation.
#include <QHash>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QPushButton;
class tEditFind;
class tRelSof1;

// The condition line of the ticked situations (pending: neither a sale nor
// an order; sale; order); empty when all three or none are ticked.
QString CondicaoSituacaoOrc(bool pendente, bool venda, bool pedido);

// The net value of a quote: gross less the discount value and the
// discount percentage of the gross (rounded to cents).
Decimal ValorLiquidoOrc(const Decimal& valPro, const Decimal& valDes, const Decimal& porDes);

class TRelOrc : public TForm {
  Q_OBJECT
public:
  explicit TRelOrc(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eCodCli, *eCodVen, *eDatEmi;
  QCheckBox *cbPendentes, *cbGerVen, *cbGerPed;
  QPushButton* C;
  QString sql;

  // "Pesquisar": the quotes of the filters, printed into the preview.
  void CClick();

private:
  void Cabecalho();
  void ImprimeSof();
  QStringList LinhasFiltro() const;
  void CarregarQuantidades();

  QStringList filtros_;
  QHash<int, Decimal> quantidades_;
  tRelSof1* relatorio_ = nullptr;
};
