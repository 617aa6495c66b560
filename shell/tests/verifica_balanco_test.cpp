// test-label: db
// The unfinished-stock-count warning: shown only for the newest count when it
// is open and has items; counts never started are removed on the way.
#include "shell/verifica_balanco.h"

#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class VerificaBalancoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    categoria = CategoriaAtual;
    porEmpresa = EmpresaEscolhidaAoEntrar;
  }
  void TearDown() override {
    CategoriaAtual = categoria;
    EmpresaEscolhidaAoEntrar = porEmpresa;
    BancoTeste::TearDown();
  }
  // The count tables come with the shipped schema; none of their rows.
  void CriarTabelas() {
    conexao->ExecSQL("delete from itebal");
    conexao->ExecSQL("delete from bal");
  }
  int categoria = 0;
  bool porEmpresa = false;
};

TEST_F(VerificaBalancoTeste, SemTabelasNadaAcontece) {
  conexao->ExecSQL("drop table itebal, bal");   // an installation without the count tables
  VerificaBalanco();   // an unscripted message would fail the test
}

TEST_F(VerificaBalancoTeste, AvisaSoPelaUltimaContagemAbertaComItens) {
  CriarTabelas();
  const struct {
    const char* linhas;   // rows of bal; the last one is the newest
    bool comItens;
    bool avisa;
  } casos[] = {
      {"(1, '2026-12-01', 0, 1)", true, true},
      {"(1, '2026-12-01', 0, 1)", false, false},                          // no item counted yet
      {"(1, '2026-12-01', 1, 1)", true, false},                           // finished
      {"(1, '2026-12-01', 0, 1), (2, '2026-12-10', 1, 1)", true, false},  // the newest is finished
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    conexao->ExecSQL("delete from bal");
    conexao->ExecSQL("delete from itebal");
    conexao->ExecSQL(QStringLiteral("insert into bal (cod, datini, con, codcat) values ") + c.linhas);
    if (c.comItens) conexao->ExecSQL("insert into itebal (codbal) select cod from bal");
    DialogosRoteiro dialogos;
    if (c.avisa) dialogos.EsperarMensagem("Você está fazendo balanço e ainda não terminou", 1);
    VerificaBalanco();
  }
}

TEST_F(VerificaBalancoTeste, ContagemSemInicioEApagadaENaoConta) {
  CriarTabelas();
  conexao->ExecSQL("insert into bal (cod, datini, con, codcat) values (1, '2026-12-01', 1, 1), (2, null, 0, 1)");
  conexao->ExecSQL("insert into itebal (codbal) values (2)");
  VerificaBalanco();
  EXPECT_EQ(Contar("select count(*) from bal"), 1);
}

TEST_F(VerificaBalancoTeste, ComEmpresaEscolhidaOlhaSoAsContagensDela) {
  CriarTabelas();
  conexao->ExecSQL("insert into bal (cod, datini, con, codcat) values (1, '2026-12-01', 0, 1), (2, '2026-12-02', 1, 2)");
  conexao->ExecSQL("insert into itebal (codbal) values (1), (2)");
  EmpresaEscolhidaAoEntrar = true;
  CategoriaAtual = 2;
  VerificaBalanco();   // company 2's count is finished
  CategoriaAtual = 1;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Você está fazendo balanço", 1);
  VerificaBalanco();
}
}  // namespace
