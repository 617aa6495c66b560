// test-label: db
// Exchanges inside a sale on the shipped schema: loading a customer's
// exchange as the sale's credit (with its "Troca" instalment when the
// receivable exists), the sub-section rule, removing it (discarded with its
// stock or kept free), and returned items entered and deleted with their
// stock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "sales/order/troca_venda.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class TrocaVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    // Sale 10 of customer 5: two shirts (sub-section 1) of 50.00; exchange 7
    // of the same customer: three shirts returned at 20.00 (value 60.00);
    // exchange 8 of customer 6.
    Preparar("insert into subsecmer (cod, subsecmer) values (1, 'CAMISA'), (2, 'CALCA');"
             "insert into mercador (cod, codbar, mer, codsubsecmer) values (1, 'C1', 'Camisa', 1), (2, 'C2', 'Camisa "
             "lisa', 1), (3, 'K1', 'Calca', 2);"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 2, 10, 10), (3, 3, 10, 10);"
             "insert into pedsai (cod, codcli, codven, codcat, dat, valbru, valliq, conrec, bai, codtrodev, valdestro) "
             "values (10, 5, 1, 1, '2026-03-10', 100, 100, 0, 0, 0, 0);"
             "insert into itepedsa (codped, codmer, quaven, valven) values (10, 1, 2, 50);"
             "insert into trodev (cod, dat, codcli, codpedsai, valliq) values (7, '2026-03-09', 5, 0, 60), "
             "(8, '2026-03-09', 6, 0, 30);"
             "insert into itetrode (codtrodev, codmer, qua, val) values (7, 2, 3, 20), (8, 3, 1, 30)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  // "codtrodev/valdestro/valliq" of the sale.
  QString Venda() {
    return Texto("select codtrodev || '/' || valdestro::float8 || '/' || valliq::float8 from pedsai where cod = 10");
  }
  QString Troca(int cod) {
    return Texto(QStringLiteral("select coalesce(codpedsai, 0) || '/' || valliq::float8 from trodev where cod = ") +
                 QString::number(cod));
  }
  int Contar(const QString& sql) { return Texto("select count(*) from " + sql).toInt(); }

  DialogosRoteiro dialogos;
};

TEST_F(TrocaVendaBanco, CarregarTrocaAbateOValorDaVenda) {
  EXPECT_TRUE(CarregarTrocaDevolucao(10, 7));
  EXPECT_EQ(Venda(), "7/60/40");
  EXPECT_EQ(Troca(7), "10/60");
  EXPECT_EQ(Contar("parrec"), 0);
}

TEST_F(TrocaVendaBanco, TrocaDeOutroClienteERecusada) {
  dialogos.EsperarMensagem("Troca com cliente diferente do cliente da venda", 1);
  EXPECT_FALSE(CarregarTrocaDevolucao(10, 8));
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Não pode carregar troca");
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Troca(8), "0/30");
  dialogos.EsperarMensagem("Troca não encontrada", 1);
  EXPECT_FALSE(CarregarTrocaDevolucao(10, 99));
}

TEST_F(TrocaVendaBanco, ComReceberGeraAParcelaTrocaNegativaParaHoje) {
  Preparar("update pedsai set conrec = 1; insert into receber (cod, codped, codcli) values (40, 10, 5)");
  EXPECT_TRUE(CarregarTrocaDevolucao(10, 7));
  EXPECT_EQ(Texto("select codrec || ' ' || datven || ' ' || pag || ' ' || vlrpag::float8 || ' ' || trim(numpar) "
                  "from parrec"),
            "40 2026-03-10 0 -60 Troca");
}

TEST_F(TrocaVendaBanco, ComReceberSumidoNadaEGravado) {
  Preparar("update pedsai set conrec = 1");
  dialogos.EsperarMensagem("Receber não encontrado", 1);
  EXPECT_FALSE(CarregarTrocaDevolucao(10, 7));
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Troca(7), "0/60");
}

TEST_F(TrocaVendaBanco, RegraDaSubsecaoPergunta) {
  dialogos.EsperarMensagem("Na devolução há 3 peça(s) de CAMISA, porém na venda só há 2 peça(s). Deseja:", 1);
  EXPECT_FALSE(ConferirSubSecoesTroca(10, 7, {}));
  EXPECT_EQ(dialogos.Pedidos().at(0).legendas, QStringList({"&Alterar a venda", "&Alterar a troca"}));
  int aberta = 0;
  dialogos.EsperarMensagem("Na devolução há 3", 2);
  EXPECT_TRUE(ConferirSubSecoesTroca(10, 7, [&](int cod) { aberta = cod; }));
  EXPECT_EQ(aberta, 7);
}

TEST_F(TrocaVendaBanco, RegraDaSubsecaoSemProdutoDaSubsecaoRecusa) {
  Preparar("update itetrode set codmer = 3, qua = 1 where codtrodev = 7");
  dialogos.EsperarMensagem("Na devolução há 1 peça(s) de CALCA", 2)
      .EsperarMensagem("mesma subseção do produto K1 - Calca da devolução.", 1);
  EXPECT_FALSE(ConferirSubSecoesTroca(10, 7, {}));
}

TEST_F(TrocaVendaBanco, RemoverDescartandoDevolveOEstoqueEApagaAParcela) {
  Preparar("update pedsai set conrec = 1; insert into receber (cod, codped, codcli) values (40, 10, 5)");
  ASSERT_TRUE(CarregarTrocaDevolucao(10, 7));
  EXPECT_TRUE(RemoverTrocaVenda(10, "0"));
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Contar("trodev where cod = 7"), 0);
  EXPECT_EQ(Contar("itetrode where codtrodev = 7"), 0);
  EXPECT_EQ(Contar("parrec"), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:7/7 3:10/10");
}

TEST_F(TrocaVendaBanco, RemoverMantendoLiberaATroca) {
  ASSERT_TRUE(CarregarTrocaDevolucao(10, 7));
  EXPECT_TRUE(RemoverTrocaVenda(10, "1"));
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Troca(7), "0/60");
  EXPECT_EQ(Contar("itetrode where codtrodev = 7"), 1);
  EXPECT_EQ(Estoques(), "1:10/10 2:10/10 3:10/10");
  // Free again: another sale of the customer may take it.
  EXPECT_TRUE(CarregarTrocaDevolucao(10, 7));
}

TEST_F(TrocaVendaBanco, ParcelaTrocaRecebidaImpedeARemocao) {
  Preparar("update pedsai set conrec = 1; insert into receber (cod, codped, codcli) values (40, 10, 5)");
  ASSERT_TRUE(CarregarTrocaDevolucao(10, 7));
  Preparar("update parrec set pag = 1");
  dialogos.EsperarMensagem("A parcela da troca já foi recebida.", 1);
  EXPECT_FALSE(RemoverTrocaVenda(10, "0"));
  EXPECT_EQ(Venda(), "7/60/40");
  EXPECT_EQ(Contar("itetrode where codtrodev = 7"), 1);
}

TEST_F(TrocaVendaBanco, DoisProdutosNumaConfirmacaoSobemATroca) {
  std::vector<int> codigos;
  EXPECT_TRUE(InserirItensTroca(10, {{1, Decimal(2), Decimal(15), Decimal(9)}, {3, Decimal(0), Decimal(40), {}},
                                     {3, Decimal(1), Decimal(40), Decimal(25)}},
                                codigos));
  EXPECT_EQ(codigos.size(), 2u);
  const int troca = Texto("select codtrodev from pedsai where cod = 10").toInt();
  EXPECT_NE(troca, 0);
  EXPECT_EQ(Troca(troca), "10/70");
  EXPECT_EQ(Venda(), QString::number(troca) + "/70/30");
  EXPECT_EQ(Texto("select codcli || ' ' || dat from trodev where cod = " + QString::number(troca)), "5 2026-03-10");
  EXPECT_EQ(Estoques(), "1:12/12 2:10/10 3:11/11");
  // Deleting the items one by one leaves an exchange of value 0.
  EXPECT_TRUE(ExcluirItemTroca(10, codigos[0]));
  EXPECT_EQ(Venda(), QString::number(troca) + "/40/60");
  EXPECT_TRUE(ExcluirItemTroca(10, codigos[1]));
  EXPECT_EQ(Venda(), QString::number(troca) + "/0/100");
  EXPECT_EQ(Troca(troca), "10/0");
  EXPECT_EQ(Estoques(), "1:10/10 2:10/10 3:10/10");
}

// Two workstations delete the same returned item from the sale's exchange:
// the second waits on the exchange the first holds, finds the item gone and
// refuses; the stock and the values move once.
TEST_F(TrocaVendaBanco, DuasEstacoesExcluemOMesmoItemDaTrocaUmaVez) {
  std::vector<int> codigos;
  ASSERT_TRUE(InserirItensTroca(10, {{1, Decimal(2), Decimal(15), Decimal(9)}}, codigos));
  const int troca = Texto("select codtrodev from pedsai where cod = 10").toInt();
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL(QString("select cod from trodev where cod = %1 for update").arg(troca));
  outra->ExecSQL(QString("delete from itetrode where cod = %1").arg(codigos[0]));
  outra->ExecSQL("update iteest set estest = estest - 2, estatu = estatu - 2 where codest = 3 and codmer = 1");
  outra->ExecSQL(QString("update trodev set valliq = 0 where cod = %1").arg(troca));
  outra->ExecSQL("update pedsai set valdestro = 0, valliq = 100 where cod = 10");
  dialogos.EsperarMensagem("Item não encontrado", 1);
  bool excluiu = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { excluiu = ExcluirItemTroca(10, codigos[0]); }));
  EXPECT_FALSE(excluiu);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), QString::number(troca) + "/0/100");
  EXPECT_EQ(Estoques(), "1:10/10 2:10/10 3:10/10");
}

// Another workstation posts the sale, pays its commission, exports it or
// receives its "Troca" instalment after the tab passed its guards, holding
// the row until the operation waits on it: each operation refuses with the
// tab's text, and the sale, the exchange, its items, the instalments and
// the stock stay as they were.
TEST_F(TrocaVendaBanco, OperacoesDaAbaRecusamVendaMudadaEmOutraEstacao) {
  Preparar("update pedsai set conrec = 1; insert into receber (cod, codped, codcli) values (40, 10, 5)");
  std::vector<int> codigos;
  ASSERT_TRUE(InserirItensTroca(10, {{1, Decimal(2), Decimal(15), Decimal(9)}}, codigos));
  const struct {
    const char* nome;
    const char* outra;
    const char* texto;
    std::function<bool()> operacao;
  } casos[] = {
      {"inserir", "update pedsai set bai = 1 where cod = 10", "Venda já baixada, estorne a venda para poder alterá-la.",
       [&] {
         std::vector<int> novos;
         return InserirItensTroca(10, {{3, Decimal(1), Decimal(40), Decimal(25)}}, novos);
       }},
      {"excluir item", "update pedsai set codcom = 9 where cod = 10", "Venda com Comissão já paga.",
       [&] { return ExcluirItemTroca(10, codigos[0]); }},
      {"remover", "update pedsai set exportou = 1 where cod = 10", "Venda já exportada",
       [] { return RemoverTrocaVenda(10, "0"); }},
      {"remover recebida", "update parrec set pag = 1 where trim(numpar) = 'Troca'", "A parcela da troca já foi recebida.",
       [] { return RemoverTrocaVenda(10, "0"); }},
  };
  const auto estado = [&] {
    return Venda() + " " + Texto("select string_agg(cod || ':' || valliq::float8, ' ' order by cod) from trodev") + " " +
           Texto("select string_agg(codmer || ':' || qua::float8, ' ' order by cod) from itetrode") + " " + Estoques();
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar("update pedsai set bai = 0, codcom = 0, exportou = 0 where cod = 10; delete from parrec;"
             "insert into parrec (codrec, datven, pag, vlrpag, numpar) values (40, '2026-03-10', 0, -30, 'Troca')");
    const QString antes = estado();
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL(caso.outra);
    dialogos.EsperarMensagem(QString::fromUtf8(caso.texto), 1);
    bool feito = true;
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { feito = caso.operacao(); }));
    EXPECT_FALSE(feito);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(Contar("parrec where vlrpag = -30"), 1);
  }
}

TEST_F(TrocaVendaBanco, FalhaDeUmProdutoDesfazAConfirmacao) {
  std::vector<int> codigos;
  // The second item cannot be written.
  conexao->ExecSQL("alter table itetrode add constraint sem_produto_99 check (codmer <> 99)");
  dialogos.EsperarMensagem("Não foi possível inserir item da Devolução.", 1);
  EXPECT_FALSE(InserirItensTroca(10, {{1, Decimal(2), Decimal(15), {}}, {99, Decimal(1), Decimal(5), {}}}, codigos));
  EXPECT_TRUE(codigos.empty());
  EXPECT_EQ(Estoques(), "1:10/10 2:10/10 3:10/10");
  EXPECT_EQ(Contar("itetrode where codmer = 1"), 0);
}

}  // namespace
