// test-label: db
// Boxes a window shows read-only take nothing from the keyboard: the order's
// "Vlr Bruto", typed into and confirmed, leaves the value its items make;
// F3 in the requisition's company box chooses nothing.  (Every read-only
// box of every window is tried by the window walk, janelas_test.)
#include <QPointer>
#include <QTest>

#include "app/tests/janelas_teste.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"

namespace {

class CaixasSomenteLeitura : public JanelasAbertasPeloMenu {
protected:
  void SetUp() override {
    JanelasAbertasPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    Iniciar();
  }

  // The window of the menu path in the main window's area, active, with the
  // focus in its box `caixa`.
  QWidget* AbrirComFocoEm(const QStringList& caminho, const char* caixa) {
    TForm* f = AbrirNaArea(caminho);
    if (!f) return nullptr;
    QApplication::setActiveWindow(janela.get());
    QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(caixa));
    if (!w) return nullptr;
    w->setFocus(Qt::OtherFocusReason);
    Processar();
    return QApplication::focusWidget() == w ? w : nullptr;
  }

  void FecharJanelas() {
    dialogos.fechando = true;
    janela->Area()->closeAllSubWindows();
    Processar();
    dialogos.fechando = false;
  }
};

// "99" typed into the order's "Vlr Bruto" and the order confirmed by its
// keys: the box showed no change and the order keeps the total of its item.
TEST_F(CaixasSomenteLeitura, VlrBrutoDoPedidoNaoTomaODigitado) {
  if (HasFatalFailure()) return;
  Conexao->ExecSQL(QStringLiteral("insert into mercador (cod, codbar, mer, uni, valven, ativo) values "
                                  "(1, '10', 'Parafuso', 'UN', 50, 1)"));
  Conexao->ExecSQL(QStringLiteral("insert into ped (cod, dat, valbru, temven) values (50, current_date, 50, 0)"));
  Conexao->ExecSQL(QStringLiteral("insert into iteped (codped, codmer, coditeped, qua, quaped, quaent, val) "
                                  "values (50, 1, 0, 1, 1, 0, 50)"));
  QWidget* caixa = AbrirComFocoEm({"Comercial", "Pedido"}, "eValBru");
  ASSERT_NE(caixa, nullptr);
  auto* edit = qobject_cast<QLineEdit*>(caixa);
  ASSERT_NE(edit, nullptr);
  const QString mostrado = edit->text();
  QTest::keyClick(caixa, Qt::Key_End);
  QTest::keyClicks(caixa, QStringLiteral("99"));
  Processar();
  EXPECT_EQ(edit->text().toStdString(), mostrado.toStdString());
  // Confirmed as the user confirms an edit; nothing to confirm is fine too.
  QTest::keyClick(caixa, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  Processar();
  EXPECT_EQ(Texto(QStringLiteral("select valbru from ped where cod = 50")).toStdString(), "50");
  FecharJanelas();
  EXPECT_TRUE(falhas.empty());
}

// F3 in the requisition's company box, the look-up answered "OK" if it
// opened: the box and the requisition keep their company.
TEST_F(CaixasSomenteLeitura, F3NaEmpresaDaRequisicaoNaoEscolhe) {
  if (HasFatalFailure()) return;
  Conexao->ExecSQL(QStringLiteral("insert into categori (cod, cat) values (2, 'Filial') on conflict do nothing"));
  Conexao->ExecSQL(QStringLiteral("insert into reqmat (cod, dat, entsai, pen, codcat) values (7, current_date, 'S', 1, 1)"));
  QString aberta;
  dialogos.aoAbrirModal = [&](QWidget& w) { aberta = w.windowTitle(); };
  QWidget* caixa = AbrirComFocoEm({"Comercial", "Requisição de Materiais"}, "eCodCat");
  ASSERT_NE(caixa, nullptr);
  auto* edit = qobject_cast<QLineEdit*>(caixa);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isReadOnly());
  const QString mostrado = edit->text();
  QTest::keyClick(caixa, Qt::Key_F3);
  QTest::keyClick(caixa, Qt::Key_2);
  Processar();
  dialogos.aoAbrirModal = {};
  EXPECT_EQ(aberta.toStdString(), "");
  EXPECT_EQ(edit->text().toStdString(), mostrado.toStdString());
  EXPECT_EQ(Texto(QStringLiteral("select codcat from reqmat where cod = 7")).toStdString(), "1");
  FecharJanelas();
  EXPECT_TRUE(falhas.empty());
}

}  // namespace
