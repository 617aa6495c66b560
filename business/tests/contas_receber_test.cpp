// test-label: db
// Receivables of posted orders on the shipped schema: the headers, the
// instalments of the plan, the collection data, the allocation rows, the
// group code and the order's mark; the refusals, and the transaction the
// run owns or joins.
#include <gtest/gtest.h>

#include "business/contas_receber.h"
#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "testsupport/outra_estacao.h"

namespace {

class ContasReceber : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    CodCatParPed = false;
    EsquecerVendasExportadasLiberadas();
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CodCatParPed = false;
    EsquecerVendasExportadasLiberadas();
    BancoVendas::TearDown();
  }
  // "cod:codped:doc:codcat:group" of every header.
  QString Cabecalhos() {
    return Texto("select coalesce(string_agg(cod || ':' || codped || ':' || coalesce(trim(doc), '') || ':' || coalesce(codcat, 0) "
                 "|| ':' || codpedsairec, ' ' order by cod), '') from receber");
  }
  // "header:label:due:value" of every instalment.
  QString Parcelas() {
    return Texto("select coalesce(string_agg(codrec || ':' || trim(numpar) || ':' || to_char(datven, 'DD/MM/YYYY') "
                 "|| ':' || vlrpag::float8 || ':' || pag, ' ' order by cod), '') from parrec");
  }
  // "header:value:account:centre:date" of every allocation row.
  QString Rateios() {
    return Texto("select coalesce(string_agg(codmov || ':' || val::float8 || ':' || codplacon || ':' || "
                 "coalesce(codcencus, 0) || ':' || to_char(dat, 'DD/MM/YYYY') || ':' || tipmov, ' ' order by cod), '') "
                 "from movplaco");
  }
  QString Cobrancas() {
    return Texto("select coalesce(string_agg(codparrec || ':' || codforpag, ' ' order by cod), '') from dadcobrec");
  }
  QString Marcas(const QString& tabela, const QString& ligacao) {
    return Texto(QString("select coalesce(string_agg(cod || ':' || coalesce(conrec, 0) || ':' || coalesce(%2, 0), ' ' "
                         "order by cod), '') from %1")
                     .arg(tabela, ligacao));
  }
};

struct CasoReceber {
  const char* nome;
  const char* tabela;
  const char* preparo;
  const char* pedidos;
  bool codCatParPed;
  bool notaFiscal;
  const char* codigos;     // "" failure
  const char* mensagem;    // on failure
  const char* cabecalhos;
  const char* parcelas;
  const char* rateios;
  const char* cobrancas;
  const char* marcas;      // of the order table
};

// Sales order 10 of customer 5, company 2, dated 01/03/2026, account 7, centre 8.
#define VENDA_10 "insert into pedsai (cod, codcli, dat, codcat, valliq, valimp, codplacon, codcencus, conrec) " \
                 "values (10, 5, '2026-03-01', 2, 100, 5.5, 7, 8, 0);"
#define PLANO_10 "insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-05-01', 30, 4), " \
                 "(10, 'V', '2026-04-01', 20, 3), (10, 'V', '2026-06-01', 50, 6), (10, 'P', '2026-04-15', 999, 9);"

const CasoReceber CasosReceber[] = {
    {"CabecalhoExistentePeloPedido", "pedsai",
     "insert into pedsai (cod, codcli, conrec) values (10, 5, 1);"
     "insert into receber (cod, codped, codpedsairec) values (50, 10, 50)",
     "10", false, false, "50", "", "50:10::0:50", "", "", "", "10:1:0"},
    {"CabecalhoPeloCodigoDeGrupo", "pedsai",
     "insert into pedsai (cod, codcli, conrec, codpedsairec) values (10, 5, 0, 60);"
     "insert into receber (cod, codped, codpedsairec) values (60, 9, 60)",
     "10", false, false, "60", "", "60:9::0:60", "", "", "", "10:0:60"},
    {"VendaSemPlanoUmaParcelaHojeSemRateio", "pedsai", VENDA_10 "update pedsai set codforpag = 3",
     "10", false, false, "1", "", "1:10:10:2:1", "1:1:10/03/2026:105.5:0", "", "1:3", "10:1:1"},
    {"PedidoDeClienteSemPlanoAdiantamento", "ped",
     "insert into ped (cod, codcli, dat, codcat, valbru, pordes) values (20, 6, '2026-03-02', 1, 200, 10)",
     "20", false, false, "1", "", "1:20:20:1:1", "1:AD:10/03/2026:180:0", "", "", "20:1:1"},
    {"TresParcelasCadaUmaComSeuCabecalho", "pedsai", VENDA_10 PLANO_10,
     "10", true, false, "1|2|3", "", "1:10:10:3:1 2:10:10:4:1 3:10:10:6:1",
     "1:1:01/04/2026:20:0 2:2:01/05/2026:30:0 3:3:01/06/2026:50:0",
     "1:20:7:8:01/03/2026:3 2:30:7:8:01/03/2026:3 3:50:7:8:01/03/2026:3", "", "10:1:1"},
    {"TresParcelasNumCabecalho", "pedsai", VENDA_10 PLANO_10,
     "10", false, false, "1", "", "1:10:10:2:1",
     "1:1:01/04/2026:20:0 1:2:01/05/2026:30:0 1:3:01/06/2026:50:0", "1:100:7:8:01/03/2026:3", "", "10:1:1"},
    {"PedidoDeClienteComPlanoSemPlanoDeContas", "ped",
     "insert into ped (cod, codcli, dat, codcat, valbru, codforpag) values (20, 6, '2026-03-02', 1, 200, 4);"
     "insert into parped (codped, tip, dat, val) values (20, 'P', '2026-04-02', 120), (20, 'P', '2026-05-02', 80),"
     "(20, 'V', '2026-04-02', 7)",
     "20", false, false, "1", "", "1:20:20:1:1", "1:1:02/04/2026:120:0 1:2:02/05/2026:80:0", "", "1:4 2:4", "20:1:1"},
    {"VendaExportadaRecusada", "pedsai", VENDA_10 "update pedsai set exportou = 1",
     "10", false, false, "", "Erro ao gerar Conta a Receber. Pedido Exportado", "", "", "", "", "10:0:0"},
    {"VendaFaturadaLevaAMaiorNota", "pedsai",
     VENDA_10 "update pedsai set notfisimp = 1;"
     "insert into notfis (c, cod) values (1, 500), (2, 501), (3, 900);"
     "insert into notfismov (codtipmov, codmov, cnotfis) values (2, 10, 1), (2, 10, 2), (1, 10, 3), (2, 11, 3)",
     "10", false, true, "1", "", "1:10:501:2:1", "1:1:10/03/2026:105.5:0", "", "", "10:1:1"},
    {"VendaFaturadaSemNotaLevaOCodigo", "pedsai", VENDA_10 "update pedsai set notfisimp = 1",
     "10", false, true, "1", "", "1:10:10:2:1", "1:1:10/03/2026:105.5:0", "", "", "10:1:1"},
    {"DoisPedidosNoMesmoGrupo", "pedsai",
     VENDA_10 "insert into pedsai (cod, codcli, dat, codcat, valliq, valimp, conrec) values (11, 5, '2026-03-03', 2, 40, 0, 0)",
     "10|11", false, false, "1|2", "", "1:10:10:2:1 2:11:11:2:1", "1:1:10/03/2026:105.5:0 2:1:10/03/2026:40:0", "", "",
     "10:1:1 11:1:1"},
    {"PedidoInexistente", "pedsai", VENDA_10, "99", false, false, "",
     "Erro ao gerar Conta a Receber. Pedido não Encontrado", "", "", "", "", "10:0:0"},
    {"FalhaNoSegundoPedidoDesfazOPrimeiro", "pedsai", VENDA_10, "10|99", false, false, "",
     "Erro ao gerar Conta a Receber. Pedido não Encontrado", "", "", "", "", "10:0:0"},
};

class ContasReceberCasos : public ContasReceber, public ::testing::WithParamInterface<CasoReceber> {};

TEST_P(ContasReceberCasos, GeraOuRecusa) {
  const CasoReceber& c = GetParam();
  Preparar(c.preparo);
  CodCatParPed = c.codCatParPed;
  (*modulos)->NotaFiscal = c.notaFiscal;
  UltimaMensagemErro.clear();
  QString codigos = "x";
  const bool ok = GerarContaReceber(c.pedidos, c.tabela, codigos);
  EXPECT_EQ(ok, QString(c.codigos) != "");
  EXPECT_EQ(codigos, c.codigos);
  if (!ok) {
    EXPECT_EQ(UltimaMensagemErro, c.mensagem);
  }
  EXPECT_EQ(Cabecalhos(), c.cabecalhos);
  EXPECT_EQ(Parcelas(), c.parcelas);
  EXPECT_EQ(Rateios(), c.rateios);
  EXPECT_EQ(Cobrancas(), c.cobrancas);
  const bool cliente = QString(c.tabela) == "ped";
  EXPECT_EQ(Marcas(c.tabela, cliente ? "codpedrec" : "codpedsairec"), c.marcas);
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Tabela, ContasReceberCasos, ::testing::ValuesIn(CasosReceber),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContasReceber, ExportadoLiberadoGera) {
  Preparar(VENDA_10 "update pedsai set exportou = 1");
  // Releasing another sale opens nothing for this one.
  LiberarVendasExportadas({11});
  QString codigos;
  EXPECT_FALSE(GerarContaReceber("10", "pedsai", codigos));
  EXPECT_EQ(UltimaMensagemErro, "Erro ao gerar Conta a Receber. Pedido Exportado");
  LiberarVendasExportadas({10});
  EXPECT_TRUE(GerarContaReceber("10", "pedsai", codigos));
  EXPECT_EQ(codigos, "1");
}

TEST_F(ContasReceber, DentroDaTransacaoDoChamadorAFalhaDeixaElaAberta) {
  Preparar(VENDA_10);
  QString codigos;
  {
    TransacaoGuarda t;
    conexao->ExecSQL("insert into pedsai (cod, codcli, valliq, valimp) values (11, 5, 40, 0)");
    EXPECT_FALSE(GerarContaReceber("11|99", "pedsai", codigos));
    EXPECT_TRUE(conexao->InTransaction());
    // the caller's work goes on and is kept; the run's own is gone
    conexao->ExecSQL("update pedsai set valliq = 41 where cod = 11");
    t.Confirmar();
  }
  EXPECT_EQ(Texto("select valliq::float8 from pedsai where cod = 11"), "41");
  EXPECT_EQ(Cabecalhos(), "");
  EXPECT_EQ(Marcas("pedsai", "codpedsairec"), "10:0:0 11:0:0");
}

TEST_F(ContasReceber, DentroDaTransacaoDoChamadorQuemDesfazEOChamador) {
  Preparar(VENDA_10);
  QString codigos;
  {
    TransacaoGuarda t;
    EXPECT_TRUE(GerarContaReceber("10", "pedsai", codigos));
    EXPECT_TRUE(conexao->InTransaction());
    EXPECT_EQ(Cabecalhos(), "1:10:10:2:1");
  }  // rolled back by the caller
  EXPECT_EQ(Cabecalhos(), "");
  EXPECT_EQ(Marcas("pedsai", "codpedsairec"), "10:0:0");
}

TEST_F(ContasReceber, MesmoCodigoNasDuasTabelasNaoTrocaAsContas) {
  Preparar(VENDA_10 "insert into ped (cod, codcli, dat, codcat, valbru, pordes) values (10, 6, '2026-03-02', 1, 200, 0)");
  QString venda, pedido;
  ASSERT_TRUE(GerarContaReceber("10", "pedsai", venda));
  ASSERT_TRUE(GerarContaReceber("10", "ped", pedido));
  EXPECT_EQ(venda, "1");
  EXPECT_EQ(pedido, "2");
  EXPECT_EQ(Parcelas(), "1:1:10/03/2026:105.5:0 2:AD:10/03/2026:200:0");
  // asked again, each order finds its own
  ASSERT_TRUE(GerarContaReceber("10", "pedsai", venda));
  EXPECT_EQ(venda, "1");
  ASSERT_TRUE(GerarContaReceber("10", "ped", pedido));
  EXPECT_EQ(pedido, "2");   // its own group's header, though the sale's has the same code
}

// Another workstation is generating the same sale's receivable (it holds
// the order): this run waits, then finds its header and adds nothing.
TEST_F(ContasReceber, DuasEstacoesGerandoAMesmaVendaFazemUmaConta) {
  Preparar(VENDA_10 PLANO_10);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select cod from pedsai where cod = 10 for update");
  outra->ExecSQL("insert into receber (cod, codped, codpedsairec) values (50, 10, 50)");
  outra->ExecSQL("update pedsai set conrec = 1, codpedsairec = 50 where cod = 10");
  QString codigos;
  bool gerado = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { gerado = GerarContaReceber("10", "pedsai", codigos); }));
  EXPECT_TRUE(gerado) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(codigos, "50");
  EXPECT_EQ(Contar("select count(*) from receber"), 1);
  EXPECT_EQ(Parcelas(), "");
}

}  // namespace
