// The value handlers of the item dialog: current value and discounts, unit
// value, quantity, supplier conversion and purchase taxes; and the wiring
// of every handler.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/precos_item.h"

namespace {
Decimal ValorEditItem(const QLineEdit* e) { return ConverterMoeda(e->text()); }
}  // namespace

void TmovInsPro::LigarEventos() {
  connect(eCodMer, &QLineEdit::returnPressed, this, [this] {
    if (eCodMer->text().trimmed().isEmpty()) return;
    BuscarProduto();
    if (isVisible() && ModalResult() == mrNone) FocarDigitavel(true);
  });
  connect(eCodMer, &QLineEdit::editingFinished, this, [this] {
    if (eCodMer->text() != referenciaBuscada_ || vLocalizar) BuscarProduto();
  });
  connect(eCodMer, &QLineEdit::textEdited, this, [this] {
    eTam->clear();
    eVal->clear();
  });
  connect(eCodPad, &QLineEdit::textEdited, this, [this] { eCodPad->setText(eCodPad->text().toUpper()); });
  connect(eCodPad, &QLineEdit::textChanged, this, [this] {
    if (!ocupado_) MudouCor();
  });
  connect(eTam, &QLineEdit::textEdited, this, [this] { eTam->setText(eTam->text().toUpper()); });
  connect(eTam, &QLineEdit::textChanged, this, [this] { EntradaTamanho(); });
  connect(eCodGra, &QLineEdit::textChanged, this, [this] { MudouGrade(); });
  connect(eCodMer_n1, &QLineEdit::textChanged, this, [this] { MudouConjunto(); });
  for (QLineEdit* e : {eValVenAtu, ePorDes, eValDes})
    connect(e, &QLineEdit::textChanged, this, [this] { MudouValorAtual(); });
  connect(eVal, &QLineEdit::textChanged, this, [this] { MudouValorUnitario(); });
  connect(eQua, &QLineEdit::textChanged, this, [this] { MudouQuantidade(); });
  for (QLineEdit* e : {eQuaFor, eValFor})
    connect(e, &QLineEdit::textEdited, this, [this] { MudouFornecedor(); });
  for (QLineEdit* e : {eBasCalIpi, ePorBasCalIpi, eAliIpi})
    connect(e, &QLineEdit::textChanged, this, [this] { MudouImpostoIpi(); });
  for (QLineEdit* e : {eBasCalIcm, ePorBasCalIcm, eAliIcm})
    connect(e, &QLineEdit::textChanged, this, [this] { MudouImpostoIcm(); });
  connect(cbValVen, &QComboBox::textActivated, this, [this](const QString& t) { eVal->setText(t.trimmed()); });
  connect(sgQua, &QTableWidget::itemChanged, this, [this] { AtualizarTotalGrade(); });
  connect(bAdi, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bTer, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  connect(tSeta, &QTimer::timeout, this, [this] { DesenharSeta(); });
  // The arrow timer runs while the grid has the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
    if (agora == sgQua)
      tSeta->start();
    else if (tSeta->isActive()) {
      tSeta->stop();
      lSeta->hide();
    }
  });
}

void TmovInsPro::MudouValorAtual() {
  const DescontosItem d = CalcularDescontosItem(ValorEditItem(eValVenAtu), ValorEditItem(ePorDes),
                                                ValorEditItem(eValDes), vPag, ForVal);
  if (d.eVal) eVal->setText(*d.eVal);
  eValPorDes->setText(d.eValPorDes);
  eValTotDes->setText(d.eValTotDes);
}

void TmovInsPro::MudouValorUnitario() {
  const QString base = BaseCalculoItem(ValorEditItem(eQua), ValorEditItem(eVal));
  eBasCalIpi->setText(base);
  eBasCalIcm->setText(base);
  if (!pDes->isEnabled()) eValTotDes->setText(DescontoPeloValorUnitario(ValorEditItem(eValVenAtu), ValorEditItem(eVal)));
}

void TmovInsPro::MudouQuantidade() {
  const Decimal Q = ValorEditItem(eQua);
  if (pFatCon->isEnabled() && pQua->isEnabled())
    if (auto v = ValorPelaQuantidadeFornecedor(ValorEditItem(eQuaFor), ValorEditItem(eValFor), Q, ForVal))
      eVal->setText(*v);
  if (QTableWidgetItem* i = sgQua->item(2, 0)) i->setText(FormatarValorItem(ForQua, Q));
  if (!eCodMer->text().trimmed().isEmpty())
    if (auto p = PrecoPorQuantidadeVendida(eCodMer->text().trimmed(), Q))
      eVal->setText(FormatarValorItem(QStringLiteral("%.2f"), *p));
  const QString base = BaseCalculoItem(Q, ValorEditItem(eVal));
  eBasCalIpi->setText(base);
  eBasCalIcm->setText(base);
}

void TmovInsPro::MudouFornecedor() {
  const ConversaoFornecedor c = ConverterFornecedor(merAtual_ ? merAtual_->fatConUni : Decimal(),
                                                    ValorEditItem(eQuaFor), ValorEditItem(eValFor), ForQua, ForVal);
  eQua->setText(c.eQua);
  if (c.eVal) eVal->setText(*c.eVal);
}

void TmovInsPro::MudouImpostoIpi() {
  eValImpIpi->setText(ValorImpostoItem(ValorEditItem(eBasCalIpi), ValorEditItem(ePorBasCalIpi), ValorEditItem(eAliIpi)));
}

void TmovInsPro::MudouImpostoIcm() {
  eValImpIcm->setText(ValorImpostoItem(ValorEditItem(eBasCalIcm), ValorEditItem(ePorBasCalIcm), ValorEditItem(eAliIcm)));
}

void TmovInsPro::AtualizarTotalGrade() {
  Decimal total;
  for (int c = 0; c < sgQua->columnCount(); ++c)
    if (const QTableWidgetItem* i = sgQua->item(2, c)) total += ConverterMoeda(i->text());
  lQuaTot->setText(FormatarValorItem(ForQua, total).trimmed());
}

void TmovInsPro::DesenharSeta() {
  const int c = sgQua->currentColumn();
  lSeta->setVisible(sgQua->hasFocus() && c >= 0);
  if (!lSeta->isVisible()) return;
  const int x = sgQua->x() + sgQua->columnViewportPosition(c) + sgQua->columnWidth(c) / 2 - lSeta->width() / 2;
  lSeta->move(x, sgQua->y() + 38);
  lSeta->raise();
}
