// test-label: gui
// The calendar: the day panels with the holidays of a fixture Feriados.ini,
// picking a day, moving by month and year, and AbrirCalendario around it.
#include "foundation/ui/calen.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "foundation/relogio.h"
#include "foundation/ui/componentes.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class Calendario : public ::testing::Test {
protected:
  void SetUp() override {
    QFile f(pasta.Arquivo("ini/Feriados.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DiasFixos]\r\n25/12=Natal\r\n01/01=Ano Novo\r\n15/11=\r\n"
            "[DiasVariaveis]\r\n04/03/2025=Carnaval\r\n");
    f.close();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 12, 10), QTime(9, 0)); });
  }
  void TearDown() override { Relogio::DefinirAgora({}); }

  PastaTeste pasta;
};

QLabel* Painel(QWidget& w, int coluna, int linha) {
  return Componente<QLabel>(&w, QStringLiteral("p%1%2").arg(coluna).arg(linha));
}
QColor Fundo(QLabel* p) { return p->palette().color(QPalette::Window); }
QColor Letra(QLabel* p) { return p->palette().color(QPalette::WindowText); }
}  // namespace

// December 2025 starts on a Monday: day d stands at column (d) % 7, row
// (d) / 7 of the panels.
TEST_F(Calendario, PaineisDoMesComFeriados) {
  Tfcalen f;
  EXPECT_EQ(f.Selecionada(), QDate(2025, 12, 10));   // opens on today
  EXPECT_EQ(Componente<QComboBox>(&f, "mes")->currentText(), "Dezembro");
  EXPECT_EQ(Componente<QSpinBox>(&f, "ano")->value(), 2025);
  EXPECT_EQ(Painel(f, 0, 0)->text(), "");             // before the 1st
  EXPECT_EQ(Painel(f, 1, 0)->text(), "1");
  EXPECT_EQ(Painel(f, 3, 4)->text(), "31");
  EXPECT_EQ(Painel(f, 4, 4)->text(), "");             // after the 31st

  QLabel* natal = Painel(f, 4, 3);
  EXPECT_EQ(natal->text(), "25");
  EXPECT_EQ(natal->toolTip(), "Natal");
  EXPECT_EQ(Letra(natal), QColor(Qt::red));

  QLabel* hoje = Painel(f, 3, 1);
  EXPECT_EQ(hoje->text(), "10");
  EXPECT_EQ(Fundo(hoje), QColor(Qt::blue));
  EXPECT_EQ(Letra(hoje), QColor(Qt::white));
  EXPECT_TRUE(hoje->font().bold());

  QLabel* domingo = Painel(f, 0, 1);
  EXPECT_EQ(domingo->text(), "7");
  EXPECT_EQ(Letra(domingo), QColor(128, 0, 0));
  EXPECT_FALSE(domingo->font().bold());
  EXPECT_EQ(Letra(Painel(f, 1, 1)), QColor(Qt::black));
  EXPECT_TRUE(Painel(f, 1, 1)->toolTip().isEmpty());
}

TEST_F(Calendario, FeriadoVariavelEChaveSemValor) {
  Tfcalen f;
  f.Iniciar(QDate(2025, 3, 10));   // March 2025 starts on a Saturday
  QLabel* carnaval = Painel(f, 2, 1);
  EXPECT_EQ(carnaval->text(), "4");
  EXPECT_EQ(carnaval->toolTip(), "Carnaval");
  f.Iniciar(QDate(2025, 11, 3));   // 15/11 has an empty value: not a holiday
  QLabel* dia15 = Painel(f, 6, 2);
  EXPECT_EQ(dia15->text(), "15");
  EXPECT_NE(Letra(dia15), QColor(Qt::red));
}

TEST_F(Calendario, CliqueEscolheODia) {
  Tfcalen f;
  f.show();
  QTest::mouseClick(Painel(f, 5, 2), Qt::LeftButton);   // Friday 19
  EXPECT_EQ(f.Selecionada(), QDate(2025, 12, 19));
  EXPECT_EQ(Fundo(Painel(f, 5, 2)), QColor(Qt::blue));
  EXPECT_NE(Fundo(Painel(f, 3, 1)), QColor(Qt::blue));
  QTest::mouseClick(Painel(f, 0, 0), Qt::LeftButton);   // empty panel
  EXPECT_EQ(f.Selecionada(), QDate(2025, 12, 19));
}

TEST_F(Calendario, MesEAnoAjustamODia) {
  Tfcalen f;
  f.Iniciar(QDate(2024, 1, 31));
  auto* mes = Componente<QComboBox>(&f, "mes");
  auto* ano = Componente<QSpinBox>(&f, "ano");
  mes->setCurrentIndex(1);
  emit mes->activated(1);
  EXPECT_EQ(f.Selecionada(), QDate(2024, 2, 29));
  ano->setValue(2023);
  EXPECT_EQ(f.Selecionada(), QDate(2023, 2, 28));
  f.Iniciar(QDate(2023, 3, 31));
  emit mes->activated(3);
  EXPECT_EQ(f.Selecionada(), QDate(2023, 4, 30));
  EXPECT_EQ(mes->currentText(), "Abril");
}

TEST_F(Calendario, EnterPassaDoMesAoAnoEAoCalendario) {
  DialogosRoteiro d;
  d.EsperarModal("fcalen", [](QWidget& w) {
    auto* mes = Componente<QComboBox>(&w, "mes");
    mes->setFocus();
    QTest::keyClick(mes, Qt::Key_Return);
    EXPECT_TRUE(Componente<QSpinBox>(&w, "ano")->isAncestorOf(w.focusWidget()) ||
                w.focusWidget() == Componente<QWidget>(&w, "ano"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(Componente<QWidget>(&w, "dias")->isAncestorOf(w.focusWidget()) ||
                w.focusWidget() == Componente<QWidget>(&w, "dias"));
    QTest::mouseClick(Painel(w, 2, 1), Qt::LeftButton);   // Tuesday 5 (March 2019 starts on a Friday)
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalendario("20/03/2019"), "05/03/2019");
}

struct CasoAberturaCalendario {
  const char* nome;
  const char* texto;
  const char* esperado;
};

class AberturaCalendario : public Calendario, public ::testing::WithParamInterface<CasoAberturaCalendario> {};

TEST_P(AberturaCalendario, EscDevolveADataDeAbertura) {
  DialogosRoteiro d;
  d.EsperarModal("fcalen", [](QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Escape);
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalendario(QString::fromUtf8(GetParam().texto)), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, AberturaCalendario,
                         ::testing::Values(CasoAberturaCalendario{"AnoCurto", "05/03/19", "05/03/19"},
                                           CasoAberturaCalendario{"AnoLongo", "05/03/2019", "05/03/2019"},
                                           CasoAberturaCalendario{"Vazio", "", "10/12/2025"},
                                           CasoAberturaCalendario{"Ilegivel", "xx/yy", "10/12/2025"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Calendario, RetornaEFechar) {
  DialogosRoteiro d;
  d.EsperarModal("fcalen", [](QWidget& w) {
    QTest::mouseClick(Painel(w, 6, 0), Qt::LeftButton);   // Saturday 6 December
    Componente<QToolButton>(&w, "SpeedButton20")->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  d.EsperarModal("fcalen", [](QWidget& w) {
    QTest::mouseClick(Painel(w, 6, 0), Qt::LeftButton);
    Componente<QToolButton>(&w, "SpeedButton21")->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(AbrirCalendario(""), "06/12/2025");
  EXPECT_EQ(AbrirCalendario("01/12/2025"), "01/12/2025");
}

TEST_F(Calendario, SegundaAberturaNaoFazNada) {
  DialogosRoteiro d;
  QString segunda = "x";
  d.EsperarModal("fcalen", [&](QWidget&) {
    segunda = AbrirCalendario("01/01/2020");
    return 2;
  });
  AbrirCalendario("");
  EXPECT_TRUE(segunda.isEmpty());
  EXPECT_EQ(CalendarioAberto, 0);
}
