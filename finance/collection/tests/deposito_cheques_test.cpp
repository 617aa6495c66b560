// test-label: db
// The deposit of received cheques and its reversal as posted from the
// user's choices, the list of cheques that can still be deposited, and
// the charge of depositing pre-dated cheques early.
#include <gtest/gtest.h>

#include "business/tests/banco_pagar.h"
#include "finance/collection/deposito_cheques.h"
#include "finance/collection/lista_deposito_cheques.h"
#include "foundation/db/conexao.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

// Account 1 opens at 1000; cheques 1 to 3 of 100,00, 50,00 and 25,50 in
// the wallet (cheque 3 with an empty state), cheque 4 returned (-1),
// cheque 5 already deposited.
class DepositoChequesTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    Preparar("update cc set salexp = 1000, ativo = 1 where cod = 1;"
             "insert into banco (cod, ban) values (237, 'Bradesco');"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con, datpre) values "
             "(1, 237, '10', '555-1', '000101', 'Ana', 100, 0, '2026-06-01'), "
             "(2, 237, '10', '555-1', '000102', 'Ana', 50, 0, '2026-06-02'), "
             "(3, 237, '10', '555-1', '000103', 'Ana', 25.5, null, '2026-06-03'), "
             "(4, 237, '10', '555-1', '000104', 'Ana', 40, -1, '2026-06-04'), "
             "(5, 237, '10', '555-1', '000105', 'Ana', 60, 1, '2026-06-05')");
  }
  QString Lancamentos() {
    return Texto("select coalesce(string_agg(codcc || ':' || codtipcc || ':' || vlr::float8 || ':' || coalesce(trim(doc), '') || "
                 "':' || tem, ' ' order by cod), '') from lancc");
  }
  QString Cheques() {
    return Texto("select string_agg(cod || ':' || coalesce(con::text, '') || ':' || coalesce(to_char(datcon, 'DD/MM'), ''), ' ' "
                 "order by cod) from chrec");
  }
  QString Saldos() { return Texto("select sal::float8 || '/' || coalesce(salblo, 0)::float8 from cc where cod = 1"); }
  QString Listados(const FiltroDeposito& f) {
    QVariantList valores;
    const QString sql = ConsultaChequesADepositar(f, valores);
    QStringList cods;
    const ResultadoPg r = ExecutarMeu(sql, valores);
    for (int i = 0; i < r.Linhas(); ++i) cods << TextoEm(r, i, 0);
    return cods.join(' ');
  }
};

struct CasoDeposito {
  int bloqueia;
  const char *lancamentos, *saldos;
};

TEST_F(DepositoChequesTeste, DepositoEEstornoComESemBloqueio) {
  const CasoDeposito casos[] = {
      {0, "1:4:175.5:Dep Cheque:1", "1175.5/0"},
      {1, "1:12:-175.5:Bloq Dep Cheque:1 1:4:175.5:Dep Cheque:1", "1000/175.5"},
  };
  for (const CasoDeposito& c : casos) {
    SCOPED_TRACE(c.bloqueia);
    Executar(QString("update cc set consalblo = %1 where cod = 1").arg(c.bloqueia));
    const QString antes = Cheques();
    int lancamento = 0;
    EXPECT_EQ(DepositarCheques({1, QDate(2026, 6, 9), "", {1, 2, 3}}, &lancamento), ResultadoDeposito::Feito);
    EXPECT_EQ(Lancamentos(), c.lancamentos);
    EXPECT_EQ(Saldos(), c.saldos);
    EXPECT_EQ(Cheques(), "1:1:09/06 2:1:09/06 3:1:09/06 4:-1: 5:1:");
    EXPECT_EQ(Texto("select string_agg(codchrec::text, ' ' order by codchrec) from chrecdep where codlancc = " +
                    QString::number(lancamento)),
              "1 2 3");
    EXPECT_TRUE(ConferirSaldoConta(1));
    QList<int> devolvidos;
    EXPECT_EQ(EstornarDepositoCheques(lancamento, &devolvidos), ResultadoDeposito::Feito);
    EXPECT_EQ(devolvidos, QList<int>({1, 2, 3}));
    EXPECT_EQ(Lancamentos(), "");
    EXPECT_EQ(Saldos(), "1000/0");
    EXPECT_EQ(Contar("select count(*) from chrecdep"), 0);
    EXPECT_EQ(Texto("select string_agg(cod || ':' || con, ' ' order by cod) from chrec where cod < 4"), "1:0 2:0 3:0");
    EXPECT_TRUE(ConferirSaldoConta(1));
    Executar("update chrec set con = case cod when 3 then null else 0 end, datcon = null where cod < 4");
    EXPECT_EQ(Cheques(), antes);
  }
}

struct CasoEstornoRecusado {
  const char* nome;
  const char* depois;   // run after the deposit
  ResultadoDeposito esperado;
};

TEST_F(DepositoChequesTeste, EstornoRecusadoDepoisDeLiberadoOuConciliado) {
  const CasoEstornoRecusado casos[] = {
      {"liberado", "insert into lancc (datlan, codcc, doc, vlr, tem, codtipcc) values ('2026-06-10', 1, 'Lib', 150, 1, 13);"
                   "update cc set sal = sal + 150, salblo = salblo - 150 where cod = 1",
       ResultadoDeposito::BloqueioLiberado},
      {"bloqueio conciliado", "update lancc set tem = 0 where codtipcc = 12", ResultadoDeposito::BloqueioLiberado},
      {"deposito conciliado", "update lancc set tem = 0 where codtipcc = 4", ResultadoDeposito::DepositoConciliado},
  };
  Executar("update cc set consalblo = 1 where cod = 1");
  for (const CasoEstornoRecusado& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("delete from lancc; delete from chrecdep; update chrec set con = 0 where cod < 4; update cc set sal = 1000, salblo = 0");
    int lancamento = 0;
    ASSERT_EQ(DepositarCheques({1, QDate(2026, 6, 9), "Lote 7", {1, 2}}, &lancamento), ResultadoDeposito::Feito);
    Preparar(c.depois);
    const QString antes = Lancamentos() + Saldos() + Cheques();
    EXPECT_EQ(EstornarDepositoCheques(lancamento), c.esperado);
    EXPECT_EQ(Lancamentos() + Saldos() + Cheques(), antes);
    EXPECT_TRUE(ConferirSaldoConta(1));
  }
}

// A cheque deposited at another workstation after the list was read: the
// whole deposit is refused and nothing is posted.
TEST_F(DepositoChequesTeste, ChequeDepositadoEmOutroLugarRecusaTudo) {
  auto outra = OutraConexao();
  outra->ExecSQL("update chrec set con = 1 where cod = 2");
  EXPECT_EQ(DepositarCheques({1, QDate(2026, 6, 9), "", {1, 2}}), ResultadoDeposito::ChequeIndisponivel);
  EXPECT_EQ(DepositarCheques({9, QDate(2026, 6, 9), "", {1}}), ResultadoDeposito::ContaInvalida);
  Executar("update cc set ativo = 0 where cod = 2");
  EXPECT_EQ(DepositarCheques({2, QDate(2026, 6, 9), "", {1}}), ResultadoDeposito::ContaInvalida);
  EXPECT_EQ(Lancamentos(), "");
  EXPECT_EQ(Saldos(), "1000/0");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(con::text, ''), ' ' order by cod) from chrec"),
            "1:0 2:1 3: 4:-1 5:1");
}

struct CasoTipo {
  TipoChequeDeposito tipo;
  const char* listados;
};

// Cheques are the banks below 900, card operators 900 to 998, 999 never.
TEST_F(DepositoChequesTeste, TipoSeparaChequesDeCartoes) {
  Preparar("delete from chrec where cod <> 1;"
           "insert into chrec (cod, codban, ch, vlr, con, datpre) values (899, 899, '1', 1, 0, '2026-06-01'), "
           "(900, 900, '2', 1, 0, '2026-06-01'), (979, 979, '3', 1, 0, '2026-06-01'), (998, 998, '4', 1, 0, '2026-06-01'), "
           "(999, 999, '5', 1, 0, '2026-06-01')");
  // Same good-for date: in the order of their numbers as text.
  const CasoTipo casos[] = {{TipoChequeDeposito::Cheques, "1 899"},
                            {TipoChequeDeposito::Cartoes, "900 979 998"},
                            {TipoChequeDeposito::Ambos, "1 899 900 979 998"}};
  for (const CasoTipo& c : casos) {
    FiltroDeposito f;
    f.tipo = c.tipo;
    EXPECT_EQ(Listados(f), c.listados);
  }
}

struct CasoSituacao {
  bool imobiliario, devolvidos;
  const char* listados;
};

TEST_F(DepositoChequesTeste, DevolvidosComESemImobiliario) {
  const CasoSituacao casos[] = {{false, false, "1 2 3 4"}, {true, false, "1 2 3"}, {true, true, "4"}, {false, true, "4"}};
  for (const CasoSituacao& c : casos) {
    FiltroDeposito f;
    f.imobiliario = c.imobiliario;
    f.devolvidos = c.devolvidos;
    EXPECT_EQ(Listados(f), c.listados) << c.imobiliario << c.devolvidos;
  }
  FiltroDeposito janela;
  janela.preDe = QDate(2026, 6, 2);
  janela.preAte = QDate(2026, 6, 3);
  EXPECT_EQ(Listados(janela), "2 3");
  Executar("update chrec set codcc = 2 where cod = 3");
  FiltroDeposito conta;
  conta.conta = 2;
  EXPECT_EQ(Listados(conta), "3");
}

// A lot lists only the cheques that paid instalments of contracts of
// properties in it.
TEST_F(DepositoChequesTeste, FiltroDeLoteamento) {
  Preparar("create table if not exists contrato (cod serial primary key, codimo integer);"
           "create table if not exists imovel (cod serial primary key, codlot integer);"
           "insert into imovel (cod, codlot) values (1, 7), (2, 8);"
           "insert into contrato (cod, codimo) values (1, 1), (2, 2);"
           "insert into receber (cod, codmov, tipcodmov) values (1, 1, 101), (2, 2, 101);"
           "insert into parrec (cod, codrec, numpar, vlrpag) values (1, 1, '1', 100), (2, 2, '1', 50);"
           "insert into chxrec (codparrec, codchrec) values (1, 1), (2, 2)");
  FiltroDeposito f;
  f.imobiliario = true;
  f.loteamentos = {7};
  EXPECT_EQ(Listados(f), "1");
  f.loteamentos = {7, 8};
  EXPECT_EQ(Listados(f), "1 2");
  f.imobiliario = false;   // the lot is not offered without the switch
  EXPECT_EQ(Listados(f), "1 2 3 4");
}

TEST_F(DepositoChequesTeste, EncargoDoDescontoPreDatado) {
  const QDate hoje(2026, 6, 10);
  EXPECT_EQ(EncargoDescontoCheques({{Decimal(1000), hoje.addDays(10)}}, Decimal(3), hoje), Decimal(10));
  EXPECT_EQ(EncargoDescontoCheques({{Decimal(1000), hoje}, {Decimal(500), hoje.addDays(-3)}}, Decimal(3), hoje), Decimal());
  EXPECT_EQ(EncargoDescontoCheques({{Decimal(1000), hoje.addDays(10)}, {Decimal(300), hoje.addDays(30)}}, Decimal(3), hoje),
            Decimal(19));
}

}  // namespace
