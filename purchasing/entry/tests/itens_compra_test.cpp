// test-label: db
// The item road of a purchase on the shipped schema: each item its own
// transaction with the estimated stock, the tax rows and the totals; the
// guards checked before and again under the purchase's lock; the whole
// purchase deleted at once or not at all.
#include <gtest/gtest.h>

#include "business/quadro.h"
#include "foundation/geral/permissoes.h"
#include "purchasing/entry/itens_compra.h"
#include "purchasing/entry/tests/banco_compras.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class ItensCompraBanco : public BancoCompras {
protected:
  void TearDown() override {
    SairDoUsuarioRestrito();
    BancoCompras::TearDown();
  }
  static EntradaItensCompra Entrada(QList<VarianteCompra> variantes, const QString& val) {
    EntradaItensCompra e;
    e.CodPed = 20;
    e.Variantes = variantes;
    e.Val = val;
    return e;
  }
  int NovoItem(int codMer, const QString& qua, const QString& val) {
    EntradaItensCompra e = Entrada({{codMer, *Decimal::Ler(qua)}}, val);
    EXPECT_TRUE(InserirItensCompra(e)) << UltimaMensagemErro.toStdString();
    return e.Inseridos.value(0);
  }
  // The catalogue as the start-up seeds it; user 5 holds every right but
  // the denied ones.
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  // The stock row of product 2 refuses every change.
  void RecusarEstoqueDoProduto2() {
    conexao->ExecSQL("create function recusa_estoque() returns trigger language plpgsql as $$ begin "
                     "if new.codmer = 2 then raise exception 'estoque bloqueado'; end if; return new; end $$");
    conexao->ExecSQL("create trigger recusa before update on iteest for each row execute function recusa_estoque()");
  }
  DialogosRoteiro dialogos;
};

TEST_F(ItensCompraBanco, GradeDeTamanhosGravaSoOsComQuantidade) {
  EntradaItensCompra e = Entrada({{1, 2}, {2, 0}, {3, 5}}, "4,50");
  ASSERT_TRUE(InserirItensCompra(e)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(e.Inseridos.size(), 2);
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8 || '@' || val::float8 || '/' || quacom::float8, ' ' "
                  "order by cod) from itepeden where codped = 20"),
            QStringLiteral("1x2@4.5/2 3x5@4.5/5"));
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("1:102 3:105"));
  EXPECT_EQ(Texto("select valbru::float8::text from pedent where cod = 20"), QStringLiteral("31.5"));
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, ValorUnitarioGuardaAsCasasDoFormato) {
  EXPECT_EQ(ValorUnitarioCompra("1,1234567", 2), QStringLiteral("1.1235"));
  EXPECT_EQ(ValorUnitarioCompra("1,1234567", 5), QStringLiteral("1.12346"));
  EXPECT_EQ(ValorUnitarioCompra("1,1234567", 7), QStringLiteral("1.1234567"));
  EntradaItensCompra e = Entrada({{1, 3}}, "1,1234567");
  e.CasasValor = 7;
  ASSERT_TRUE(InserirItensCompra(e));
  EXPECT_EQ(Texto("select val::text from itepeden where codped = 20"), QStringLiteral("1.1234567"));
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, QuantidadeDoFornecedorValorDeVendaEImpostosDoPainel) {
  EntradaItensCompra e = Entrada({{4, 24}}, "10");
  e.QuantidadeFornecedor = true;
  e.QuaFor = 2;
  e.NovoValVen = "15,5";
  e.NovaDesFor = "CAIXA C/12";
  e.Ipi = {true, 240, 100, 10, 50};
  e.IcmSub = {true, 240, 100, 0, 10};   // rate 0 writes nothing
  ASSERT_TRUE(InserirItensCompra(e)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select quacom::float8::text from itepeden"), QStringLiteral("2"));
  EXPECT_EQ(Texto("select valven::float8 || '/' || trim(desfor) from mercador where cod = 4"), QStringLiteral("15.5/CAIXA C/12"));
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || valimp::float8, ' ') from imppeden"), QStringLiteral("1:24"));
  EXPECT_EQ(Texto("select valimp::float8::text from pedent where cod = 20"), QStringLiteral("24"));
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, ValorDeVendaIlegivelAvisaESegue) {
  EntradaItensCompra e = Entrada({{1, 1}}, "2");
  e.NovoValVen = "abc";
  dialogos.EsperarMensagem("Valor de Venda incorreto", 1);
  ASSERT_TRUE(InserirItensCompra(e));
  EXPECT_EQ(Contar("select count(*) from mercador where valven is not null"), 0);
}

// The second variant's stock refuses: the first stays whole, the second
// leaves nothing.
TEST_F(ItensCompraBanco, FalhaDeEstoqueDeUmaVarianteMantemAsOutras) {
  RecusarEstoqueDoProduto2();
  EntradaItensCompra e = Entrada({{1, 2}, {2, 3}}, "1");
  dialogos.EsperarMensagem("estoque bloqueado", 1);
  EXPECT_TRUE(InserirItensCompra(e));
  EXPECT_EQ(e.Inseridos.size(), 1);
  EXPECT_EQ(Texto("select string_agg(codmer::text, ' ') from itepeden"), QStringLiteral("1"));
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("1:102"));
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, AlterarDezParaSeisDevolveQuatroAOrdem) {
  Preparar("insert into ordcom (cod, temcom, valbru) values (3, 1, 50);"
           "insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val) values (30, 3, 1, 10, 10, 5);"
           "update pedent set codordcom = 3 where cod = 20");
  const int item = NovoItem(1, "10", "5");
  conexao->ExecSQL("update itepeden set coditeordcom = 30 where cod = $1", {item});
  ASSERT_TRUE(ItemCompraPermitido(OperacaoItemCompra::Alterar, 20, item));
  AlteracaoItemCompra a{20, item, 1, "6", "5,00"};
  a.VoltarParaOrigem = true;
  ASSERT_TRUE(AlterarItemCompra(a)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select valbru::float8::text from pedent where cod = 20"), QStringLiteral("30"));
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("1:106"));
  EXPECT_EQ(Texto("select quaent::float8::text from iteordcom where cod = 30"), QStringLiteral("6"));
  EXPECT_EQ(Texto("select string_agg(trim(camalt) || '=' || obs, ' ') from log where tipmov = 'ItePedEn'"),
            QStringLiteral("Qua=Valor Anterior = 10"));
  ConferirInvariantes();
}

// Only the panels shown are written again; ICMS and PIS from an import stay.
TEST_F(ItensCompraBanco, AlteracaoSubstituiSoOsImpostosDosPaineis) {
  const int item = NovoItem(1, "10", "10");
  conexao->ExecSQL("insert into imppeden (coditepedent, codimp, valimp) values ($1, 1, 5), ($1, 3, 18), ($1, 4, 2)", {item});
  conexao->ExecSQL("update pedent set valimp = 21 where cod = 20");
  AlteracaoItemCompra a{20, item, 1, "10", "10"};
  a.Ipi = {true, 100, 100, 8, 50};
  ASSERT_TRUE(AlterarItemCompra(a)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || valimp::float8, ' ' order by codimp) from imppeden"),
            QStringLiteral("1:8 3:18 4:2"));
  EXPECT_EQ(Texto("select valimp::float8::text from pedent where cod = 20"), QStringLiteral("24"));
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, ExcluirItemTiraOSomatorioAssinadoDosImpostos) {
  const int item = NovoItem(2, "4", "25");
  NovoItem(3, "1", "1");
  conexao->ExecSQL("insert into imppeden (coditepedent, codimp, valimp) values ($1, 3, 18), ($1, 4, 2)", {item});
  conexao->ExecSQL("update pedent set valimp = 16 where cod = 20");
  ASSERT_TRUE(ExcluirItemCompra(20, item, false)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select valimp::float8 || '/' || valbru::float8 from pedent where cod = 20"), QStringLiteral("0/1"));
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("3:101"));
  EXPECT_EQ(Texto("select trim(ope) from log where tipmov = 'PedEnt'"), QStringLiteral("Exclusão I"));   // cut to the column
  ConferirInvariantes();
}

TEST_F(ItensCompraBanco, ExcluirCompraQueFalhaNoSegundoItemNaoMudaNada) {
  NovoItem(1, "2", "1");
  NovoItem(2, "3", "1");
  conexao->ExecSQL("insert into parped (codped, tip, dat, val) values (20, 'C', current_date, 5), (20, 'V', current_date, 9)");
  RecusarEstoqueDoProduto2();
  dialogos.EsperarMensagem("estoque bloqueado", 1);
  EXPECT_FALSE(ExcluirCompra(20));
  EXPECT_EQ(Contar("select count(*) from itepeden where codped = 20"), 2);
  EXPECT_EQ(Contar("select count(*) from pedent where cod = 20"), 1);
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("1:102 2:103"));
  Preparar("drop trigger recusa on iteest");
  ASSERT_TRUE(ExcluirCompra(20)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
  EXPECT_EQ(EstoquesEstimados(), QString());
  // Only the purchase's own instalments go.
  EXPECT_EQ(Texto("select string_agg(tip, ' ') from parped"), QStringLiteral("V"));
}

struct CasoGuarda {
  const char* situacao;
  const char* preparo;
  OperacaoItemCompra op;
  const char* mensagem;   // empty: allowed
};

// Each guard of each operation, with the purchase's own texts.
TEST_F(ItensCompraBanco, GuardasDasOperacoes) {
  using O = OperacaoItemCompra;
  const CasoGuarda casos[] = {
      {"data antiga", "update pedent set dat = current_date - 1", O::Inserir, "Data do pedido é menor que a data atual."},
      {"data antiga", "update pedent set dat = current_date - 1", O::Alterar, "Data do pedido é menor que a data atual."},
      {"data antiga", "update pedent set dat = current_date - 1", O::ExcluirItem, "Data do pedido é menor que a data atual."},
      {"data antiga", "update pedent set dat = current_date - 1", O::ExcluirCompra, "Data do pedido é menor que a data atual."},
      {"exportada", "update pedent set exportou = 1", O::Inserir, "Pedido já exportado"},
      {"exportada", "update pedent set exportou = 1", O::Alterar, ""},
      {"exportada", "update pedent set exportou = 1", O::ExcluirItem, "Pedido já exportado"},
      {"exportada", "update pedent set exportou = 1", O::ExcluirCompra, "Pedido já exportado"},
      {"baixada", "update pedent set bai = 1", O::Inserir, "Pedido já baixado"},
      {"baixada", "update pedent set bai = 1", O::Alterar, "Pedido já baixado"},
      {"baixada", "update pedent set bai = 1", O::ExcluirItem, "Pedido já baixado"},
      {"baixada", "update pedent set bai = 1", O::ExcluirCompra, "Não pode excluir"},
      {"consignado", "update itepeden set oricon = 1", O::Inserir, "Compra possui itens com origem no consignado."},
      {"consignado", "update itepeden set oricon = 1", O::Alterar, "Item tem origem no consignado."},
      {"consignado", "update itepeden set oricon = 1", O::ExcluirItem, "Item tem origem no consignado."},
      {"consignado", "update itepeden set oricon = 1", O::ExcluirCompra, "Compra possui itens com origem no consignado."},
  };
  UsuarioSem({"CadPedEnt.AltComDatAnt"});
  for (const CasoGuarda& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " / " + std::to_string(int(c.op)));
    Preparar("delete from itepeden; update pedent set dat = current_date, bai = 0, exportou = 0");
    const int item = NovoItem(1, "1", "1");
    Preparar(c.preparo);
    const bool permitido = QString(c.mensagem).isEmpty();
    if (!permitido) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    EXPECT_EQ(ItemCompraPermitido(c.op, 20, item), permitido);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// Posted at another workstation after the guards passed: the item's
// transaction finds it under the lock and writes nothing.
TEST_F(ItensCompraBanco, BaixadaEmOutraEstacaoRecusaSobBloqueio) {
  const int item = NovoItem(1, "2", "1");
  ASSERT_TRUE(ItemCompraPermitido(OperacaoItemCompra::ExcluirItem, 20, item));
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->ExecSQL("update pedent set bai = 1 where cod = 20");
  dialogos.EsperarMensagem("Pedido já baixado", 1);
  EXPECT_FALSE(ExcluirItemCompra(20, item, false));
  EXPECT_EQ(Contar("select count(*) from itepeden"), 1);
  EXPECT_EQ(EstoquesEstimados(), QStringLiteral("1:102"));
}

TEST_F(ItensCompraBanco, RequisicoesDeCompraAbertasDoProduto) {
  Preparar("insert into reqcom (codmer, qua, sta) values (1, 3, 0), (1, 4, 0), (1, 9, 1), (2, 5, 0)");
  EXPECT_EQ(RequisicoesCompraAbertas(1), Decimal(7));
  BaixarRequisicoesCompra(1);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || sta, ' ' order by cod) from reqcom"), QStringLiteral("1:1 1:1 1:1 2:0"));
}
// A requisition deleted elsewhere leaves a link that leads nowhere: cleared.
TEST_F(ItensCompraBanco, RequisicaoSumidaPerdeOVinculo) {
  const int a = NovoItem(1, "1", "1"), b = NovoItem(2, "1", "1");
  Preparar("insert into itereqma (cod, codreqmat, codmer, qua) values (90, 9, 1, 1)");
  conexao->ExecSQL("update itepeden set coditereqmat = case when cod = $1 then 90 else 91 end where cod in ($1, $2)", {a, b});
  EXPECT_EQ(RequisicoesMateriaisCompra(20), QList<int>{9});
  LimparRequisicoesSumidasCompra(20);
  EXPECT_EQ(Texto("select string_agg(coalesce(coditereqmat::text, '-'), ' ' order by cod) from itepeden"),
            QStringLiteral("90 -"));
}
}  // namespace
