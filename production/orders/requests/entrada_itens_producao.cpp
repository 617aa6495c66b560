#include "production/orders/requests/entrada_itens_producao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "sales/order/itementry/movinspro.h"

bool RepetirEntradaItensProducao(const std::function<void(TmovInsPro&, const std::vector<VariantePedido>&)>& confirmado) {
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return false;
  for (QWidget* w : std::initializer_list<QWidget*>{d->eVal, d->lVal, d->ePorCom, d->lPorCom, d->eValCus, d->lValCus})
    w->setVisible(false);
  // No reader timing on the reference: a reference typed quickly would be
  // taken for a reader's burst and added at once with the quantity "1".
  // Enter moves on to "Qtde." and "Adicionar" adds what the boxes show.
  d->TipMov = QStringLiteral("CadPedSai");
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    std::vector<VariantePedido> variantes;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const int codMer = Celula(d->sgQua, 0, c).trimmed().toInt();
      const Decimal qua = ConverterMoeda(Celula(d->sgQua, 2, c));
      if (codMer > 0 && qua > Decimal()) variantes.push_back({codMer, qua});
    }
    confirmado(*d, variantes);
    if (!d) break;
  }
  delete d.data();
  return true;
}
