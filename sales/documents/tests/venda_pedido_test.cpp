// test-label: db
// A customer order turned into a sale or a consignment, each in one
// transaction: delivered quantities, the plan moved as the sale's, the
// estimated stock, and nothing kept on a failure.
#include <gtest/gtest.h>

#include <functional>

#include "business/conflito_estacoes.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/decimal.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/registro_consignado.h"
#include "sales/documents/troca_devolucao.h"
#include "sales/documents/venda_pedido.h"
#include "sales/documents/tests/pedido_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class VendaPedidoBanco : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    CodEstoqueAtual = 3;
    // Order 8: 5 of product 1 at 10 with an observation, 2 of product 2 at 4;
    // plan of two "P" rows and a sale's "V" row of the same code.
    ExecutarVariosPedido(*conexao, "insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g from generate_series(1, 3) g;"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 100, 100), (3, 2, 100, 100);"
             "insert into ped (cod, codcli, codven, pordes, valbru, temven) values (8, 1, 1, 10, 58, 0);"
             "insert into iteped (cod, codped, codmer, quaped, quaent, val, valcus, obs) values "
             "(1, 8, 1, 5, 0, 10, 6, 'azul'), (2, 8, 2, 2, 0, 4, 1, null);"
             "insert into parped (codped, tip, dat, val) values (8, 'P', '2026-02-01', 29), (8, 'P', '2026-03-01', 29),"
             "(8, 'V', '2026-01-01', 7)");
  }
  void TearDown() override {
    CodEstoqueAtual = 0;
    BancoTeste::TearDown();
  }
  std::vector<LinhaVendaPedido> Linhas(const char* qua1, const char* qua2) {
    auto l = LinhasVendaPedido(8);
    l[0].Qua = *Decimal::LerSimples(QString::fromLatin1(qua1));
    l[1].Qua = *Decimal::LerSimples(QString::fromLatin1(qua2));
    return l;
  }
  int Gerar(std::vector<LinhaVendaPedido> l) {
    bool adiantamento = true;
    const int venda = GerarVendaPedido(8, l, 2, 2, adiantamento);
    EXPECT_FALSE(adiantamento);
    return venda;
  }

  DialogosRoteiro dialogos;
};

TEST_F(VendaPedidoBanco, DuasVendasAtendemOPedido) {
  const int venda = Gerar(Linhas("3", "2"));
  ASSERT_GT(venda, 0);
  EXPECT_EQ(Texto("select string_agg(quaent::float8::text, ' ' order by cod) from iteped where codped = 8"), "3 2");
  EXPECT_EQ(Texto("select valbru::float8 || ' ' || temven from ped where cod = 8"), "20 1");
  EXPECT_EQ(Texto(QStringLiteral("select valbru::float8 || ' ' || valliq::float8 || ' ' || pordesvis::float8 || ' ' || "
                                 "vencon from pedsai where cod = %1").arg(venda)),
            "38 34.2 10 1");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8, ' ' "
                                 "order by cod) from itepedsa where codped = %1").arg(venda)),
            "1x3@10 2x2@4");
  EXPECT_EQ(Texto("select string_agg(des, ' ') from desips"), "azul");
  // The plan moved as the sale's; the other sale's row stays.
  EXPECT_EQ(Texto("select string_agg(codped || tip || val::float8, ' ' order by codped <> 8, dat) from parped"),
            QStringLiteral("8V7 %1V29 %1V29").arg(venda));
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest where codest = 3"), "97 98");

  auto resto = LinhasVendaPedido(8);
  ASSERT_EQ(resto.size(), 2u);
  EXPECT_EQ(resto[0].QuaSal, Decimal(2));
  ASSERT_GT(Gerar(resto), 0);
  EXPECT_EQ(Texto("select valbru::float8 || ' ' || temven from ped where cod = 8"), "0 1");
  EXPECT_EQ(Contar("select count(*) from iteped where codped = 8 and quaent < quaped"), 0);
}

TEST_F(VendaPedidoBanco, FalhaNaoDeixaNada) {
  ExecutarVariosPedido(*conexao, "create function recusa_item() returns trigger language plpgsql as "
           "$$ begin raise exception 'disco cheio'; end $$;"
           "create trigger recusa_item before insert on desips for each row execute function recusa_item()");
  dialogos.EsperarMensagem("disco cheio", 1);
  EXPECT_EQ(Gerar(Linhas("3", "2")), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Contar("select count(*) from parped where tip = 'P'"), 2);
  EXPECT_EQ(Texto("select string_agg(quaent::float8::text, ' ' order by cod) from iteped"), "0 0");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest where codest = 3"), "100 100");
}

// Order 8's lines turned around (product 2, then 1); a sale at another
// workstation has moved product 1 and goes on to product 2 once this sale
// waits on it.  In line order the sale would hold 2 and wait on 1, and the
// two would deadlock; taking the lines' rows in product order after the
// header it waits on 1 alone: both finish, and the stock is what both say.
TEST_F(VendaPedidoBanco, UmaVendaNaOutraEstacaoNosMesmosProdutosEspera) {
  ExecutarVariosPedido(*conexao, "update iteped set codmer = 3 - codmer;"
                                 "insert into pedsai (cod, valbru, valliq) values (900, 0, 0)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) values (900, 1, 7, 1)");
  outra->ExecSQL("update iteest set estest = estest - 7 where codest = 3 and codmer = 1");
  int venda = 0;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { venda = Gerar(Linhas("3", "2")); },
      [&] {
        outra->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) values (900, 2, 8, 1)");
        outra->ExecSQL("update iteest set estest = estest - 8 where codest = 3 and codmer = 2");
      }));
  EXPECT_GT(venda, 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest where codest = 3"),
            "1:91 2:89");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || (100 - sum)::float8, ' ' order by codmer) from "
                  "(select codmer, sum(quaven) from itepedsa group by codmer) i"),
            "1:91 2:89");
}

// A writer whose transaction the server aborts for a deadlock (a trigger on
// the stock rows answers as the server would, every time) tells the user
// that another workstation is moving the same products, never the server's
// text, and keeps nothing.
TEST_F(VendaPedidoBanco, UmImpasseEhDitoEmPortuguesPorQuemGrava) {
  ExecutarVariosPedido(*conexao,
                       "insert into trodev (cod, dat, codcli, codven, valliq, codpedsai) values (7, '2026-03-02', 1, 1, 0, 0);"
                       "insert into itetrode (cod, codtrodev, codmer, qua, val) values (11, 7, 1, 2, 10);"
                       "insert into vencon (cod, pen, dat, codcli, entsai, clifor) values (5, 1, '2026-03-02', 1, 'S', 'C');"
                       "insert into itevenco (cod, codvencon, codmer, qua, val) values (21, 5, 2, 1, 4);"
                       "create function impasse() returns trigger language plpgsql as $$ begin "
                       "raise exception 'deadlock detected' using errcode = '40P01'; end $$;"
                       "create trigger impasse before update on iteest for each row execute function impasse()");
  const QString conflito = TextoConflitoEstacoes;
  struct Caso {
    const char* nome;
    std::function<bool()> gravar;
    QString texto;
  };
  const Caso casos[] = {
      {"venda do pedido", [this] { return Gerar(Linhas("3", "2")) > 0; },
       "Não foi possível inserir.||Mensagem:|" + conflito},
      {"consignado do pedido", [] { return GerarConsignadoPedido(8) > 0; },
       "Não foi possível inserir.||Mensagem:|" + conflito},
      {"itens da troca", [] { return !InserirItensTrocaDevolucao(7, {{1, Decimal(1), Decimal(10), Decimal()}}).empty(); },
       "Não foi possível inserir.||Mensagem:|" + conflito},
      {"exclusão da troca", [] { return ExcluirTrocaDevolucao(7, {11}); },
       "Não pode baixar Estoque Estimado.||Mensagem:|" + conflito},
      {"linha do consignado", [] { return ExcluirItemConsignado(5, 21); },
       "Não pode baixar Estoque Estimado.||Mensagem:|" + conflito},
      {"movimento consignado", [] { return ExcluirMovimentoConsignado(5, {21}); },
       "Não pode baixar Estoque Estimado.||Mensagem:|" + conflito},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    {
      DialogosRoteiro roteiro;
      roteiro.EsperarMensagem("Outra estação", 1);
      EXPECT_FALSE(c.gravar());
      EXPECT_EQ(roteiro.Pendentes(), 0u);
      ASSERT_FALSE(roteiro.Pedidos().empty());
      EXPECT_EQ(roteiro.Pedidos().back().texto, c.texto);
    }
    EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest where codest = 3"),
              "100 100");
    EXPECT_EQ(Texto("select count(*) || ' ' || (select count(*) from vencon) || ' ' || (select count(*) from itetrode) "
                    "|| ' ' || (select count(*) from itevenco) from pedsai"),
              "0 1 1 1");
    EXPECT_FALSE(conexao->InTransaction());
  }
}

TEST_F(VendaPedidoBanco, EspalharPelasLinhasDoProduto) {
  std::vector<LinhaVendaPedido> l(3);
  l[0].CodMer = 1, l[0].QuaSal = Decimal(4);
  l[1].CodMer = 2, l[1].QuaSal = Decimal(9);
  l[2].CodMer = 1, l[2].QuaSal = Decimal(8);
  EXPECT_EQ(EspalharQuantidadeVenda(l, 1, Decimal(10)), EspalharResultado::Feito);
  EXPECT_EQ(l[0].Qua, Decimal(4));
  EXPECT_EQ(l[2].Qua, Decimal(6));
  EXPECT_EQ(l[1].Qua, Decimal());
  EXPECT_EQ(EspalharQuantidadeVenda(l, 1, Decimal(3)), EspalharResultado::SaldoInsuficiente);
  EXPECT_EQ(EspalharQuantidadeVenda(l, 7, Decimal(1)), EspalharResultado::ProdutoAusente);
  std::vector<LinhaVendaPedido> um(1);
  um[0].CodMer = 5, um[0].QuaSal = Decimal(1);
  EXPECT_EQ(EspalharQuantidadeVenda(um, 5, *Decimal::LerSimples(u"1.5")), EspalharResultado::SaldoInsuficiente);
}

TEST_F(VendaPedidoBanco, EstoqueCurtoEhApontado) {
  ExecutarVariosPedido(*conexao, "update iteest set estest = 2 where codmer = 1");
  const QStringList faltas = FaltasEstoqueVenda(Linhas("3", "2"));
  ASSERT_EQ(faltas.size(), 1);
  EXPECT_TRUE(faltas[0].startsWith("O estoque atual do produto R1-Produto 1 é 2")) << faltas[0].toStdString();
  EXPECT_TRUE(FaltasEstoqueVenda(Linhas("2", "2")).isEmpty());
}

TEST_F(VendaPedidoBanco, ConsignadoEntregaTudo) {
  ExecutarVariosPedido(*conexao, "update iteped set quaent = 1 where cod = 1");
  const int vc = GerarConsignadoPedido(8);
  ASSERT_GT(vc, 0);
  EXPECT_EQ(Texto(QStringLiteral("select codped || entsai || clifor || pen || codcli || codven from vencon where cod = %1")
                      .arg(vc)),
            "8SC111");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8 || '@' || val::float8 || coalesce(obs, ''), ' ' "
                  "order by cod) from itevenco"),
            "1x4@10azul 2x2@4");
  EXPECT_EQ(Contar("select count(*) from iteped where codped = 8 and quaent <> quaped"), 0);
  EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 8"), "0");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest where codest = 3"), "96 98");
}

}  // namespace
