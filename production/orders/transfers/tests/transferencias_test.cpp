// test-label: db
// The transfer rules without the form: the refusals by state, the stock of
// final-production transfers, the cut, the cell's payment, the order's
// conclusion, its numbering, details and goods labels, on the stored rows.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "production/orders/transfers/transferencias.h"
#include "testsupport/outra_estacao.h"

namespace {

// One action on a transfer in one state: the message it must show, or
// none when it goes on.
struct CasoRecusaTra {
  const char* nome;
  int sitDes, sta, pag;
  std::function<bool(int cod, int item)> acao;
  const char* mensagem;   // nullptr: allowed
  friend void PrintTo(const CasoRecusaTra& c, std::ostream* os) { *os << c.nome; }
};

bool InserirUm(int c, int) { return InserirItensTransferencia(c, {{3, Decimal(1)}}, Decimal(5), {}, {}) > 0; }
bool AlterarUm(int c, int i) { return AlterarItemTransferencia(c, i, Decimal(2), {}, Decimal(9)); }
bool ExcluirUm(int c, int i) { return ExcluirItemTransferencia(c, i); }
bool ExcluirTudo(int c, int) { return ExcluirTransferenciaProducao(c); }
bool EditarCabecalho(int c, int) { return PodeExecutar(c, AcaoTransferencia::EditarCabecalho); }
bool ValorDeTodos(int c, int) { return AlterarValorTodosItens(c, Decimal(9)); }

const char* const kConcluidas = "Não é possível alterar transf. concluídas";
const char* const kPagas = "Não é possível alterar transf. pagas";

class RecusasTransferencia : public TransferenciasBanco, public ::testing::WithParamInterface<CasoRecusaTra> {};

TEST_P(RecusasTransferencia, MostraAMensagemENaoMudaNenhumaLinha) {
  const CasoRecusaTra& c = GetParam();
  const int cod = Transferencia(5, c.sitDes, c.sta, c.pag, QStringLiteral("1:4@2"));
  const QString antes = Texto("select string_agg(t::text, '|' order by cod) from transfer t") + Itens(cod) + Estoques();
  if (c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
  EXPECT_EQ(c.acao(cod, PrimeiroItem(cod)), c.mensagem == nullptr);
  if (c.mensagem) {
    EXPECT_EQ(Texto("select string_agg(t::text, '|' order by cod) from transfer t") + Itens(cod) + Estoques(), antes);
  }
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasTransferencia,
    ::testing::Values(
        CasoRecusaTra{"concluida_inserir", 1, 3, 0, InserirUm, kConcluidas},
        CasoRecusaTra{"concluida_alterar", 1, 3, 0, AlterarUm, kConcluidas},
        CasoRecusaTra{"concluida_excluir_item", 1, 3, 0, ExcluirUm, kConcluidas},
        CasoRecusaTra{"concluida_excluir", 1, 3, 0, ExcluirTudo, "Não é possível excluir transf. concluídas"},
        CasoRecusaTra{"concluida_cabecalho_livre", 1, 3, 0, EditarCabecalho, nullptr},
        CasoRecusaTra{"concluida_valores", 1, 3, 0, ValorDeTodos, kConcluidas},
        CasoRecusaTra{"paga_inserir", 1, 0, 1, InserirUm, kPagas},
        CasoRecusaTra{"paga_alterar", 1, 0, 1, AlterarUm, kPagas},
        CasoRecusaTra{"paga_excluir_item", 1, 0, 1, ExcluirUm, kPagas},
        CasoRecusaTra{"paga_excluir", 1, 0, 1, ExcluirTudo, "Não é possível excluir transf. pagas"},
        CasoRecusaTra{"paga_cabecalho", 1, 0, 1, EditarCabecalho, kPagas},
        // Paid means its origin cell was paid: its own values stay free.
        CasoRecusaTra{"paga_valores_livres", 1, 0, 1, ValorDeTodos, nullptr},
        CasoRecusaTra{"paga_e_concluida_excluir", 1, 3, 1, ExcluirTudo, "Não é possível excluir transf. pagas"},
        CasoRecusaTra{"final_alterar", 2, 0, 0, AlterarUm,
                      "Essa transferência é Final de Produção, não pode alterar o item, exclua e insira novamente"},
        CasoRecusaTra{"concluida_final_alterar", 2, 3, 0, AlterarUm, kConcluidas},
        CasoRecusaTra{"final_valores_livres", 2, 0, 0, ValorDeTodos, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TextosTransferencia, StatusSituacaoEOrigem) {
  EXPECT_EQ(TextoStatusTransferencia(0), "Aberta");
  EXPECT_EQ(TextoStatusTransferencia(1), "Entregue");
  EXPECT_EQ(TextoStatusTransferencia(2), "Parcial");
  EXPECT_EQ(TextoStatusTransferencia(3), "Concluída");
  EXPECT_EQ(TextoStatusTransferencia(4), "");
  EXPECT_EQ(TextoStatusTransferencia(std::nullopt), "");
  EXPECT_EQ(TextoSituacaoDestino(0), "Início Prod");
  EXPECT_EQ(TextoSituacaoDestino(1), "Produzindo");
  EXPECT_EQ(TextoSituacaoDestino(2), "Final Prod");
  EXPECT_EQ(TextoSituacaoDestino(-1), "");
  ASSERT_TRUE(RecusaDaOrigem(0, true));
  EXPECT_EQ(RecusaDaOrigem(0, true)->titulo, "Origem não pode ser preenchida");
  EXPECT_FALSE(RecusaDaOrigem(0, false));
  EXPECT_FALSE(RecusaDaOrigem(1, true));
  EXPECT_FALSE(RecusaDaOrigem(std::nullopt, true));
}

class TransferenciasDados : public TransferenciasBanco {};

TEST_F(TransferenciasDados, FinalDeProducaoMoveOsDoisEstoquesNaEntradaENaExclusao) {
  const int final = Transferencia(5, 2);
  const int item = InserirItensTransferencia(final, {{1, Decimal(10)}}, Decimal(2), {}, {});
  ASSERT_GT(item, 0);
  EXPECT_EQ(Estoques(), "1:10/10");
  EXPECT_TRUE(ExcluirItemTransferencia(final, item));
  EXPECT_EQ(Estoques(), "1:0/0");
  EXPECT_EQ(Itens(final), "");
}

TEST_F(TransferenciasDados, InicioEProducaoNaoMovemEstoque) {
  for (int sit : {0, 1}) {
    const int cod = Transferencia(5, sit);
    const int item = InserirItensTransferencia(cod, {{1, Decimal(10)}}, Decimal(2), {}, {});
    ASSERT_GT(item, 0) << sit;
    EXPECT_EQ(Itens(cod), "1:10@2");
    EXPECT_TRUE(ExcluirItemTransferencia(cod, item));
    EXPECT_TRUE(ExcluirTransferenciaProducao(cod));
  }
  EXPECT_EQ(Estoques(), "");
}

TEST_F(TransferenciasDados, ExclusaoDaTransferenciaTiraOEstoqueDeTodosEDeixaOLogDepois) {
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 2, 5, 5), (3, 3, 8, 8)");
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:4 2:3 3:2"));
  EXPECT_TRUE(ExcluirTransferenciaProducao(cod));
  EXPECT_EQ(Estoques(), "1:6/6 2:2/2 3:6/6");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where cod = %1").arg(cod)), 0);
  EXPECT_EQ(Itens(cod), "");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from log where tipmov = 'TraPro' and codmov = %1").arg(cod)), 1);
}

TEST_F(TransferenciasDados, FalhaNoSegundoEstornoDeixaATransferenciaInteira) {
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 2, 5, 5), (3, 3, 8, 8)");
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:4 2:3 3:2"));
  conexao->ExecSQL(
      "create function falha_estoque() returns trigger language plpgsql as "
      "$$ begin if new.codmer = 2 then raise exception 'estoque travado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger falha_estoque before update on iteest for each row execute function falha_estoque()");
  dialogos.EsperarMensagem("Não pode baixar Estoque Estimado.||Mensagem:|", 1);
  EXPECT_FALSE(ExcluirTransferenciaProducao(cod));
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:8/8");
  EXPECT_EQ(Itens(cod), "1:4@1 2:3@1 3:2@1");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where cod = %1").arg(cod)), 1);
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'TraPro'"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(TransferenciasDados, CorteDaOrdemSoValeForaDoInicio) {
  Transferencia(5, 0, 0, 0, QStringLiteral("1:4"));
  Transferencia(5, 0, 3, 0, QStringLiteral("3:4"));   // concluded: not the open cut
  Transferencia(6, 0, 0, 0, QStringLiteral("2:4"));   // another order
  const int intermediaria = Transferencia(5, 1, 0, 0, {}, 10, 20);
  const int inicio = Transferencia(5, 0);
  EXPECT_EQ(ForaDoCorte(intermediaria, {1, 2, 3}), (std::vector<int>{2, 3}));
  EXPECT_EQ(ForaDoCorte(Transferencia(5, 2), {1, 2}), (std::vector<int>{2}));
  EXPECT_TRUE(ForaDoCorte(inicio, {2, 3}).empty());
  conexao->ExecSQL("update transfer set codpedpro = null where cod = " + QString::number(intermediaria));
  EXPECT_TRUE(ForaDoCorte(intermediaria, {2, 3}).empty());
}

TEST_F(TransferenciasDados, PagamentoDaCelulaTravaOsValoresDaOrdem) {
  const int entrada = Transferencia(5, 1, 0, 0, QStringLiteral("1:4@2 2:3@2"), 10, 20);
  Transferencia(5, 2, 0, 1, QStringLiteral("1:4"), 20, 10);   // left cell 20, paid
  const auto pago = PagamentoDaCelula(5, 20);
  ASSERT_TRUE(pago);
  EXPECT_EQ(TextoPagamentoAlteracaoItem(*pago),
            "A tela de alteração do produto será aberta, porém, não será possível alterar o valor, pois já houve "
            "pagamento integral ou parcial dessa OP no dia 05/03/2026, gerando a conta a pagar N° 77, para o Centro "
            "de Custo 20-Oficina Externa.");
  EXPECT_FALSE(PagamentoDaCelula(5, 10));
  EXPECT_FALSE(PagamentoDaCelula(6, 20));

  dialogos.EsperarMensagem("Não será possível alterar o valor, pois já houve pagamento integral ou parcial dessa OP "
                           "no dia 05/03/2026, gerando a conta a pagar N° 77, para o Centro de Custo 20-Oficina Externa.",
                           1);
  EXPECT_FALSE(AlterarValorTodosItens(entrada, Decimal(9)));
  EXPECT_EQ(Itens(entrada), "1:4@2 2:3@2");
  // The alteration keeps the value even when the form offered one.
  EXPECT_TRUE(AlterarItemTransferencia(entrada, PrimeiroItem(entrada), Decimal(6), QStringLiteral("Gola"), Decimal(9)));
  EXPECT_EQ(Itens(entrada), "1:6@2 2:3@2");
  EXPECT_EQ(Texto(QStringLiteral("select obs from itetra where cod = %1").arg(PrimeiroItem(entrada))), "Gola");
}

TEST_F(TransferenciasDados, ValorDeTodosOsItensLidoComoDinheiro) {
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:4@2 2:3@2"), 10, 20);
  EXPECT_FALSE(LerValorUnitario(QStringLiteral("abc")));
  EXPECT_FALSE(LerValorUnitario(QString()));
  const auto valor = LerValorUnitario(QStringLiteral("1.234,50"));
  ASSERT_TRUE(valor);
  EXPECT_TRUE(AlterarValorTodosItens(cod, *valor));
  EXPECT_EQ(Itens(cod), "1:4@1234.5 2:3@1234.5");
}

TEST_F(TransferenciasDados, ConclusaoEEstornoValemParaTodaAOrdem) {
  Transferencia(5, 0);
  Transferencia(5, 1, 0, 0, {}, 10, 20);
  Transferencia(5, 2, 0, 1, {}, 20, 10);
  Transferencia(6, 0);
  ConcluirOrdemProducao(5);
  EXPECT_EQ(Status(5), "3 3 3");
  EXPECT_EQ(Status(6), "0");
  EstornarConclusaoOrdem(5);
  EXPECT_EQ(Status(5), "0 0 0");
}

TEST_F(TransferenciasDados, NumeroDaOrdem) {
  EXPECT_FALSE(PropostaNumeroOrdem());
  Transferencia(7, 0);
  Transferencia(3, 0);
  EXPECT_EQ(PropostaNumeroOrdem(), 8);
  TransacaoGuarda t;
  EXPECT_EQ(NumeroOrdemConfirmado(4, 8), 4);   // typed: joins or opens that order
  EXPECT_EQ(NumeroOrdemConfirmado(8, 8), 8);
}

TEST_F(TransferenciasDados, DuasEstacoesComAMesmaPropostaGanhamNumerosDiferentes) {
  Transferencia(7, 0);
  const int proposta = *PropostaNumeroOrdem();
  std::unique_ptr<TConexao> outra = OutraConexao();
  TConexao* minha = Conexao;
  Conexao = outra.get();
  outra->StartTransaction();
  const int primeira = NumeroOrdemConfirmado(proposta, proposta);
  outra->ExecSQL(QStringLiteral("insert into transfer (codpedpro, codceldes, sta) values (%1, 10, 0)").arg(primeira));
  Conexao = minha;
  int segunda = 0;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] {
    TransacaoGuarda t;
    segunda = NumeroOrdemConfirmado(proposta, proposta);
    ExecutarMeu(QStringLiteral("insert into transfer (codpedpro, codceldes, sta) values ($1, 10, 0)"), {segunda});
    t.Confirmar();
  }));
  EXPECT_EQ(primeira, 8);
  EXPECT_EQ(segunda, 9);
}

TEST_F(TransferenciasDados, DetalhesDaOrdemUmaLinhaPorOrdem) {
  EXPECT_FALSE(LerDetalhesOrdem(5));
  GravarDetalhesOrdem(5, {QDate(2026, 4, 1), QStringLiteral("PP-12"), QStringLiteral("Urgente")});
  GravarDetalhesOrdem(5, {QDate(), QStringLiteral("PP-13"), QString(91, u'x')});
  EXPECT_EQ(Contar("select count(*) from detordpro where codpedpro = 5"), 1);
  const auto d = LerDetalhesOrdem(5);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->datPreTer.isValid());
  EXPECT_EQ(d->numPecPil, "PP-13");
  EXPECT_EQ(d->obs, QString(90, u'x'));
}

TEST_F(TransferenciasDados, EtiquetasComOCodigoDeProdutoEOrdem) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codmar, valven, ativo) values "
           "(345, 'ZZZ', 'Jaqueta', 'PC', 1, 'M', 4, 99.9, 1)");
  const int cod = Transferencia(12, 0, 0, 0, QStringLiteral("345:2.6 1:1"));
  EXPECT_EQ(CodigoEtiquetaProducao(345, 12), "0003450012");
  const QStringList linhas = LinhasEtiquetaTransferencia(cod);
  ASSERT_EQ(linhas.size(), 2);
  const QStringList campos = linhas[1].split(u'\t');   // ordered by reference: AAA, then ZZZ
  EXPECT_EQ(campos[0], "345");
  EXPECT_EQ(campos[1], "2");
  EXPECT_EQ(campos[2], "ZZZ");
  EXPECT_EQ(campos[3], "Jaqueta");
  EXPECT_EQ(campos[4], "PC");
  EXPECT_EQ(campos[5], "99,90");
  EXPECT_EQ(campos[14], "M");
  EXPECT_EQ(campos[15], "Marca Boa");
  EXPECT_EQ(campos[20], "0003450012");
  EXPECT_EQ(campos[21], "12");
  EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("1\t1\tAAA\t")));
}

}  // namespace
