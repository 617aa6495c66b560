#include "inventory/queries/movconmer.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movconmer.h"

TmovConMer::TmovConMer(QWidget* dono) : TForm(dono) {
  Ui::TmovConMer ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eMer = ui.eMer, eCodPad = ui.eCodPad, ePadMer = ui.ePadMer;
  eTam = ui.eTam, eLei = ui.eLei, eValVen = ui.eValVen, eCodTem = ui.eCodTem;
  eCodTem->hide();
  // The reader ends its code with Enter; leaving the field by Tab or a click
  // reads it too.  An empty field (the state after every reading) reads
  // nothing, so the focus coming back does not wipe what is shown.
  connect(eLei, &QLineEdit::editingFinished, this, [this] { LerCodigo(); });
  DeixarTeclaAoControle(eLei, Qt::Key_Return);   // a reading ends with Enter and the next one follows in the same box
  connect(eLei, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) eLei->setText(t.toUpper());
  });
  installEventFilter(this);
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
  OnShow = [](TForm& f) { static_cast<TmovConMer&>(f).eLei->setFocus(); };
}

QString TmovConMer::ProdutoDaLeitura(const QString& lido) {
  if (PreencherPorCodigo(QStringLiteral("mercodbar"), {QStringLiteral("codbar")}, {eCodTem},
                         {QStringLiteral("codmer")}, {lido}) == 1)
    return eCodTem->text();
  if (PreencherPorCodigo(QStringLiteral("mercador"), {QStringLiteral("codbar")}, {eCodTem},
                         {QStringLiteral("cod")}, {lido}) == 1)
    return eCodTem->text();
  return lido;
}

void TmovConMer::LerCodigo() {
  const QString lido = eLei->text().trimmed();
  if (lido.isEmpty()) return;
  const QString codMer = ProdutoDaLeitura(lido);
  const QList<QLineEdit*> campos{eCodMer, eMer, eCodPad, ePadMer, eTam, eValVen};
  const int achou = PreencherPorCodigo(
      QStringLiteral("mercador"), {QStringLiteral("cod")}, campos,
      {QStringLiteral("codbar"), QStringLiteral("mer"), QStringLiteral("codpad"), QStringLiteral("padmer"),
       QStringLiteral("codtam"), QStringLiteral("valven")},
      {codMer});
  if (achou == 1) MostrarCor();
  if (achou == 1 && TabelaPrecoPadrao != 0) MostrarPreco(codMer);
  long double valor = 0;
  if (!LerNumeroLongo(eValVen->text(), valor)) valor = 0;
  eValVen->setText(FormatoN(valor));
  eLei->clear();
  eLei->setFocus();
}

// The colour's name lives in its own table, which the product row does not
// link; a colour code that is not registered shows no name.
void TmovConMer::MostrarCor() {
  QStringList achado;
  if (eCodPad->text().isEmpty() ||
      BuscarRegistroPorChave(QStringLiteral("padmer"), {QStringLiteral("cod")}, achado, {QStringLiteral("padmer")},
                             {eCodPad->text()}) != 1)
    return;
  ePadMer->setText(achado.value(0).section(u'=', 1));
}

void TmovConMer::MostrarPreco(const QString& codMer) {
  PreencherPorCodigo(QStringLiteral("itetabpr"), {QStringLiteral("codtabpre"), QStringLiteral("codmer")}, {eValVen},
                     {QStringLiteral("valven")}, {QString::number(TabelaPrecoPadrao), codMer});
}

// The edits take their own key releases, so Esc is watched on each of them
// as well as on the form.
bool TmovConMer::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    FecharComResultado(*this, mrCancel);
    return true;
  }
  return TForm::eventFilter(objeto, evento);
}
