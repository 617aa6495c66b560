// The numeric keypad.
#include "shell/form1teste1.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/ligacao_formulario.h"
#include "ui_form1teste1.h"

TForm1Teste1::TForm1Teste1(QWidget* dono) : TForm(dono) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  Ui::TForm1Teste1 ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  eTec = ui.eTec;
  // Each key types its own caption at the caret, over a selection.
  for (QPushButton* tecla : {ui.b1, ui.b2, ui.b3, ui.b4, ui.b5, ui.b6, ui.b7, ui.b8, ui.b9, ui.b0, ui.bVirgula})
    connect(tecla, &QPushButton::clicked, this, [this, tecla] { eTec->insert(tecla->text()); });
  connect(ui.bLimpar, &QPushButton::clicked, eTec, &QLineEdit::clear);
  connect(ui.bConfirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(ui.bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  OnShow = [](TForm& f) { CentralizarNaTela(f); };
}

void TForm1Teste1::Confirmar() {
  if (Destino) Destino->setText(eTec->text());
  SetModalResult(mrOk);
}
