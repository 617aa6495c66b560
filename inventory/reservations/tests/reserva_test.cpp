// test-label: db
// Goods reservations on the shipped schema: items that move no stock, the
// output requisition made from a reservation (stock, delivered quantity,
// the line's origin, all or nothing), the stock check, closing items and
// deleting a reservation that leaves its requisitions.
#include <gtest/gtest.h>

#include <memory>

#include "business/itens_origem.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "inventory/reservations/reserva.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

Decimal Q(int n) { return Decimal(n); }

// Reservation 50 for production order 7: item 501 CAM (1) 10 ordered, 2
// delivered; item 502 BLU (3) 4, closed.  Stock at location 3: CAM 20/20,
// BLU 2/2; SAI (4) has no stock row.
class Reserva : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into mercador (cod, codbar, mer) values (1, 'CAM', 'Camisa'), (3, 'BLU', 'Blusa'), (4, 'SAI', 'Saia');"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 20, 20), (3, 3, 2, 2);"
        "insert into resmer (cod, dat, codcat, codpedpro, codopepro, codcencus, codplacon) "
        "values (50, '2026-03-01', 1, 7, 2, 11, 12);"
        "insert into iteresmer (cod, codresmer, codmer, quaped, quaent, resenc) values "
        "(501, 50, 1, 10, 2, null), (502, 50, 3, 4, 0, 1);"
        "select setval(pg_get_serial_sequence('iteresmer', 'cod'), 900)");
  }
  // "product:ordered/delivered[c]" of the reservation's items, by code.
  QString Itens(int codResMer = 50) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ':' || quaped::float8 || '/' || "
                                "coalesce(quaent, 0)::float8 || case when resenc = 1 then 'c' else '' end, ' ' "
                                "order by cod), '') from iteresmer where codresmer = %1")
                     .arg(codResMer));
  }
  QString Requisicoes() {
    return Texto("select coalesce(string_agg(r.entsai || r.codresmer || ':' || r.codpedpro || ',' || r.codcencus "
                 "|| ',' || r.codplacon || '=' || coalesce((select string_agg(i.coditeresmer || 'x' || "
                 "i.qua::float8 || coalesce('@' || trim(i.numlot), ''), ' ' order by i.cod) from itereqma i where "
                 "i.codreqmat = r.cod), ''), ' ' order by r.cod), '') from reqmat r");
  }
  DialogosRoteiro dialogos;
};

TEST(ReservaPendente, PedidoMenosEntregueSalvoEncerradoOuEntregue) {
  const struct {
    int ped, ent;
    bool enc;
    int pendente;
  } casos[] = {{10, 2, false, 8}, {10, 2, true, 0}, {4, 4, false, 0}, {4, 6, false, 0}, {5, 0, false, 5}};
  for (const auto& c : casos)
    EXPECT_EQ(QuantidadePendenteReserva(Q(c.ped), Q(c.ent), c.enc), Q(c.pendente)) << c.ped << "/" << c.ent;
}

TEST_F(Reserva, ItensNaoMovemEstoque) {
  const QString estoque = Estoques();
  ASSERT_TRUE(AdicionarItensReserva(50, {{4, Q(3)}, {1, Q(0)}, {3, Q(1)}}, false));
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c 4:3/0 3:1/0");
  const int novo = Texto("select max(cod) from iteresmer").toInt();
  ASSERT_TRUE(AlterarItemReserva(50, novo, 4, Q(6)));
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c 4:3/0 4:6/0");
  EXPECT_EQ(Texto(QStringLiteral("select conant from log where tipmov = 'ResMer' and codmov = '%1'").arg(novo)),
            "Valor Anterior = 1");
  ASSERT_TRUE(ExcluirItemReserva(50, novo));
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c 4:3/0");
  EXPECT_EQ(Estoques(), estoque);
}

TEST_F(Reserva, ProdutoRepetidoSomaAoPedidoEGuardaOEntregue) {
  ASSERT_TRUE(AdicionarItensReserva(50, {{1, Q(5)}, {4, Q(2)}}, true));
  EXPECT_EQ(Itens(), "1:15/2 3:4/0c 4:2/0");
}

TEST_F(Reserva, RequisicaoBaixaOsDoisEstoquesESomaAoEntregue) {
  bool gerou = false;
  const int codReqMat = GerarRequisicaoReserva(50, {{501, 1, Q(3), "L1"}, {502, 3, Q(0), {}}}, gerou);
  ASSERT_TRUE(gerou);
  EXPECT_GT(codReqMat, 0);
  EXPECT_EQ(Requisicoes(), "S50:7,11,12=501x3@L1");
  EXPECT_EQ(Itens(), "1:10/5 3:4/0c");
  EXPECT_EQ(QuantidadePendenteReserva(Q(10), Q(5), false), Q(5));
  EXPECT_EQ(Estoques(), "1:17/17 3:2/2");
  EXPECT_EQ(Texto("select temreqmat from resmer where cod = 50"), "1");
  EXPECT_EQ(Texto("select count(*) from log where tipmov = 'ResMer' and codmov = '50' and ope like 'Gerou Req%'"), "1");
}

// BLU (3) then CAM (1) taken out by the requisition while a sale at another
// workstation has moved CAM and goes on to move BLU: in the lines' order
// the requisition would hold BLU and wait on CAM, and the two would
// deadlock.  In product order it waits on CAM, the sale moves BLU and
// commits, the requisition then finishes.
TEST_F(Reserva, RequisicaoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 2, estatu = estatu - 2 where codest = 3 and codmer = 1");
  bool gerou = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"),
      [&] { GerarRequisicaoReserva(50, {{502, 3, Q(1), {}}, {501, 1, Q(3), {}}}, gerou); },
      [&] {
        outra->ExecSQL("update iteest set estest = estest - 1, estatu = estatu - 1 "
                       "where codest = 3 and codmer = 3");
      }));
  EXPECT_TRUE(gerou);
  EXPECT_EQ(Requisicoes(), "S50:7,11,12=502x1 501x3");
  EXPECT_EQ(Itens(), "1:10/5 3:4/1c");
  EXPECT_EQ(Estoques(), "1:15/15 3:0/0");
}

TEST_F(Reserva, TudoZeradoGeraSoOCabecalho) {
  bool gerou = false;
  GerarRequisicaoReserva(50, {{501, 1, Q(0), {}}, {502, 3, Q(0), {}}}, gerou);
  ASSERT_TRUE(gerou);
  EXPECT_EQ(Requisicoes(), "S50:7,11,12=");
  EXPECT_EQ(Texto("select coalesce(temreqmat, 0) from resmer where cod = 50"), "0");
}

TEST_F(Reserva, ItemSumidoNaSegundaLinhaNaoDeixaNada) {
  dialogos.EsperarMensagem("Item não encontrado na Reserva", 1);
  bool gerou = true;
  GerarRequisicaoReserva(50, {{501, 1, Q(3), {}}, {999, 3, Q(1), {}}}, gerou);
  EXPECT_FALSE(gerou);
  EXPECT_EQ(Requisicoes(), "");
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c");
  EXPECT_EQ(Estoques(), "1:20/20 3:2/2");
  EXPECT_EQ(Texto("select coalesce(temreqmat, 0) from resmer where cod = 50"), "0");
}

TEST_F(Reserva, EstoqueInsuficienteRecusaSemLinhaDeEstoquePassa) {
  dialogos.EsperarMensagem("O estoque atual do produto BLU-Blusa é 2,00, não é possível gerar requisição.", 1);
  EXPECT_FALSE(ConferirEstoqueRequisicaoReserva({{501, 1, Q(3), {}}, {502, 3, Q(3), {}}}));
  EXPECT_TRUE(ConferirEstoqueRequisicaoReserva({{501, 1, Q(20), {}}, {502, 3, Q(2), {}}, {503, 4, Q(9), {}}}));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(Reserva, ConcluirEncerraSoOsMarcados) {
  Preparar("insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (503, 50, 4, 1, 0)");
  dialogos.EsperarMensagem("Reserva Concluida", 1);
  ASSERT_TRUE(ConcluirItensReserva(50, {501}));
  EXPECT_EQ(Itens(), "1:10/2c 3:4/0c 4:1/0");
  EXPECT_EQ(Estoques(), "1:20/20 3:2/2");
}

TEST_F(Reserva, ExcluirReservaDeixaAsRequisicoes) {
  bool gerou = false;
  GerarRequisicaoReserva(50, {{501, 1, Q(1), {}}}, gerou);
  ASSERT_TRUE(gerou);
  ASSERT_TRUE(ExcluirReserva(50));
  EXPECT_EQ(Texto("select count(*) from resmer"), "0");
  EXPECT_EQ(Texto("select count(*) from iteresmer"), "0");
  EXPECT_EQ(Requisicoes(), "S50:7,11,12=501x1");
}

// The requisition line reduced by 2: asked and answered "Sim", the
// reservation item gets 2 back as pending; without the question (the line
// deleted with its requisition), no item being delivered in full any more,
// the reservation is no longer marked as sent.
TEST_F(Reserva, RequisicaoReduzidaDevolveAoItemDaReserva) {
  (*modulos)->Producao = true;
  bool gerou = false;
  const int codReqMat = GerarRequisicaoReserva(50, {{501, 1, Q(3), {}}}, gerou);
  ASSERT_TRUE(gerou);
  Tabela cabecalho, item;
  cabecalho.SetTableName(QStringLiteral("reqmat"));
  cabecalho.Open();
  ASSERT_TRUE(cabecalho.Locate(QStringLiteral("cod"), codReqMat));
  item.SetTableName(QStringLiteral("itereqma"));
  item.Open();
  ASSERT_TRUE(item.Locate(QStringLiteral("codreqmat"), codReqMat));
  dialogos.EsperarMensagem("Essa Requisição veio de um(a) Reserva, deseja voltar esse item para o(a) Reserva original?", 1);
  VoltarItemOrigem(true, cabecalho, item, nullptr, nullptr, nullptr, Q(2), QStringLiteral("ResMer"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Itens(), "1:10/3 3:4/0c");
  VoltarItemOrigem(false, cabecalho, item, nullptr, nullptr, nullptr, Q(1), QStringLiteral("ResMer"));
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c");
  EXPECT_EQ(Texto("select coalesce(temreqmat, 0) from resmer where cod = 50"), "0");
}

}  // namespace
