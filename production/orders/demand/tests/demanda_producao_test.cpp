// test-label: db
// The demand grid without the form: whole pieces, the selection, the
// documents' items summed per variant, and the stock pass with the pieces
// already in production, on the stored rows.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "production/orders/demand/demanda_producao.h"
#include "production/orders/transfers/tests/banco_transferencias.h"

namespace {

struct CasoPecas {
  const char* entrada;
  int pecas;
};

TEST(PecasDemanda, MeioVaiParaOPar) {
  for (const CasoPecas& c : {CasoPecas{"2.5", 2}, {"3.5", 4}, {"2.4999", 2}, {"2.5001", 3}, {"0.5", 0},
                             {"1.5", 2}, {"-2.5", -2}, {"-3.5", -4}, {"7", 7}}) {
    EXPECT_EQ(PecasInteiras(*Decimal::LerSimples(QString::fromLatin1(c.entrada))), Decimal(c.pecas)) << c.entrada;
  }
}

TEST(PecasDemanda, ContribuicaoDeUmaOrdemNuncaNegativa) {
  EXPECT_EQ(ContribuicaoProducao(Decimal(10), Decimal(4)), Decimal(6));
  EXPECT_EQ(ContribuicaoProducao(Decimal(3), Decimal(5)), Decimal(0));
  // Each sum is whole pieces before the difference: 4.5 -> 4, 1.5 -> 2.
  EXPECT_EQ(ContribuicaoProducao(*Decimal::LerSimples(u"4.5"), *Decimal::LerSimples(u"1.5")), Decimal(2));
  EXPECT_EQ(NecessidadeProducao(Decimal(12), Decimal(9)), Decimal(3));
  EXPECT_EQ(NecessidadeProducao(Decimal(12), Decimal(25)), Decimal(0));
}

TEST(SelecaoDemanda, CadaReferenciaComparadaInteira) {
  EXPECT_TRUE(ReferenciaSelecionada(QStringLiteral(",12"), QStringLiteral("12")));
  for (const char* ref : {"1", "2", "123", "45"})
    EXPECT_FALSE(ReferenciaSelecionada(QStringLiteral(",12"), QString::fromLatin1(ref))) << ref;
  EXPECT_TRUE(ReferenciaSelecionada(QStringLiteral(",12,45"), QStringLiteral("45")));
  EXPECT_TRUE(ReferenciaSelecionada(QString(), QStringLiteral("qualquer")));
}

TEST(VendedorDemanda, CodigoNomeECorte) {
  DocumentoDemanda d;
  d.CodVen = 7;
  d.VendedorEncontrado = true;
  d.Ven = QStringLiteral("Fulano de Tal Silva");
  EXPECT_EQ(TextoVendedorDemanda(d), QStringLiteral("07-Fulano de"));
  d.VendedorEncontrado = false;
  EXPECT_EQ(TextoVendedorDemanda(d), QStringLiteral("00-NãoEncont"));
}

class DemandaBanco : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into vendedor (cod, ven) values (7, 'Fulano');"
        "insert into cliente (cod, fan) values (1, 'Loja Um')");
  }
  // A sales order of seller 7 with items "product:quantity ...".
  void Venda(int cod, const QString& dat, const QString& itens, int codVen = 7) {
    conexao->ExecSQL(QStringLiteral("insert into pedsai (cod, dat, codven, codcli, datprefat) values (%1, '%2', %3, 1,"
                                    " '2026-03-20')")
                         .arg(cod)
                         .arg(dat)
                         .arg(codVen));
    for (const QString& item : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList p = item.split(u':');
      conexao->ExecSQL(QStringLiteral("insert into itepedsa (codped, codmer, quaven) values (%1, %2, %3)")
                           .arg(cod)
                           .arg(p[0], p[1]));
    }
  }
  std::vector<LinhaDemanda> Grade(OrigemDemanda o = OrigemDemanda::Venda, const QString& selecao = {}) {
    return MontarGradeDemanda(o, ListarDocumentosDemanda(o, QDate(2026, 3, 1), QDate(2026, 3, 31), {}), selecao);
  }
};

TEST_F(DemandaBanco, DocumentosDoPeriodoEDoVendedor) {
  Venda(11, "2026-03-02", "1:1");
  Venda(12, "2026-03-31", "1:1", 9);
  Venda(13, "2026-04-01", "1:1");
  const auto todos = ListarDocumentosDemanda(OrigemDemanda::Venda, QDate(2026, 3, 1), QDate(2026, 3, 31), {});
  ASSERT_EQ(todos.size(), 2u);
  EXPECT_EQ(TextoVendedorDemanda(todos[0]), QStringLiteral("07-Fulano"));
  EXPECT_EQ(todos[0].Fan, QStringLiteral("Loja Um"));
  EXPECT_EQ(TextoVendedorDemanda(todos[1]), QStringLiteral("00-NãoEncont"));
  EXPECT_TRUE(todos[0].Sel && todos[1].Sel);
  const auto do7 = ListarDocumentosDemanda(OrigemDemanda::Venda, QDate(2026, 3, 1), QDate(2026, 3, 31), 7);
  ASSERT_EQ(do7.size(), 1u);
  EXPECT_EQ(do7[0].Cod, 11);
}

TEST_F(DemandaBanco, UmaLinhaPorVarianteSomandoOsDocumentosMarcados) {
  Venda(11, "2026-03-02", "1:2 3:1");
  Venda(12, "2026-03-03", "1:3");
  Venda(13, "2026-03-04", "1:4 2:2.5");
  Venda(14, "2026-03-05", "2:3.5");
  auto docs = ListarDocumentosDemanda(OrigemDemanda::Venda, QDate(2026, 3, 1), QDate(2026, 3, 31), {});
  docs[3].Sel = false;   // 14 unticked
  const auto g = MontarGradeDemanda(OrigemDemanda::Venda, docs, {});
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].CodMer, 1);
  EXPECT_EQ(g[0].QuaVen, Decimal(9));
  EXPECT_EQ(g[0].Pro, Decimal(9));
  EXPECT_EQ(g[0].CodPed, 13);
  EXPECT_EQ(g[1].CodMer, 2);
  EXPECT_EQ(g[1].QuaVen, Decimal(2));   // 2.5 is two pieces
  EXPECT_EQ(g[1].CodTam, QStringLiteral("M"));
  EXPECT_EQ(g[2].CodBar, QStringLiteral("BBB"));
  const auto sel = Grade(OrigemDemanda::Venda, QStringLiteral(",BBB"));
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].CodMer, 3);
}

TEST_F(DemandaBanco, PedidoContaOQueFaltaEntregarComAObservacao) {
  Preparar(
      "insert into ped (cod, dat, codven, codcli) values (21, '2026-03-05', 7, 1);"
      "insert into iteped (codped, codmer, quaped, quaent, obs) values (21, 1, 5, 5, null), (21, 2, 8, 3, 'manga longa'),"
      " (21, 3, 1.4, 0.6, null)");
  const auto g = Grade(OrigemDemanda::Pedido);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].CodMer, 2);
  EXPECT_EQ(g[0].QuaVen, Decimal(5));
  EXPECT_EQ(g[0].Mer, QStringLiteral("Camisa\nmanga longa"));
}

TEST_F(DemandaBanco, EstoqueProducaoSaldoENecessidade) {
  Venda(11, "2026-03-02", "1:12 3:1");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 5, 5), (3, 3, -2, 0)");
  // Order 40: 10 started, 4 finished -> 6; order 41: 3 started, 5 finished -> 0 (not -2);
  // a producing stage (SitDes 1) is not read.
  Transferencia(40, 0, 0, 0, QStringLiteral("1:10"));
  Transferencia(40, 2, 0, 0, QStringLiteral("1:4"));
  Transferencia(41, 0, 0, 0, QStringLiteral("1:3"));
  Transferencia(41, 2, 0, 0, QStringLiteral("1:5"));
  Transferencia(42, 1, 0, 0, QStringLiteral("1:7"));
  auto g = Grade();
  EXPECT_TRUE(PassarEstoqueDemanda(g, false));   // product 3 is negative
  EXPECT_EQ(g[0].EstEst, Decimal(5));
  EXPECT_EQ(g[0].EstPro, Decimal(6));
  EXPECT_EQ(g[0].EstSal, Decimal(11));
  EXPECT_EQ(g[0].Pro, Decimal(12));
  auto n = Grade();
  PassarEstoqueDemanda(n, true);
  EXPECT_EQ(n[0].Pro, Decimal(1));
  conexao->ExecSQL("update iteest set estest = 20 where codmer = 1");
  n = Grade();
  PassarEstoqueDemanda(n, true);
  EXPECT_EQ(n[0].Pro, Decimal(0));
}

TEST_F(DemandaBanco, NecessidadeDoExemplo) {
  Venda(11, "2026-03-02", "1:12");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 5, 5)");
  Transferencia(40, 0, 0, 0, QStringLiteral("1:4"));
  auto g = Grade();
  EXPECT_FALSE(PassarEstoqueDemanda(g, true));
  EXPECT_EQ(g[0].EstSal, Decimal(9));
  EXPECT_EQ(g[0].Pro, Decimal(3));
}

// In the "Venda" mode the listed sales are already out of the estimated
// stock: the need is what keeps the balance from going below zero, at most
// the pieces listed.
TEST_F(DemandaBanco, VendasJaBaixadasContamUmaVez) {
  Venda(11, "2026-03-02", "1:10");
  struct Caso {
    const char* estoque;   // estimated stock after the sale
    const char* producao;  // pieces started in production
    int novas;
    bool negativo;
  } casos[] = {
      {"-6", "", 6, false},     // 4 in stock before the sale of 10
      {"-6", "1:6", 0, false},  // once the 6 are in production
      {"5", "", 0, false},      // 15 in stock covered the sale
      {"-25", "", 10, true},    // other sales took the stock: at most the 10 listed
  };
  for (const Caso& c : casos) {
    Preparar(QStringLiteral("delete from iteest; delete from itetra; delete from transfer;"
                            "insert into iteest (codest, codmer, estest, estatu) values (3, 1, %1, 0)")
                 .arg(QLatin1String(c.estoque)));
    if (*c.producao) Transferencia(40, 0, 0, 0, QString::fromLatin1(c.producao));
    auto g = Grade();
    EXPECT_EQ(PassarEstoqueDemanda(g, true, true), c.negativo) << c.estoque << c.producao;
    EXPECT_EQ(g[0].Pro, Decimal(c.novas)) << c.estoque << c.producao;
  }
}

TEST_F(DemandaBanco, MuitosCodigosEmLotesComOsNumerosCertos) {
  // More variants than one statement takes: the figures on both sides of
  // the batch border are right.
  Preparar(
      "insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) select 100 + g, 'LOT' || g, 'Lote', 'UN', 1, 1"
      " from generate_series(1, 1200) g");
  std::vector<LinhaDemanda> g;
  for (int i = 1; i <= 1200; ++i) {
    LinhaDemanda l;
    l.CodMer = 100 + i;
    g.push_back(l);
  }
  Transferencia(50, 0, 0, 0, QStringLiteral("101:2 1100:3 1101:4 1300:5"));
  PassarEstoqueDemanda(g, false);
  EXPECT_EQ(g[0].EstPro, Decimal(2));
  EXPECT_EQ(g[999].EstPro, Decimal(3));
  EXPECT_EQ(g[1000].EstPro, Decimal(4));
  EXPECT_EQ(g[1199].EstPro, Decimal(5));
  EXPECT_EQ(g[500].EstPro, Decimal(0));
}

TEST_F(DemandaBanco, KanbanListaAcabadosEIntermediarios) {
  Preparar(
      "insert into secmer (cod, secmer, tip) values (2, 'Insumos', 1), (3, 'Semi', 6);"
      "insert into mercador (cod, codbar, mer, uni, codsecmer, estmin, indkan, ativo) values"
      " (60, 'INS', 'Linha', 'MT', 2, 0, 0, 1), (61, 'SEMI', 'Gola', 'UN', 3, 8, 2, 1)");
  const auto g = ListarKanban();
  std::vector<int> cods;
  for (const LinhaDemanda& l : g) cods.push_back(l.CodMer);
  EXPECT_EQ(cods, (std::vector<int>{1, 2, 3, 61}));
  EXPECT_EQ(g[3].EstMin, Decimal(8));
  EXPECT_EQ(g[3].IndKan, Decimal(2));
}

// Sets of two references sold together: one row per pair, colour and order
// with the sets per size, each pair closed by its total and an empty row;
// the pair is named lower reference first, the size and colour are the
// second product's.
TEST_F(DemandaBanco, ConjuntosPorParComTotais) {
  Preparar(
      "insert into padmer (cod, padmer) values ('AZ', 'Azul');"
      "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codpad, ativo) values"
      " (4, 'CCC', 'Saia', 'UN', 1, 'M', 'AZ', 1), (5, '12', 'Top', 'UN', 1, 'P', 'AZ', 1)");
  Venda(11, "2026-03-02", "1:1");
  Venda(12, "2026-03-03", "1:1");
  Preparar(
      "insert into conpedsa (codpedsai, codmer1, codmer2, qua) values"
      " (11, 3, 1, 2), (11, 3, 2, 1), (12, 3, 1, 3), (12, 1, 4, 1), (11, 5, 3, 4)");
  const auto docs = ListarDocumentosDemanda(OrigemDemanda::Venda, QDate(2026, 3, 1), QDate(2026, 3, 31), {});
  const CopiaGrade g = MontarGradeConjuntos(OrigemDemanda::Venda, docs, {});
  ASSERT_EQ(g.titulos.mid(ColunaConjunto::Fixas), QStringList({"P", "M"}));
  QStringList linhas;
  for (const QStringList& l : g.linhas)
    linhas << (l[ColunaConjunto::Par] + u'|' + l[ColunaConjunto::CodPad] + u'|' + l[ColunaConjunto::Descricao] + u'|' +
               l.mid(ColunaConjunto::Fixas).join(u'|'))
                  .trimmed();
  const QString total = QStringLiteral("Total...........................................");
  EXPECT_EQ(linhas, QStringList({
                        "12-BBB||Pedido:11 Loja Um|    4|",
                        total + "|||    4|",
                        "||||",
                        "AAA-BBB||Pedido:11 Loja Um|    2|    1",
                        "AAA-BBB||Pedido:12 Loja Um|    3|",
                        total + "|||    5|    1",
                        "||||",
                        "AAA-CCC|AZ|Pedido:12 Loja Um||    1",
                        total + "||||    1",
                        "||||",
                    }));
  // With a selection a set stays when either reference is selected.
  const CopiaGrade s = MontarGradeConjuntos(OrigemDemanda::Venda, docs, QStringLiteral(",CCC"));
  ASSERT_EQ(s.linhas.size(), 3u);
  EXPECT_EQ(s.linhas[0][ColunaConjunto::Par], QStringLiteral("AAA-CCC"));
  // Outside the sales mode the numbers are no sales orders: no sets.
  EXPECT_TRUE(MontarGradeConjuntos(OrigemDemanda::Pedido, docs, {}).linhas.empty());
}

}  // namespace
