// test-label: db
// The consignment register's road on the real server: lines move both
// stocks and give back their stored quantity, a movement delete is one
// transaction, the guards, and the lock a settlement screen's listing
// leaves for another workstation.
#include <gtest/gtest.h>

#include <memory>

#include "business/estoque_itens.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/registro_consignado.h"
#include "sales/documents/validacao_consignado.h"
#include "sales/documents/tests/consignado_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

class RegistroConsignadoBanco : public ConsignadoBanco {
protected:
  void SetUp() override {
    ConsignadoBanco::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 20, 20), "
                                    "(1, 3, 5, 5)"));
  }
  QString Estoque() {
    return Texto("select string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' order by codmer) "
                 "from iteest where codest = 1");
  }
  int Novo(const char* entSai) {
    NovoMovimentoConsignado n;
    n.Dat = QDate(2026, 3, 10);
    n.CodCli = 1;
    n.CodVen = 2;
    n.EntSai = QLatin1String(entSai);
    n.CliFor = QStringLiteral("C");
    return InserirMovimentoConsignado(n);
  }
};

TEST_F(RegistroConsignadoBanco, LinhasMovemOsDoisEstoquesEVoltamPeloGravado) {
  const int saida = Novo("S");
  ASSERT_GT(saida, 0);
  EXPECT_TRUE(ExisteMovimentoConsignado(1, QDate(2026, 3, 10), QStringLiteral("S"), QStringLiteral("C")));
  EXPECT_FALSE(ExisteMovimentoConsignado(1, QDate(2026, 3, 10), QStringLiteral("E"), QStringLiteral("C")));
  const int linha = InserirItemMercadoria(QStringLiteral("VenCon"), saida, true, QStringLiteral("1\t3\t"),
                                          QStringLiteral("1,256\t2\t"), QStringLiteral("10"), QStringLiteral("0"),
                                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString(),
                                          QString());
  ASSERT_GT(linha, 0);
  EXPECT_EQ(Estoque(), "1:18.744/18.744 3:3/3");
  // The grid shows 1,26; the delete gives back the 1.256 stored.
  const int primeira = Contar(QStringLiteral("select min(cod) from itevenco where codvencon = %1").arg(saida));
  ASSERT_TRUE(ExcluirItemConsignado(saida, primeira));
  EXPECT_EQ(Estoque(), "1:20/20 3:3/3");
  const int entrada = Novo("E");
  ASSERT_GT(InserirItemMercadoria(QStringLiteral("VenCon"), entrada, true, QStringLiteral("3\t"), QStringLiteral("1\t"),
                                  QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"), QString(), QString()),
            0);
  EXPECT_EQ(Estoque(), "1:20/20 3:4/4");
  ASSERT_TRUE(ExcluirMovimentoConsignado(entrada, {Contar("select max(cod) from itevenco")}));
  EXPECT_EQ(Estoque(), "1:20/20 3:3/3");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from vencon where cod = %1").arg(entrada)), 0);
}

TEST_F(RegistroConsignadoBanco, ExclusaoQueFalhaNaoMudaNada) {
  const int mov = Movimento("S", QStringLiteral("1:2@10 3:1@10"));
  ExecutarVariosPedido(*conexao, "create function recusa_mov() returns trigger language plpgsql as "
                                 "$$ begin raise exception 'travado'; end $$;"
                                 "create trigger recusa before delete on vencon for each row execute function recusa_mov()");
  dialogos.EsperarMensagem(QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), 1);
  EXPECT_FALSE(ExcluirMovimentoConsignado(
      mov, {Contar("select min(cod) from itevenco"), Contar("select max(cod) from itevenco")}));
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from itevenco where codvencon = %1").arg(mov)), 2);
  EXPECT_EQ(Estoque(), "1:20/20 3:5/5");
  dialogos.EsperarMensagem(QStringLiteral("Item não encontrado"), 1);
  EXPECT_FALSE(ExcluirMovimentoConsignado(mov, {Contar("select min(cod) from itevenco"), 999}));
  EXPECT_EQ(Estoque(), "1:20/20 3:5/5");
}

TEST_F(RegistroConsignadoBanco, SaidaCujasPecasVoltaramNaoSaiDoRegistro) {
  const int saida = Movimento("S", QStringLiteral("1:5@10"));
  Movimento("E", QStringLiteral("1:3@10"));
  MotorConsignado m;
  m.eCodCli = QStringLiteral("1");
  m.ConsultarPedidos();
  m.ConsultarItens();
  EXPECT_EQ(ValidarExclusaoItemAcerto(m, QStringLiteral("S"), 1, Decimal(5), Decimal(10)),
            "Quantidade do acerto menor que quantidade excluída");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from itevenco where codvencon = %1").arg(saida)), 1);
}

// An exit of products 3 and 1, in that order, deleted while a sale at
// another workstation has moved product 1 and goes on to move 3: taking its
// rows in the lines' order the deletion would hold 3 and wait on 1, and the
// two would deadlock.  In product order the deletion waits on 1, the sale
// moves 3 and commits, the deletion then finishes: the pieces are back and
// the sale's are out.
TEST_F(RegistroConsignadoBanco, ExclusaoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  const int mov = Movimento("S", QStringLiteral("3:1@10 1:2@10"));
  const std::vector<int> linhas{Contar("select min(cod) from itevenco"), Contar("select max(cod) from itevenco")};
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 1 and codmer = 1");
  bool excluiu = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { excluiu = ExcluirMovimentoConsignado(mov, linhas); },
      [&] { outra->ExecSQL("update iteest set estest = estest - 2, estatu = estatu - 2 where codest = 1 and codmer = 3"); }));
  EXPECT_TRUE(excluiu);
  EXPECT_EQ(Estoque(), "1:17/17 3:4/4");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from vencon where cod = %1").arg(mov)), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

// Another workstation concludes the movement, takes it into a settlement
// or exports it after the window passed its guards: holding the movement,
// it commits once the deletion of a line waits on it.  The deletion of the
// line, then of the whole movement, refuses with the guard's text under the
// lock, and nothing moves: lines, header and stock stay.
TEST_F(RegistroConsignadoBanco, ExclusoesRecusamMovimentoMudadoEmOutraEstacao) {
  const struct {
    const char* alteracao;
    const char* texto;
  } casos[] = {
      {"update vencon set pen = 0 where cod = %1", "Movimento já concluído"},
      {"update vencon set acecon = 1 where cod = %1", " Acerto de Consignado iniciado e este movimento esta em uso no acerto"},
      {"update vencon set exportou = 1 where cod = %1", "Pedido já exportado"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.alteracao);
    const int mov = Movimento("S", QStringLiteral("1:2@10 3:1@10"), "2026-03-10");
    const std::vector<int> linhas{
        Contar(QStringLiteral("select min(cod) from itevenco where codvencon = %1").arg(mov)),
        Contar(QStringLiteral("select max(cod) from itevenco where codvencon = %1").arg(mov))};
    const QString antes = Estoque();
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL(QString::fromUtf8(caso.alteracao).arg(mov));
    dialogos.EsperarMensagem(QString::fromUtf8(caso.texto), 1);
    bool excluiu = true;
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                       [&] { excluiu = ExcluirItemConsignado(mov, linhas[0]); }));
    EXPECT_FALSE(excluiu);
    dialogos.EsperarMensagem(QString::fromUtf8(caso.texto), 1);
    EXPECT_FALSE(ExcluirMovimentoConsignado(mov, linhas));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itevenco where codvencon = %1").arg(mov)), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from vencon where cod = %1").arg(mov)), 1);
    EXPECT_EQ(Estoque(), antes);
  }
}

struct CasoGuarda {
  const char* alteracao;
  MudancaConsignado mudanca;
  const char* cabecalho;
  const char* texto;
};

class RegistroConsignadoGuardas : public RegistroConsignadoBanco, public ::testing::WithParamInterface<CasoGuarda> {};

TEST_P(RegistroConsignadoGuardas, RecusaAntesDeMudar) {
  const int mov = Movimento("S", QStringLiteral("1:1@10"), "2026-03-10");
  conexao->ExecSQL(QString::fromUtf8(GetParam().alteracao).arg(mov));
  const RecusaConsignado r = GuardaMovimentoConsignado(mov, GetParam().mudanca);
  EXPECT_EQ(r.cabecalho, QString::fromUtf8(GetParam().cabecalho));
  EXPECT_EQ(r.texto, QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Guardas, RegistroConsignadoGuardas,
    ::testing::Values(
        CasoGuarda{"update vencon set pen = 0 where cod = %1", MudancaConsignado::Editar, "Não pode Alterar",
                   "Movimento já concluído"},
        CasoGuarda{"update vencon set acecon = 1 where cod = %1", MudancaConsignado::InserirItem, "Não pode Alterar",
                   " Acerto de Consignado iniciado e este movimento esta em uso no acerto"},
        CasoGuarda{"update vencon set exportou = 1 where cod = %1", MudancaConsignado::ExcluirItem, "Não pode Alterar",
                   "Pedido já exportado"},
        CasoGuarda{"update vencon set dat = '2026-03-09' where cod = %1", MudancaConsignado::ExcluirItem,
                   "Não pode deletar", " Caixa já concluído para este consignado"},
        CasoGuarda{"update vencon set dat = '2026-03-09' where cod = %1", MudancaConsignado::ExcluirMovimento,
                   "Não pode Deletar", " Caixa já concluído para este consignado"},
        CasoGuarda{"update vencon set obs = 'x' where cod = %1", MudancaConsignado::Editar, "", ""}));

TEST_F(RegistroConsignadoBanco, ListagemDeOutraEstacaoTravaOMovimento) {
  const int mov = Movimento("S", QStringLiteral("1:1@10"), "2026-03-10");
  MotorConsignado tela;
  tela.eCodCli = QStringLiteral("1");
  tela.Consultar();
  // The mark is written at once: another workstation sees it.
  auto outra = OutraConexao();
  EXPECT_EQ(outra->ExecSQL(QStringLiteral("update vencon set obs = obs where cod = %1 and acecon = 1").arg(mov)), 1);
  EXPECT_EQ(GuardaMovimentoConsignado(mov, MudancaConsignado::InserirItem).texto,
            " Acerto de Consignado iniciado e este movimento esta em uso no acerto");
  tela.Liberar();
  EXPECT_TRUE(GuardaMovimentoConsignado(mov, MudancaConsignado::InserirItem).Vazia());
}

}  // namespace
