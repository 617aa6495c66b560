// test-label: db
// Stock posting on the shipped schema: stock rows, posting flags, automatic
// returns, returns of sold items and items of stock documents.
#include <gtest/gtest.h>

#include <functional>

#include "business/estoque.h"
#include "business/estoque_itens.h"
#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "foundation/geral/transacao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// The answer is the code of the last item row the procedure wrote (the
// fixtures' own rows have codes above 200).
constexpr int NovoCodigo = -1;

struct CasoEstoque {
  const char* nome;
  const char* preparo;               // ";"-separated statements
  bool devolucaoAutomatica;
  std::function<int()> acao;         // the procedure's answer (bool as 0/1, or a code)
  int resposta;                      // NovoCodigo: the code of a row written now
  const char* estoques;              // Estoques() after
  const char* consulta;              // one more check, "" for none
  const char* esperado;
  const char* mensagem;              // UltimaMensagemErro, nullptr: not checked
};

class EstoqueCasos : public BancoVendas, public ::testing::WithParamInterface<CasoEstoque> {};

const char* const PedidoComDoisItens =
    "insert into pedsai (cod, valbru, valliq) values (10, 50, 50);"
    "insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (101, 10, 7, 2, 20, 5), "
    "(102, 10, 8, 1, 10, 0);"
    "insert into iteest (codest, codmer, estest, estatu) values (3, 7, 0, 0), (3, 8, 0, 0)";

const char* const RequisicaoComItem =
    "insert into reqmat (cod, entsai, codplacon) values (20, 'S', 900);"
    "insert into itereqma (cod, codreqmat, codmer, qua, val) values (201, 20, 7, 1, 12.5)";

const CasoEstoque CasosEstoque[] = {
    {"PrimeiroMovimentoCriaALinhaDoZero", "", false,
     [] { return BaixarEstoqueItem("7", true, Decimal(2), true, false); }, 1, "7:-2/0", "", "", nullptr},
    {"EntradaNaLinhaExistenteMoveOsDois", "insert into iteest (codest, codmer, estest, estatu) values (3, 7, 10, 4), "
     "(4, 7, 50, 50)", false,
     [] { return BaixarEstoqueItem("7", false, Decimal::DeBruto(15000), true, true); }, 1, "7:11.5/5.5",
     "select estest::float8 from iteest where codest = 4", "50", nullptr},
    {"SemMoverNenhumNadaEscrito", "", false, [] { return BaixarEstoqueItem("7", true, Decimal(2), false, false); }, 1,
     "", "", "", nullptr},
    {"BaixarEstoqueMarcaVendaECompra", "insert into pedsai (cod, bai) values (5, 1); insert into pedent (cod) values (6)",
     false, [] { return BaixarEstoque(true, false, 5) && BaixarEstoque(false, false, 6); }, 1, "",
     "select (select bai from pedsai) || '/' || (select bai from pedent)", "1/1", ""},
    {"EstornoDesmarca", "insert into pedsai (cod, bai) values (5, 1)", false,
     [] { return BaixarEstoque(true, true, 5); }, 1, "", "select bai from pedsai", "0", ""},
    {"PedidoInexistente", "insert into pedsai (cod, bai) values (5, 0)", false,
     [] { return BaixarEstoque(true, false, 99); }, 0, "", "select bai from pedsai", "0",
     "Não foi possível encontrar pedido, reindexar"},
    {"DevolucaoAutomaticaDesligadaNaoTocaEmNada", "insert into devaut (codmermas, codmersla, qua) values (7, 8, 1)",
     false, [] { return GerarDevolucaoAutomatica(7, 101, 2) && EstornarDevolucaoAutomatica(101); }, 1, "",
     "select count(*) from itetrode", "0", nullptr},
    {"TresDevolucoesAutomaticasVezesDois",
     "insert into devaut (codmermas, codmersla, qua) values (7, 8, 1), (7, 9, 3), (7, 11, 2), (70, 12, 1)", true,
     [] { return GerarDevolucaoAutomatica(7, 101, 2); }, 1, "8:2/2 9:6/6 11:4/4",
     "select string_agg(codmer || 'x' || qua::float8 || ':' || codtrodev || ':' || coditepedsai, ' ' order by codmer) "
     "from itetrode",
     "8x2:-1:101 9x6:-1:101 11x4:-1:101", nullptr},
    {"EstornoDasDevolucoesTiraDoEstoqueUmaVezSo",
     "insert into iteest (codest, codmer, estest, estatu) values (3, 8, 5, 5);"
     "insert into itetrode (coditepedsai, codtrodev, codmer, qua) values (101, -1, 8, 2), (101, 40, 8, 1), "
     "(102, -1, 8, 1)",
     true, [] { return EstornarDevolucaoAutomatica(101) && EstornarDevolucaoAutomatica(101); }, 1, "8:3/3",
     "select string_agg(coditepedsai || ':' || codtrodev, ' ' order by cod) from itetrode", "101:40 102:-1", nullptr},
    {"DevolucaoDaQuantidadeInteiraApagaOItem", PedidoComDoisItens, false,
     [] { return DevolverItemVenda("PedSai", "101|102", "2|0,5", "10/03/2024"); }, 1, "7:2/2 8:0.5/0.5",
     "select (select string_agg(cod || ':' || quaven::float8, ' ') from itepedsa) || ' ' || "
     "(select valbru::float8 || '/' || valliq::float8 from pedsai) || ' ' || "
     "(select string_agg(codmov || ':' || tipmov || ':' || dat, ' ' order by cod) from dev) || ' ' || "
     "(select string_agg(coditeped || ':' || qua::float8 || 'x' || val::float8 || ':' || porcom::float8, ' ' "
     "order by cod) from itedev)",
     "102:0.5 5/5 10:PedSai:2024-03-10 10:PedSai:2024-03-10 101:2x20:5 102:0.5x10:0", nullptr},
    {"DevolucaoComSegundoItemInexistenteDesfazOPrimeiro", PedidoComDoisItens, false,
     [] { return DevolverItemVenda("PedSai", "101|999", "1|1", "10/03/2024"); }, 0, "7:0/0 8:0/0",
     "select (select string_agg(quaven::float8::text, ' ' order by cod) from itepedsa) || ' ' || "
     "(select count(*) from dev) || ' ' || (select valbru::float8 from pedsai)",
     "2 1 0 50", "Item não encontrado"},
    {"SomarQtdNoMesmoValorSomaNaLinha", RequisicaoComItem, false,
     [] { return InserirItemMercadoria("ReqMat", 20, true, "7", "2", "12,50", "", "", "", "", "", ""); }, 201,
     "7:-2/-2", "select string_agg(cod || ':' || qua::float8, ' ' order by cod) from itereqma", "201:3", nullptr},
    {"SomarQtdComOutroValorInsere", RequisicaoComItem, false,
     [] { return InserirItemMercadoria("ReqMat", 20, true, "7", "2", "12,51", "", "", "", "", "", ""); }, NovoCodigo,
     "7:-2/-2", "select string_agg(cod || ':' || qua::float8 || 'x' || val::float8, ' ' order by cod) from itereqma",
     "1:2x12.51 201:1x12.5", nullptr},
    {"RequisicaoLevaAContaDoProdutoQuandoExiste",
     "insert into reqmat (cod, entsai, codplacon) values (20, 'E', 900); insert into placon (cod) values (50);"
     "insert into mercador (cod, codplacon) values (7, 50), (8, 51)",
     false, [] { return InserirItemMercadoria("ReqMat", 20, false, "7\t8\t9", "1\t2\t3", "1", "", "", "", "", "", ""); },
     NovoCodigo, "7:1/1 8:2/2 9:3/3", "select string_agg(codmer || ':' || coalesce(codplacon::text, '-'), ' ' order by cod) from itereqma",
     "7:50 8:900 9:-", nullptr},
    {"TransferenciaNaoConcluidaNaoMoveEstoque", "insert into transfer (cod, sitdes) values (30, 1)", false,
     [] { return InserirItemMercadoria("Transfer", 30, false, "7", "4", "1", "", "", "", "", "Obs", "L9"); }, NovoCodigo, "",
     "select codtra || ':' || codmer || ':' || qua::float8 || ':' || obs || ':' || numlot from itetra", "30:7:4:Obs:L9",
     nullptr},
    {"TransferenciaConcluidaEntra", "insert into transfer (cod, sitdes) values (30, 2)", false,
     [] { return InserirItemMercadoria("Transfer", 30, false, "7", "4", "1", "", "", "", "", "", ""); }, NovoCodigo, "7:4/4",
     "select count(*) from itetra", "1", nullptr},
    {"SemDirecaoNaoEscreveNada", "insert into difest (cod) values (40)", false,
     [] { return InserirItemMercadoria("DifEst", 40, false, "7", "4", "1", "", "", "", "", "", ""); }, 0, "",
     "select count(*) from itedifes", "0", nullptr},
    {"CabecalhoInexistente", "", false,
     [] { return InserirItemMercadoria("VenCon", 41, false, "7", "4", "1", "", "", "", "", "", ""); }, 0, "",
     "select count(*) from itevenco", "0", "Registro na tabela VenCon não encontrado"},
};

TEST_P(EstoqueCasos, Resultado) {
  const CasoEstoque& c = GetParam();
  Preparar(c.preparo);
  (*modulos)->Producao = true;
  UsarDevolucaoAutomatica = c.devolucaoAutomatica;
  UltimaMensagemErro = "antiga";
  const int r = c.acao();
  if (c.resposta == NovoCodigo)
    EXPECT_EQ(r, Contar("select coalesce(max(cod), 0) from itereqma where cod < 200") +
                     Contar("select coalesce(max(cod), 0) from itetra"));
  else
    EXPECT_EQ(r, c.resposta);
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Estoques(), c.estoques);
  if (*c.consulta) EXPECT_EQ(Texto(c.consulta), c.esperado);
  if (c.mensagem) EXPECT_EQ(UltimaMensagemErro, c.mensagem);
}

INSTANTIATE_TEST_SUITE_P(Estoque, EstoqueCasos, ::testing::ValuesIn(CasosEstoque),
                         [](const auto& info) { return std::string(info.param.nome); });

class EstoqueNaTransacao : public BancoVendas {};

// The failure is left for the caller, who tells it once its transaction
// has closed: nothing is shown while the caller's transaction is open.
TEST_F(EstoqueNaTransacao, FalhaDoEstoqueFicaParaOChamadorEDeixaATransacaoUtilizavel) {
  DialogosRoteiro dialogos;
  TransacaoGuarda chamador;
  conexao->ExecSQL("insert into pedsai (cod) values (1)");
  EXPECT_FALSE(BaixarEstoqueItem("não é número", true, Decimal(1), true, true));
  EXPECT_TRUE(UltimaMensagemErro.startsWith("Não pode baixar Estoque.")) << qPrintable(UltimaMensagemErro);
  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_TRUE(BaixarEstoqueItem("7", true, Decimal(1), true, true));
  chamador.Confirmar();
  EXPECT_EQ(Estoques(), "7:-1/-1");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
}

}  // namespace
