// test-label: db
// The exchange of received cheques for cheques, money or a deposit, as
// posted from the dialog's choices, and its reversal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/tests/banco_pagar.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/collection/troca_cheques.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

// Customer 1's instalment 50 (100,00, paid) was paid by cheque 1 (100,00,
// returned, good for 31/05, ten days before today) and is also linked to
// cheque 2 (same issuer account, in the wallet); cheques 3 to 5 are in
// states 1, 2 and 3.  Account 3 opens at 0.
class TrocaChequesTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
    Preparar("insert into cc (cod, sal, salblo, salexp) values (3, 0, 0, 0);"
             "insert into cliente (cod, raz, fan) values (1, 'Cliente Ltda', 'Cli');"
             "insert into receber (cod, codcli, codcat) values (40, 1, 3);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (50, 40, '1', '2026-05-01', 100, 1);"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con, datpre) values "
             "(1, 237, '10', '555-1', '000101', 'Ana', 100, -1, '2026-05-31'), "
             "(2, 237, '10', '555-1', '000102', 'Ana', 30, 0, '2026-06-20'), "
             "(3, 237, '10', '555-1', '000103', 'Ana', 10, 1, '2026-06-20'), "
             "(4, 237, '10', '555-1', '000104', 'Ana', 10, 2, '2026-06-20'), "
             "(5, 237, '10', '555-1', '000105', 'Ana', 10, 3, '2026-06-20');"
             "select setval(pg_get_serial_sequence('chrec', 'cod'), 5);"
             "insert into chxrec (codparrec, codchrec) values (50, 1), (50, 2)");
  }
  void TearDown() override {
    LimparTaxasCobrancaTeste();
    BancoPagar::TearDown();
  }
  // Cheque 1 selected with its charges set to 5,00 (as "Juros/Multa" does).
  EscolhaTroca TrocaDoCheque1(std::optional<Decimal> dinheiro, int conta) {
    EscolhaTroca e;
    e.lista = *MontarListaTroca(1, QDate(2026, 6, 10));
    for (LinhaTroca& l : e.lista.linhas)
      if (l.cod == 1) {
        l.sel = true;
        l.vlrAcr = Decimal(5);
      }
    e.dataRecebimento = QDate(2026, 6, 10);
    e.conta = conta;
    e.dinheiro = dinheiro;
    return e;
  }
  QString NovosCheques() {
    return Texto("select coalesce(string_agg(cod || ':' || codban || ':' || vlr::float8 || ':' || con || ':' || "
                 "coalesce(codcc::text, ''), ' ' order by cod), '') from chrec where cod > 5");
  }
  QString Diferencas() {
    return Texto("select coalesce(string_agg(p.vlrpag::float8 || ':' || p.pag || ':' || coalesce(p.codforpag::text, '') || ':' || "
                 "coalesce(replace(p.obs, E'\\n', '/'), ''), ' ' order by p.cod), '') from parrec p join receber r on r.cod = p.codrec "
                 "where r.obs = 'Diferença de troca de cheque devolvido'");
  }
};

TEST_F(TrocaChequesTeste, SoNaCarteiraOuDevolvido) {
  for (int cheque : {3, 4, 5}) EXPECT_FALSE(MontarListaTroca(cheque, QDate(2026, 6, 10))) << cheque;
  const std::optional<ListaTroca> lista = MontarListaTroca(1, QDate(2026, 6, 10));
  ASSERT_TRUE(lista);
  EXPECT_FALSE(lista->repetida);
  ASSERT_EQ(lista->linhas.size(), 2);
  // Ten days past the good-for date: no correction within its 30 days of
  // grace, 3 % a month of interest; cheque 2 is not yet due.
  EXPECT_EQ(lista->linhas[0].vlrAcr, Decimal(1));
  EXPECT_EQ(lista->linhas[1].vlrAcr, Decimal());
  PercentualJuroMes = 0;
  EXPECT_EQ(MontarListaTroca(1, QDate(2026, 6, 10))->linhas[0].vlrAcr, Decimal());
}

// Forty days past the good-for date, beyond the 30 days of grace: the
// base is corrected by the IGP-M of the months from May to July (the
// program folder's index file; July has none yet), and the interest runs
// on the corrected base.  Without the file only the interest is left.
TEST_F(TrocaChequesTeste, CorrecaoIgpmAlemDaCarencia) {
  PastaTeste pasta;
  QDir().mkpath(pasta.Arquivo("Db"));
  QFile indices(pasta.Arquivo("Db/igpm.db"));
  ASSERT_TRUE(indices.open(QIODevice::WriteOnly));
  indices.write("[igpm]\r\n26/04=9\r\n26/05=1\r\n26/06=2\r\n");
  indices.close();
  const QDate hoje(2026, 7, 10);
  const std::optional<ListaTroca> lista = MontarListaTroca(1, hoje);
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->linhas.size(), 2);
  // 100 x 1,01 x 1,02 = 103,02; 40 days of 3 % a month on it: 4,12.
  EXPECT_EQ(lista->linhas[0].vlrAcr, Decimal::DeBruto(71400));
  EXPECT_EQ(lista->linhas[0].VlrPag(), Decimal::DeBruto(1071400));
  // Cheque 2, twenty days past: within the grace, interest alone.
  EXPECT_EQ(lista->linhas[1].vlrAcr, Decimal::DeBruto(6000));
  QFile::remove(pasta.Arquivo("Db/igpm.db"));
  EXPECT_EQ(MontarListaTroca(1, hoje)->linhas[0].vlrAcr, Decimal(4));
}

TEST_F(TrocaChequesTeste, DinheiroNaContaCobreOChequeEOsEncargos) {
  EscolhaTroca e = TrocaDoCheque1(Decimal(105), 3);
  EXPECT_EQ(ValorChequeAtual(e), Decimal(105));
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::Feito);
  EXPECT_EQ(NovosCheques(), "6:1003:105:1:3");
  EXPECT_EQ(Texto("select codcc || ':' || codtipcc || ':' || vlr::float8 || ':' || datlan from lancc"), "3:14:105:2026-06-10");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 3"), "105");
  EXPECT_TRUE(ConferirSaldoConta(3));
  EXPECT_EQ(Contar("select count(*) from chrecdep where codchrec = 6"), 1);
  EXPECT_EQ(Diferencas(), "5:1:1:");
  EXPECT_EQ(Texto("select con || ':' || trim(his) from chrec where cod = 1"), "3:000000 1003");
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || orides || ':' || valpag::float8 || ':' || valtotch::float8 || ':' || datdev, ' ') "
                  "from chdevrec"),
            "50:O:105:100:2026-06-10");
  EXPECT_EQ(Texto("select string_agg(codchrec || '>' || codchrecnov, ' ') from chrectro"), "1>6");
  // The new row pays the instalment and the paid difference.
  EXPECT_EQ(Contar("select count(*) from chxrec where codchrec = 6"), 2);
}

TEST_F(TrocaChequesTeste, MenosQueOValorDeixaDiferencaAberta) {
  EXPECT_EQ(TrocarCheques(TrocaDoCheque1(Decimal(90), 3)), ResultadoTroca::Feito);
  EXPECT_EQ(Texto("select con from chrec where cod = 1"), "-1");
  EXPECT_EQ(NovosCheques(), "6:1003:90:1:3");
  EXPECT_EQ(Diferencas(), "10:0::Cheques /2");
  EXPECT_TRUE(ConferirSaldoConta(3));
}

TEST_F(TrocaChequesTeste, DinheiroSemContaFicaNaCarteiraEChequesNovos) {
  EscolhaTroca e = TrocaDoCheque1(Decimal(5), 0);
  e.cheques << NovoMeioTroca{341, "20", "777-2", "000900", "Bia", Decimal(100), QDate(2026, 7, 1)};
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::Feito);
  EXPECT_EQ(NovosCheques(), "6:341:100:0: 7:1000:5:0:");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_EQ(Texto("select codcat from chrec where cod = 6"), "3");
  EXPECT_EQ(Texto("select trim(his) from chrec where cod = 1"), "000900 0341 Bia  000000 1000");
}

// A database made when the cheque history was 15 wide goes through the
// schema upkeep, which widens it; an exchange that brings in two new
// cheques then stores their whole history instead of failing.
TEST_F(TrocaChequesTeste, HistoricoLongoCabeDepoisDaConferencia) {
  Executar("alter table chrec alter column his type character(15)");
  IncorporarArquivosIni("Fin");
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
  ConferirTabelas("", false, nullptr, nullptr, "");
  EscolhaTroca e = TrocaDoCheque1(std::nullopt, 0);
  e.cheques << NovoMeioTroca{341, "20", "777-2", "000900", "Bia", Decimal(60), QDate(2026, 7, 1)}
            << NovoMeioTroca{341, "20", "777-2", "000901", "Bia", Decimal(45), QDate(2026, 8, 1)};
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::Feito);
  EXPECT_EQ(NovosCheques(), "6:341:60:0: 7:341:45:0:");
  EXPECT_EQ(Texto("select trim(his) from chrec where cod = 1"), "000900 0341 Bia  000901 0341 Bia");
}

TEST_F(TrocaChequesTeste, TrocaRepetidaPartedoQueFaltou) {
  Preparar("delete from chxrec where codchrec = 1;"
           "insert into chdevrec (codparrec, codchrec, orides, valpag, valtotch) values (50, 1, 'O', 60, 100)");
  std::optional<ListaTroca> lista = MontarListaTroca(1, QDate(2026, 6, 10));
  ASSERT_TRUE(lista);
  EXPECT_TRUE(lista->repetida);
  ASSERT_EQ(lista->linhas.size(), 1);
  EXPECT_EQ(lista->linhas[0].vlr, Decimal(40));
  EscolhaTroca e;
  e.lista = *lista;
  e.lista.linhas[0].sel = true;
  e.lista.linhas[0].vlrAcr = Decimal();
  e.dataRecebimento = QDate(2026, 6, 10);
  e.dinheiro = Decimal(40);
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::Feito);
  EXPECT_EQ(Texto("select con from chrec where cod = 1"), "3");
  EXPECT_EQ(Texto("select valpag::float8 || ':' || valtotch::float8 || ':' || datdev from chdevrec"), "40:40:2026-06-10");
  EXPECT_EQ(Texto("select string_agg(codparrec::text, ' ') from chxrec where codchrec = 6"), "50");
}

TEST_F(TrocaChequesTeste, SemSelecaoNadaGravado) {
  EscolhaTroca e = TrocaDoCheque1(Decimal(105), 3);
  for (LinhaTroca& l : e.lista.linhas) l.sel = false;
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::NadaSelecionado);
  // Changed at another workstation since the list was read.
  e = TrocaDoCheque1(Decimal(105), 3);
  Executar("update chrec set con = 1 where cod = 1");
  EXPECT_EQ(TrocarCheques(e), ResultadoTroca::ChequeAlterado);
  EXPECT_EQ(NovosCheques(), "");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
}

TEST_F(TrocaChequesTeste, EstornoDesfazSoOsChequesDaTroca) {
  ASSERT_EQ(TrocarCheques(TrocaDoCheque1(Decimal(105), 3)), ResultadoTroca::Feito);
  EXPECT_FALSE(EstornarTrocaCheque(1));
  EXPECT_EQ(Texto("select con from chrec where cod = 1"), "-1");
  EXPECT_EQ(NovosCheques(), "");
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || codchrec, ' ' order by codchrec) from chxrec"), "50:1 50:2");
  EXPECT_EQ(Diferencas(), "");
  EXPECT_EQ(Contar("select count(*) from receber"), 1);
  EXPECT_EQ(Contar("select count(*) from chdevrec"), 0);
  EXPECT_EQ(Contar("select count(*) from chrecdep"), 0);
  EXPECT_EQ(Texto("select string_agg(codcc || ':' || codtipcc || ':' || vlr::float8, ' ' order by cod) from lancc"),
            "3:14:105 3:5:-105");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 3"), "0");
  EXPECT_TRUE(ConferirSaldoConta(3));
  EXPECT_EQ(Texto("select con from chrec where cod = 2"), "0");
}

struct CasoEstornoTroca {
  const char* nome;
  const char* preparo;
  const char* recusa;
};

TEST_F(TrocaChequesTeste, EstornoRecusado) {
  const CasoEstornoTroca casos[] = {
      {"nao trocado", "", "O Cheque ainda não foi trocado"},
      {"sem registro", "update chrec set con = 3 where cod = 1", "Troca sem registro dos cheques novos"},
      {"novo ja trocado", "update chrec set con = 3 where cod = 1; insert into chrectro (codchrec, codchrecnov) values (1, 5)",
       "O Cheque: 000105 usado na troca deste também já foi trocado, Estorne ele Primeiramente"},
      {"novo compensado", "update chrec set con = 3 where cod = 1; insert into chrectro (codchrec, codchrecnov) values (1, 3)",
       "O Cheque: 000103 usado no pagamento já foi compensado"},
  };
  for (const CasoEstornoTroca& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(QString("delete from chrectro; update chrec set con = -1 where cod = 1;") + c.preparo);
    const std::optional<RecusaTroca> r = EstornarTrocaCheque(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, QString::fromUtf8(c.recusa));
    EXPECT_EQ(Contar("select count(*) from chrec"), 5);
  }
}

}  // namespace
