#include "foundation/ui/getval.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "foundation/datas/datas.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_getval.h"

TgetVal::TgetVal(QWidget* dono) : TForm(dono) {
  DispensarDigitacao(*this);   // a question: Escape is the answer "Cancelar"
  Ui::TgetVal ui;
  ui.setupUi(this);
  Panel1 = ui.Panel1;
  l = ui.l;
  eVal = ui.eVal;
  BitBtn2 = ui.BitBtn2;
  BitBtn1 = ui.BitBtn1;
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

  KeyPreview = true;
  OnShow = [this](TForm&) { FormShow(); };
  OnCloseQuery = [this](TForm&) { return FormCloseQuery(); };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { FormKeyDown(tecla); };
}

int TgetVal::GetValor(const QString& legenda, const QString& mensagem, const QString& inicial, int tipo,
                      QString& valor) {
  gTipo = tipo;
  gVlr = inicial;
  if (!legenda.isEmpty()) SetCaption(legenda);
  if (!mensagem.isEmpty()) l->setText(mensagem);
  eVal->setText(inicial);
  CentralizarNaTela(*this);
  const int r = ShowModal();
  valor = r == mrOk ? Valor() : QString();
  return r;
}

QString TgetVal::Valor() const { return mascara_.ValorDe(*eVal); }

void TgetVal::FormShow() {
  eVal->setFocus();
  if (gTipo == 1) {
    mascara_ = ConverterMascara(QStringLiteral("99/99/0000"));
    eVal->setInputMask(mascara_.qt);
    QDate d;
    if (ValidarData(gVlr) && LerData(gVlr, d)) eVal->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    eVal->setSelection(0, 1);
  } else if (gTipo == 2) {
    mascara_ = MascaraEdicao();
    eVal->setInputMask(QString());
    eVal->setText(gVlr);
    if (gVlr.size() == 1)
      eVal->setCursorPosition(std::min<int>(2, static_cast<int>(eVal->text().size())));
    else
      eVal->selectAll();
  }
}

// "Confirma" closes only with a value of the dialog's kind.
bool TgetVal::FormCloseQuery() {
  if (ModalResult() != mrOk) return true;
  if (gTipo == 1 && !ValidarData(Valor())) {
    ExibirMensagem(QStringLiteral("Data Inválida"), QStringLiteral("Favor redigitar"), 4, 1);
    return false;
  }
  if (gTipo == 2 && !VerificarNumero(Valor())) {
    ExibirMensagem(QStringLiteral("Valor Inválido"), QStringLiteral("Favor redigitar"), 4, 1);
    return false;
  }
  return true;
}

void TgetVal::FormKeyDown(int& tecla) {
  if (AuxiliarCampoPorF3(*this, tecla)) return;
  if (tecla == Qt::Key_Escape) {
    tecla = 0;
    BitBtn1->click();
  } else if (TeclaEnter(tecla)) {
    if (qobject_cast<QPushButton*>(focusWidget())) return;   // the button answers it
    tecla = 0;
    focusNextChild();
  }
}
