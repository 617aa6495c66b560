#include "finance/treasury/linha_digitavel_conta.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/ligacao_formulario.h"
#include "ui_linha_digitavel_conta.h"

tLinDigCon::tLinDigCon(QWidget* dono) : TForm(dono) {
  Ui::tLinDigCon ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  eCam1 = ui.eCam1;
  eCam2 = ui.eCam2;
  eCam3 = ui.eCam3;
  connect(ui.bInserir, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(ui.bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}
