#include "finance/payables/movleipedent.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/preparar_formulario.h"
#include "ui_movleipedent.h"

tMovLeiPedEnt::tMovLeiPedEnt(QWidget* dono) : TForm(dono) {
  Ui::tMovLeiPedEnt ui;
  ui.setupUi(this);
  ePed = ui.ePed; eDat = ui.eDat; eFor = ui.eFor; eValBru = ui.eValBru;
  lAvi = ui.lAvi; bConfirmar = ui.bConfirmar; bCancelar = ui.bCancelar;
  PrepararFormulario(*this);
  connect(ePed, &QLineEdit::textChanged, this, [this] { ePedChange(); });
  connect(bConfirmar, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void tMovLeiPedEnt::ePedChange() {
  lAvi->clear();
  pedido_ = 0;
  bool numero = false;
  const int codigo = ePed->text().trimmed().toInt(&numero);
  const ResultadoPg r =
      numero ? ExecutarMeu(QStringLiteral("select pedent.dat, forneced.fan, coalesce(pedent.valbru, 0), "
                                          "coalesce(pedent.bai, 0) from pedent left join forneced on "
                                          "forneced.cod = pedent.codfor where pedent.cod = $1"),
                           {codigo})
             : ResultadoPg();
  const bool achou = r.Linhas() > 0;
  eDat->setText(achou ? QDate::fromString(TextoEm(r, 0, 0).left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"))
                      : QString());
  eFor->setText(achou ? TextoEm(r, 0, 1).trimmed() : QString());
  eValBru->setText(achou ? DecimalEm(r, 0, 2).Formatar(2, false) : QString());
  const bool baixado = achou && InteiroEm(r, 0, 3) == 1;
  if (baixado) lAvi->setText(QStringLiteral("Pedido já baixado"));
  if (achou && !baixado) pedido_ = codigo;
  bConfirmar->setEnabled(pedido_ != 0);
}
