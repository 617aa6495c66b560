// test-label: db
// The stock of another branch, read from its own database: a second
// throwaway database on the test cluster.
#include <gtest/gtest.h>

#include "business/filial_site.h"
#include "business/tests/banco_meu.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "testsupport/cluster_teste.h"

namespace {

class EstoqueFilial : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    bancoFilial_ = nomeBanco + "_filial";
    ClusterTeste::DoAmbiente().Criar(bancoFilial_);
    TConexao filial;
    filial.Parametros = ParametrosTeste(bancoFilial_);
    filial.Open();
    filial.ExecSQL("create table iteest (cod serial primary key, codest integer, codmer integer, estest numeric)");
    filial.ExecSQL("insert into iteest (codest, codmer, estest) values (1, 10, 12.5), (2, 10, 7), (-1, 10, 3), "
                   "(1, 11, 0.25)");
    const ParametrosConexao p = ParametrosTeste(bancoFilial_);
    TIni servicos("\\ini\\servicos.ini");
    servicos.WriteString("BancoFilial", "Servidor", p.Servidor);
    servicos.WriteInteger("BancoFilial", "Porta", p.Porta);
    servicos.WriteString("BancoFilial", "Banco", p.Banco);
    servicos.WriteString("BancoFilial", "Usuario", p.Usuario);
    servicos.WriteString("BancoFilial", "Senha", p.Senha);
    conexao->ExecSQL("insert into categori (cod, cat, codest, ativo) values (1, 'Loja Centro', 1, 1), "
                     "(2, 'Loja Norte', 2, 1)");
  }
  void TearDown() override {
    if (!bancoFilial_.isEmpty()) ClusterTeste::DoAmbiente().Remover(bancoFilial_);
    BancoMeu::TearDown();
  }

  QString bancoFilial_;
};

TEST_F(EstoqueFilial, EstoqueEstimadoDaFilialPeloNome) {
  const struct {
    const char* filial;
    int codMer;
    double estoque;
  } casos[] = {
      {"Loja Centro", 10, 12.5},
      {"Loja Norte", 10, 7},
      {"Loja Centro", 11, 0.25},
      {"Loja Norte", 11, 0},       // no row at that branch
      {"Loja Sul", 10, 3},         // unknown branch: location -1
      {"Loja Sul", 11, 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PegaEstoqueFilial(c.filial, "\\\\filial\\pasta", c.codMer), Decimal::DeDouble(c.estoque))
        << c.filial << " " << c.codMer;
}

TEST_F(EstoqueFilial, BancoDaFilialQueNaoAbreSobeOErro) {
  {
    TIni servicos("\\ini\\servicos.ini");
    servicos.WriteString("BancoFilial", "Banco", bancoFilial_ + "_inexistente");
  }
  EXPECT_THROW(PegaEstoqueFilial("Loja Centro", "", 10), EDatabaseError);
}

}  // namespace
