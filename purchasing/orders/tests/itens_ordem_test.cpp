// test-label: db
// The item road of a purchase order: a confirmation of several sizes in one
// transaction, the value still to receive through add, alter and delete,
// the item tax rows and the header's tax total, the instalment plan of its
// own kind, and the whole order deleted at once.
#include <gtest/gtest.h>

#include "purchasing/orders/itens_ordem.h"
#include "purchasing/orders/tests/banco_ordens.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class RoteiroItensOrdem : public BancoOrdens {
protected:
  static Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }
  EntradaItensOrdem Confirmacao(QList<VarianteOrdem> variantes, const char* val) {
    EntradaItensOrdem e;
    e.CodOrdCom = 30;
    e.Variantes = variantes;
    e.Val = D(val);
    return e;
  }
  DialogosRoteiro dialogos;
};

TEST(PendenteOrdem, SoQuandoAbertoEFaltando) {
  struct Caso {
    const char *ped, *ent;
    int enc;
    const char* pendente;
  } casos[] = {{"10", "4", 0, "6"}, {"10", "0", 0, "10"}, {"10", "10", 0, "0"}, {"10", "12", 0, "0"}, {"10", "4", 1, "0"}};
  for (const Caso& c : casos)
    EXPECT_EQ(QuantidadePendenteOrdem(*Decimal::LerSimples(QString::fromLatin1(c.ped)), *Decimal::LerSimples(QString::fromLatin1(c.ent)), c.enc),
              *Decimal::LerSimples(QString::fromLatin1(c.pendente)))
        << c.ped << "-" << c.ent << " enc " << c.enc;
}

TEST_F(RoteiroItensOrdem, TresTamanhosNumaConfirmacao) {
  EntradaItensOrdem e = Confirmacao({{1, D("2")}, {2, D("3")}, {3, D("0")}, {4, D("1")}}, "5");
  e.NovaDesFor = QStringLiteral("Camisa do fornecedor");
  ASSERT_TRUE(InserirItensOrdem(e));
  EXPECT_EQ(e.Inseridos.size(), 3);
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:2/0 2:3/0 4:1/0"));
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("30/0"));
  // Only the first variant takes the supplier's description.
  EXPECT_EQ(Texto("select string_agg(cod || '=' || coalesce(desfor, ''), ' ' order by cod) from mercador where cod in (1, 2)"),
            QStringLiteral("1=Camisa do fornecedor 2="));
}

TEST_F(RoteiroItensOrdem, FalhaNoSegundoTamanhoNaoGuardaNenhum) {
  Recusar("iteordcom", "new.codmer = 2");
  dialogos.EsperarMensagem("Não foi possível inserir.||Mensagem:|", 1);
  EntradaItensOrdem e = Confirmacao({{1, D("2")}, {2, D("3")}, {3, D("1")}}, "5");
  EXPECT_FALSE(InserirItensOrdem(e));
  EXPECT_TRUE(e.Inseridos.isEmpty());
  EXPECT_EQ(ItensOrdem(), QString());
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("0/0"));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Erro desconhecido"));
}

// Adding adds the ordered value; altering takes the dialog's quantity as the
// new pending one and replaces the pending value; deleting removes it.
TEST_F(RoteiroItensOrdem, ValorBrutoSegueOPendente) {
  EntradaItensOrdem e = Confirmacao({{1, D("10")}, {2, D("4")}}, "5");
  ASSERT_TRUE(InserirItensOrdem(e));
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("70/0"));
  const int item = e.Inseridos.first();
  Preparar(QStringLiteral("update iteordcom set quaent = 4 where cod = %1").arg(item));
  AlteracaoItemOrdem a;
  a.CodOrdCom = 30, a.CodItem = item, a.Quantidade = D("3"), a.Val = D("6"), a.Obs = QStringLiteral("cor firme");
  ASSERT_TRUE(AlterarItemOrdem(a));
  // Pending 6 x 5 = 30 replaced by 3 x 6 = 18; ordered = 3 + 4 received.
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("58/0"));
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:7/4 2:4/0"));
  EXPECT_EQ(Texto(QStringLiteral("select obs from iteordcom where cod = %1").arg(item)), QStringLiteral("cor firme"));
  ASSERT_TRUE(ExcluirItemOrdem(30, item));
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("40/0"));
  EXPECT_EQ(ItensOrdem(), QStringLiteral("2:4/0"));
}

TEST_F(RoteiroItensOrdem, ImpostosDoItemComModuloFiscal) {
  (*modulos)->NotaFiscal = true;
  EntradaItensOrdem e = Confirmacao({{1, D("10")}}, "10");
  e.Ipi = {true, D("100"), D("100"), D("10"), 50};
  e.IcmSub = {true, D("100"), D("50"), D("0"), 10};   // rate 0: no row
  ASSERT_TRUE(InserirItensOrdem(e));
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || valimp::float8 || ':' || codsittri, ' ') from impordcom"),
            QStringLiteral("1:10:50"));
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("100/10"));
  ASSERT_TRUE(ExcluirItemOrdem(30, e.Inseridos.first()));
  EXPECT_EQ(Contar("select count(*) from impordcom"), 0);
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("0/0"));
}

TEST_F(RoteiroItensOrdem, SemModuloFiscalNenhumImposto) {
  EntradaItensOrdem e = Confirmacao({{1, D("10")}}, "10");
  e.Ipi = {true, D("100"), D("100"), D("10"), 50};
  ASSERT_TRUE(InserirItensOrdem(e));
  EXPECT_EQ(Contar("select count(*) from impordcom"), 0);
  EXPECT_EQ(ValoresOrdem(), QStringLiteral("100/0"));
}

// "Juro (pgto em cheque)" leaves no plan; a customer order's rows with the
// same code are never touched.
TEST_F(RoteiroItensOrdem, ParcelasSoDaOrdem) {
  Preparar("insert into parped (codped, tip, dat, val) values (30, 'P', '2026-12-01', 99), (30, 'K', '2026-12-01', 5)");
  ASSERT_TRUE(GravarParcelasOrdem(30, D("2"), {{QDate(2027, 1, 10), D("60")}, {QDate(2027, 2, 10), D("40")}}));
  EXPECT_EQ(Texto("select string_agg(tip || ':' || dat || ':' || val::float8, ' ' order by tip, dat) from parped"),
            QStringLiteral("K:2027-01-10:60 K:2027-02-10:40 P:2026-12-01:99"));
  EXPECT_EQ(Texto("select porjurpra::float8 || '/' || coalesce(pordesvis, 0)::float8 from ordcom where cod = 30"),
            QStringLiteral("2/0"));
  ASSERT_TRUE(GravarParcelasOrdem(30, D("-3"), {}));
  EXPECT_EQ(Texto("select string_agg(tip, ' ') from parped"), QStringLiteral("P"));
  EXPECT_EQ(Texto("select pordesvis::float8 from ordcom where cod = 30"), QStringLiteral("3"));
  EXPECT_EQ(LerParcelasOrdem(30).size(), 0u);
}

TEST_F(RoteiroItensOrdem, ExcluirOrdemLevaTudoOuNada) {
  (*modulos)->NotaFiscal = true;
  EntradaItensOrdem e = Confirmacao({{1, D("10")}, {2, D("1")}}, "10");
  e.Ipi = {true, D("100"), D("100"), D("10"), 50};
  ASSERT_TRUE(InserirItensOrdem(e));
  Preparar("insert into parped (codped, tip, dat, val) values (30, 'K', '2027-01-10', 50), (30, 'P', '2027-01-10', 7)");
  Recusar("ordcom", "tg_op = 'DELETE'");
  dialogos.EsperarMensagem("Não pode baixar Estoque Estimado.||Mensagem:|", 1);
  EXPECT_FALSE(ExcluirOrdem(30, e.Inseridos));
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:10/0 2:1/0"));
  EXPECT_EQ(Contar("select count(*) from impordcom"), 2);
  EXPECT_EQ(Contar("select count(*) from parped"), 2);
  Preparar("drop trigger recusa_teste on ordcom");
  ASSERT_TRUE(ExcluirOrdem(30, e.Inseridos));
  EXPECT_EQ(Contar("select count(*) from ordcom"), 0);
  EXPECT_EQ(Contar("select count(*) from iteordcom"), 0);
  EXPECT_EQ(Contar("select count(*) from impordcom"), 0);
  EXPECT_EQ(Texto("select string_agg(tip, ' ') from parped"), QStringLiteral("P"));
}

TEST_F(RoteiroItensOrdem, ItemSumidoNaExclusaoDaOrdem) {
  ItemOrdem(1, 30, 1, "2", "0", "3");
  dialogos.EsperarMensagem("Item não encontrado", 1);
  EXPECT_FALSE(ExcluirOrdem(30, {1, 99}));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Erro ao Excluir"));
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:2/0"));
  EXPECT_EQ(Contar("select count(*) from ordcom"), 1);
}

}  // namespace
