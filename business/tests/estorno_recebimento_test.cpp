// test-label: db
// The receipt reversal against the shipped schema: each payment form put
// back as it was received, the refusals that write nothing, the questions
// and their answers; and the small procedures of the receivables forms.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "business/estorno_recebimento.h"
#include "business/tests/banco_recebimento.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class EstornoRecebimento : public BancoRecebimento {
protected:
  // Every row the reversal may touch, for "nothing changed".
  QString Tudo() {
    return Parcelas() + " | " + Lancamentos() + " | " + Saldos() + " | " +
           Texto("select (select count(*) from chrec) || '/' || (select count(*) from chxrec) || '/' || "
                 "(select count(*) from chrecdep) || '/' || (select count(*) from troparrec) || '/' || "
                 "(select coalesce(string_agg(codparrec || ':' || sal::float8, ',' order by cod), '') from saladirec) || '/' || "
                 "(select count(*) from movevefin)");
  }
};

struct CasoParcialEstRec {
  int pagRestante;
  bool resultado;
  const char* parcela10;   // cod:label:value:difference:paid:form:entry
  int restantes;
};

TEST_F(EstornoRecebimento, ParteRecebidaDeParcialVoltaAoRotuloComORestoOuRecusa) {
  for (const CasoParcialEstRec& c : {CasoParcialEstRec{0, true, "10:1:95:0:0:0:0", 0}, CasoParcialEstRec{1, false, "10:1a:70:0:1:3:50", 1}}) {
    SCOPED_TRACE(c.pagRestante);
    Preparar("delete from parrec where cod >= 10; delete from lancc; update cc set sal = 70 where cod = 1;"
             "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (50, '2026-06-09', 1, 70, 3, 1)");
    Preparar(QString("insert into parrec (cod, codrec, numpar, vlrpag, vlrdif, valdifparpar, pag, codforpag, codlancc) values "
                     "(10, 1, '1a', 70, 0, 5, 1, 3, 50);"
                     "insert into parrec (cod, codrec, numpar, vlrpag, pag, codparori) values (20, 1, '1b', 30, %1, 10)")
                 .arg(c.pagRestante));
    DialogosRoteiro dialogos;
    if (!c.resultado) dialogos.EsperarMensagem("Este não é o último parcial desta parcela", 1);
    EXPECT_EQ(EstornarRecebimento(10, false), c.resultado);
    EXPECT_EQ(Texto("select cod || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || coalesce(vlrdif, 0)::float8 "
                    "|| ':' || pag || ':' || coalesce(codforpag, 0) || ':' || coalesce(codlancc, 0) from parrec where cod = 10"),
              c.parcela10);
    EXPECT_EQ(Contar("select count(*) from parrec where cod = 20"), c.restantes);
  }
}

TEST_F(EstornoRecebimento, RestoDeAluguelDevolveSeusEventos) {
  modulos->Atual().Loteamento = true;
  Preparar("insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (50, '2026-06-09', 1, 0, 3, 1);"
           "update parrec set numpar = '1a', vlrpag = 70, valdifparpar = 0, pag = 1, codforpag = 3, codlancc = 50 where cod = 10;"
           "insert into parrec (cod, codrec, numpar, vlrpag, pag, codparori) values (20, 1, '1b', 30, 0, 10);"
           "insert into movevefin (codmov, codevefin, tipmov, valeve, moteve) values (10, 10, 5, 70, 'Aluguel-parcial'), "
           "(20, 10, 5, 30, 'Aluguel-resto'), (20, 16, 5, 1, 'Multa'), (10, 15, 5, 2, 'Juros')");
  EXPECT_TRUE(EstornarRecebimento(10, false));
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || codevefin || ':' || valeve::float8 || ':' || moteve, ' ' order by cod) "
                  "from movevefin"),
            "10:10:100:Aluguel");
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 from parrec where cod = 10"), "1:100");
}

struct CasoLancamentoEstRec {
  bool perguntar;
  std::vector<int> respostas;   // to the balance question, then the others one
  bool resultado;
};

TEST_F(EstornoRecebimento, LancamentoDeTresParcelasPerguntaReabreEBaixaOSaldo) {
  Preparar("update cc set sal = 300 where cod = 1;"
           "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (50, '2026-06-09', 1, 300, 3, 1);"
           "update parrec set pag = 1, codforpag = 3, codlancc = 50, vlrdif = 0, datpag = '2026-06-09' where cod in (10, 11, 12)");
  const QString antes = Tudo();
  const QString depois = "10:1:100:0:0:0:0 11:2:100:0:0:0:0 12:1:100:0:0:0:0 13:AD:300::0:0:0 |  | 1:0/0 5:0/0 7:100/0 | 0/0/0/0//0";
  for (const CasoLancamentoEstRec& c : {CasoLancamentoEstRec{true, {2}, false}, CasoLancamentoEstRec{true, {1, 2}, false},
                                  CasoLancamentoEstRec{true, {1, 1}, true}}) {
    SCOPED_TRACE(c.respostas.size());
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("O estorno irá alterar o saldo", c.respostas[0]);
    if (c.respostas.size() > 1) dialogos.EsperarMensagem("Mais de uma conta será estornada", c.respostas[1]);
    EXPECT_EQ(EstornarRecebimento(11, c.perguntar), c.resultado);
    EXPECT_EQ(Tudo(), c.resultado ? depois : antes);
  }
}

TEST_F(EstornoRecebimento, ChequeDepositadoRecusaSemEscrever) {
  Preparar("insert into chrec (cod, codban, con, vlr) values (60, 237, 1, 100);"
           "insert into chxrec (codparrec, codchrec) values (10, 60);"
           "update parrec set pag = 1, codforpag = 1 where cod = 10");
  const QString antes = Tudo();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("excluir todos os cheques", 1);
  dialogos.EsperarMensagem("Existem cheques que já foram conciliados", 1);
  EXPECT_FALSE(EstornarRecebimento(10, true));
  EXPECT_EQ(Tudo(), antes);
  EXPECT_EQ(dialogos.Pedidos().back().figura, 4);
}

TEST_F(EstornoRecebimento, CartaoSemPerguntasTiraODepositoDoSaldoEReabreOGrupo) {
  Preparar("update cc set sal = 100 where cod = 5;"
           "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (51, '2026-06-09', 5, 100, 14, 1);"
           "insert into chrec (cod, codban, con, vlr) values (61, 1005, 1, 100);"
           "insert into chrecdep (codchrec, codlanCc) values (61, 51);"
           "insert into chxrec (codparrec, codchrec) values (10, 61), (11, 61);"
           "update parrec set pag = 1, codforpag = 1, datpag = '2026-06-09' where cod in (10, 11)");
  DialogosRoteiro dialogos;   // no question with ask off
  EXPECT_TRUE(EstornarRecebimento(10, false));
  EXPECT_EQ(Tudo(), "10:1:100:0:0:0:0 11:2:100:0:0:0:0 12:1:100::0:0:0 13:AD:300::0:0:0 |  | 1:0/0 5:0/0 7:100/0 | "
                    "0/0/0/0//0");
}

TEST_F(EstornoRecebimento, CartaoDeCaixaConfirmadoRecusa) {
  Preparar("insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (51, '2026-06-09', 5, 100, 14, 0);"
           "insert into chrec (cod, codban, con, vlr) values (61, 1005, 1, 100);"
           "insert into chrecdep (codchrec, codlanCc) values (61, 51);"
           "insert into chxrec (codparrec, codchrec) values (10, 61);"
           "update parrec set pag = 1, codforpag = 1 where cod = 10");
  const QString antes = Tudo();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("O caixa já foi confirmado", 1);
  EXPECT_FALSE(EstornarRecebimento(10, false));
  EXPECT_EQ(Tudo(), antes);
}

TEST_F(EstornoRecebimento, TrocoDoChequeVoltaAContaEEventosDeAtrasoSaem) {
  modulos->Atual().Imobiliaria = true;
  Preparar("update cc set sal = 80 where cod = 7;"
           "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem) values (52, '2026-06-09', 7, -20, 7, 1);"
           "insert into troparrec (codparrec, codlancc) values (10, 52);"
           "insert into chrec (cod, codban, con, vlr) values (60, 237, 0, 120);"
           "insert into chxrec (codparrec, codchrec) values (10, 60);"
           "insert into movevefin (codmov, codevefin, tipmov, valeve) values (10, 15, 5, 3), (10, 16, 5, 2), (10, 10, 5, 100), "
           "(10, 15, 6, 1);"
           "update parrec set pag = 1, codforpag = 1 where cod = 10");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("excluir todos os cheques", 1);
  EXPECT_TRUE(EstornarRecebimento(10, true));
  EXPECT_EQ(Saldos(), "1:0/0 5:0/0 7:100/0");
  EXPECT_EQ(Contar("select count(*) from lancc") + Contar("select count(*) from troparrec") +
                Contar("select count(*) from chrec"),
            0);
  EXPECT_EQ(Texto("select string_agg(codevefin || ':' || tipmov, ' ' order by cod) from movevefin"), "10:5 15:6");
}

struct CasoAdiantamentoEstRec {
  int saldo;
  bool perguntar;
  bool resultado;
  int linhasSaldo;
};

TEST_F(EstornoRecebimento, AdiantamentoSoVoltaComOSaldoInteiro) {
  Preparar("update parrec set pag = 1, codforpag = 2 where cod = 13");
  for (const CasoAdiantamentoEstRec& c : {CasoAdiantamentoEstRec{100, true, false, 1}, CasoAdiantamentoEstRec{100, false, false, 1},
                                    CasoAdiantamentoEstRec{300, true, true, 0}}) {
    SCOPED_TRACE(c.saldo);
    Executar("delete from saladirec");
    Executar(QString("insert into saladirec (codparrec, sal) values (13, %1)").arg(c.saldo));
    DialogosRoteiro dialogos;
    if (!c.resultado && c.perguntar) dialogos.EsperarMensagem("parte do valor adiantado ja foi utilizado", 1);
    EXPECT_EQ(EstornarRecebimento(13, c.perguntar), c.resultado);
    EXPECT_EQ(Contar("select count(*) from saladirec"), c.linhasSaldo);
    EXPECT_EQ(Contar("select pag from parrec where cod = 13"), c.resultado ? 0 : 1);
  }
}

TEST_F(EstornoRecebimento, PagoComAdiantamentoDevolveOValor) {
  for (const char* saldo : {"insert into saladirec (codparrec, sal) values (13, 50)", ""}) {
    SCOPED_TRACE(saldo);
    Executar("delete from saladirec");
    if (*saldo) Executar(saldo);
    Executar("update parrec set pag = 1, codforpag = 7, codparrecadi = 13 where cod = 12");
    EXPECT_TRUE(EstornarRecebimento(12, true));
    EXPECT_EQ(Texto("select sal::float8 from saladirec where codparrec = 13"), *saldo ? "150" : "100");
    EXPECT_EQ(Texto("select pag || ':' || coalesce(codparrecadi, 0) || ':' || coalesce(codforpag, 0) from parrec where cod = 12"),
              "0:0:0");
  }
}

TEST_F(EstornoRecebimento, ParcelaInexistente) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Conta nao encontrada", 1);
  EXPECT_FALSE(EstornarRecebimento(999, false));
}

struct CasoGarantiaEstRec {
  int mesGar, abertas, tipCon;
  bool resultado;
};

TEST_F(EstornoRecebimento, GarantiaDoContratoCobreAsParcelasVencidas) {
  modulos->Atual().Imobiliaria = true;
  Executar("select setval(pg_get_serial_sequence('parrec', 'cod'), 100)");   // past the shared instalments
  for (const CasoGarantiaEstRec& c : {CasoGarantiaEstRec{3, 2, 4, true}, CasoGarantiaEstRec{3, 4, 4, false}, CasoGarantiaEstRec{3, 2, 1, false},
                                CasoGarantiaEstRec{-1, 9, 4, true}}) {
    SCOPED_TRACE(c.abertas);
    Preparar("delete from contrato; delete from imovel; delete from receber where cod = 5; delete from parrec where codrec = 5");
    Executar(QString("insert into imovel (cod, mesgar) values (1, %1)").arg(c.mesGar));
    Executar(QString("insert into contrato (cod, tipcon, codimo) values (7, %1, 1)").arg(c.tipCon));
    Executar("insert into receber (cod, codcli, codmov, tipcodmov) values (5, 1, 7, 102)");
    for (int i = 0; i < c.abertas; ++i)
      Executar(QString("insert into parrec (codrec, numpar, datven, vlrpag, pag) values (5, '%1', '2026-0%1-05', 100, 0)").arg(i + 1));
    Executar("insert into parrec (codrec, numpar, datven, vlrpag, pag) values (5, 'x', '2026-01-05', 100, 1), "
             "(5, 'y', '2026-12-05', 100, 0)");
    EXPECT_EQ(VerificarGarantiaContrato(7, "01/06/2026"), c.resultado);
  }
}

TEST_F(EstornoRecebimento, ChequeDevolvidoPerguntaPorParcela) {
  Preparar("insert into chrec (cod, codban, con) values (60, 237, -1), (61, 237, 0);"
           "insert into chxrec (codparrec, codchrec) values (10, 60), (11, 61)");
  for (int resposta : {1, 2}) {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Confira Parcela Número 1 Cliente: Fulano    Cancelar Recebimento?", resposta);
    EXPECT_EQ(VerificarChequesDevolvidos("1", "Fulano"), resposta == 1);
  }
}

TEST_F(EstornoRecebimento, TotaisDasParcelas) {
  Preparar("update parrec set pag = 1, vlrdif = 1234.5 where cod = 10; update parrec set vlrdif = -4 where cod = 11");
  QLineEdit t, p, d, td;
  TotalizarParcelas("ParRec", "CodRec", "1", &t, &p, &d, &td);
  EXPECT_EQ(QStringList({t.text(), p.text(), d.text(), td.text()}),
            QStringList({"      200,00", "    1.334,50", "    1.230,50", "    1.430,50"}));
}

}  // namespace
