// test-label: gui
#include "foundation/ui/getval.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/mensagem.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/tests/janela_modal.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
QLineEdit* Edicao(QWidget& w) { return Componente<QLineEdit>(&w, "eVal"); }
QPushButton* Confirma(QWidget& w) { return Componente<QPushButton>(&w, "BitBtn2"); }
QPushButton* Cancelar(QWidget& w) { return Componente<QPushButton>(&w, "BitBtn1"); }

// Types into the value edit as a person would, from its start.
void Digitar(QWidget& w, const QString& texto) {
  QLineEdit* e = Edicao(w);
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  e->setCursorPosition(0);
  QTest::keyClicks(e, texto);
}
}  // namespace

// The dialog as it opens: caption, prompt and how the initial value shows.
struct CasoAberturaValor {
  const char* nome;
  int tipo;
  QString inicial;
  QString mostrado;     // displayText() of the edit
  int cursor;
  QString selecionado;
};

class AberturaDoValor : public ::testing::TestWithParam<CasoAberturaValor> {};

TEST_P(AberturaDoValor, MostraOValorInicialPeloTipo) {
  const CasoAberturaValor& c = GetParam();
  DialogosRoteiro d;
  d.EsperarModal("getVal", [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Quantidade");
    EXPECT_EQ(Componente<QLabel>(&w, "l")->text(), "Digite o valor:");
    QLineEdit* e = Edicao(w);
    EXPECT_EQ(e->displayText(), c.mostrado);
    EXPECT_EQ(e->cursorPosition(), c.cursor);
    EXPECT_EQ(e->selectedText(), c.selecionado);
    return 2;
  });
  TgetVal g;
  QString valor = "x";
  EXPECT_EQ(g.GetValor("Quantidade", "Digite o valor:", c.inicial, c.tipo, valor), 2);
  EXPECT_TRUE(valor.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AberturaDoValor,
    ::testing::Values(CasoAberturaValor{"DataReescrita", 1, "5/3/2019", "05/03/2019", 1, "0"},
                      CasoAberturaValor{"NumeroSelecionado", 2, "12,50", "12,50", 5, "12,50"},
                      CasoAberturaValor{"NumeroDeUmDigito", 2, "7", "7", 1, ""},
                      CasoAberturaValor{"TextoComoVeio", 0, "ABC", "ABC", 3, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TgetVal, SemLegendaNemMensagemFicaODesenho) {
  DialogosRoteiro d;
  d.EsperarModal("getVal", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Senha");
    return 2;
  });
  TgetVal g;
  QString valor;
  g.GetValor("", "", "", 0, valor);
}

struct CasoConfirma {
  const char* nome;
  int tipo;
  QString invalido;          // typed first: refused with a message
  const char* cabecalho;     // of that message
  QString valido;
  QString esperado;
};

class ConfirmaDoValor : public ::testing::TestWithParam<CasoConfirma> {};

TEST_P(ConfirmaDoValor, SoFechaComValorDoTipo) {
  const CasoConfirma& c = GetParam();
  DialogosRoteiro d;
  d.EsperarModal("getVal", [&](QWidget& w) {
    Digitar(w, c.invalido);
    Confirma(w)->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(static_cast<TForm&>(w).ModalResult(), mrNone);
    Digitar(w, c.valido);
    Confirma(w)->click();
    EXPECT_FALSE(w.isVisible());
    return static_cast<TForm&>(w).ModalResult();
  });
  d.EsperarMensagem(c.cabecalho, 1);
  TgetVal g;
  QString valor;
  EXPECT_EQ(g.GetValor("Valor", "Digite:", "", c.tipo, valor), 1);
  EXPECT_EQ(valor, c.esperado);
  ASSERT_GE(d.Pedidos().size(), 2u);
  EXPECT_EQ(d.Pedidos()[1].texto, "Favor redigitar");
  EXPECT_EQ(d.Pedidos()[1].figura, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfirmaDoValor,
    ::testing::Values(CasoConfirma{"Data", 1, "3102", "Data Inválida", "28022024", "28/02/2024"},
                      CasoConfirma{"DataVazia", 1, "", "Data Inválida", "01012020", "01/01/2020"},
                      CasoConfirma{"Numero", 2, "12x", "Valor Inválido", "1.234,56", "1.234,56"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TgetVal, TextoQualquerEConfirmadoComoDigitado) {
  DialogosRoteiro d;
  d.EsperarModal("getVal", [](QWidget& w) {
    Digitar(w, "cliente pediu");
    Confirma(w)->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  TgetVal g;
  QString valor;
  EXPECT_EQ(g.GetValor("Operação", "Motivo:", "", 0, valor), 1);
  EXPECT_EQ(valor, "cliente pediu");
}

TEST(TgetVal, EnterPassaAoProximoEApertaOBotaoFocado) {
  DialogosRoteiro d;
  d.EsperarModal("getVal", [](QWidget& w) {
    Digitar(w, "42");
    QTest::keyClick(Edicao(w), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.focusWidget(), Confirma(w));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    return static_cast<TForm&>(w).ModalResult();
  });
  TgetVal g;
  QString valor;
  EXPECT_EQ(g.GetValor("Quantidade", "Quantas?", "", 2, valor), 1);
  EXPECT_EQ(valor, "42");
}

TEST(TgetVal, EscEOCancelarDao2) {
  for (bool porEsc : {true, false}) {
    DialogosRoteiro d;
    d.EsperarModal("getVal", [&](QWidget& w) {
      Digitar(w, "abc");
      if (porEsc)
        QTest::keyClick(Edicao(w), Qt::Key_Escape);
      else
        Cancelar(w)->click();
      EXPECT_FALSE(w.isVisible());
      return static_cast<TForm&>(w).ModalResult();
    });
    TgetVal g;
    QString valor = "x";
    EXPECT_EQ(g.GetValor("t", "m", "", 0, valor), 2) << porEsc;
    EXPECT_TRUE(valor.isEmpty());
  }
}

// The program's value prompt runs this dialog for real.
TEST(TgetVal, PerguntarValorPeloDialogoDoPrograma) {
  DialogosQt qt;
  Dialogos* anterior = InstalarDialogos(&qt);
  QuandoAbrir<TgetVal>([](TgetVal& w) {
    QTest::keyClicks(Edicao(w), "15032024");
    Confirma(w)->click();
  });
  int codigo = 0;
  QString resposta;
  PerguntarValor("Vencimento", "Nova data:", "", 1, codigo, resposta);
  InstalarDialogos(anterior);
  EXPECT_EQ(codigo, 1);
  EXPECT_EQ(resposta, "15/03/2024");
}

// F3 hands the value's edit to the field aid, which goes by the edit's name
// ("eVal": the calculator, whatever the kind asked); the prompt is the
// program's own label.
TEST(TgetVal, F3AbreOAuxiliarDoCampoEOTextoEhORotuloDoPrograma) {
  QString aberto;
  const AuxiliaresCampo anterior = InstalarAuxiliaresCampo({[&](QWidget* w) { aberto = w->objectName(); }, {}});
  DialogosRoteiro d;
  d.EsperarModal("getVal", [](QWidget& w) {
    EXPECT_TRUE(qobject_cast<tNovoLabel*>(Componente<QLabel>(&w, "l")));
    QTest::keyClick(Edicao(w), Qt::Key_F3);
    EXPECT_TRUE(w.isVisible());   // the key opens the aid and nothing else
    return 2;
  });
  TgetVal g;
  QString valor;
  g.GetValor("Vencimento", "Nova data:", "", 1, valor);
  InstalarAuxiliaresCampo(anterior);
  EXPECT_EQ(aberto, "eVal");
}
