// test-label: db
// The section-kind lists loaded from SecMer.
#include <gtest/gtest.h>

#include "business/secoes.h"
#include "business/tests/banco_meu.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

namespace {

std::vector<int> Codigos(const ListaSecoes& l) {
  std::vector<int> r;
  for (int c : l)
    if (c != -1) r.push_back(c);
  return r;
}

class TiposSecao : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    modulos->Vendas = true;
  }
  ModulosTeste modulos;
};

TEST_F(TiposSecao, CadaTipoVaiParaSuasListas) {
  conexao->ExecSQL("insert into secmer (cod, tip) values (10, 0), (2, 1), (3, 9), (4, 11), (5, 6), (6, 2), (7, 10),"
                   " (8, 4)");
  CarregarTiposSecao();
  EXPECT_EQ(Codigos(SecoesProdutoAcabado), std::vector<int>({3, 5, 7, 8, 10}));
  EXPECT_EQ(Codigos(SecoesMateriaPrima), std::vector<int>({2}));
  EXPECT_EQ(Codigos(SecoesProducao), std::vector<int>({5, 7, 10}));
  EXPECT_EQ(Codigos(SecoesDespesaAdicional), std::vector<int>({4}));
  EXPECT_EQ(Codigos(SecoesServico), std::vector<int>({3}));
  EXPECT_EQ(SecoesProdutoAcabado[5], -1);
}

TEST_F(TiposSecao, SemVendasNaoMexeNasListas) {
  SecoesMateriaPrima.fill(-1);
  SecoesMateriaPrima[0] = 77;
  RegCli.Cadastro[EmpresaAtual].Vendas = false;
  conexao->ExecSQL("insert into secmer (cod, tip) values (1, 1)");
  CarregarTiposSecao();
  EXPECT_EQ(Codigos(SecoesMateriaPrima), std::vector<int>({77}));
}

TEST_F(TiposSecao, ListaCheiaNaoPassaDoFim) {
  conexao->ExecSQL("insert into secmer (cod, tip) select g, 1 from generate_series(1, 1005) g");
  CarregarTiposSecao();
  EXPECT_EQ(SecoesMateriaPrima.front(), 1);
  EXPECT_EQ(SecoesMateriaPrima.back(), 1001);
}

}  // namespace
