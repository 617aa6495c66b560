// test-label: db
// The reversal of payable payments against the shipped schema: each form of
// payment put back with every instalment it paid together, the questions,
// and the refusals that leave nothing written.
#include <gtest/gtest.h>

#include "business/estorno_pagamento.h"
#include "business/tests/banco_pagar.h"
#include "foundation/db/conexao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

using EstornoPagamento = BancoPagar;

TEST_F(EstornoPagamento, ParteParcialVoltaInteiraComORestoAberto) {
  Preparar("update parpag set numpar = '1a', vlrpag = 70, vlrdif = 0, pag = 1, codforpag = 2, datpag = '2026-06-09' "
           "where cod = 10;"
           "insert into parpag (cod, codpag, numpar, datven, vlrpag, pag, codparori) values (14, 1, '1b', '2026-07-15', 30, 0, 10)");
  EXPECT_TRUE(EstornarPagamento(10));
  EXPECT_EQ(ParcelasPagar(), "10:1:1:100:0:0::0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:AD:100::0::0:0");
  // A remainder paid meanwhile stays on its own.
  Preparar("update parpag set numpar = '1a', vlrpag = 70, pag = 1, codforpag = 2 where cod = 10;"
           "insert into parpag (cod, codpag, numpar, datven, vlrpag, pag, codparori) values (15, 1, '1b', '2026-07-15', 30, 1, 10)");
  EXPECT_TRUE(EstornarPagamento(10));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || pag, ' ' order by cod) "
                  "from parpag where cod in (10, 15)"),
            "10:1a:70:0 15:1b:30:1");
}

TEST_F(EstornoPagamento, ChequeDeTresParcelasReabreTodasEApagaOCheque) {
  Preparar("insert into chemi (codcc, ch, con, nom) values (1, '555', 0, ''), (1, '556', 0, 'Outro');"
           "insert into chxpag (codparpag, codcc, ch) values (10, 1, '555'), (11, 1, '555'), (12, 1, '555'), (13, 1, '556');"
           "update parpag set pag = 1, codforpag = 1, datpag = '2026-06-09' where cod in (10, 11, 12, 13)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Mais de uma conta foi paga com este cheque", 1);
  EXPECT_TRUE(EstornarPagamento(11));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pag || ':' || coalesce(codforpag, 0), ' ' order by cod) from parpag"),
            "10:0:0 11:0:0 12:0:0 13:1:1");
  EXPECT_EQ(Texto("select string_agg(trim(ch), ' ') from chemi"), "556");
  EXPECT_EQ(Texto("select string_agg(codparpag || ':' || trim(ch), ' ') from chxpag"), "13:556");
}

struct CasoRecusaChequeEstPag {
  const char* preparo;
  std::vector<std::pair<const char*, int>> dialogos;
};

TEST_F(EstornoPagamento, ChequeRecusadoOuNaoNadaMuda) {
  const CasoRecusaChequeEstPag casos[] = {
      {"update chemi set con = 1", {{"Mais de uma conta foi paga", 1}, {"Existem cheques que já foram conciliados", 1}}},
      {"", {{"Mais de uma conta foi paga", 2}}},
      {"insert into chemi (codcc, ch, con) values (2, '9', 0); insert into chxpag (codparpag, codcc, ch) values (10, 2, '9')",
       {{"Mais de um cheque foi emitido para esta conta", 2}}},
  };
  for (const CasoRecusaChequeEstPag& c : casos) {
    SCOPED_TRACE(c.preparo);
    Preparar("delete from chxpag; delete from chemi;"   // each case on its own cheques
             "insert into chemi (codcc, ch, con) values (1, '555', 0);"
             "insert into chxpag (codparpag, codcc, ch) values (10, 1, '555'), (11, 1, '555');"
             "update parpag set pag = 1, codforpag = 1 where cod in (10, 11)");
    if (*c.preparo) Preparar(c.preparo);
    const QString antes = TudoPagar();
    DialogosRoteiro dialogos;
    for (const auto& [trecho, resposta] : c.dialogos) dialogos.EsperarMensagem(trecho, resposta);
    EXPECT_FALSE(EstornarPagamento(10));
    EXPECT_EQ(TudoPagar(), antes);
  }
}

TEST_F(EstornoPagamento, ChequeDeClienteVoltaParaAMao) {
  Preparar("insert into chrec (cod, codban, con, vlr) values (60, 237, 2, 200);"
           "insert into chreppag (codchrec, codparpag) values (60, 10), (60, 11);"
           "update parpag set pag = 1, codforpag = 4 where cod in (10, 11)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Mais de uma conta foi paga com este cheque", 1);
  EXPECT_TRUE(EstornarPagamento(10));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pag || ':' || coalesce(codforpag, 0), ' ' order by cod) from parpag"),
            "10:0:0 11:0:0 12:0:0 13:0:0");
  EXPECT_EQ(Texto("select con from chrec"), "0");
  EXPECT_EQ(Contar("select count(*) from chreppag"), 0);
}

TEST_F(EstornoPagamento, ChequesSemLigacaoReabremComoBaixa) {
  for (int forma : {1, 4}) {
    SCOPED_TRACE(forma);
    Executar(QString("update parpag set pag = 1, codforpag = %1 where cod = 10").arg(forma));
    EXPECT_TRUE(EstornarPagamento(10));
    EXPECT_EQ(Texto("select pag || ':' || coalesce(codforpag, 0) from parpag where cod = 10"), "0:0");
  }
}

struct CasoLancamentoEstPag {
  std::vector<int> respostas;
  bool resultado;
};

TEST_F(EstornoPagamento, LancamentoPerguntaEDebitoAutomaticoGuardaAForma) {
  Preparar("update cc set sal = 800 where cod = 1;"
           "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (50, '2026-06-09', 1, -200, 2, 1);"
           "update parpag set pag = 1, codforpag = 3, codlancc = 50, vlrdif = 0, datpag = '2026-06-09' where cod in (10, 11);"
           "insert into parpagcc (codparpag) values (11)");
  const QString antes = TudoPagar();
  for (const CasoLancamentoEstPag& c : {CasoLancamentoEstPag{{2}, false}, CasoLancamentoEstPag{{1, 2}, false}, CasoLancamentoEstPag{{1, 1}, true}}) {
    SCOPED_TRACE(c.respostas.size());
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("O estorno irá alterar o saldo", c.respostas[0]);
    if (c.respostas.size() > 1) dialogos.EsperarMensagem("Mais de uma conta será estornada", c.respostas[1]);
    EXPECT_EQ(EstornarPagamento(10), c.resultado);
    if (!c.resultado) {
      EXPECT_EQ(TudoPagar(), antes);
    }
  }
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pag || ':' || coalesce(codforpag, 0) || ':' || coalesce(codlancc, 0), ' ' "
                  "order by cod) from parpag where cod in (10, 11)"),
            "10:0:0:0 11:0:3:0");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 1"), "1000");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
}

TEST_F(EstornoPagamento, LancamentoConciliadoOuAusenteRecusa) {
  Preparar("insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (50, '2026-06-09', 1, -100, 2, 0);"
           "update parpag set pag = 1, codforpag = 3, codlancc = 50 where cod = 10;"
           "update parpag set pag = 1, codforpag = 3, codlancc = 51 where cod = 11");
  const QString antes = TudoPagar();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Lançamento já conciliado e baixado", 1);
  dialogos.EsperarMensagem("Lançamento em conta corrente não encontrado", 1);
  EXPECT_FALSE(EstornarPagamento(10));
  EXPECT_FALSE(EstornarPagamento(11));
  EXPECT_EQ(TudoPagar(), antes);
}

TEST_F(EstornoPagamento, AdiantamentoUsadoRespondeFalsoSemEscrever) {
  Preparar("insert into chemi (codcc, ch, con) values (1, '555', 0);"
           "insert into chxpag (codparpag, codcc, ch) values (10, 1, '555'), (13, 1, '555');"
           "update parpag set pag = 1, codforpag = 1 where cod in (10, 13);"
           "insert into saladipag (codparpag, sal) values (13, 50)");
  const QString antes = TudoPagar();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Mais de uma conta foi paga com este cheque", 1);
  EXPECT_FALSE(EstornarPagamento(10));
  EXPECT_EQ(TudoPagar(), antes);
  // Still whole, the advance goes with its reversal.
  Executar("update saladipag set sal = 100");
  dialogos.EsperarMensagem("Mais de uma conta foi paga com este cheque", 1);
  EXPECT_TRUE(EstornarPagamento(10));
  EXPECT_EQ(Contar("select count(*) from saladipag"), 0);
}

TEST_F(EstornoPagamento, PagoComAdiantamentoDevolveOSaldo) {
  Preparar("update parpag set pag = 1, codforpag = 7, codparpagadi = 13 where cod = 11;"
           "insert into saladipag (codparpag, sal) values (13, 20)");
  EXPECT_TRUE(EstornarPagamento(11));
  EXPECT_EQ(Texto("select sal::float8 from saladipag where codparpag = 13"), "120");
  EXPECT_EQ(Texto("select pag || ':' || codparpagadi || ':' || coalesce(codforpag, 0) from parpag where cod = 11"), "0:0:0");
}

TEST_F(EstornoPagamento, PermutaReuneORestoEApagaACopiaDoCabecalho) {
  Preparar("insert into pagar (cod, codfor, doc, tipcodmov) values (4, 2, 'NF2', 1), (5, 2, 'NF9', 1);"
           "insert into parpag (cod, codpag, numpar, vlrpag, pag, codforpag) values (14, 2, 'P', 40, 1, 2);"
           "insert into parpag (cod, codpag, numpar, vlrpag, pag, codparori) values (15, 4, 'P', 60, 0, 14), "
           "(16, 5, 'P', 10, 0, null)");
  EXPECT_TRUE(EstornarPagamento(14));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codpag || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || pag, ' ' "
                  "order by cod) from parpag where cod >= 14"),
            "14:2:P:100:0 16:5:P:10:0");
  EXPECT_EQ(Texto("select string_agg(cod::text, ' ' order by cod) from pagar"), "1 2 3 5");
}

// While this workstation's question waits, another reverses the same
// payment; this reversal then finds it gone, refuses and moves nothing.
TEST_F(EstornoPagamento, EstornoJaFeitoNaOutraEstacaoNaoMexeNoSaldo) {
  Preparar("update cc set sal = 900 where cod = 1;"
           "insert into lancc (cod, codcc, vlr, tem, codtipcc) values (700, 1, -100, 1, 2);"
           "update parpag set pag = 1, codforpag = 3, codlancc = 700, datpag = '2026-06-09' where cod = 10");
  std::unique_ptr<TConexao> outra = OutraConexao();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("O estorno irá alterar o saldo", 1, [&] {
    outra->StartTransaction();
    outra->ExecSQL("update parpag set pag = 0, datpag = null, codforpag = null, codlancc = null where cod = 10");
    outra->ExecSQL("update cc set sal = sal + 100 where cod = 1");
    outra->ExecSQL("delete from lancc where cod = 700");
    outra->Commit();
  });
  dialogos.EsperarMensagem("A conta não está mais paga", 1);
  EXPECT_FALSE(EstornarPagamento(10));
  EXPECT_EQ(Texto("select sal::float8::text from cc where cod = 1"), "1000");
  EXPECT_EQ(ParcelasPagar(), "10:1:1:100::0::0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:AD:100::0::0:0");
}

// Nothing to undo, said in words and with nothing written: an open
// instalment has no payment; one deleted at another workstation after this
// one listed it and before "Estornar" was pressed is named as such, never
// "reindex".
TEST_F(EstornoPagamento, SemPagamentoADesfazerDizPorQueENaoGrava) {
  struct Caso {
    const char* nome;
    const char* outraEstacao;   // what another workstation did first (empty: nothing)
    const char* mensagem;
  };
  const Caso casos[] = {
      {"em aberto", "", "A conta está em aberto"},
      {"excluída antes", "delete from parpag where cod = 10", "A parcela 10 foi excluída em outra estação"},
  };
  for (const Caso& caso : casos) {
    if (*caso.outraEstacao) OutraConexao()->ExecSQL(caso.outraEstacao);
    const QString antes = TudoPagar();
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(caso.mensagem, 1);
    EXPECT_FALSE(EstornarPagamento(10)) << caso.nome;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << caso.nome;
    EXPECT_EQ(TudoPagar(), antes) << caso.nome;
  }
}

// Another workstation deletes the payable while this one reverses its paid
// instalment: the reversal waits on the instalment, then says what
// happened instead of calling the database damaged, and moves no balance.
TEST_F(EstornoPagamento, ParcelaExcluidaNaOutraEstacaoDizOQueHouve) {
  Preparar("update parpag set pag = 1, codforpag = 2, datpag = '2026-06-09' where cod = 10");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("delete from parpag where codpag = 1");
  outra->ExecSQL("delete from pagar where cod = 1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("A parcela 10 foi excluída em outra estação", 1);
  bool estornou = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { estornou = EstornarPagamento(10); }));
  EXPECT_FALSE(estornou);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ParcelasPagar(), "11:2:1:100::0::0:0 12:3:1:100::0::0:0");
}

// The payment's bank entry is gone.  Reversed at another workstation while
// this one waited on the entry's row: that is what the user is told, and no
// balance moves.  Gone while the instalment is still paid by it: the
// database is damaged, and says so.
TEST_F(EstornoPagamento, LancamentoAusenteEstornadoNaOutraEstacaoOuDanificado) {
  Preparar("update cc set sal = 900 where cod = 1;"
           "insert into lancc (cod, codcc, vlr, tem, codtipcc) values (700, 1, -100, 1, 2);"
           "update parpag set pag = 1, codforpag = 3, codlancc = 700, datpag = '2026-06-09' where cod = 10");
  {
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("update parpag set pag = 0, datpag = null, codforpag = null, codlancc = null where cod = 10");
    outra->ExecSQL("update cc set sal = sal + 100 where cod = 1");
    outra->ExecSQL("delete from lancc where cod = 700");
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("O pagamento foi estornado em outra estação", 1);
    bool estornou = true;
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { estornou = EstornarPagamento(10); }));
    EXPECT_FALSE(estornou);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select sal::float8::text from cc where cod = 1"), "1000");
  }
  Preparar("update cc set sal = 900 where cod = 1;"
           "update parpag set pag = 1, codforpag = 3, codlancc = 700, datpag = '2026-06-09' where cod = 10");
  const QString danificado = TudoPagar();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Base de dados danificada", 1);
  EXPECT_FALSE(EstornarPagamento(10));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(TudoPagar(), danificado);
}

}  // namespace
