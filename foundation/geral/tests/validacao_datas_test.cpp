// test-label: db
// The date checks that open tables or ask: a movement's date, an interval
// typed into two date edits, and the due dates of a contract.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/geral/tests/banco_geral.h"
#include "foundation/geral/validacao_datas.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

const QDate Hoje(2024, 3, 15);

class DatasTeste : public BancoGeral {
protected:
  void SetUp() override {
    BancoGeral::SetUp();
    if (HasFatalFailure()) return;
    FixarAgora(QDateTime(Hoje, QTime(12, 0)));
    for (QLineEdit* e : {&inicio, &fim}) e->setInputMask("99/99/9999;_");
  }
  QLineEdit inicio, fim;
};

TEST_F(DatasTeste, DataDeMovimentoNaoAntesDeHojeNemDoUltimo) {
  conexao->ExecSQL("drop table if exists caixa");
  conexao->ExecSQL("create table caixa (cod serial primary key, dat date)");
  EXPECT_TRUE(ValidarDataMovimento("caixa", Hoje));            // nothing moved yet
  EXPECT_FALSE(ValidarDataMovimento("caixa", Hoje.addDays(-1)));
  conexao->ExecSQL("insert into caixa (dat) values ('2024-03-20'), ('2024-03-18')");
  // The last row in key order counts, not the latest date.
  EXPECT_FALSE(ValidarDataMovimento("caixa", QDate(2024, 3, 17)));
  EXPECT_TRUE(ValidarDataMovimento("caixa", QDate(2024, 3, 18)));
  EXPECT_TRUE(ValidarDataMovimento("caixa", QDate(2024, 3, 19)));
}

struct CasoIntervalo {
  const char* inicio;
  const char* fim;
  bool mensagens;
  int respostaSugestao;      // 0: no suggestion expected
  const char* sugestao;      // the suggestion's text
  const char* aviso;         // nullptr: no other message
  bool resultado;
  const char* fimDepois;
};

class Intervalo : public DatasTeste, public ::testing::WithParamInterface<CasoIntervalo> {};

TEST_P(Intervalo, ConfereECorrige) {
  const CasoIntervalo c = GetParam();
  inicio.setText(c.inicio);
  fim.setText(c.fim);
  DialogosRoteiro dialogos;
  if (c.respostaSugestao) dialogos.EsperarMensagem("Sugestão de Data", c.respostaSugestao);
  if (c.aviso) dialogos.EsperarMensagem(QString::fromUtf8(c.aviso), 1);
  EXPECT_EQ(ValidarIntervaloDatas(&inicio, &fim, c.mensagens), c.resultado);
  EXPECT_EQ(fim.displayText(), c.fimDepois);
  if (c.respostaSugestao) {
    ASSERT_FALSE(dialogos.Pedidos().empty());
    const auto& p = dialogos.Pedidos().front();
    EXPECT_EQ(p.texto, QString::fromUtf8(c.sugestao));
    EXPECT_EQ(p.figura, 2);
    EXPECT_EQ(p.botoes, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Intervalo,
    ::testing::Values(
        CasoIntervalo{"", "31/03/2019", true, 0, nullptr, nullptr, false, "31/03/2019"},
        CasoIntervalo{"01/04/2019", "31/04/2019", true, 1,
                      "O mês de abril tem 30 dias.|Porém o dia informado foi 31.|Deseja que o programa corrija?",
                      nullptr, true, "30/04/2019"},
        CasoIntervalo{"01/04/2019", "31/04/2019", true, 2,
                      "O mês de abril tem 30 dias.|Porém o dia informado foi 31.|Deseja que o programa corrija?",
                      "A data final não é válida", false, "31/04/2019"},
        // Asked even with messages off.
        CasoIntervalo{"01/03/2019", "30/03/2019", false, 1,
                      "O mês de março tem 31 dias.|Porém o dia informado foi 30.|Deseja que o programa corrija?",
                      nullptr, true, "31/03/2019"},
        CasoIntervalo{"01/02/2019", "30/02/2019", true, 0, nullptr, nullptr, true, "28/02/2019"},
        CasoIntervalo{"01/02/2020", "31/02/2020", true, 0, nullptr, nullptr, true, "29/02/2020"},
        CasoIntervalo{"01/02/2019", "29/02/2019", true, 1,
                      "O mês de fevereiro tem 28 dias.|Porém o dia informado foi 29.|Deseja que o programa corrija?",
                      nullptr, true, "28/02/2019"},
        CasoIntervalo{"01/02/2020", "28/02/2020", true, 1,
                      "O mês de fevereiro tem 29 dias.|Porém o dia informado foi 28.|Deseja que o programa corrija?",
                      nullptr, true, "29/02/2020"},
        CasoIntervalo{"01/02/2020", "29/02/2020", true, 0, nullptr, nullptr, true, "29/02/2020"},
        // Only a start on the 1st suggests.
        CasoIntervalo{"02/04/2019", "31/04/2019", true, 0, nullptr, "A data final não é válida", false, "31/04/2019"},
        CasoIntervalo{"32/04/2019", "30/04/2019", true, 0, nullptr, "A data inicial não é válida", false, "30/04/2019"},
        CasoIntervalo{"32/04/2019", "30/04/2019", false, 0, nullptr, nullptr, false, "30/04/2019"},
        CasoIntervalo{"10/05/2019", "09/05/2019", true, 0, nullptr, "A data inicial é maior que a data final.", false,
                      "09/05/2019"},
        // Without messages the order is not checked.
        CasoIntervalo{"10/05/2019", "09/05/2019", false, 0, nullptr, nullptr, true, "09/05/2019"},
        CasoIntervalo{"10/05/2019", "10/05/2019", true, 0, nullptr, nullptr, true, "10/05/2019"}));

class Reajuste : public DatasTeste {
protected:
  // A contract row as the slip generation reads it.
  std::unique_ptr<Consulta> Contrato(int mesBas, int caltipAlu, int anoRea) {
    auto q = std::make_unique<Consulta>();
    q->SetConnection(conexao);
    q->SQL << "select cast(:m as integer) as MesBas, cast(:c as integer) as CaltipAlu, cast(:a as integer) as AnoRea";
    q->SetParam("m", mesBas);
    q->SetParam("c", caltipAlu);
    q->SetParam("a", anoRea);
    q->Open();
    return q;
  }
};

TEST_F(Reajuste, VencimentoAteOReajuste) {
  auto c = Contrato(3, 0, 2023);   // next readjustment 01/03/2024
  EXPECT_TRUE(VerificarReajuste(c.get(), QDate(2024, 3, 1)));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não pode gerar Boleto", 1);
  EXPECT_FALSE(VerificarReajuste(c.get(), QDate(2024, 3, 2)));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Existem parcelas com vencimento superior ao próximo reajuste");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 1);
}

TEST_F(Reajuste, MesSeguinteEViradaDoAno) {
  EXPECT_TRUE(VerificarReajuste(Contrato(3, 1, 2023).get(), QDate(2024, 4, 1)));    // 01/04/2024
  EXPECT_TRUE(VerificarReajuste(Contrato(12, 1, 2023).get(), QDate(2025, 1, 1)));   // month 13: 01/01/2025
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não pode gerar Boleto", 1).EsperarMensagem("Não pode gerar Boleto", 1);
  EXPECT_FALSE(VerificarReajuste(Contrato(3, 1, 2023).get(), QDate(2024, 4, 2)));
  EXPECT_FALSE(VerificarReajuste(Contrato(12, 1, 2023).get(), QDate(2025, 1, 2)));
}

TEST_F(Reajuste, MesImpossivelLevantaErroDeConversao) {
  EXPECT_THROW(VerificarReajuste(Contrato(0, 0, 2023).get(), QDate(2024, 1, 1)), EConvertError);
}

}  // namespace
