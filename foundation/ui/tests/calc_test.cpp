// test-label: gui
// The calculator: key sequences, closing with and without a value, and
// AbrirCalculadora around it.
#include "foundation/ui/calc.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/ui/componentes.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
void Teclar(TfCalc& f, const QString& teclas) {
  for (const QString& t : teclas.split(u' ', Qt::SkipEmptyParts)) f.Tecla(t);
}

QToolButton* Botao(QWidget& w, int n) { return Componente<QToolButton>(&w, QStringLiteral("SpeedButton%1").arg(n)); }
}  // namespace

struct CasoCalculo {
  const char* nome;
  long double abertura;
  const char* teclas;
  const char* visor;
};

class Calculadora : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(Calculadora, SequenciaDeTeclas) {
  const CasoCalculo& c = GetParam();
  TfCalc f;
  f.Iniciar(c.abertura);
  Teclar(f, QString::fromUtf8(c.teclas));
  EXPECT_EQ(f.Visor(), QString::fromUtf8(c.visor));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Calculadora,
    ::testing::Values(CasoCalculo{"SomaSobreAbertura", 1234.5L, "+ 1 0 0 =", "1.334,50"},
                      CasoCalculo{"PorcentoDaMultiplicacao", 0, "1 0 * 5 %", "0,50"},
                      CasoCalculo{"PorcentoDaMultiplicacaoIgual", 0, "1 0 * 5 % =", "5,00"},
                      CasoCalculo{"PorcentoDaSoma", 0, "2 0 0 + 1 0 %", "20,00"},
                      CasoCalculo{"PorcentoDaSomaIgual", 0, "2 0 0 + 1 0 % =", "220,00"},
                      CasoCalculo{"OperadorMostraParcial", 0, "2 + 3 *", "5,00"},
                      CasoCalculo{"Encadeado", 0, "2 + 3 * 4 =", "20,00"},
                      CasoCalculo{"SegundoOperadorSoTroca", 0, "5 + * 3 =", "15,00"},
                      CasoCalculo{"Subtracao", 0, "1 0 - 4 =", "6,00"},
                      CasoCalculo{"Divisao", 0, "9 / 2 =", "4,50"},
                      CasoCalculo{"PrecisaoEstendida", 0, "1 0 / 3 * 3 =", "10,00"},
                      CasoCalculo{"DecimalComecaNovoNumero", 0, "7 , 5 + , 5 =", "8,00"},
                      CasoCalculo{"PontoViraVirgula", 0, "1 . 2 . 3", "1,23"},
                      CasoCalculo{"DigitoSubstituiAbertura", 1234.5L, "7", "7"},
                      CasoCalculo{"Zera", 0, "5 + 3 C", "0,00"},
                      CasoCalculo{"ZeraEDescartaOperador", 0, "5 + 3 C 2 =", "2"},
                      CasoCalculo{"EliminaDigitado", 0, "5 + 3 CE 4 =", "9,00"},
                      CasoCalculo{"PorcentoSemOperadorNaoMuda", 0, "5 0 %", "50"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TfCalc, IgualSemOperadorFechaComOValor) {
  TfCalc f;
  f.Iniciar(3);
  f.show();
  Teclar(f, "4 2 =");
  EXPECT_TRUE(f.Ok());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.Resultado(), 42);
}

TEST(TfCalc, IgualDepoisDeOperadorDescartaOOperadorEFecha) {
  TfCalc f;
  f.show();
  Teclar(f, "8 + =");
  EXPECT_TRUE(f.Ok());
  EXPECT_EQ(f.Resultado(), 8);
}

TEST(TfCalc, DivisaoPorZeroERecusada) {
  TfCalc f;
  Teclar(f, "5 / 0");
  EXPECT_THROW(f.Tecla("="), tMeuErro);
  EXPECT_EQ(f.Visor(), "0");
  EXPECT_FALSE(f.Ok());
}

TEST(TfCalc, EscComOperadorPendenteZera) {
  TfCalc f;
  f.Iniciar(7);
  f.show();
  Teclar(f, "5 +");
  f.Esc();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Visor(), "0,00");
  f.Esc();   // nothing pending now: closes with the opening value
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Ok());
  EXPECT_EQ(f.Resultado(), 7);
}

TEST(TfCalc, TecladoEBackspace) {
  TfCalc f;
  f.show();
  QLineEdit* dig = Componente<QLineEdit>(&f, "dig");
  QTest::keyClicks(dig, "123");
  QTest::keyClick(dig, Qt::Key_Backspace);
  QTest::keyClicks(dig, "*3");
  EXPECT_EQ(f.Visor(), "3");
  QTest::keyClick(dig, Qt::Key_Return);
  EXPECT_EQ(f.Visor(), "36,00");
  EXPECT_TRUE(dig->text().isEmpty());
}

// The opening value is read in full: a single-precision reading would turn
// 16.777.217 into 16.777.216.
TEST(AbrirCalculadora, ValorDeAberturaSemPrecisaoSimples) {
  DialogosRoteiro d;
  d.EsperarModal("fCalc", [](QWidget& w) {
    EXPECT_EQ(static_cast<TfCalc&>(w).Visor(), "16.777.217,00");
    Botao(w, 19)->click();   // "="
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalculadora("16.777.217"), "16777217,00");
}

TEST(AbrirCalculadora, BotaoRetornaDevolveOResultado) {
  DialogosRoteiro d;
  d.EsperarModal("fCalc", [](QWidget& w) {
    auto& f = static_cast<TfCalc&>(w);
    for (int b : {14, 2, 1, 1})   // "+", "1", "0", "0"
      Botao(w, b)->click();
    Botao(w, 19)->click();        // "=": 1.334,50 shown, still open
    EXPECT_TRUE(w.isVisible());
    Botao(w, 20)->click();        // return
    return f.ModalResult();
  });
  EXPECT_EQ(AbrirCalculadora("1.234,50"), "1334,50");
}

TEST(AbrirCalculadora, RetornaAplicaOPendenteEFecha) {
  DialogosRoteiro d;
  d.EsperarModal("fCalc", [](QWidget& w) {
    Teclar(static_cast<TfCalc&>(w), "* 3");
    Botao(w, 20)->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalculadora("2,5"), "7,50");
}

TEST(AbrirCalculadora, FecharDevolveAAbertura) {
  DialogosRoteiro d;
  d.EsperarModal("fCalc", [](QWidget& w) {
    Teclar(static_cast<TfCalc&>(w), "9 9 +");
    Botao(w, 21)->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalculadora("12,5"), "12,50");
}

TEST(AbrirCalculadora, TextoIlegivelAbreEmZero) {
  DialogosRoteiro d;
  d.EsperarModal("fCalc", [](QWidget& w) {
    EXPECT_EQ(static_cast<TfCalc&>(w).Visor(), "0,00");
    return 2;
  });
  EXPECT_EQ(AbrirCalculadora("abc"), "0,00");
}

TEST(AbrirCalculadora, SegundaAberturaNaoFazNada) {
  DialogosRoteiro d;
  QString segunda = "x";
  d.EsperarModal("fCalc", [&](QWidget& w) {
    segunda = AbrirCalculadora("5");
    return static_cast<TForm&>(w).ModalResult();
  });
  AbrirCalculadora("1");
  EXPECT_TRUE(segunda.isEmpty());
  EXPECT_EQ(CalculadoraAberta, 0);
}

TEST(AbrirCalculadora, AvulsaFicaPorCimaAteFechar) {
  EXPECT_TRUE(AbrirCalculadora("@").isEmpty());
  EXPECT_EQ(CalculadoraAberta, 1);
  TfCalc* f = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<TfCalc*>(w); c && c->isVisible()) f = c;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(AbrirCalculadora("3").isEmpty());   // already open
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CalculadoraAberta, 0);
}
