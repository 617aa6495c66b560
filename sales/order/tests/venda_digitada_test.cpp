// test-label: db
// A sale typed as a person types it, offscreen on a real database:
// "Comercial > Vendas", the navigator's "Novo", the questions of a new sale
// answered, the product's reference typed where the focus is and Enter, the
// quantity left as the item dialog shows it, "Adicionar", then "Terminar":
// the sale and its item are stored.  On both sales forms, with the
// price-table right and without it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <tuple>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/tests/form_venda_teste.h"

namespace {

// The button of the window whose caption or hint reads texto.
QAbstractButton* BotaoVisivel(QWidget& janela, const QString& texto) {
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
    if (b->isVisible() && (b->text() == texto || b->toolTip().section(u'|', 0, 0) == texto)) return b;
  return nullptr;
}

// A click where a person clicks: the button must be there, shown and enabled.
void Clicar(QWidget& janela, const QString& texto) {
  QAbstractButton* b = BotaoVisivel(janela, texto);
  ASSERT_NE(b, nullptr) << texto.toStdString();
  ASSERT_TRUE(b->isEnabled()) << texto.toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

// The modal window as the person meets it: shown and active, so keys go
// where its focus is.
void Ativa(QWidget& w) {
  QApplication::setActiveWindow(&w);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The clock of the test: a person's keys are a quarter of a second apart,
// so the reference edit does not take them for a barcode reader's burst.
QDateTime agoraDigitacao;

void PassarUmaTecla() { agoraDigitacao = agoraDigitacao.addMSecs(250); }

void TeclarNoFoco(Qt::Key tecla) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  QTest::keyClick(foco, tecla);
  PassarUmaTecla();
}

void DigitarNoFoco(const QString& texto) {
  for (QChar c : texto) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClicks(foco, QString(c));
    PassarUmaTecla();
  }
}

// What the focus is on after Enter on the reference, as a person would
// find it: the control, whether it takes typing and whether it can be seen.
struct FocoDepoisDaReferencia {
  QString nome;
  bool digitavel = false;
  bool visivel = false;
};

class VendaDigitada : public FormVendaTeste,
                      public ::testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    CalcularImpostosItens = false;
    UsarDevolucaoAutomatica = false;
    Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
    Exec("insert into categori (cod, cat) values (1, 'Loja')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, pesbru, pesliq) values "
         "(7, '200', 'Meia', 'UN', 10, 6, 1, 0, 0)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50)");
    agoraDigitacao = QDateTime::currentDateTime();
    Relogio::DefinirAgora([] { return agoraDigitacao; });
    GravarTabelaConfig("NfeNew", std::get<0>(GetParam()));
    MudarDireito("CadPedSai", 1);
    MudarDireito("CadPedSai.SolNumTab", std::get<1>(GetParam()) ? 1 : 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    FormVendaTeste::TearDown();
  }

  // The questions of a new sale, the item typed and the entry ended.
  void ResponderNovaVenda(FocoDepoisDaReferencia& foco, QString& quantidadeMostrada) {
    if (std::get<1>(GetParam()))
      dialogos.EsperarModal("fSolTab", [](QWidget& w) {
        Clicar(w, "OK");
        return int(mrOk);
      });
    dialogos.EsperarModal("fInsPed", [](QWidget& w) {
      auto* cliente = w.findChild<QLineEdit*>("eCodCli_n1");
      EXPECT_NE(cliente, nullptr);
      if (!cliente) return int(mrCancel);
      QTest::keyClicks(cliente, "1");
      // The panel's OK follows the customer on the form's timer.
      QElapsedTimer relogio;
      relogio.start();
      while (!BotaoVisivel(w, "OK")->isEnabled() && relogio.elapsed() < 5000) QTest::qWait(50);
      Clicar(w, "OK");
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [&foco, &quantidadeMostrada](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      Ativa(w);
      quantidadeMostrada = d.eQua->text();
      DigitarNoFoco("200");
      TeclarNoFoco(Qt::Key_Return);
      QWidget* agora = QApplication::focusWidget();
      if (agora) {
        auto* edit = qobject_cast<QLineEdit*>(agora);
        foco.nome = agora->objectName();
        foco.digitavel = edit && !edit->isReadOnly() && edit->isEnabled();
        foco.visivel = agora->isVisible() && agora->visibleRegion().boundingRect().height() > 2;
      }
      Clicar(w, "Adicionar");
      return d.ModalResult();
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      Clicar(w, "Terminar");
      return static_cast<TForm&>(w).ModalResult();
    });
  }

  void EsperarRespostas() {
    QElapsedTimer relogio;
    relogio.start();
    while (dialogos.Pendentes() > 0 && relogio.elapsed() < 20000) QTest::qWait(50);
  }
};

TEST_P(VendaDigitada, NovoItemPelaReferenciaComAQuantidadeMostradaGravaAVenda) {
  FocoDepoisDaReferencia foco;
  QString quantidadeMostrada;
  AbrirVendasPeloMenu<tcadPedSai>([&](tcadPedSai& f) {
    f.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    ResponderNovaVenda(foco, quantidadeMostrada);
    Clicar(f, "Novo");
    EsperarRespostas();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(quantidadeMostrada, "1");
  EXPECT_EQ(Texto("select coalesce(string_agg(p.codcli || ' ' || i.codmer || 'x' || i.quaven::float8 || '@' || "
                  "i.valven::float8, ', '), 'nenhuma') from pedsai p join itepedsa i on i.codped = p.cod"),
            "1 7x1@10");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  // Enter on the reference leaves the focus where the next thing is typed.
  EXPECT_TRUE(foco.digitavel) << foco.nome.toStdString();
  EXPECT_TRUE(foco.visivel) << foco.nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormulariosETabela, VendaDigitada,
                         ::testing::Combine(::testing::Values("0", "1"), ::testing::Bool()));

}  // namespace
