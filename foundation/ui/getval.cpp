#include "foundation/ui/getval.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "foundation/datas/datas.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
QPushButton* Botao(QWidget* dono, const char* nome, const QString& legenda, int resultado, int x) {
  auto* b = new QPushButton(legenda, dono);
  b->setObjectName(QLatin1String(nome));
  b->setGeometry(x, 112, 91, 28);
  b->setAutoDefault(true);   // a focused button answers Enter
  QObject::connect(b, &QPushButton::clicked, dono, [dono, resultado] {
    static_cast<TForm*>(dono)->SetModalResult(resultado);
  });
  return b;
}
}  // namespace

TgetVal::TgetVal(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("getVal"));
  SetCaption(QStringLiteral("Senha"));
  resize(330, 150);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(0, 0, 330, 100);
  l = new QLabel(Panel1);
  l->setObjectName(QStringLiteral("l"));
  l->setGeometry(10, 8, 310, 40);
  l->setWordWrap(true);
  eVal = new QLineEdit(Panel1);
  eVal->setObjectName(QStringLiteral("eVal"));
  eVal->setGeometry(10, 55, 310, 26);
  BitBtn2 = Botao(this, "BitBtn2", QStringLiteral("Confirma"), mrOk, 70);
  BitBtn1 = Botao(this, "BitBtn1", QStringLiteral("Cancelar"), mrCancel, 170);
  setTabOrder(eVal, BitBtn2);
  setTabOrder(BitBtn2, BitBtn1);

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
  if (tecla == Qt::Key_Escape) {
    tecla = 0;
    BitBtn1->click();
  } else if (TeclaEnter(tecla)) {
    if (qobject_cast<QPushButton*>(focusWidget())) return;   // the button answers it
    tecla = 0;
    focusNextChild();
  }
}
