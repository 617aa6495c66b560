#include "production/orders/requests/movinfpro.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui_movinfpro.h"

TmovInfPro::TmovInfPro(QWidget* dono) : TForm(dono) {
  Ui::TmovInfPro ui;
  ui.setupUi(this);
  eCodBar = ui.eCodBar, eMer = ui.eMer, ePre = ui.ePre, eRea = ui.eRea, bCon = ui.bCon, bEst = ui.bEst;
  bCan = ui.bCan;
  connect(bCon, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bEst, &QPushButton::clicked, this, [this] {
    ePre->clear();
    eRea->clear();
    SetModalResult(mrOk);
  });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TmovInfPro::Mostrar(const QString& codBar, const QString& mer, const QString& prevista, const QString& real) {
  eCodBar->setText(codBar);
  eMer->setText(mer);
  ePre->setText(prevista);
  eRea->setText(real);
}

QString TmovInfPro::Prevista() const { return ePre->text().trimmed(); }
QString TmovInfPro::Real() const { return eRea->text().trimmed(); }
