// test-label: db
// A returned customer cheque as posted from the dialog's choices: taken out
// of its deposit, its supplier instalments reopened when it had been passed
// on, its customer instalments reopened in full or in part when the return
// is definitive; the checks of the amounts typed.
#include <gtest/gtest.h>

#include "business/tests/banco_pagar.h"
#include "finance/collection/devolucao_cheque.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

// Account 1 opens at 1000.  Cheque 10 (number 123, 100,00) deposited into
// it; cheque 11 (60,00) in the wallet paid instalment 50 ("2", 100,00) of
// customer "Cli"; cheque 12 (150,00) passed on to pay supplier instalments
// 10 and 11 (100,00 each); cheque 13 passed on, its payables reversed.
class DevolucaoChequeTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    Preparar("update cc set salexp = 1000, sal = 1100 where cod = 1;"
             "update forneced set fan = raz;"
             "insert into cliente (cod, raz, fan) values (1, 'Cliente Ltda', 'Cli');"
             "insert into receber (cod, codcli) values (40, 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag) values "
             "(50, 40, '2', '2026-05-01', 100, 0, 1, '2026-05-02', 1), (51, 40, '3', '2026-06-01', 50, 0, 1, '2026-06-02', 1);"
             "select setval(pg_get_serial_sequence('parrec', 'cod'), 51);"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con) values "
             "(10, 237, '10', '555-1', '000123', 'Ana Souza', 100, 1), (11, 237, '10', '555-1', '000124', 'Ana Souza', 60, 0), "
             "(12, 237, '10', '555-1', '000125', 'Ana Souza', 150, 2), (13, 237, '10', '555-1', '000126', 'Ana Souza', 30, 2);"
             "insert into lancc (cod, datlan, codcc, doc, vlr, tem, codtipcc) values (1, '2026-06-01', 1, 'Dep Cheque', 100, 1, 4);"
             "select setval(pg_get_serial_sequence('lancc', 'cod'), 1);"
             "insert into chrecdep (codchrec, codlancc) values (10, 1);"
             "insert into chxrec (codparrec, codchrec) values (50, 11);"
             "update parpag set pag = 1, datpag = '2026-06-02', codforpag = 5, vlrdif = 0 where cod in (10, 11);"
             "insert into chreppag (codchrec, codparpag) values (12, 10), (12, 11)");
  }
  static EscolhaDevolucao Escolha(int cheque, int estado, bool definitivo = false) {
    EscolhaDevolucao e;
    e.cheque = cheque;
    e.estadoVisto = estado;
    e.data = QDate(2026, 6, 9);
    e.definitivo = definitivo;
    return e;
  }
  static QList<EstornoParcela> ComEstornos(QList<EstornoParcela> linhas, const QList<int>& valores) {
    for (int i = 0; i < linhas.size() && i < valores.size(); ++i) linhas[i].estorno = Decimal(valores[i]);
    return linhas;
  }
  QString Cheque(int cod) {
    return Texto(QString("select con || ':' || coalesce(to_char(datdev, 'DD/MM'), '') from chrec where cod = %1").arg(cod));
  }
};

TEST_F(DevolucaoChequeTeste, DepositadoSaiDaContaComLancamentoTipo8) {
  const std::optional<ChequeDevolvido> c = ProcurarChequeDevolvido(237, "10", "555-1", "000123");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->cod, 10);
  EXPECT_EQ(c->valor, Decimal(100));
  EXPECT_FALSE(ProcurarChequeDevolvido(237, "10", "555-2", "000123"));
  EXPECT_EQ(DevolverCheque(Escolha(10, 1)), ResultadoDevolucao::Feito);
  EXPECT_EQ(Texto("select codcc || ':' || vlr::float8 || ':' || codtipcc || ':' || doc || ':' || datlan from lancc where cod > 1"),
            "1:-100:8:Ch 000123  Emit Ana Souza:2026-06-09");
  EXPECT_EQ(Contar("select count(*) from chrecdep"), 0);
  EXPECT_EQ(Cheque(10), "-1:09/06");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 1"), "1000");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// "Definitivo:" reverses 60,00 of the 100,00 instalment "2": 40,00 stay
// paid, "2ch" of 60,00 opens with its destination record.
TEST_F(DevolucaoChequeTeste, DefinitivoReabreParteDaParcela) {
  EscolhaDevolucao e = Escolha(11, 0, true);
  e.recebidas = ComEstornos(ParcelasRecebidasPeloCheque(11), {60});
  ASSERT_EQ(e.recebidas->size(), 1);
  EXPECT_EQ(e.recebidas->at(0).nome, "Cli");
  EXPECT_EQ(ConferirEstornos(e, Decimal(60)).value_or(RecusaDevolucao{"ok"}).texto, "ok");
  EXPECT_EQ(DevolverCheque(e), ResultadoDevolucao::Feito);
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || pag, ' ' order by cod) "
                  "from parrec where codrec = 40"),
            "50:2:40:1 51:3:50:1 52:2ch:60:0");
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || codchrec || ':' || orides, ' ' order by cod) from chdevrec"),
            "50:11:O 52:11:D");
  EXPECT_EQ(Contar("select count(*) from chxrec"), 0);
  EXPECT_EQ(Cheque(11), "-2:");
  // In full: the instalment reopens and keeps no cheque link.
  Preparar("insert into chrec (cod, codban, ch, vlr, con) values (14, 237, '000127', 50, 0);"
           "insert into chxrec (codparrec, codchrec) values (51, 14)");
  EscolhaDevolucao inteira = Escolha(14, 0, true);
  inteira.recebidas = ComEstornos(ParcelasRecebidasPeloCheque(14), {50});
  EXPECT_EQ(DevolverCheque(inteira), ResultadoDevolucao::Feito);
  EXPECT_EQ(Texto("select pag || ':' || codforpag || ':' || coalesce(datpag::text, '') from parrec where cod = 51"), "0:0:");
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || orides, ' ' order by cod) from chdevrec where codchrec = 14"),
            "51:O 51:D");
}

struct CasoConferencia {
  const char* nome;
  int cheque;
  QList<int> pagas, recebidas;   // empty list with a flag below: page not shown
  bool mostraPagas, mostraRecebidas;
  const char* recusa;            // "" accepted
  int pagina, linha;
};

TEST_F(DevolucaoChequeTeste, ConferenciasDosEstornos) {
  const QList<EstornoParcela> duas = {{50, "Cli", {}, Decimal(100), {}, {}}, {51, "Cli", {}, Decimal(50), {}, {}}};
  const CasoConferencia casos[] = {
      {"menor que", 150, {}, {100, 0}, false, true, "Valor Selecionado em Recebidas menor que o Valor do Cheque", -1, -1},
      {"tudo estornado", 200, {}, {100, 50}, false, true, "", -1, -1},
      {"maior que", 100, {}, {100, 50}, false, true, "Valor Selecionado em Recebidas maior que o Valor do Cheque", -1, -1},
      {"negativo", 90, {}, {100, -10}, false, true, "Valor do estorno não pode ser negativo", 1, 1},
      {"acima do pago", 150, {}, {110, 40}, false, true, "Valor do estorno não pode ser maior que o valor pago", 1, 0},
      {"pagas diferente", 150, {100, 0}, {}, true, false, "Valor Selecionado em Pagas diferente do Valor do Cheque", -1, -1},
      {"pagas igual", 150, {100, 50}, {}, true, false, "", -1, -1},
      {"sem contas", 150, {}, {}, true, false, "Não existem contas", -1, -1},
  };
  for (const CasoConferencia& c : casos) {
    SCOPED_TRACE(c.nome);
    EscolhaDevolucao e = Escolha(1, 0, true);
    if (c.mostraPagas) e.pagas = c.pagas.isEmpty() ? QList<EstornoParcela>() : ComEstornos(duas, c.pagas);
    if (c.mostraRecebidas) e.recebidas = ComEstornos(duas, c.recebidas);
    const std::optional<RecusaDevolucao> r = ConferirEstornos(e, Decimal(c.cheque));
    EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.recusa));
    if (r) {
      EXPECT_EQ(r->pagina, c.pagina);
      EXPECT_EQ(r->linha, c.linha);
    }
  }
}

// A passed-on cheque: without supplier instalments it goes back to the
// wallet; with them, the amounts typed reopen them in full or in part.
TEST_F(DevolucaoChequeTeste, RepassadoVoltaParaCarteiraOuReabreAsPagas) {
  EXPECT_TRUE(ParcelasPagasPeloCheque(13).isEmpty());
  EXPECT_EQ(DevolverCheque(Escolha(13, 2)), ResultadoDevolucao::Feito);
  EXPECT_EQ(Cheque(13), "0:09/06");
  EscolhaDevolucao e = Escolha(12, 2);
  e.pagas = ComEstornos(ParcelasPagasPeloCheque(12), {100, 50});
  ASSERT_EQ(e.pagas->size(), 2);
  EXPECT_EQ(e.pagas->at(0).nome, "Alfa");
  EXPECT_FALSE(ConferirEstornos(e, Decimal(150)));
  EXPECT_EQ(DevolverCheque(e), ResultadoDevolucao::Feito);
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codpag || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || pag || ':' || "
                  "coalesce(codforpag, -1), ' ' order by cod) from parpag where cod in (10, 11) or cod > 13"),
            "10:1:1:100:0:0 11:2:1:50:1:5 14:2:1ch:50:0:-1");
  EXPECT_EQ(Contar("select count(*) from chreppag"), 0);
  EXPECT_EQ(Cheque(12), "-1:");
}

// A deposited cheque whose deposit link is gone, a state changed since the
// search, or an invalid date: refused and nothing posted.
TEST_F(DevolucaoChequeTeste, RecusasNaoGravamNada) {
  const auto tudo = [this] {
    return Texto("select (select string_agg(cod || ':' || con, ' ' order by cod) from chrec) || '|' || "
                 "(select count(*) from lancc) || '|' || (select sal::float8 from cc where cod = 1)");
  };
  const QString antes = tudo();
  EXPECT_EQ(DevolverCheque(Escolha(10, 0)), ResultadoDevolucao::ChequeAlterado);
  EscolhaDevolucao semData = Escolha(10, 1);
  semData.data = QDate();
  EXPECT_EQ(DevolverCheque(semData), ResultadoDevolucao::DataInvalida);
  Executar("delete from chrecdep");
  EXPECT_EQ(DevolverCheque(Escolha(10, 1)), ResultadoDevolucao::DepositoNaoEncontrado);
  EscolhaDevolucao semParcela = Escolha(11, 0, true);
  semParcela.recebidas = ComEstornos(ParcelasRecebidasPeloCheque(11), {100});
  Executar("delete from parrec where cod = 50");
  EXPECT_EQ(DevolverCheque(semParcela), ResultadoDevolucao::ParcelaNaoEncontrada);
  EXPECT_EQ(tudo(), antes);
  EXPECT_EQ(Contar("select count(*) from chdevrec"), 0);
}

}  // namespace
