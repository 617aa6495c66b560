// test-label: db
// The item road of the customer order on the shipped schema: each pass,
// alteration and deletion one transaction in which the lines and the
// order's open value move together.
#include <gtest/gtest.h>

#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/decimal.h"
#include "sales/documents/itens_documento.h"
#include "sales/documents/membro_documento.h"
#include "sales/documents/tests/pedido_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ItensPedidoBanco : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao, "insert into ped (cod, codcli, codven, valbru) values (7, 1, 1, 0);"
             "insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g from generate_series(1, 5) g");
  }
  static ItemDocumento Item(int codMer, const char* qua, const char* val, const QString& obs = {}) {
    return {codMer, *Decimal::LerSimples(QString::fromLatin1(qua)), *Decimal::LerSimples(QString::fromLatin1(val)), Decimal(1), obs};
  }
  QString Linhas() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaped::float8 || '@' || val::float8, ' ' order by cod), '') "
                 "from iteped where codped = 7");
  }
  QString ValBru() { return Texto("select valbru::float8::text from ped where cod = 7"); }
  int Inserir(std::vector<ItemDocumento> itens, bool somar = true) {
    return InserirItensDocumento(MembroPedido(), 7, itens, somar);
  }

  DialogosRoteiro dialogos;
};

TEST_F(ItensPedidoBanco, SomarJuntaSoMesmoValorSemObservacao) {
  ASSERT_TRUE(Inserir({Item(1, "2", "10")}));
  ASSERT_TRUE(Inserir({Item(1, "3", "10"), Item(1, "1", "12"), Item(1, "1", "10", "azul")}));
  EXPECT_EQ(Linhas(), "1x5@10 1x1@12 1x1@10");
  EXPECT_EQ(ValBru(), "72");
  ASSERT_TRUE(Inserir({Item(1, "1", "10")}, false));   // without the right: a line of its own
  EXPECT_EQ(Contar("select count(*) from iteped where codped = 7"), 4);
}

TEST_F(ItensPedidoBanco, SemIndiceAvisaEInsereLinhaNova) {
  ASSERT_TRUE(TemIndiceDocumentoMercadoria(MembroPedido()));
  ASSERT_TRUE(Inserir({Item(2, "1", "5")}));
  const QString indices = Texto("select string_agg(indexname, ',') from pg_indexes where tablename = 'iteped' "
                                "and indexdef ilike '%(codped, codmer%'");
  ExecutarVariosPedido(*conexao, QStringLiteral("drop index %1").arg(indices));
  dialogos.EsperarMensagem("índice CodPedCodMer está faltando", 1);
  ASSERT_TRUE(Inserir({Item(2, "1", "5")}));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Linhas(), "2x1@5 2x1@5");
}

TEST_F(ItensPedidoBanco, ValBruSegueOValorAbertoEmTodaOperacao) {
  const int linha = Inserir({Item(1, "5", "10.005")});
  ASSERT_GT(linha, 0);
  EXPECT_EQ(ValBru(), "50.03");   // 50.025 rounded to cents
  ExecutarVariosPedido(*conexao, QStringLiteral("update iteped set quaent = 2 where cod = %1").arg(linha));
  ExecutarVariosPedido(*conexao, "update ped set valbru = 30.02 where cod = 7");   // the open value: 3 x 10.005
  // The grid showed 30.015: altered to 4 at 20 the open value is 2 x 20.
  ASSERT_TRUE(AlterarItemDocumento(MembroPedido(), 7, linha, Item(1, "4", "20"), *Decimal::LerSimples(u"30.015")));
  EXPECT_EQ(ValBru(), "40.005");
  ASSERT_TRUE(ExcluirItemDocumento(MembroPedido(), 7, linha));
  EXPECT_EQ(ValBru(), "0.005");
  EXPECT_EQ(Linhas(), "");
}

TEST_F(ItensPedidoBanco, LinhaPrincipalLevaSeusAcessorios) {
  ExecutarVariosPedido(*conexao, "insert into iteped (cod, codped, codmer, quaped, quaent, val, coditeped) values "
           "(20, 7, 1, 1, 0, 10, -1), (21, 7, 2, 1, 0, 5, 20), (22, 7, 3, 1, 0, 0, 20), (23, 7, 4, 2, 0, 1, 0);"
           "update ped set valbru = 17 where cod = 7");
  ASSERT_TRUE(ExcluirItemDocumento(MembroPedido(), 7, 20));
  EXPECT_EQ(Linhas(), "4x2@1");
  EXPECT_EQ(ValBru(), "7");
}

TEST_F(ItensPedidoBanco, FalhaDesfazLinhaEValBru) {
  ExecutarVariosPedido(*conexao, "create function recusa_ped() returns trigger language plpgsql as "
           "$$ begin raise exception 'sem espaço'; end $$;"
           "create trigger recusa_ped before update on ped for each row execute function recusa_ped()");
  dialogos.EsperarMensagem("Não foi possível inserir.||Mensagem:|", 1);
  EXPECT_EQ(Inserir({Item(1, "1", "10"), Item(2, "1", "10")}), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(ValBru(), "0");
  EXPECT_FALSE(Conexao->InTransaction());
}

TEST_F(ItensPedidoBanco, ExcluirPedidoApagaTudoOuNada) {
  ExecutarVariosPedido(*conexao, "insert into iteped (cod, codped, codmer, quaped, val, coditeped) values "
           "(30, 7, 1, 1, 10, -1), (31, 7, 2, 1, 5, 30), (32, 7, 3, 1, 1, 0)");
  dialogos.EsperarMensagem("Item não encontrado", 1);
  EXPECT_FALSE(ExcluirDocumento(MembroPedido(), 7, {30, 99}));
  EXPECT_EQ(Contar("select count(*) from iteped where codped = 7"), 3);
  ASSERT_TRUE(ExcluirDocumento(MembroPedido(), 7, {30, 32}));
  EXPECT_EQ(Contar("select count(*) from iteped where codped = 7"), 0);
  EXPECT_EQ(Contar("select count(*) from ped where cod = 7"), 0);
}

}  // namespace
