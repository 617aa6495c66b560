// test-label: db
// Deleting a payable by its origin: what each origin undoes, the refusals
// that change nothing, the failed stock reversal, and the deletion inside a
// caller's transaction.
#include <gtest/gtest.h>

#include "finance/payables/exclusao_pagar.h"
#include "finance/payables/tests/banco_contas_pagar.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ExclusaoPagarTeste : public BancoContasPagar {
protected:
  // Everything the deletion may touch, as one text to compare before and after.
  QString Retrato() {
    return Texto("select concat_ws('|', (select count(*) from pagar), (select count(*) from parpag), "
                 "(select string_agg(tipmov::text, ',' order by tipmov) from movplaco), "
                 "(select string_agg(cod || ':' || coalesce(bai, -1), ',' order by cod) from pedent), "
                 "(select count(*) from comissao), (select string_agg(coalesce(codpag, -1)::text, ',') from etapro))");
  }
  QString Log() {
    return Texto("select string_agg(tipmov || ' ' || codmov || ' ' || ope, ',' order by cod) from log");
  }
};

// Each case on a fixture of its own: the deletion's questions then wait
// with no transaction open, as they do for the user.
struct OrigemExclusao {
  const char* nome;
  const char* preparo;
  const char* pergunta;   // the origin's own question; empty: none
  const char* depois;     // Retrato() after the deletion
};

const OrigemExclusao kOrigensExclusao[] = {
    {"digitada", "", "", "0|0|3|0"},
    {"compra", "update pagar set tipcodmov = 1, codmov = 7; insert into pedent (cod, bai) values (7, 1)", "",
     "0|0|3|7:0|0"},
    {"comissao_de_vendas",
     "update pagar set tipcodmov = 3, codmov = 4; insert into comissao (cod, codpag) values (4, 20)",
     "Comissão não Paga", "0|0|3|0"},
    {"comissao_com_CodMov_0", "update pagar set tipcodmov = 3, codmov = 0", "", "0|0|3|0"},
    {"etapa_de_projeto", "update pagar set tipcodmov = 200, codmov = 9; insert into etapro (cod, codpag) values (9, 20)",
     "", "0|0|3|0|-1"},
    {"comissao_imobiliaria_sem_tabela", "update pagar set tipcodmov = 106", "Comissão não Liberada", "0|0|3|0"},
};

class OrigemExclusaoPagar : public ExclusaoPagarTeste, public ::testing::WithParamInterface<OrigemExclusao> {};

TEST_P(OrigemExclusaoPagar, CadaOrigemDesfazOQueAGerou) {
  const OrigemExclusao& c = GetParam();
  Preparar(c.preparo);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  if (*c.pergunta) dialogos.EsperarMensagem(QString::fromUtf8(c.pergunta), 1);
  EXPECT_TRUE(ExcluirContaPagar(20, true));
  EXPECT_EQ(Retrato(), QString::fromUtf8(c.depois));
  EXPECT_TRUE(Log().contains("Pagar 20 Exclusão")) << Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Origens, OrigemExclusaoPagar, ::testing::ValuesIn(kOrigensExclusao),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ExclusaoPagarTeste, ParcelasRegistradasNoLogAoExcluirDigitada) {
  DialogosRoteiro dialogos;
  EXPECT_TRUE(ExcluirContaPagar(20, false));   // an opener deleting on the user's behalf asks nothing
  EXPECT_EQ(Log(), "ParPag 201 Exclusão,ParPag 202 Exclusão,Pagar 20 Exclusão");
}

struct RecusaExclusao {
  const char* nome;
  const char* preparo;
  bool codCatParPed;
  const char* mensagem;
  int resposta;
  const char* seguinte;   // the message that follows the first; empty: none
  int respostaSeguinte;
};

const RecusaExclusao kRecusasExclusao[] = {
    {"parcela_paga", "update parpag set pag = 1 where cod = 202", false, "Existem parcelas já pagas", 1, "", 0},
    {"irma_paga_da_mesma_compra_com_uma_conta_por_empresa",
     "update pagar set tipcodmov = 1, codmov = 7; insert into pedent (cod, bai) values (7, 1);"
     "insert into pagar (cod, codfor, tipcodmov, codmov) values (21, 1, 1, 7);"
     "insert into parpag (codpag, numpar, datven, vlrpag, pag) values (21, '1', '2026-06-01', 5, 1)",
     true, "Existem parcelas já pagas", 1, "", 0},
    {"nao_confirmou", "", false, "Confirma Exclusão?", 2, "", 0},
    {"nao_confirmou_a_origem", "update pagar set tipcodmov = 4", false, "Confirma Exclusão?", 1, "Comissão não Paga", 2},
    // A refusal found inside the transaction is told once it has closed.
    {"pedido_da_compra_nao_existe", "update pagar set tipcodmov = 1, codmov = 77", false, "Confirma Exclusão?", 1,
     "Erro ao baixar estoque.Mensagem:|Não foi possível encontrar pedido, reindexar", 1},
};

class RecusaExclusaoPagar : public ExclusaoPagarTeste, public ::testing::WithParamInterface<RecusaExclusao> {
protected:
  void TearDown() override {
    CodCatParPed = false;
    ExclusaoPagarTeste::TearDown();
  }
};

TEST_P(RecusaExclusaoPagar, RecusasNaoMudamNada) {
  const RecusaExclusao& c = GetParam();
  DialogosRoteiro dialogos;
  CodCatParPed = c.codCatParPed;
  Preparar(c.preparo);
  const QString antes = Retrato();
  dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), c.resposta);
  if (*c.seguinte) dialogos.EsperarMensagem(QString::fromUtf8(c.seguinte), c.respostaSeguinte);
  EXPECT_FALSE(ExcluirContaPagar(20, true));
  EXPECT_EQ(Retrato(), antes);
}

INSTANTIATE_TEST_SUITE_P(Recusas, RecusaExclusaoPagar, ::testing::ValuesIn(kRecusasExclusao),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ExclusaoPagarTeste, SemOpcaoDeEmpresaAIrmaPagaNaoImpede) {
  Preparar("update pagar set tipcodmov = 1, codmov = 7; insert into pedent (cod, bai) values (7, 1);"
           "insert into pagar (cod, codfor, tipcodmov, codmov) values (21, 1, 1, 7);"
           "insert into parpag (codpag, numpar, datven, vlrpag, pag) values (21, '1', '2026-06-01', 5, 1)");
  CodCatParPed = false;
  DialogosRoteiro dialogos;
  EXPECT_TRUE(ExcluirContaPagar(20, false));
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
}

TEST_F(ExclusaoPagarTeste, SemDireitoDeExcluirNadaMuda) {
  Preparar("insert into cadastro (cad, valdef, mod, des) values ('CadPag.Exc', 0, 'Financeiro', 'x')");
  ControlarAcesso = true;
  Pg.gCodUsuario = "5";
  const QString antes = Retrato();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Você não tem permissão para Excluir", 1);
  EXPECT_FALSE(ExcluirContaPagar(20, true));
  EXPECT_EQ(Retrato(), antes);
}

TEST_F(ExclusaoPagarTeste, DentroDaTransacaoDoChamadorNadaEConfirmado) {
  {
    TransacaoGuarda chamador;
    DialogosRoteiro dialogos;
    EXPECT_TRUE(ExcluirContaPagar(20, false));
    EXPECT_EQ(Contar("select count(*) from pagar"), 0);
    // the caller's transaction is still open: its rollback brings all back
  }
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
  EXPECT_EQ(Contar("select count(*) from parpag"), 2);
}

TEST_F(ExclusaoPagarTeste, ComissaoImobiliariaLevaSuasLinhas) {
  Preparar("create table comimoparrec (cod serial, codpag integer);"
           "insert into comimoparrec (codpag) values (20), (20), (21);"
           "update pagar set tipcodmov = 106");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Comissão não Liberada", 1);
  EXPECT_TRUE(ExcluirContaPagar(20, false));
  EXPECT_EQ(Texto("select string_agg(codpag::text, ',') from comimoparrec"), "21");
}

TEST_F(ExclusaoPagarTeste, ProcedimentoRecusadoNaoDeixaLog) {
  // The commission this payable points to is gone: the shared procedure
  // refuses after its own message and the payable stays, without a log row.
  Preparar("update pagar set tipcodmov = 3, codmov = 4");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Comissão não Paga", 1).EsperarMensagem("Tabela de Dados Violada", 1);
  EXPECT_FALSE(ExcluirContaPagar(20, false));
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
  EXPECT_FALSE(Log().contains("Pagar 20")) << Log().toStdString();
}

}  // namespace
