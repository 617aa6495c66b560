// test-label: db
// The reversal of a settlement on the real server: the panel's figures,
// the refusals of the document, the document deleted or kept empty, the
// stock of the lines added afterwards, and the movements pending again.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/estorno_consignado.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/tests/consignado_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

class EstornoConsignadoBanco : public ConsignadoBanco {
protected:
  void SetUp() override {
    ConsignadoBanco::SetUp();
    if (HasFatalFailure()) return;
    saida = Movimento("S", QStringLiteral("1:10@10 3:2@20"), "2026-03-01");
    retorno = Movimento("E", QStringLiteral("1:4@10"), "2026-03-05");
    MotorConsignado m;
    m.eCodCli = QStringLiteral("1");
    m.Consultar();
    venda = EfetivarConsignado(m, 2).CodDocumento;
    ASSERT_GT(venda, 0);
  }
  int saida = 0, retorno = 0, venda = 0;
};

TEST_F(EstornoConsignadoBanco, PainelMostraVendaEMovimentos) {
  const PainelEstorno p = LerPainelEstorno(true, venda);
  EXPECT_EQ(p.CodDocumento, venda);
  EXPECT_EQ(p.Parte, "Um");
  EXPECT_EQ(p.ValBru, Decimal(100));
  ASSERT_EQ(p.Linhas.size(), 2u);
  EXPECT_EQ(p.QuaTot, Decimal(8));
  ASSERT_EQ(p.Movimentos.size(), 2u);
  EXPECT_EQ(p.Movimentos[0].EntSai, "Saída");
  EXPECT_EQ(p.Movimentos[0].QuaTot, Decimal(12));
  EXPECT_EQ(p.Movimentos[0].ValTot, Decimal(140));
  EXPECT_EQ(p.Movimentos[1].EntSai, "Entrada");
  EXPECT_EQ(p.LinhasMovimentos.size(), 3u);
  EXPECT_EQ(p.QuaRet, Decimal(12));
  EXPECT_EQ(p.QuaDev, Decimal(4));
}

struct CasoRecusaEstorno {
  const char* alteracao;
  const char* texto;
};

class EstornoConsignadoRecusas : public EstornoConsignadoBanco,
                                 public ::testing::WithParamInterface<CasoRecusaEstorno> {};

TEST_P(EstornoConsignadoRecusas, DocumentoQueNaoPodeVoltar) {
  conexao->ExecSQL(QString::fromUtf8(GetParam().alteracao).arg(venda));
  const PainelEstorno p = LerPainelEstorno(true, venda);
  bool encontrado = false;
  EXPECT_EQ(RecusaEstornoDocumento(p, encontrado), QString::fromUtf8(GetParam().texto));
  EXPECT_TRUE(encontrado);
}

INSTANTIATE_TEST_SUITE_P(
    Recusas, EstornoConsignadoRecusas,
    ::testing::Values(
        CasoRecusaEstorno{"update pedsai set bai = 1 where cod = %1",
                          "A venda já foi baixada, estorne o financeiro da venda primeiro."},
        CasoRecusaEstorno{"update pedsai set exportou = 1 where cod = %1", "A venda já foi exportada"},
        CasoRecusaEstorno{"update pedsai set codcom = 3 where cod = %1", "A venda está com comissão paga."},
        CasoRecusaEstorno{"update pedsai set codtrodev = 2 where cod = %1",
                          "A venda está vinculada a uma troca.||Remova a troca antes de estornar o acerto do consignado."},
        CasoRecusaEstorno{"update pedsai set obs = 'livre' where cod = %1", ""}));

TEST_F(EstornoConsignadoBanco, SemDireitoDeExcluirAVendaFicaVaziaComANota) {
  conexao->ExecSQL(QStringLiteral("update pedsai set obs = 'Balcão. ' where cod = %1").arg(venda));
  dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  ASSERT_TRUE(EstornarAcertoConsignado(LerPainelEstorno(true, venda), false));
  EXPECT_EQ(Texto(QStringLiteral("select valbru::float8 || ' ' || valliq::float8 || ' ' || valimp::float8 || ' ' || "
                                 "valdes::float8 || ' ' || obs from pedsai where cod = %1").arg(venda)),
            "0 0 0 0 Balcão. Os itens dessa venda foram excluídos pelo processo de estorno de acerto de consignado.");
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from log where tipmov = 'PedSai' and codmov = '%1'").arg(venda)), 1);
}

TEST_F(EstornoConsignadoBanco, ComDireitoAVendaSomeEOsMovimentosVoltam) {
  // A line added to the sale afterwards moved the estimated stock; the
  // reversal gives it back.  The consignment's lines move none.
  conexao->ExecSQL(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values (1, 2, 7, 9), (1, 1, 50, 50)"));
  conexao->ExecSQL(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven, oricon) values (%1, 2, 3, 10, 0)")
                       .arg(venda));
  // A supplier's settlement closed into a purchase entry of the same number.
  conexao->ExecSQL(QStringLiteral("insert into vencon (entsai, codcli, pen, dat, clifor, codpedsai) values "
                                  "('E', 7, 0, '2026-03-02', 'F', %1)").arg(venda));
  dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  ASSERT_TRUE(EstornarAcertoConsignado(LerPainelEstorno(true, venda), true));
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' order by codmer) "
                  "from iteest"),
            "1:50/50 2:10/9");
  EXPECT_EQ(Texto("select string_agg(clifor || pen || coalesce(codpedsai::text, '-'), ' ' order by cod) from vencon"),
            QStringLiteral("C1- C1- F0%1").arg(venda));
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'VenCon'"), 2);
  MotorConsignado m;
  m.eCodCli = QStringLiteral("1");
  m.ConsultarPedidos();
  EXPECT_EQ(m.cVenCon.size(), 2u);
}

// Another workstation posts the sale after the panel's checks passed: the
// reversal waits on the sale, finds it posted and refuses; the sale and its
// lines stay, the movements stay settled.
TEST_F(EstornoConsignadoBanco, VendaBaixadaNaOutraEstacaoDuranteOEstornoRecusa) {
  const PainelEstorno p = LerPainelEstorno(true, venda);
  bool encontrado = false;
  ASSERT_EQ(RecusaEstornoDocumento(p, encontrado), "");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL(QStringLiteral("update pedsai set bai = 1 where cod = %1").arg(venda));
  dialogos.EsperarMensagem(QStringLiteral("A venda já foi baixada, estorne o financeiro da venda primeiro."), 1);
  bool estornado = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { estornado = EstornarAcertoConsignado(p, true); }));
  EXPECT_FALSE(estornado);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from pedsai where cod = %1 and bai = 1").arg(venda)), 1);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from itepedsa where codped = %1").arg(venda)), 2);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
  EXPECT_FALSE(conexao->InTransaction());
}

// Lines of products 3 and 1 added to the sale, in that order, reversed
// while a sale at another workstation has moved product 1 and goes on to
// move 3: taking their rows in the lines' order the reversal would hold 3
// and wait on 1, and the two would deadlock.  In product order the reversal
// waits on 1, the other sale moves 3 and commits, the reversal then
// finishes: the estimated stock is what both say.
TEST_F(EstornoConsignadoBanco, EstornoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  conexao->ExecSQL(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 20, 20), (1, 3, 5, 5)"));
  conexao->ExecSQL(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven, oricon) values "
                                  "(%1, 3, 3, 10, 0), (%1, 1, 2, 10, 0)")
                       .arg(venda));
  const PainelEstorno p = LerPainelEstorno(true, venda);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 1 and codmer = 1");
  dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  bool estornado = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { estornado = EstornarAcertoConsignado(p, true); },
      [&] { outra->ExecSQL("update iteest set estest = estest - 2, estatu = estatu - 2 where codest = 1 and codmer = 3"); }));
  EXPECT_TRUE(estornado);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' order by codmer) "
                  "from iteest"),
            "1:17/15 3:6/3");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(EstornoConsignadoBanco, FalhaDoEstoqueNaoMudaNada) {
  conexao->ExecSQL(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven, oricon) values (%1, 2, 3, 10, 0)")
                       .arg(venda));
  ExecutarVariosPedido(*conexao, "create function recusa_iteest() returns trigger language plpgsql as "
                                 "$$ begin raise exception 'sem estoque'; end $$;"
                                 "create trigger recusa before insert or update on iteest for each row "
                                 "execute function recusa_iteest()");
  // One message, with the stock's own failure, once the rollback is done.
  bool dentro = true;
  dialogos.EsperarMensagem(QStringLiteral("Item não encontrado||Não pode baixar Estoque"), 1,
                           [&] { dentro = conexao->InTransaction(); });
  EXPECT_FALSE(EstornarAcertoConsignado(LerPainelEstorno(true, venda), true));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from itepedsa where codped = %1").arg(venda)), 3);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
}

}  // namespace
