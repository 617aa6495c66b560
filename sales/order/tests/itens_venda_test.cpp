// test-label: db
// The item road of a sale on the shipped schema: each operation one
// transaction with the stock, the tax rows and the totals of the sale; the
// merge of equal items; the quantity given back to the origin order; the
// whole sale deleted at once or not at all.
#include <gtest/gtest.h>

#include <QDateTime>

#include "business/conflito_estacoes.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itens_venda.h"
#include "business/tests/banco_vendas.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class ItensVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    // Sale 10 of company 1 with a 10 % discount and an exchange credit of
    // 20.00; products 1 to 9 with stock 100 each at location 3.
    Exec("insert into pedsai (cod, codcat, pordesvis, valdestro, valbru, valliq, valcom, valimp) values "
         "(10, 1, 10, 20, 0, 0, 0, 0);"
         "insert into mercador (cod, codbar, mer, pesbru, pesliq) select g, 'R' || g, 'Produto ' || g, 2, 1 "
         "from generate_series(1, 9) g;"
         "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 9) g");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void Exec(const QString& sql) { Preparar(sql); }
  // The estimated stock of the products whose stock moved.
  QString EstoquesMovidos() {
    return Texto("select coalesce(string_agg(codmer || ':' || estest::float8, ' ' order by codmer), '') "
                 "from iteest where codest = 3 and estest <> 100");
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8, ' ' "
                 "order by cod), '') from itepedsa where codped = 10");
  }
  QString Totais() {
    return Texto("select valbru::float8 || '/' || valliq::float8 || '/' || valcom::float8 || '/' || "
                 "valimp::float8 from pedsai where cod = 10");
  }
  static PedidoItensVenda Inserir(const QString& produtos, const QString& quantidades, const QString& valor) {
    PedidoItensVenda p;
    p.Dados.CodPedSai = 10;
    p.Dados.CodMer = produtos;
    p.Dados.QuaVen = quantidades;
    p.Dados.QuaEnt = quantidades;
    p.Dados.ValVen = valor;
    p.Dados.PorCom = "5";
    p.Dados.SomarQtd = true;
    return p;
  }

  DialogosRoteiro dialogos;
};

TEST_F(ItensVendaBanco, InserirMoveOEstoqueDentroDaTransacao) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  QStringList visto;
  // The item's time is read while the item is written, after the stock
  // moved: this connection sees the move, the other one not yet.
  Relogio::DefinirAgora([&] {
    if (conexao->InTransaction() && visto.isEmpty()) {
      visto << Texto("select estest::float8::text from iteest where codest = 3 and codmer = 4");
      visto << ExecutarPg(*outra, "select estest::float8::text from iteest where codest = 3 and codmer = 4").Texto(0, 0);
    }
    return QDateTime(QDate(2026, 5, 4), QTime(10, 0));
  });
  PedidoItensVenda p = Inserir("4", "3", "110,00");
  ASSERT_TRUE(InserirItensVenda(p)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(visto, (QStringList{"97", "100"}));
  EXPECT_EQ(ExecutarPg(*outra, "select estest::float8::text from iteest where codest = 3 and codmer = 4").Texto(0, 0),
            "97");
  EXPECT_FALSE(conexao->InTransaction());
  // Totals by the sale's rule: 330.00 gross, 10 % of 310.00, exchange 20.00.
  EXPECT_EQ(Totais(), "330/279/13.9508/0");
  EXPECT_EQ(p.Dados.CodItePedSai, Contar("select max(cod) from itepedsa"));
}

// The server aborts the item's entry for a deadlock (a trigger answers as the
// server would, for the first n attempts): the conflict inside the item road
// reaches the entry's own transaction, which runs once more; aborted again,
// the user reads that an insertion failed because another workstation is
// moving the same products, and nothing is written.
TEST_F(ItensVendaBanco, UmImpasseRepeteAEntradaUmaVezEDepoisDizOQueHouve) {
  struct Caso {
    int impasses;
    bool inserido;
  };
  for (const Caso& c : {Caso{2, false}, Caso{1, true}}) {
    SCOPED_TRACE(c.impasses);
    Exec("drop sequence if exists impasses; create sequence impasses");
    conexao->ExecSQL(QStringLiteral("create or replace function impasse() returns trigger language plpgsql as $$ "
                                    "begin if nextval('impasses') <= %1 then raise exception 'deadlock detected' "
                                    "using errcode = '40P01'; end if; return new; end $$")
                         .arg(c.impasses));
    Exec("create or replace trigger impasse before insert on itepedsa for each row execute function impasse()");
    PedidoItensVenda p = Inserir("4", "3", "110,00");
    EXPECT_EQ(InserirItensVenda(p), c.inserido);
    if (!c.inserido) EXPECT_EQ(UltimaMensagemErro, "Não foi possível inserir.||Mensagem:|" + TextoConflitoEstacoes);
    EXPECT_EQ(Itens(), c.inserido ? "4x3@110" : "");
    EXPECT_EQ(EstoquesMovidos(), c.inserido ? "4:97" : "");
    EXPECT_FALSE(conexao->InTransaction());
  }
}

TEST_F(ItensVendaBanco, TresTamanhosComFalhaNoSegundoDesfazOsTres) {
  conexao->ExecSQL("create function recusar_item_dois() returns trigger language plpgsql as "
       "$$ begin if new.codmer = 2 then raise exception 'item recusado'; end if; return new; end $$");
  Exec("create trigger recusar_item_dois before insert on itepedsa for each row execute function recusar_item_dois()");
  PedidoItensVenda p = Inserir("1\t2\t3\t", "1\t2\t3\t", "10,00");
  EXPECT_FALSE(InserirItensVenda(p));
  EXPECT_TRUE(UltimaMensagemErro.contains("item recusado")) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "");
  EXPECT_EQ(EstoquesMovidos(), "");
  EXPECT_EQ(Totais(), "0/0/0/0");
  EXPECT_FALSE(conexao->InTransaction());
}

struct CasoSomar {
  const char* nome;
  const char* valor;       // the second item's price
  const char* descricao;   // the second item's description
  bool consignado;         // the first row came from a consignment
  bool devolucaoAutomatica;
  const char* itens;
};

const CasoSomar CasosSomar[] = {
    {"MesmoProdutoEPrecoSoma", "10,00", "", false, false, "5x3@10"},
    {"OutroPrecoNovaLinha", "12,00", "", false, false, "5x1@10 5x2@12"},
    {"DescricaoNovaLinha", "10,00", "gravado", false, false, "5x1@10 5x2@10"},
    {"ConsignadoNovaLinha", "10,00", "", true, false, "5x1@10 5x2@10"},
    {"DevolucaoAutomaticaNovaLinha", "10,00", "", false, true, "5x1@10 5x2@10"},
};

class SomarItensVenda : public ItensVendaBanco, public ::testing::WithParamInterface<CasoSomar> {};

TEST_P(SomarItensVenda, SomaSoQuandoPode) {
  const CasoSomar& c = GetParam();
  (*modulos)->UtiDesVenIte = true;
  PedidoItensVenda primeiro = Inserir("5", "1", "10,00");
  ASSERT_TRUE(InserirItensVenda(primeiro)) << UltimaMensagemErro.toStdString();
  if (c.consignado) Exec("update itepedsa set oricon = 1");
  UsarDevolucaoAutomatica = c.devolucaoAutomatica;
  PedidoItensVenda segundo = Inserir("5", "2", c.valor);
  segundo.Dados.DesIte = c.descricao;
  ASSERT_TRUE(InserirItensVenda(segundo)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), c.itens);
  EXPECT_EQ(EstoquesMovidos(), "5:97");
}

INSTANTIATE_TEST_SUITE_P(Casos, SomarItensVenda, ::testing::ValuesIn(CasosSomar),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoOrigem {
  const char* nome;
  const char* nova;
  int resposta;          // 1 "Sim": the quantity goes back
  double entregueDepois;  // the origin item's delivered quantity
};

const CasoOrigem CasosOrigem[] = {
    {"MenosComSimDevolveADiferenca", "3", 1, 3},
    {"MenosComNaoNadaVolta", "3", 0, 5},
    {"MaisNadaVolta", "7", 1, 5},
};

class OrigemItemVenda : public ItensVendaBanco, public ::testing::WithParamInterface<CasoOrigem> {};

TEST_P(OrigemItemVenda, AlterarQuantidade) {
  const CasoOrigem& c = GetParam();
  Exec("insert into ped (cod, temven, valbru) values (50, 1, 50);"
       "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (60, 50, 6, 5, 5, 10);"
       "update pedsai set codped = 50;"
       "insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm, coditeped) "
       "values (70, 10, 6, 5, 5, 10, 0, 0, 0, 0, 60);"
       "update iteest set estest = 95 where codmer = 6;"
       "insert into volpedsa (codpedsai, pesbru, pesliq) values (10, 10, 5)");
  AlteracaoItemVenda a;
  a.CodItePedSai = 70;
  a.QuaVen = *Decimal::LerSimples(QString::fromLatin1(c.nova));
  a.ValVen = Decimal(10);
  a.VoltarParaOrigem = c.resposta == 1;
  ASSERT_TRUE(AlterarItemVenda(a)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Valor("select quaent::float8 from iteped where cod = 60").toDouble(), c.entregueDepois);
  EXPECT_EQ(Itens(), QString("6x%1@10").arg(c.nova));
  EXPECT_EQ(EstoquesMovidos(), QString("6:%1").arg(100 - a.QuaVen.ParaDouble()));
  // Volumes follow the weights: 2 and 1 per unit.
  EXPECT_EQ(Texto("select pesbru::float8 || '/' || pesliq::float8 from volpedsa"),
            QString("%1/%2").arg(a.QuaVen.ParaDouble() * 2).arg(a.QuaVen.ParaDouble()));
  // The change of quantity is in the log with the value before.
  EXPECT_EQ(Texto("select string_agg(trim(camalt) || '=' || obs, ' ' order by camalt) from log "
                  "where tipmov = 'ItePedSa' and codmov = 70"),
            "quaent=Valor Anterior = 5 quaven=Valor Anterior = 5");
}

INSTANTIATE_TEST_SUITE_P(Casos, OrigemItemVenda, ::testing::ValuesIn(CasosOrigem),
                         [](const auto& info) { return std::string(info.param.nome); });

// With the log asking a reason for changing a sale's item, it is asked
// once, before the transaction, and every changed column's row keeps it.
TEST_F(ItensVendaBanco, AlterarItemPedeOMotivoUmaVezAntesDaTransacao) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm) "
       "values (70, 10, 6, 5, 5, 10, 0, 0, 0, 0);"
       "insert into conlog values ('ItePedSa', 'Alteração')");
  dialogos.EsperarValor("Digite o Motivo da Operação: Alteração.", 1, "contagem errada");
  AlteracaoItemVenda a;
  a.CodItePedSai = 70;
  a.QuaVen = Decimal(4);
  a.ValVen = Decimal(10);
  ASSERT_TRUE(AlterarItemVenda(a)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select string_agg(trim(camalt) || ':' || mot, ' ' order by camalt) from log "
                  "where tipmov = 'ItePedSa' and codmov = 70"),
            "quaent:contagem errada quaven:contagem errada");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation posts the sale while this one changes an item's
// quantity: the change waits on the sale, finds it posted and refuses; the
// item and its stock stay as they were.
TEST_F(ItensVendaBanco, VendaBaixadaNaOutraEstacaoRecusaAAlteracao) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm) "
       "values (70, 10, 6, 5, 5, 10, 0, 0, 0, 0);"
       "update iteest set estest = 95 where codmer = 6");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update pedsai set bai = 1 where cod = 10");
  AlteracaoItemVenda a;
  a.CodItePedSai = 70;
  a.QuaVen = Decimal(3);
  a.ValVen = Decimal(10);
  bool alterado = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { alterado = AlterarItemVenda(a); }));
  EXPECT_FALSE(alterado);
  EXPECT_EQ(UltimaMensagemErro, "Venda já baixada, estorne a venda para poder alterar");
  EXPECT_EQ(Itens(), "6x5@10");
  EXPECT_EQ(EstoquesMovidos(), "6:95");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ItensVendaBanco, ExcluirDevolveEstoqueEApagaOsImpostosComSeuValor) {
  (*modulos)->NotaFiscal = true;
  Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (2, 'DESC', 'D');"
       "insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (70, 10, 6, 2, 100, 5), "
       "(71, 10, 7, 1, 20, 0);"
       "insert into imppedsa (coditepedsai, codimp, valimp) values (70, 1, 18), (70, 2, 3), (71, 1, 2);"
       "update pedsai set valimp = 17, valbru = 220;"
       "update iteest set estest = 98 where codmer = 6");
  PedidoItensVenda p;
  p.Dados.CodItePedSai = 70;
  ASSERT_TRUE(ExcluirItemVenda(p)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "7x1@20");
  EXPECT_EQ(EstoquesMovidos(), "");
  EXPECT_EQ(Contar("select count(*) from imppedsa"), 1);
  // 20.00 gross; the exchange credit takes it all.
  EXPECT_EQ(Totais(), "20/0/0/2");
}

TEST_F(ItensVendaBanco, ItemConsignadoSoSaiComAOpcao) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, oricon) values (70, 10, 6, 2, 100, 1)");
  PedidoItensVenda p;
  p.Dados.CodItePedSai = 70;
  EXPECT_FALSE(ExcluirItemVenda(p));
  EXPECT_EQ(UltimaMensagemErro, "Item de Consignado, não é possível excluir o item, use troca e devolução.");
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
  p.Opcoes.ExcluirItemConsignado = true;
  ASSERT_TRUE(ExcluirItemVenda(p)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
}

class ExcluirVendaInteira : public ItensVendaBanco {
protected:
  // 250 items: products 1 to 9 in turn, a third of them accessories of the
  // item before; each with its quantity out of stock.
  void VendaGrande() {
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, coditepedsai) "
         "select g, 10, 1 + g % 9, 1 + g % 3, 10, case when g % 3 = 0 then g - 1 else 0 end "
         "from generate_series(1, 250) g;"
         "update iteest e set estest = 100 - (select sum(quaven) from itepedsa i where i.codmer = e.codmer) "
         "where codest = 3;"
         "insert into parped (codped, tip, val) values (10, 'V', 100), (10, 'C', 5)");
  }
};

TEST_F(ExcluirVendaInteira, TodosOsItensEOCabecalhoDeUmaVez) {
  VendaGrande();
  ASSERT_TRUE(ExcluirVenda(10)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(EstoquesMovidos(), "");
  EXPECT_EQ(Texto("select string_agg(tip, '') from parped"), "C");
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'PedSai' and codmov = 10"), 1);
}

// Sale 10's lines are products 2 then 1; a sale at another workstation
// has moved product 1 and goes on to product 2 once this deletion waits on
// it.  Giving the lines back in line order the deletion would hold 2 and
// wait on 1, and the two would deadlock; taking the rows in product order
// it waits on 1 alone: both finish, and the stock is what the documents say.
TEST_F(ExcluirVendaInteira, AVendaNaOutraEstacaoNosMesmosProdutosEspera) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven) values (1, 10, 2, 3, 10), (2, 10, 1, 4, 10);"
       "update iteest set estest = estest - 3 where codmer = 2; update iteest set estest = estest - 4 where codmer = 1;"
       "insert into pedsai (cod, codcat, valbru, valliq) values (11, 1, 0, 0)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("insert into itepedsa (cod, codped, codmer, quaven, valven) values (31, 11, 1, 5, 10)");
  outra->ExecSQL("update iteest set estest = estest - 5 where codest = 3 and codmer = 1");
  bool excluiu = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { excluiu = ExcluirVenda(10); },
      [&] {
        outra->ExecSQL("insert into itepedsa (cod, codped, codmer, quaven, valven) values (32, 11, 2, 6, 10)");
        outra->ExecSQL("update iteest set estest = estest - 6 where codest = 3 and codmer = 2");
      }));
  EXPECT_TRUE(excluiu) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from pedsai where cod = 10"), 0);
  EXPECT_EQ(EstoquesMovidos(), "1:95 2:94");
  EXPECT_EQ(Texto("select string_agg(i.codmer || ':' || (100 - sum)::float8, ' ' order by i.codmer) from "
                  "(select codmer, sum(quaven) from itepedsa group by codmer) i"),
            EstoquesMovidos());
}

// The server aborts the deletion for a deadlock while an item goes (a
// trigger answers as the server would, for the first n attempts): the item's
// own step joins the deletion's transaction, so the conflict reaches the
// deletion, which runs whole once more; aborted again, the user reads that
// another workstation is moving the same products and nothing changed.
TEST_F(ExcluirVendaInteira, UmImpasseRepeteAExclusaoUmaVezEDepoisDizOQueHouve) {
  struct Caso {
    int impasses;
    bool excluiu;
  };
  for (const Caso& c : {Caso{2, false}, Caso{1, true}}) {
    SCOPED_TRACE(c.impasses);
    VendaGrande();
    const QString antes = EstoquesMovidos();
    Exec("drop sequence if exists impasses; create sequence impasses");
    conexao->ExecSQL(QStringLiteral("create or replace function impasse() returns trigger language plpgsql as $$ "
                                    "begin if old.cod = 180 and nextval('impasses') <= %1 then raise exception "
                                    "'deadlock detected' using errcode = '40P01'; end if; return old; end $$")
                         .arg(c.impasses));
    Exec("create or replace trigger impasse before delete on itepedsa for each row execute function impasse()");
    EXPECT_EQ(ExcluirVenda(10), c.excluiu);
    if (!c.excluiu)
      EXPECT_EQ(UltimaMensagemErro, "Não pode baixar Estoque Estimado.||Mensagem:|" + TextoConflitoEstacoes);
    EXPECT_EQ(Contar("select count(*) from itepedsa"), c.excluiu ? 0 : 250);
    EXPECT_EQ(Contar("select count(*) from pedsai"), c.excluiu ? 0 : 1);
    EXPECT_EQ(EstoquesMovidos(), c.excluiu ? "" : antes);
    EXPECT_FALSE(conexao->InTransaction());
    if (!c.excluiu) Exec("delete from parped; delete from itepedsa");
  }
}

TEST_F(ExcluirVendaInteira, FalhaNoItem180NadaMuda) {
  VendaGrande();
  const QString antes = EstoquesMovidos();
  conexao->ExecSQL("create function recusar_item_180() returns trigger language plpgsql as "
       "$$ begin if old.cod = 180 then raise exception 'item preso'; end if; return old; end $$");
  Exec("create trigger recusar_item_180 before delete on itepedsa for each row execute function recusar_item_180()");
  EXPECT_FALSE(ExcluirVenda(10));
  EXPECT_TRUE(UltimaMensagemErro.contains("item preso")) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 250);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(EstoquesMovidos(), antes);
  EXPECT_EQ(Contar("select count(*) from parped"), 2);
  EXPECT_FALSE(conexao->InTransaction());
}

}  // namespace
