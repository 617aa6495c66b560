// test-label: db
// An Alt letter pressed in a window opened from the menu reaches the one
// command or field that shows it: inside the main window the letters of the
// window's own menu bar and those of its buttons and fields no longer meet
// (the menu bar would take the letter and the button would never run).
#include <QMenu>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/tests/janelas_teste.h"

namespace {

// Where a letter went: the control it put the focus on (a button is
// focused as it is pressed, a caption focuses its box).
class DestinoDaLetra : public QObject {
public:
  QStringList focados;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o->isWidgetType() && e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::ShortcutFocusReason)
      focados << o->objectName();
    return false;
  }
};

struct CasoLetra {
  QStringList caminho;
  Qt::Key letra;
  const char* alvo;   // the button, the field's caption or the menu that drops down
};

TEST_F(JanelasAbertasPeloMenu, CadaLetraAltChegaAUmSoComando) {
  Iniciar();
  if (HasFatalFailure()) return;
  const CasoLetra casos[] = {
      // Documents: the items' "&Inserir" against the "Imprimir" menu.
      {{"Comercial", "Orçamento"}, Qt::Key_I, "BitBtn1"},
      {{"Comercial", "Orçamento"}, Qt::Key_P, "Imprimir1"},
      {{"Comercial", "Vendas"}, Qt::Key_I, "BitBtn1"},
      {{"Comercial", "Vendas"}, Qt::Key_E, "Exibir1"},
      // The purchase's items and instalments, each with its "Excluir".
      {{"Comercial", "Compras"}, Qt::Key_X, "bExc"},
      {{"Comercial", "Compras"}, Qt::Key_U, "bExcPar"},
      {{"Comercial", "Compras"}, Qt::Key_I, "bIns"},
      // A field's caption against a button and against another caption.
      {{"Financeiro", "Depositar Cheques Recebidos"}, Qt::Key_N, "bNov"},
      {{"Financeiro", "Depositar Cheques Recebidos"}, Qt::Key_A, "qt_lCodCcFil"},
      {{"Financeiro", "Depositar Cheques Recebidos"}, Qt::Key_T, "qt_lHis"},
      {{"Financeiro", "Depositar Cheques Recebidos"}, Qt::Key_P, "qt_lTip"},
      // The search caption against the register's "Localizar" menu.
      {{"Faturamento", "Manifesto de Documentos Fiscais Eletrônico - MDF-e"}, Qt::Key_Z, "lLocalizar"},
  };
  for (const CasoLetra& c : casos) {
    const QString nome = c.caminho.join(QStringLiteral(" > ")) + QStringLiteral(" Alt+") + QChar(c.letra);
    SCOPED_TRACE(nome.toStdString());
    dialogos.janela = c.caminho.join(QStringLiteral(" > "));
    QAction* item = Item(c.caminho);
    ASSERT_NE(item, nullptr);
    item->trigger();
    Processar();
    QMdiSubWindow* sub = janela->Area()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(sub->widget(), nullptr);
    QApplication::setActiveWindow(janela.get());
    janela->Area()->setActiveSubWindow(sub);
    Processar();
    QString esperado = QString::fromLatin1(c.alvo);
    if (auto* rotulo = sub->findChild<QLabel*>(esperado); rotulo && rotulo->buddy()) esperado = rotulo->buddy()->objectName();
    QWidget* foco = sub->widget()->focusWidget() ? sub->widget()->focusWidget() : sub->widget();
    foco->setFocus();
    Processar();
    // The letter is pressed from another box than the one it leads to.
    if (foco->objectName() == esperado) {
      for (QWidget* w = foco->nextInFocusChain(); w != foco; w = w->nextInFocusChain())
        if (sub->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
          w->setFocus();
          break;
        }
      Processar();
      foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      ASSERT_NE(foco->objectName(), esperado);
    }
    // The button a letter presses is silenced: only where the letter went
    // is read, the command is not run.
    const QList<QAbstractButton*> botoes = sub->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : botoes) b->blockSignals(true);
    DestinoDaLetra destino;
    qApp->installEventFilter(&destino);
    QTest::keyClick(foco, c.letra, Qt::AltModifier);
    Processar();
    qApp->removeEventFilter(&destino);
    for (QAbstractButton* b : botoes) b->blockSignals(false);
    QWidget* menu = QApplication::activePopupWidget();
    const QString aberto = qobject_cast<QMenu*>(menu) ? menu->objectName() : QString();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (sub->findChild<QMenu*>(esperado))
      EXPECT_EQ(aberto.toStdString(), esperado.toStdString());
    else
      EXPECT_EQ(destino.focados.join(u',').toStdString(), esperado.toStdString()) << "menu aberto: " << aberto.toStdString();
    dialogos.fechando = true;
    sub->close();
    Processar();
    dialogos.fechando = false;
  }
  EXPECT_TRUE(falhas.empty());
}

// An Alt letter that no command of the window takes types nothing: in the
// invoice's model chooser only "&Confirmar" has one, and every other letter
// pressed with Alt in "Código do modelo, quando escolhido Outros" leaves the
// box empty.
TEST_F(JanelasAbertasPeloMenu, LetraAltSemComandoNaoDigita) {
  Iniciar();
  if (HasFatalFailure()) return;
  QString digitado = QStringLiteral("(a escolha do modelo não abriu)");
  dialogos.janela = QStringLiteral("Faturamento > Emitir Nota Fiscal");
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (w.objectName() != QLatin1String("fModNotFis")) return;
    auto* caixa = w.findChild<QLineEdit*>(QStringLiteral("eOutMod"));
    if (!caixa) return;
    Processar();
    caixa->setFocus();
    Processar();
    for (int letra = Qt::Key_A; letra <= Qt::Key_Z; ++letra)
      if (letra != Qt::Key_C) QTest::keyClick(caixa, static_cast<Qt::Key>(letra), Qt::AltModifier);
    QTest::keyClick(caixa, Qt::Key_7, Qt::AltModifier);
    Processar();
    digitado = caixa->text();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  };
  const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
  QAction* item = Item({"Faturamento", "Emitir Nota Fiscal"});
  ASSERT_NE(item, nullptr);
  item->trigger();
  Processar();
  dialogos.aoAbrirModal = {};
  EXPECT_EQ(digitado.toStdString(), "");
  dialogos.fechando = true;
  for (QMdiSubWindow* s : janela->Area()->subWindowList())
    if (!antes.contains(s)) s->close();
  Processar();
  dialogos.fechando = false;
  EXPECT_TRUE(falhas.empty());
}

}  // namespace
