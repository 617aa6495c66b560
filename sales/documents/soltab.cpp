#include "sales/documents/soltab.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/ligacao_formulario.h"
#include "ui_soltab.h"

TmovSolTab::TmovSolTab(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovSolTab ui;
  ui.setupUi(this);
  eCodTabPre = ui.eCodTabPre;
  ePorRea = ui.ePorRea;
  bCon = ui.bCon;
  bCan = ui.bCan;
  connect(bCon, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}
