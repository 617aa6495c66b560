// test-label: db
// The money side of a purchase on the shipped schema: the freight
// decision, the instalment plan written from the payment conditions with
// its remainders, the freight rows, the payables generated and reversed in
// one transaction, the expenses and the allocation's amount.
#include <gtest/gtest.h>

#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/contas_pagar_compra.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_aberta.h"
#include "purchasing/entry/financeiro_compra.h"
#include "purchasing/entry/tests/banco_compras.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class FinanceiroCompra : public BancoCompras {
protected:
  void SetUp() override {
    BancoCompras::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into forneced (cod, fan) values (7, 'Atacado Sul'), (8, 'Frete Rápido');"
             "update pedent set valbru = 1000, valfre = 50, valdes = 20, valdesadi = 10, valimp = 0 where cod = 20");
  }
  void TearDown() override {
    SairDoUsuarioRestrito();
    BancoCompras::TearDown();
  }
  static ParcelaCondicao Parcela(int dias, const char* valor, const char* imp = "0") {
    return {Relogio::Hoje().addDays(dias), *Decimal::LerSimples(QString::fromLatin1(valor)),
            *Decimal::LerSimples(QString::fromLatin1(imp)), 0, Decimal()};
  }
  // "kind:value" of the purchase's rows in order of code.
  QString Parcelas(int codPed = 20) {
    return Texto(QStringLiteral("select coalesce(string_agg(tip || ':' || val::numeric(14, 2), ' ' order by cod), '') "
                                "from parped where codped = %1").arg(codPed));
  }
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  DialogosRoteiro dialogos;
};

TEST(FreteCompra, DecisaoPeloTransporte) {
  struct Caso {
    const char* caso;
    TransporteCompra transporte;
    DestinoFrete destino;
    int fornecedorFrete;
  };
  const Caso casos[] = {
      {"sem transporte", {}, DestinoFrete::Fornecedor, 0},
      {"emitente", {true, "0", 8}, DestinoFrete::Nenhum, 0},
      {"destinatário sem fornecedor", {true, "1", 0}, DestinoFrete::Fornecedor, 0},
      {"destinatário o mesmo", {true, "1", 7}, DestinoFrete::Fornecedor, 0},
      {"destinatário outro", {true, "1", 8}, DestinoFrete::FornecedorFrete, 8},
  };
  for (const Caso& c : casos) {
    const DecisaoFrete d = DecidirFreteCompra(c.transporte, 7);
    EXPECT_EQ(d.Destino, c.destino) << c.caso;
    EXPECT_EQ(d.CodFornecedorFrete, c.fornecedorFrete) << c.caso;
  }
}

// 1,000 + 50 − 20 + 10 split in three: the first row takes the cents the
// dialog left; rows of another document with the same code stay.
TEST_F(FinanceiroCompra, PlanoComORestoNaPrimeiraParcela) {
  Preparar("insert into parped (codped, tip, dat, val) values (20, 'P', current_date, 9), (20, 'C', current_date, 1), "
           "(20, 'F', current_date, 2)");
  ValoresCompra v;
  ASSERT_TRUE(LerValoresCompra(20, v));
  EXPECT_EQ(ValorCondicoesCompra(v, true), Decimal(1040));
  EXPECT_EQ(ValorCondicoesCompra(v, false), Decimal(990));
  const QList<ParcelaCompra> plano =
      PlanoParcelasCompra({Parcela(30, "346.66"), Parcela(60, "346.66"), Parcela(90, "346.66")}, Decimal(1040), v.ValImp);
  ASSERT_TRUE(GravarParcelasCompra(20, plano));
  EXPECT_EQ(Parcelas(), QStringLiteral("P:9.00 C:346.68 C:346.66 C:346.66"));
  // The taxes the instalments leave go to the first row too.
  const QList<ParcelaCompra> comImpostos =
      PlanoParcelasCompra({Parcela(30, "50", "4"), Parcela(60, "50", "5")}, Decimal(100), Decimal(10));
  EXPECT_EQ(comImpostos[0].Val, Decimal(55));
  EXPECT_EQ(comImpostos[1].Val, Decimal(55));
  // A choice other than "Juro e Parcelas" leaves the purchase without rows.
  ASSERT_TRUE(GravarParcelasCompra(20, {}));
  EXPECT_EQ(Parcelas(), QStringLiteral("P:9.00"));
}

// A freight supplier: the supplier's plan without the freight, then the
// freight's "F" rows; the first "C" row takes what they leave of it.
TEST_F(FinanceiroCompra, FreteParaOutroFornecedor) {
  UsuarioSem({});
  Preparar("insert into trapeden (codpedent, sitfre, codtrafre) values (20, '1', 8)");
  ValoresCompra v;
  ASSERT_TRUE(LerValoresCompra(20, v));
  const DecisaoFrete d = DecidirFreteCompra(LerTransporteCompra(20), v.CodFor);
  ASSERT_EQ(d.Destino, DestinoFrete::FornecedorFrete);
  ASSERT_TRUE(GravarParcelasCompra(20, PlanoParcelasCompra({Parcela(30, "990")}, ValorCondicoesCompra(v, false), v.ValImp)));
  ASSERT_TRUE(GravarParcelasFreteCompra(20, {Parcela(30, "16.66"), Parcela(60, "16.66"), Parcela(90, "16.66")}, v.ValFre));
  EXPECT_EQ(Parcelas(), QStringLiteral("C:990.02 F:16.66 F:16.66 F:16.66"));
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select string_agg(codfor || ':' || (select sum(vlrpag) from parpag where codpag = pagar.cod)::numeric(14, 2), "
                  "' ' order by cod) from pagar"),
            QStringLiteral("7:990.02 8:49.98"));
}

// A posted or exported purchase keeps its plan; the refusal is taken under
// the lock.
TEST_F(FinanceiroCompra, PlanoRecusadoNaCompraBaixada) {
  Preparar("insert into parped (codped, tip, dat, val) values (20, 'C', current_date, 1); update pedent set bai = 1");
  dialogos.EsperarMensagem("Pedido já baixado", 1);
  EXPECT_FALSE(GravarParcelasCompra(20, PlanoParcelasCompra({Parcela(30, "10")}, Decimal(10), Decimal())));
  EXPECT_EQ(Parcelas(), QStringLiteral("C:1.00"));
}

// Without instalment rows: one of goods + taxes + expenses − discount.
// The payables generated, then reversed: payables and their allocation
// gone, the purchase open again and the reversal logged.
TEST_F(FinanceiroCompra, EstornoApagaAsContasEReabreACompra) {
  UsuarioSem({});
  Preparar("insert into movplaco (codmov, tipmov, codplacon, val) values (20, 4, 7, 1040)");
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(14, 2)::text, ' ') from parpag"), QStringLiteral("990.00"));
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 1);
  ASSERT_TRUE(EstornarFinanceiroCompra(20)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Contar("select count(*) from pagar"), 0);
  EXPECT_EQ(Contar("select count(*) from parpag"), 0);
  EXPECT_EQ(Contar("select count(*) from movplaco where tipmov = 2"), 0);
  EXPECT_EQ(Contar("select count(*) from movplaco where tipmov = 4"), 1);
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 0);
  EXPECT_EQ(Texto("select trim(ope) from log where tipmov = 'PedEnt' and codmov = '20'"), QStringLiteral("Estorno"));
  // Not posted: refused with the reason.
  EXPECT_FALSE(EstornarFinanceiroCompra(20));
  EXPECT_EQ(UltimaMensagemErro, QStringLiteral("A compra ainda não foi baixada."));
}

// A payment that cannot be undone leaves every payable, the purchase posted
// and no log.
TEST_F(FinanceiroCompra, EstornoQueFalhaNaoMudaNada) {
  UsuarioSem({});
  Preparar("insert into parped (codped, tip, dat, val) values (20, 'C', current_date + 30, 500), (20, 'C', current_date + 60, 540)");
  CodCatParPed = true;
  QString codigos;
  const bool gerou = CadastrarContaPagarComCodigoPedidoEntrada("20", codigos);
  CodCatParPed = false;
  ASSERT_TRUE(gerou) << UltimaMensagemErro.toStdString();
  ASSERT_EQ(codigos.split('|').size(), 2);
  // The second payable's instalment marked paid with no payment behind it.
  Executar("update parpag set pag = 1 where codpag = " + codigos.split('|')[1]);
  const QString antes = Texto("select string_agg(cod || ':' || coalesce(codmov, 0), ' ' order by cod) from pagar") +
                        Texto("select string_agg(cod || ':' || pag, ' ' order by cod) from parpag");
  dialogos.EsperarMensagem("Existem parcelas já pagas", 1);
  EXPECT_FALSE(EstornarFinanceiroCompra(20));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(codmov, 0), ' ' order by cod) from pagar") +
                Texto("select string_agg(cod || ':' || pag, ' ' order by cod) from parpag"),
            antes);
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 1);
  EXPECT_EQ(Contar("select count(*) from log where trim(ope) = 'Estorno'"), 0);
}

// A user who may not delete payables cannot reverse the purchase: the
// refusal is told once the reversal has rolled back, and nothing changes.
TEST_F(FinanceiroCompra, EstornoSemDireitoDeExcluirContasNaoMudaNada) {
  UsuarioSem({});
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  UsuarioSem({"CadPag.Exc"});
  dialogos.EsperarMensagem("Você não tem permissão para Excluir", 1);
  EXPECT_FALSE(EstornarFinanceiroCompra(20));
  EXPECT_EQ(Contar("select count(*) from pagar where codmov = 20"), 1);
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 1);
}

// A payment by two cheques asks before the reversal: the question waits with
// no transaction open, a "Não" leaves everything, a "Sim" reverses it.
TEST_F(FinanceiroCompra, EstornoPerguntaAntesDaTransacao) {
  UsuarioSem({});
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  Preparar("insert into chemi (codcc, ch, con) values (1, '71', 0), (1, '72', 0);"
           "insert into chxpag (codparpag, codcc, ch) select cod, 1, '71' from parpag;"
           "insert into chxpag (codparpag, codcc, ch) select cod, 1, '72' from parpag;"
           "update parpag set pag = 1, codforpag = 1, datpag = current_date");
  for (const int resposta : {2, 1}) {
    SCOPED_TRACE(resposta);
    bool abertaNaPergunta = true;
    dialogos.EsperarMensagem("Mais de um cheque foi emitido", resposta,
                             [&] { abertaNaPergunta = TransacaoAbertaNaConexao(); });
    EXPECT_EQ(EstornarFinanceiroCompra(20), resposta == 1);
    EXPECT_FALSE(abertaNaPergunta);
    EXPECT_EQ(Contar("select bai from pedent where cod = 20"), resposta == 1 ? 0 : 1);
    EXPECT_EQ(Contar("select count(*) from chemi"), resposta == 1 ? 0 : 2);
  }
}

// With the log asking a reason for the purchase's reversal and for the
// payable's deletion, each is asked before the transaction opens.
TEST_F(FinanceiroCompra, MotivosDoEstornoPedidosAntesDaTransacao) {
  UsuarioSem({});
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  Executar("insert into conlog values ('PedEnt', 'Estorno'), ('Pagar', 'Exclusão')");
  QStringList abertas;
  for (const char* operacao : {"Estorno.", "Exclusão."})
    dialogos.EsperarValor(QStringLiteral("Digite o Motivo da Operação: ") + QString::fromUtf8(operacao), 1, "devolvida",
                          [&] { abertas << (TransacaoAbertaNaConexao() ? "aberta" : "fechada"); });
  ASSERT_TRUE(EstornarFinanceiroCompra(20)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(abertas, QStringList({"fechada", "fechada"}));
  EXPECT_EQ(Texto("select string_agg(tipmov || ':' || mot, ' ' order by tipmov) from log where mot <> ''"),
            QStringLiteral("Pagar:devolvida PedEnt:devolvida"));
}

TEST_F(FinanceiroCompra, DespesasEValorDoPlanoDeContas) {
  {
    TransacaoGuarda t;
    GravarDespesasCompraNaTransacao(20, *Decimal::LerSimples(QStringLiteral("3.123456")));
    t.Confirmar();
  }
  EXPECT_EQ(Texto("select valdesadi::float8::text from pedent where cod = 20"), QStringLiteral("3.1235"));
  Preparar("update pedent set valbru = 100, valfre = 5, valdes = 2, valimp = 10, valdesadi = 3");
  ValoresCompra v;
  ASSERT_TRUE(LerValoresCompra(20, v));
  EXPECT_EQ(ValorPlanoContasCompra(v), Decimal(113));
  Preparar("update pedent set bai = 1");
  try {
    TransacaoGuarda t;
    GravarDespesasCompraNaTransacao(20, Decimal(9));
    ADD_FAILURE() << "compra baixada aceitou as despesas";
  } catch (const RecusaSobBloqueio& r) {
    EXPECT_EQ(r.texto, QStringLiteral("Venda já baixada"));
  }
  EXPECT_EQ(Texto("select valdesadi::float8::text from pedent where cod = 20"), QStringLiteral("3"));
}
}  // namespace

namespace {
// The older posting moves the actual stock and the mark together; a
// product gone from the register keeps everything.
TEST_F(FinanceiroCompra, PostagemAntigaDoEstoque) {
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 1, 4, 1), (20, 2, 1, 1)");
  ASSERT_TRUE(BaixarEstoqueCompra(20, false)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Estoques().section(u' ', 0, 1), QStringLiteral("1:100/104 2:100/101"));
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 1);
  // Posted already (as by another workstation after the window read it):
  // the locked mark refuses, the stock moves once.
  dialogos.EsperarMensagem("Pedido já baixado", 1);
  EXPECT_FALSE(BaixarEstoqueCompra(20, false));
  EXPECT_EQ(Estoques().section(u' ', 0, 1), QStringLiteral("1:100/104 2:100/101"));
  ASSERT_TRUE(BaixarEstoqueCompra(20, true));
  EXPECT_EQ(Estoques().section(u' ', 0, 1), QStringLiteral("1:100/100 2:100/100"));
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 0);
  dialogos.EsperarMensagem("Pedido nao baixado", 1);
  EXPECT_FALSE(BaixarEstoqueCompra(20, true));
  EXPECT_EQ(Estoques().section(u' ', 0, 1), QStringLiteral("1:100/100 2:100/100"));
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 99, 1, 1)");
  dialogos.EsperarMensagem("Tabela de Dados Violada", 1);
  EXPECT_FALSE(BaixarEstoqueCompra(20, false));
  EXPECT_EQ(Estoques().section(u' ', 0, 1), QStringLiteral("1:100/100 2:100/100"));
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 0);
}
// Another workstation pays the purchase's instalment while this one reverses
// the purchase's money side: the reversal waits on the instalment, then
// refuses, and the payment, its payable and the posted purchase stay.
TEST_F(FinanceiroCompra, EstornoEsperaOPagamentoDaOutraEstacaoERecusa) {
  UsuarioSem({});
  QString codigos;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("20", codigos)) << UltimaMensagemErro.toStdString();
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parpag set pag = 1, codforpag = 2, datpag = current_date where codpag = " + codigos);
  dialogos.EsperarMensagem("Existem parcelas já pagas", 1);
  bool estornou = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { estornou = EstornarFinanceiroCompra(20); }));
  EXPECT_FALSE(estornou);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(g.cod || ':' || g.codmov || ':' || p.pag, ' ') from pagar g join parpag p on p.codpag = g.cod"),
            codigos + ":20:1");
  EXPECT_EQ(Contar("select bai from pedent where cod = 20"), 1);
}

}  // namespace
