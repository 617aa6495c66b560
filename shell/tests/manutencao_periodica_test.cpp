// test-label: db
// The periodic maintenance of the start-up, keyed by the config-table date
// "ProCorAut".
#include <gtest/gtest.h>

#include <QMainWindow>

#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "shell/manutencao_periodica.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {
const QDate Hoje(2024, 3, 15);

class ManutencaoTeste : public BancoTeste {
protected:
  DialogosRoteiro dialogos;
  QMainWindow janela;
  int execucoes = 0;
  AtualizacaoPrograma anterior_;

  void SetUp() override {
    BancoTeste::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(Hoje, QTime(8, 0)); });
    anterior_ = DefinirAtualizacaoPrograma([this](QMainWindow& j) {
      EXPECT_EQ(&j, &janela);
      ++execucoes;
    });
  }
  void TearDown() override {
    DefinirAtualizacaoPrograma(std::move(anterior_));
    Relogio::DefinirAgora({});
    BancoTeste::TearDown();
  }
};

struct CasoManutencao {
  const char* armazenado;   // nullptr: no row
  bool executa;
};

TEST_F(ManutencaoTeste, ExecutaQuandoPassaramMaisDeTresDias) {
  const CasoManutencao casos[] = {
      {nullptr, true},          // default 01/01/1900
      {"01/01/1900", true},
      {"11/03/2024", true},     // four days ago
      {"12/03/2024", false},    // three days ago
      {"15/03/2024", false},
      {"20/03/2024", true},     // in the future: counts as four days ago
      {"lixo", true},
  };
  for (const CasoManutencao& c : casos) {
    SCOPED_TRACE(c.armazenado ? c.armazenado : "sem linha");
    Executar("delete from config");
    if (c.armazenado) conexao->ExecSQL("insert into config (con, val) values ('ProCorAut', $1)", {QString(c.armazenado)});
    execucoes = 0;
    EXPECT_EQ(ExecutarManutencaoPeriodica(janela), c.executa);
    EXPECT_EQ(execucoes, c.executa ? 1 : 0);
    EXPECT_EQ(Contar("select count(*) from config where con = 'ProCorAut'"), 1);
    EXPECT_EQ(Texto("select val from config where con = 'ProCorAut'"),
              c.executa ? "15/03/2024" : QString(c.armazenado));
  }
}

TEST_F(ManutencaoTeste, SemAtualizacaoInstaladaSoGravaAData) {
  DefinirAtualizacaoPrograma(nullptr);
  EXPECT_TRUE(ExecutarManutencaoPeriodica(janela));
  EXPECT_EQ(Texto("select val from config where con = 'ProCorAut'"), "15/03/2024");
  EXPECT_FALSE(ExecutarManutencaoPeriodica(janela));   // the same day again
}

TEST_F(ManutencaoTeste, SemTabelaConfigNadaAcontece) {
  Executar("drop table config");
  EXPECT_FALSE(ExecutarManutencaoPeriodica(janela));
  EXPECT_EQ(execucoes, 0);
}
}  // namespace
