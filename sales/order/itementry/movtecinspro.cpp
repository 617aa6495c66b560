#include "sales/order/itementry/movtecinspro.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "sales/order/itementry/variantes_item.h"

TmovTecInsPro::TmovTecInsPro(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movTecInsPro"));
  SetCaption(QStringLiteral("Escolha o Produto"));
  KeyPreview = true;
  sgTecInsPro = new QTableWidget(0, 3, this);
  sgTecInsPro->setObjectName(QStringLiteral("sgTecInsPro"));
  sgTecInsPro->horizontalHeader()->hide();
  sgTecInsPro->verticalHeader()->hide();
  sgTecInsPro->setColumnWidth(1, 350);
  sgTecInsPro->setColumnWidth(2, 8);
  sgTecInsPro->setEnabled(false);   // takes no focus: the digits reach the form
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sgTecInsPro);
  resize(480, 220);
  OnShow = [this](TForm&) { Preencher(); };
  OnKeyPress = [this](TForm&, QChar& c) {
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) Escolher(c.digitValue() - 1);
    c = QChar();
  };
  OnCloseQuery = [this](TForm&) {
    if (ModalResult() == mrNone || ModalResult() == mrCancel) SetModalResult(CodBar.isEmpty() ? mrCancel : mrOk);
    return true;
  };
}

void TmovTecInsPro::Preencher() {
  const QStringList referencias = CodBar.split(QLatin1Char(','));
  CodBar.clear();   // consumed: a close without a choice leaves it empty
  sgTecInsPro->setRowCount(0);
  for (const QString& r : referencias) {
    const int linha = sgTecInsPro->rowCount();
    sgTecInsPro->insertRow(linha);
    const auto v = PrimeiraDaReferencia(r.trimmed());
    if (!v) continue;
    sgTecInsPro->setItem(linha, 0, new QTableWidgetItem(QString::number(linha + 1)));
    sgTecInsPro->setItem(linha, 1, new QTableWidgetItem(v->mer));
    sgTecInsPro->setItem(linha, 2, new QTableWidgetItem(v->codbar));
  }
}

void TmovTecInsPro::Escolher(int linha) {
  if (linha >= sgTecInsPro->rowCount()) return;
  const QTableWidgetItem* referencia = sgTecInsPro->item(linha, 2);
  CodBar = referencia ? referencia->text() : QString();
  FecharComResultado(*this, CodBar.isEmpty() ? mrCancel : mrOk);
}
