// test-label: db
// The requisition's work without its form: every change keeps each item's
// quantity moved in both stocks of its product, refusals leave nothing
// behind, reservations get their quantity back only when the user said so,
// and the output import and the conference read the rows as stored.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "production/orders/requisitions/requisicao.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "testsupport/outra_estacao.h"

namespace {

class RequisicaoDados : public RequisicaoBanco {};

Decimal Q(int n) { return Decimal(n); }

// One change of a stored requisition, the stock and items it must leave.
struct CasoEstoqueReq {
  const char* nome;
  const char* entSai;
  const char* itens;   // as the fixture writes them
  std::function<bool(int cod, int primeiro)> operacao;
  bool aceita;
  const char* estoques;
  const char* itensDepois;
  friend void PrintTo(const CasoEstoqueReq& c, std::ostream* os) { *os << c.nome; }
};

class EstoqueRequisicao : public RequisicaoBanco, public ::testing::WithParamInterface<CasoEstoqueReq> {};

TEST_P(EstoqueRequisicao, CadaItemMoveOsDoisEstoquesDoSeuProduto) {
  const CasoEstoqueReq& c = GetParam();
  const int cod = Requisicao(QString::fromLatin1(c.entSai), QString::fromLatin1(c.itens));
  const int primeiro = Contar(QStringLiteral("select min(cod) from itereqma where codreqmat = %1").arg(cod));
  if (!c.aceita) dialogos.EsperarMensagem({}, 1);
  EXPECT_EQ(c.operacao(cod, primeiro), c.aceita);
  EXPECT_EQ(Estoques(), QString::fromUtf8(c.estoques));
  EXPECT_EQ(Itens(cod), QString::fromUtf8(c.itensDepois));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstoqueRequisicao,
    ::testing::Values(
        CasoEstoqueReq{"saida_aumentada", "S", "1:10", [](int c, int i) { return AlterarItemRequisicao(c, i, "1", Q(12), Q(1), false); },
                       true, "1:-2/-2 2:3/0 3:20/20", "1:12"},
        CasoEstoqueReq{"saida_reduzida", "S", "1:12", [](int c, int i) { return AlterarItemRequisicao(c, i, "1", Q(10), Q(1), false); },
                       true, "1:0/0 2:3/0 3:20/20", "1:10"},
        CasoEstoqueReq{"entrada_reduzida", "E", "3:6", [](int c, int i) { return AlterarItemRequisicao(c, i, "3", Q(2), Q(1), false); },
                       true, "1:10/10 2:3/0 3:22/22", "3:2"},
        // The old product gets its quantity back, the new one takes the new quantity.
        CasoEstoqueReq{"produto_trocado", "S", "1:4", [](int c, int i) { return AlterarItemRequisicao(c, i, "3", Q(5), Q(1), false); },
                       true, "1:10/10 2:3/0 3:15/15", "3:5"},
        CasoEstoqueReq{"item_excluido", "S", "1:4 3:5", [](int c, int i) { return ExcluirItemRequisicao(c, i, false); },
                       true, "1:10/10 2:3/0 3:15/15", "3:5"},
        CasoEstoqueReq{"entrada_excluida", "E", "1:4 3:6", [](int c, int) { return ExcluirRequisicao(c, false); },
                       true, "1:10/10 2:3/0 3:20/20", ""},
        CasoEstoqueReq{"item_de_outra_requisicao", "S", "1:4", [](int c, int i) { return ExcluirItemRequisicao(c + 1, i, false); },
                       false, "1:6/6 2:3/0 3:20/20", "1:4"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RequisicaoDados, SaidaAlemDoEstoqueSoComODireito) {
  const int cod = Requisicao("S", "");
  // A fresh installation lets outputs pass the estimated stock.
  EXPECT_GT(InserirItensRequisicao(cod, {{"2", Q(5)}}, Q(4), {}, {}), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:-2/-5 3:20/20");

  Direito("CadReqMat.ReqEstNeg", false);
  dialogos.EsperarMensagem("O estoque atual desse produto é: -2,00, não é possível fazer a requisição", 1)
      .EsperarMensagem("Erro ao inserir item", 1);
  EXPECT_EQ(InserirItensRequisicao(cod, {{"3", Q(1)}, {"2", Q(1)}}, Q(4), {}, {}), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:-2/-5 3:20/20");
  EXPECT_EQ(Itens(cod), "2:5");

  // Inputs are never checked.
  const int entrada = Requisicao("E", "");
  EXPECT_GT(InserirItensRequisicao(entrada, {{"2", Q(1)}}, Q(4), {}, {}), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:-1/-4 3:20/20");
}

TEST_F(RequisicaoDados, SemDireitoRecusaComOEstoqueDoProduto) {
  Direito("CadReqMat.ReqEstNeg", false);
  const int cod = Requisicao("S", "");
  dialogos.EsperarMensagem("O estoque atual desse produto é: 3,00", 1).EsperarMensagem("Erro ao inserir item", 1);
  EXPECT_EQ(InserirItensRequisicao(cod, {{"2", Q(5)}}, Q(4), {}, {}), 0);
  EXPECT_EQ(Itens(cod), "");
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
}

// Products 3 and 1 taken out in one entry, in that order, while a sale at
// another workstation has moved 1 and goes on to move 3: in the entry's
// order the requisition would hold 3 and wait on 1, and the two would
// deadlock.  In product order it waits on 1, the sale moves 3 and commits,
// the requisition then finishes; with the stock check (no right to pass
// the stock) too, whose reads lock the same rows.
TEST_F(RequisicaoDados, UmaRequisicaoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  for (const bool passaEstoque : {true, false}) {
    SCOPED_TRACE(passaEstoque);
    Direito("CadReqMat.ReqEstNeg", passaEstoque);
    const int cod = Requisicao("S", "");
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("update iteest set estest = estest - 1, estatu = estatu - 1 where codest = 3 and codmer = 1");
    int ultimo = 0;
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"),
        [&] { ultimo = InserirItensRequisicao(cod, {{"3", Q(2)}, {"1", Q(1)}}, Q(4), {}, {}); },
        [&] {
          outra->ExecSQL("update iteest set estest = estest - 1, estatu = estatu - 1 "
                         "where codest = 3 and codmer = 3");
        }));
    EXPECT_GT(ultimo, 0);
    EXPECT_EQ(Itens(cod), "3:2 1:1");
  }
  EXPECT_EQ(Estoques(), "1:6/6 2:3/0 3:14/14");
}

// Without the right, a product that has no stock row yet is not checked:
// its row starts from zero with the output.
TEST_F(RequisicaoDados, SemDireitoProdutoSemLinhaDeEstoqueSai) {
  Direito("CadReqMat.ReqEstNeg", false);
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) values (4, 'DDD', 'Produto D', 'UN', 1, 1)");
  const int cod = Requisicao("S", "");
  EXPECT_GT(InserirItensRequisicao(cod, {{"4", Q(2)}, {"1", Q(1)}}, Q(4), {}, {}), 0);
  EXPECT_EQ(Itens(cod), "4:2 1:1");
  EXPECT_EQ(Estoques(), "1:9/9 2:3/0 3:20/20 4:-2/-2");
}

TEST_F(RequisicaoDados, FalhaDeEstoqueNaSegundaLinhaDesfazTudo) {
  const int cod = Requisicao("E", "1:4 3:6");
  conexao->ExecSQL("create function recusa_estoque() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 3 then raise exception 'estoque travado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_estoque before update on iteest for each row execute function recusa_estoque()");
  dialogos.EsperarMensagem("estoque travado", 1);
  EXPECT_FALSE(ExcluirRequisicao(cod, false));
  EXPECT_EQ(Itens(cod), "1:4 3:6");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from reqmat where cod = %1").arg(cod)), 1);
  EXPECT_EQ(Estoques(), "1:14/14 2:3/0 3:26/26");
}

TEST_F(RequisicaoDados, ReducaoVoltaAReservaSoQuandoPedido) {
  const int cod = Requisicao("S", "1:12:60");
  conexao->ExecSQL(QStringLiteral("update reqmat set codresmer = 50 where cod = %1").arg(cod));
  const int item = Contar(QStringLiteral("select cod from itereqma where codreqmat = %1").arg(cod));
  ASSERT_TRUE(ItemVeioDeReserva(item));
  dialogos.EsperarMensagem("Voltar item para pendente?", 1);
  ASSERT_TRUE(PerguntarVoltarReserva());
  EXPECT_TRUE(AlterarItemRequisicao(cod, item, "1", Q(10), Q(1), true));
  EXPECT_EQ(Texto("select quaent::float8 from iteresmer where cod = 60"), "10");
  EXPECT_EQ(Estoques(), "1:0/0 2:3/0 3:20/20");
  // Growing gives nothing back; deleting without the user's yes neither.
  EXPECT_TRUE(AlterarItemRequisicao(cod, item, "1", Q(11), Q(1), true));
  EXPECT_TRUE(ExcluirItemRequisicao(cod, item, false));
  EXPECT_EQ(Texto("select quaent::float8 from iteresmer where cod = 60"), "10");
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
}

TEST_F(RequisicaoDados, ReservaDeVoltaAoExcluirARequisicao) {
  const int cod = Requisicao("S", "1:5:60 3:2");
  conexao->ExecSQL(QStringLiteral("update reqmat set codresmer = 50 where cod = %1").arg(cod));
  EXPECT_TRUE(ExcluirRequisicao(cod, true));
  EXPECT_EQ(Texto("select quaent::float8 from iteresmer where cod = 60"), "7");
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
}

TEST_F(RequisicaoDados, GuardaDeConcluidaEDeData) {
  const int cod = Requisicao("S", "1:1");
  conexao->ExecSQL(QStringLiteral("update reqmat set pen = 0 where cod = %1").arg(cod));
  dialogos.EsperarMensagem("Movimento já concluído", 1);
  EXPECT_FALSE(PodeAlterarRequisicao(cod));
  // An empty Pen (an output's import) counts as open.
  conexao->ExecSQL(QStringLiteral("update reqmat set pen = null where cod = %1").arg(cod));
  EXPECT_TRUE(PodeAlterarRequisicao(cod));

  const int antiga = Requisicao("E", "", "2026-03-09");
  dialogos.EsperarMensagem("Data da requisição é menor que a data atual.", 1);
  EXPECT_FALSE(PodeAlterarRequisicao(antiga));
  Direito("CadReqMat.AltComDatAnt", true);
  EXPECT_TRUE(PodeAlterarRequisicao(antiga));
}

TEST_F(RequisicaoDados, NovaRequisicaoPendenteDoUsuarioEDaEmpresa) {
  const int cod = CriarRequisicao("S");
  EXPECT_EQ(Texto(QStringLiteral("select entsai || pen || ' ' || dat || ' ' || hor || ' ' || codusu || ' ' || codcat "
                                 "from reqmat where cod = %1")
                      .arg(cod)),
            "S1 2026-03-10 09:30:00 2 1");
}

TEST_F(RequisicaoDados, TabelaDePrecoComPercentualVazioECemPorCento) {
  const int cod = Requisicao("S", "1:1 2:1");
  EXPECT_TRUE(AplicarTabelaPrecoRequisicao(cod, "1", ""));
  // B is not in table 1: it keeps its value.
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(val::float8::text, ' ' order by cod) from itereqma "
                                 "where codreqmat = %1")
                      .arg(cod)),
            "20 1");
  EXPECT_TRUE(AplicarTabelaPrecoRequisicao(cod, "", "33,333"));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(val::float8::text, ' ' order by cod) from itereqma "
                                 "where codreqmat = %1")
                      .arg(cod)),
            "3.33 1.5");
  EXPECT_EQ(Estoques(), "1:9/9 2:2/-1 3:20/20");
}

TEST_F(RequisicaoDados, SaidaImportadaUmaVezEVoltaAoExcluirAEntrada) {
  const int saida = Requisicao("S", "1:2 3:3 2:4");
  Requisicao("E", "1:1");   // an input never lists
  auto lista = [&] {
    const ResultadoPg r = ExecutarMeu(SqlSaidasImportaveis());
    QString t;
    for (int l = 0; l < r.Linhas(); ++l) t += TextoEm(r, l, 0) + u'=' + TextoEm(r, l, 4) + u' ';
    return t.trimmed();
  };
  // B's section is raw material: out of the total.
  EXPECT_EQ(lista(), QStringLiteral("%1=5").arg(saida));
  CategoriaAtual = 2;
  const int entrada = ImportarSaidaRequisicao(saida);
  ASSERT_GT(entrada, 0);
  EXPECT_EQ(Itens(entrada), "1:2 3:3 2:4");
  EXPECT_EQ(Texto(QStringLiteral("select entsai || coalesce(pen::text, '-') || codcat from reqmat where cod = %1").arg(entrada)),
            "E-2");
  EXPECT_EQ(Estoques(), "1:11/11 2:3/0 3:20/20");
  EXPECT_EQ(lista(), "");
  dialogos.EsperarMensagem("Erro ao importar", 1);
  EXPECT_EQ(ImportarSaidaRequisicao(saida), 0);

  EXPECT_TRUE(ExcluirRequisicao(entrada, false));
  EXPECT_EQ(lista(), QStringLiteral("%1=5").arg(saida));
  EXPECT_EQ(Estoques(), "1:9/9 2:-1/-4 3:17/17");
}

TEST_F(RequisicaoDados, ConferenciaListaSoAsDiferencas) {
  const int entrada = Requisicao("E", "1:6 2:5 1:4");
  const int saida = Requisicao("S", "1:8 3:2");
  const std::vector<DiferencaRomaneio> d = ConferirRomaneios(entrada, saida);
  QString t;
  for (const auto& l : d)
    t += l.codBar + u'(' + l.quaEnt.TextoSimples() + u',' + l.quaSai.TextoSimples() + u',' + l.quaDif.TextoSimples() + QStringLiteral(") ");
  EXPECT_EQ(t.trimmed(), "AAA(10,8,2) BBB(5,0,5) CCC(0,2,-2)");
  const int igual = Requisicao("S", "2:5 1:10");
  EXPECT_TRUE(ConferirRomaneios(entrada, igual).empty());
}

}  // namespace
