// test-label: gui
// The date kinds of tEditFind: the SQL piece, the layout, IsValid with its
// messages, and the month-end offers of an interval.
#include "foundation/geral/edit_find.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class BuscaPorData : public ::testing::Test {
protected:
  void SetUp() override {
    campo = new tEditFind(&janela);
    campo->SetName("eDatVen");
    campo->SetCaption("Vencimento:");
    campo->SetCampoSql("titulo.datven");
    campo->SetIntervalo(true);
    campo->move(120, 10);
  }

  // Runs IsValid and gives what it did: "true", "false" or the refusal.
  QString Validar(DialogosRoteiro& d) {
    try {
      return campo->IsValid() ? "true" : "false";
    } catch (const tMeuErro& e) {
      EXPECT_TRUE(e.Silencioso());
      return d.Pedidos().empty() ? "?" : d.Pedidos().back().titulo + " / " + d.Pedidos().back().texto;
    }
  }

  QWidget janela;
  tEditFind* campo;
};
}  // namespace

TEST_F(BuscaPorData, IntervaloDaOPedacoBetween) {
  campo->SetText("01/03/2024 a 31/03/2024");
  EXPECT_EQ(campo->DataInicials(), "01/03/2024");
  EXPECT_EQ(campo->DataFinals(), "31/03/2024");
  EXPECT_EQ(campo->DataSql(), " between '01/03/2024' and '31/03/2024'");
  EXPECT_EQ(campo->Where(), "and titulo.datven  between '01/03/2024' and '31/03/2024'");
  EXPECT_EQ(campo->Descricao(), "01/03/2024 a 31/03/2024");
  EXPECT_EQ(campo->Text(), "01/03/2024 a 31/03/2024");
  EXPECT_EQ(campo->width(), 214);
  EXPECT_FALSE(campo->EditCodigo()->isVisibleTo(campo));
  EXPECT_EQ(campo->DatFin()->x(), 108);
  EXPECT_TRUE(campo->Contem(QDate(2024, 3, 1)));
  EXPECT_TRUE(campo->Contem(QDate(2024, 3, 31)));
  EXPECT_FALSE(campo->Contem(QDate(2024, 4, 1)));
  DialogosRoteiro d;
  EXPECT_EQ(Validar(d), "true");
}

TEST_F(BuscaPorData, DataUnica) {
  campo->SetDataUnica(true);
  EXPECT_FALSE(campo->Intervalo());
  campo->SetText("15/03/2024");
  EXPECT_EQ(campo->DataSql(), "'15/03/2024'");
  EXPECT_EQ(campo->StringSql(), "'15/03/2024'");
  EXPECT_EQ(campo->Text(), "15/03/2024");
  EXPECT_EQ(campo->width(), 121);
  EXPECT_FALSE(campo->DatFin()->isVisibleTo(campo));
  campo->SetIntervalo(true);
  EXPECT_FALSE(campo->DataUnica());
}

TEST_F(BuscaPorData, InicioDepoisDoFimNaoECoerente) {
  campo->SetText("10/03/2024 a 05/03/2024");
  EXPECT_TRUE(campo->DataSql().isEmpty());
  EXPECT_TRUE(campo->ImagemAlerta()->isVisibleTo(campo));
  EXPECT_EQ(campo->ImagemAlerta()->toolTip(), "Data Inicial Menor que a Data Final");
  EXPECT_EQ(campo->width(), 228);
  DialogosRoteiro d;
  d.EsperarMensagem("Vencimento Inválida", 1);
  EXPECT_EQ(Validar(d), "Vencimento Inválida / A data final da Vencimento: está maior que a data inicial, favor "
                        "rever o valor digitado");
}

// Only the dates pass into the SQL, written again by the date routine.
TEST_F(BuscaPorData, DataInvalidaNaoEntraNoSql) {
  campo->SetText("32/01/2024 a 05/03/2024");
  EXPECT_TRUE(campo->DataSql().isEmpty());
  EXPECT_TRUE(campo->ImagemAlerta()->isVisibleTo(campo));
  DialogosRoteiro d;
  d.EsperarMensagem("Vencimento Inválida", 1);
  EXPECT_EQ(Validar(d),
            "Vencimento Inválida / A data inicial da Vencimento: está errada, favor rever o valor digitado");
}

TEST_F(BuscaPorData, FimVazioTomaOInicio) {
  campo->DatIni()->setText("05/03/2024");
  DialogosRoteiro d;
  EXPECT_EQ(Validar(d), "true");
  EXPECT_EQ(campo->DataFinals(), "05/03/2024");
  EXPECT_EQ(campo->DataSql(), " between '05/03/2024' and '05/03/2024'");
}

TEST_F(BuscaPorData, VaziaObrigatoriaOuSemFiltro) {
  DialogosRoteiro d;
  EXPECT_EQ(Validar(d), "false");
  EXPECT_TRUE(campo->Descricao().isEmpty());
  campo->SetRequired(true);
  d.EsperarMensagem("Vencimento Inválida", 1);
  EXPECT_EQ(Validar(d), "Vencimento Inválida / O campo Vencimento: é um campo obrigatório, favor preenchê-lo");
}

TEST_F(BuscaPorData, LimparEsvaziaTudo) {
  campo->SetText("01/03/2024 a 31/03/2024");
  campo->Clear();
  EXPECT_TRUE(campo->DataInicials().isEmpty());
  EXPECT_TRUE(campo->Descricao().isEmpty());
  EXPECT_TRUE(campo->DataSql().isEmpty());
}

TEST_F(BuscaPorData, TeclaHPoeHoje) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 7, 9), QTime(8, 0)); });
  QTest::keyClick(campo->DatIni(), Qt::Key_H);
  Relogio::DefinirAgora({});
  EXPECT_EQ(campo->DataInicials(), "09/07/2024");
}

TEST_F(BuscaPorData, F3AbreOCalendario) {
  campo->SetText("01/03/2024 a 31/03/2024");
  DialogosRoteiro d;
  d.EsperarModal("fcalen", [](QWidget& w) {
    QTest::mouseClick(w.findChild<QLabel*>("p22"), Qt::LeftButton);   // Tuesday 12 March 2024
    QTest::keyClick(&w, Qt::Key_Return);
    return static_cast<TForm&>(w).ModalResult();
  });
  QTest::keyClick(campo->DatFin(), Qt::Key_F3);
  EXPECT_EQ(campo->DataFinals(), "12/03/2024");
}

// ------------------------------------------------------------ month end

struct CasoFimDoMes {
  const char* nome;
  const char* intervalo;
  const char* pergunta;   // the offer's text; empty: no question
  int resposta;
  const char* fim;        // the end date afterwards
};

class FimDoMes : public BuscaPorData, public ::testing::WithParamInterface<CasoFimDoMes> {};

TEST_P(FimDoMes, OfereceOUltimoDiaDoMes) {
  const CasoFimDoMes& c = GetParam();
  campo->SetText(QString::fromUtf8(c.intervalo));
  DialogosRoteiro d;
  if (*c.pergunta) d.EsperarMensagem("Sugestão de Data", c.resposta);
  const QString fim = QString::fromUtf8(c.fim);
  const bool valido = QDate::fromString(fim, "dd/MM/yyyy").isValid();
  if (!valido) d.EsperarMensagem("Vencimento Inválida", 1);
  Validar(d);
  EXPECT_EQ(campo->DataFinals(), fim);
  if (*c.pergunta) {
    ASSERT_FALSE(d.Pedidos().empty());
    EXPECT_EQ(d.Pedidos().front().texto, QString::fromUtf8(c.pergunta));
    EXPECT_EQ(d.Pedidos().front().figura, 2);
    EXPECT_EQ(d.Pedidos().front().botoes, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FimDoMes,
    ::testing::Values(
        CasoFimDoMes{"Abril31Sim", "01/04/2024 a 31/04/2024",
                     "O mês de abril tem 30 dias.|Porém o dia informado foi 31.|Deseja que o programa corrija?", 1,
                     "30/04/2024"},
        CasoFimDoMes{"Abril31Nao", "01/04/2024 a 31/04/2024",
                     "O mês de abril tem 30 dias.|Porém o dia informado foi 31.|Deseja que o programa corrija?", 2,
                     "31/04/2024"},
        CasoFimDoMes{"Janeiro30", "01/01/2024 a 30/01/2024",
                     "O mês de janeiro tem 31 dias.|Porém o dia informado foi 30.|Deseja que o programa corrija?", 1,
                     "31/01/2024"},
        CasoFimDoMes{"Fevereiro30SemPergunta", "01/02/2023 a 30/02/2023", "", 0, "28/02/2023"},
        CasoFimDoMes{"Fevereiro31Bissexto", "01/02/2024 a 31/02/2024", "", 0, "29/02/2024"},
        CasoFimDoMes{"Fevereiro29NaoBissexto", "01/02/2023 a 29/02/2023",
                     "O mês de fevereiro tem 28 dias.|Porém o dia informado foi 29.|Deseja que o programa corrija?",
                     1, "28/02/2023"},
        CasoFimDoMes{"Fevereiro28Bissexto", "01/02/2024 a 28/02/2024",
                     "O mês de fevereiro tem 29 dias.|Porém o dia informado foi 28.|Deseja que o programa corrija?",
                     1, "29/02/2024"},
        CasoFimDoMes{"SeculoNaoBissexto", "01/02/2100 a 30/02/2100", "", 0, "28/02/2100"},
        CasoFimDoMes{"MesCompletoNaoPergunta", "01/03/2024 a 31/03/2024", "", 0, "31/03/2024"},
        CasoFimDoMes{"NaoComecaNoDia1", "02/04/2024 a 31/04/2024", "", 0, "31/04/2024"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BuscaPorData, OfertaUmaVezParaOMesmoPar) {
  campo->SetText("01/04/2024 a 31/04/2024");
  DialogosRoteiro d;
  d.EsperarMensagem("Sugestão de Data", 2);
  d.EsperarMensagem("Vencimento Inválida", 1);
  d.EsperarMensagem("Vencimento Inválida", 1);   // the second time: no offer, only the refusal
  EXPECT_EQ(Validar(d), "Vencimento Inválida / A data final da Vencimento: está errada, favor rever o valor digitado");
  Validar(d);
  EXPECT_EQ(d.Pedidos().size(), 3u);
}

// However it is placed, by a description's geometry shorter than its boxes
// or in a layout's row with nothing taller, the control holds its boxes
// whole, and the layout leaves it its width: what follows is not drawn over.
TEST(BuscaNaJanela, CaixasInteirasComoQuerQueSejaPosto) {
  struct Caso {
    const char* tipo;
    std::function<void(tEditFind&)> preparar;
  };
  const Caso casos[] = {
      {"código com descrição", [](tEditFind& c) { c.SetTabela("Loteamen"); }},
      {"código", [](tEditFind&) {}},
      {"intervalo", [](tEditFind& c) { c.SetIntervalo(true); }},
      {"data", [](tEditFind& c) { c.SetDataUnica(true); }},
  };
  for (const Caso& c : casos)
    for (const bool emLinha : {false, true}) {
      QWidget janela;
      janela.resize(600, 60);
      auto* linha = new QWidget(&janela);
      auto* campo = new tEditFind(linha);
      campo->SetCaption("Loteamento:");
      c.preparar(*campo);
      auto* seguinte = new QLabel("Filtrar", linha);
      if (emLinha) {
        auto* disposicao = new QHBoxLayout(linha);
        disposicao->setContentsMargins(0, 0, 0, 0);
        disposicao->setSpacing(0);
        disposicao->addSpacing(90);
        disposicao->addWidget(campo);
        disposicao->addWidget(seguinte);
        disposicao->addStretch();
        linha->setFixedSize(disposicao->minimumSize());
      } else {
        linha->setGeometry(0, 0, 600, 40);
        campo->setGeometry(90, 0, 380, 24);
        seguinte->setGeometry(480, 0, 60, 22);
      }
      janela.show();
      QCoreApplication::processEvents();
      const std::string onde = std::string(c.tipo) + (emLinha ? " numa linha" : " posto");
      for (QLineEdit* caixa : {campo->EditCodigo(), campo->EditDescricao(), campo->DatIni(), campo->DatFin()})
        if (caixa->isVisibleTo(campo)) {
          EXPECT_TRUE(campo->rect().contains(caixa->geometry())) << onde << ' ' << caixa->geometry().bottom();
          EXPECT_GE(caixa->width(), 66) << onde;
        }
      EXPECT_TRUE(linha->rect().contains(campo->geometry())) << onde;
      EXPECT_LT(campo->geometry().right(), seguinte->geometry().left()) << onde;
    }
}
