#include "purchasing/entry/painel_ipi_compra.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "purchasing/entry/impostos_compra.h"

namespace {
std::optional<Decimal> NumeroPainelIpi(const QLineEdit* e) { return Decimal::Ler(e->text().trimmed()); }

QString SeisDoisPainelIpi(const Decimal& v) { return v.Formatar(2, false).rightJustified(6, u' '); }
}  // namespace

PainelIpiCompra::PainelIpiCompra(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("pInsImp"));
  setWindowTitle(QStringLiteral("Alterando Imposto do Item"));
  auto* layout = new QFormLayout(this);
  lIte = new QLabel(this);
  layout->addRow(lIte);
  eBasCal = new QLineEdit(this);
  eBasCal->setReadOnly(true);
  ePorBasCal = new QLineEdit(QStringLiteral("100"), this);
  eAli = new QLineEdit(this);
  eValImp = new QLineEdit(this);
  eValImp->setReadOnly(true);
  layout->addRow(QStringLiteral("Base Cálculo"), eBasCal);
  layout->addRow(QStringLiteral("% Base Calc."), ePorBasCal);
  layout->addRow(QStringLiteral("Alíquota:"), eAli);
  layout->addRow(QStringLiteral("Vlr Impost:"), eValImp);
  auto* botoes = new QHBoxLayout;
  bCon = new QPushButton(QStringLiteral("Confirmar"), this);
  bCan = new QPushButton(QStringLiteral("Cancelar"), this);
  botoes->addWidget(bCon);
  botoes->addWidget(bCan);
  layout->addRow(botoes);
  for (QLineEdit* e : {eBasCal, ePorBasCal, eAli}) connect(e, &QLineEdit::textChanged, this, [this] { Recalcular(); });
  connect(bCon, &QPushButton::clicked, this, &QDialog::accept);
  connect(bCan, &QPushButton::clicked, this, &QDialog::reject);
}

void PainelIpiCompra::Preencher(const QString& item, const Decimal& base, const Decimal& aliquota) {
  lIte->setText(item);
  eBasCal->setText(base.Formatar(2, false).rightJustified(13, u' '));
  eAli->setText(SeisDoisPainelIpi(aliquota));
  Recalcular();
}

Decimal PainelIpiCompra::Base() const { return NumeroPainelIpi(eBasCal).value_or(Decimal()); }
Decimal PainelIpiCompra::PorcentagemBase() const { return NumeroPainelIpi(ePorBasCal).value_or(Decimal()); }
Decimal PainelIpiCompra::Aliquota() const { return NumeroPainelIpi(eAli).value_or(Decimal()); }

void PainelIpiCompra::Recalcular() {
  const auto por = NumeroPainelIpi(ePorBasCal), ali = NumeroPainelIpi(eAli);
  const bool numeros = por && ali;
  eValImp->setText(numeros ? SeisDoisPainelIpi(ValorImpostoPainel(Base(), *por, *ali)) : QString());
  bCon->setEnabled(numeros);
}
