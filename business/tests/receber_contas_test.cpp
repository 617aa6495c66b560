// test-label: db
// The batch receipt on the shipped schema: full and partial receipts, the
// money of each payment form, cheques, cards and change, the advance
// credit, the automatic interest and fine events, the allocation correction
// and the failures, each of which leaves nothing written.
#include <gtest/gtest.h>

#include <QThread>
#include <thread>

#include "business/receber_contas.h"
#include "business/tests/banco_recebimento.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class ReceberContasTeste : public BancoRecebimento {
protected:
  // Receives the rows with the cheque rows (none: no cheque grid).
  bool Receber(const QStringList& contas, const QString& forma, const QStringList& cheques = {},
               const QString& conta = "1", Decimal troco = Decimal(), Decimal tributos = Decimal(),
               const QString& contaTroco = "7", bool bloquear = false) {
    grade = Grade(contas, 10);
    auto gradeCheques = cheques.isEmpty() ? nullptr : Grade(cheques, 8);
    return ReceberContas(grade.get(), forma, "10/06/2026", "", conta, gradeCheques.get(), troco, tributos, contaTroco,
                         bloquear);
  }
  std::unique_ptr<QTableWidget> grade;
};

TEST_F(ReceberContasTeste, CemRecebidoComCentoEDois) {
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;2;102;102;0;"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Parcelas(), "10:1:100:2:1:2:0 11:2:100::0:0:0 12:1:100::0:0:0 13:AD:300::0:0:0");
  EXPECT_EQ(Texto("select to_char(datpag, 'DD/MM/YYYY') || ' ' || codusu from parrec where cod = 10"), "10/06/2026 1");
  // An instalment without events gets no automatic events.
  EXPECT_EQ(Contar("select count(*) from movevefin"), 0);
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'Receber' and codmov = '1' and ope = 'Receber'"), 1);
}

TEST_F(ReceberContasTeste, ComEventosAMultaCompletaOsEventos) {
  Preparar("insert into movevefin (codmov, codevefin, tipmov, valeve) values (10, 30, 5, 100)");
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;2;102;102;0;"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(codevefin || ':' || valeve::float8, ' ' order by cod) from movevefin where codmov = 10"),
            "30:100 16:2");
}

TEST_F(ReceberContasTeste, MultaExistenteMaiorQueOAcrescimoLancaOAcrescimo) {
  Preparar("insert into movevefin (codmov, codevefin, tipmov, valeve) values (10, 16, 5, 9)");
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;5;105;105;0;"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(codevefin || ':' || valeve::float8, ' ' order by cod) from movevefin where codmov = 10"),
            "16:9 16:5");
}

TEST_F(ReceberContasTeste, JuroEMultaQuandoOAcrescimoPassaDaMulta) {
  Preparar("insert into movevefin (codmov, codevefin, tipmov, valeve) values (12, 10, 5, 100)");
  ASSERT_TRUE(Receber({"12;2;1;01/06/2026;100;5;105;105;0;"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(codevefin || ':' || valeve::float8, ' ' order by cod) from movevefin"),
            "10:100 15:3 16:2");
}

TEST_F(ReceberContasTeste, ParcialCobreOAcrescimoEDeixaORestante) {
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;5;105;60;-45;10/07/2026"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 || ':' || vlrdif::float8 || ':' || pag from parrec where cod = 10"),
            "1a:55:5:1");
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 || ':' || pag || ':' || codparori || ':' || "
                  "to_char(datven, 'DD/MM/YYYY') || ':' || codrec from parrec where codparori is not null"),
            "1b:45:0:10:10/07/2026:1");
}

TEST_F(ReceberContasTeste, ParcialMenorQueOAcrescimo) {
  Preparar("insert into chdevrec (codparrec, codchrec, orides) values (10, 4, 'O'), (10, 8, 'O')");
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;5;105;4;-101;10/07/2026"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 || ':' || coalesce(vlrdif::text, 'nulo') || ':' || "
                  "valdifparpar::float8 from parrec where cod = 10"),
            "1a:4:nulo:5");
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 from parrec where codparori is not null"), "1b:101");
  // The returned-cheque link follows the remainder.
  EXPECT_EQ(Texto("select codchrec || ':' || orides from chdevrec where codparrec <> 10"), "8:D");
}

TEST_F(ReceberContasTeste, DiferencaSemNovoVencimentoEhRecebimentoTotal) {
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;0;100;110;10;", "11;1;2;01/07/2026;100;0;100;95;-5;", "12;2;1;;100;0;100;100;;"},
                      "2"))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Parcelas(), "10:1:100:10:1:2:0 11:2:100:-5:1:2:0 12:1:100:0:1:2:0 13:AD:300::0:0:0");
  EXPECT_EQ(grade->item(2, 8)->text(), "0");   // the empty difference is set to "0"
}

TEST_F(ReceberContasTeste, ContaCorrenteUmLancamentoParaOTotal) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;10;0;", "11;1;2;;100;0;100;20;0;", "12;2;1;;100;0;100;30;0;"}, "3"))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Lancamentos(), "1:60:3");
  EXPECT_EQ(Saldos(), "1:60/0 5:0/0 7:100/0");
  const QString lancamento = Texto("select cod from lancc");
  EXPECT_EQ(Contar("select count(*) from parrec where codlancc = " + lancamento + " and codforpag = 3"), 3);
}

TEST_F(ReceberContasTeste, DescontoNoBancoComTributos) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;10;0;", "11;1;2;;100;0;100;20;0;", "12;2;1;;100;0;100;30;0;"}, "5", {}, "1",
                      Decimal(), Decimal(3)))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Lancamentos(), "1:60:9 1:-3:10");
  EXPECT_EQ(Saldos(), "1:57/0 5:0/0 7:100/0");
}

TEST_F(ReceberContasTeste, DoisChequesETroco) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;100;0;", "11;1;2;;100;0;100;100;0;"}, "1",
                      {"237;;1234;5678;000101;150,00;10/07/2026;Fulano", "341;;99;11;000202;55,00;;Beltrano"}, "1",
                      Decimal(5)))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(codban || ':' || trim(ch) || ':' || vlr::float8 || ':' || coalesce(to_char(datpre, "
                  "'DD/MM/YYYY'), '') || ':' || trim(emi) || ':' || con || ':' || codcc || ':' || codcat, ' ' order by cod) "
                  "from chrec"),
            "237:000101:150:10/07/2026:Fulano:0:1:2 341:000202:55::Beltrano:0:1:2");
  EXPECT_EQ(Lancamentos(), "7:-5:7");
  EXPECT_EQ(Saldos(), "1:0/0 5:0/0 7:95/0");
  EXPECT_EQ(Texto("select codparrec from troparrec"), "10");
  EXPECT_EQ(Contar("select count(*) from chxrec"), 4);
  EXPECT_EQ(Contar("select count(distinct (codparrec, codchrec)) from chxrec"), 4);
}

TEST_F(ReceberContasTeste, ChequesDaAdiantadaLevamAEmpresaDaLinhaComAcrescimo) {
  ASSERT_TRUE(Receber({"12;2;1;;100;3;103;103;0;", "10;1;1;;100;0;100;100;0;"}, "1", {"237;;1;2;3;203,00;;X"}))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select codcat from chrec"), "3");
}

TEST_F(ReceberContasTeste, CartaoComSaldoBloqueado) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;100;0;"}, "1", {"1005;;;;;100,00;;Cartao"}, "1", Decimal(), Decimal(), "7", true))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Lancamentos(), "5:100:14 5:-100:12");
  EXPECT_EQ(Texto("select trim(doc) from lancc where codtipcc = 12"), "Receber:1    Par:1");
  EXPECT_EQ(Saldos(), "1:0/0 5:0/100 7:100/0");
  EXPECT_EQ(Texto("select con || ':' || to_char(datcon, 'DD/MM/YYYY') from chrec"), "1:10/06/2026");
  EXPECT_EQ(Contar("select count(*) from chrecdep d join lancc l on l.cod = d.codlancc and l.codtipcc = 14"), 1);
}

TEST_F(ReceberContasTeste, CartaoSemBloqueioEntraNoSaldo) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;100;0;"}, "1", {"1005;;;;;100,00;;Cartao"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Lancamentos(), "5:100:14");
  EXPECT_EQ(Saldos(), "1:0/0 5:100/0 7:100/0");
}

TEST_F(ReceberContasTeste, AdiantamentoRegistraOCredito) {
  ASSERT_TRUE(Receber({"13;2;AD;;300;0;300;300;0;"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select codparrec || ':' || sal::float8 from saladirec"), "13:300");
}

TEST_F(ReceberContasTeste, AdiantamentoParcialNaoRegistraCredito) {
  ASSERT_TRUE(Receber({"13;2;AD;;300;0;300;100;-200;10/07/2026"}, "2")) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Contar("select count(*) from saladirec"), 0);
}

TEST_F(ReceberContasTeste, DuasLinhasDoMesmoReceberCorrigemORateio) {
  Preparar("insert into movplaco (codmov, tipmov, codplacon, val) values (1, 3, 7, 60), (1, 3, 8, 40), (2, 3, 9, 200)");
  ASSERT_TRUE(Receber({"10;1;1;;100;2;102;102;0;", "11;1;2;;100;0;100;110;10;"}, "2")) << qPrintable(UltimaMensagemErro);
  // 212 shared as 60 : 40; the other receivable untouched.
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || val::float8, ' ' order by cod) from movplaco"),
            "1:127.2 1:84.8 2:200");
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'Receber' and codmov = 1"), 1);
}

// With the log asking a reason for the receipt, it is asked once before the
// transaction opens (the dialog seam fails a question met inside one), and
// the row of each receivable takes it.
TEST_F(ReceberContasTeste, MotivoDoLogPedidoUmaVezAntesDaTransacao) {
  Executar("insert into conlog values ('Receber', 'Receber')");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Digite o Motivo da Operação: Receber.", 1, "pago no balcão");
  ASSERT_TRUE(Receber({"10;1;1;01/06/2026;100;0;100;100;0;", "12;2;1;01/06/2026;100;0;100;100;0;"}, "2"))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || trim(mot), ' ' order by codmov) from log where ope = 'Receber'"),
            "1:pago no balcão 2:pago no balcão");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

struct CasoFalhaReceber {
  const char* nome;
  QStringList contas;
  const char* forma;
  QStringList cheques;
  const char* conta;
  const char* troco;
  const char* contaTroco;
  const char* mensagem;
};

const CasoFalhaReceber CasosFalhaReceber[] = {
    {"SemLinhas", {}, "2", {}, "1", "0", "7", "Conta não selecionada"},
    {"FormaZero", {"10;1;1;;100;0;100;100;0;"}, "0", {}, "1", "0", "7", "Forma de Pagamento desconhecida"},
    {"FormaQueNaoEhNumero", {"10;1;1;;100;0;100;100;0;"}, "x", {}, "1", "0", "7", "Forma de Pagamento desconhecida"},
    {"ParcelaSumiu", {"10;1;1;;100;0;100;100;0;", "999;1;1;;100;0;100;100;0;"}, "3", {}, "1", "0", "7",
     "Base de Dados Danificada, Favor Reindexar"},
    {"ChequeSemCheques", {"10;1;1;;100;0;100;100;0;"}, "1", {}, "1", "0", "7", "Não existem cheques"},
    {"ContaInexistente", {"10;1;1;;100;0;100;100;0;", "11;1;2;;100;0;100;100;0;"}, "3", {}, "99", "0", "7",
     "Base de Dados Danificada. Não foi possível encontrar conta corrente"},
    {"ContaDoTrocoInexistente", {"10;1;1;;100;0;100;100;0;"}, "1", {"237;;1;2;3;105,00;;X"}, "1", "5", "",
     "Base de Dados Danificada. Não foi possível encontrar conta corrente"},
};

class ReceberContasFalhas : public ReceberContasTeste, public ::testing::WithParamInterface<CasoFalhaReceber> {};

TEST_P(ReceberContasFalhas, NadaEhGravado) {
  const CasoFalhaReceber& c = GetParam();
  EXPECT_FALSE(Receber(c.contas, c.forma, c.cheques, c.conta, *Decimal::Ler(QString(c.troco)), Decimal(), c.contaTroco));
  EXPECT_EQ(UltimaMensagemErro, QString(c.mensagem));
  EXPECT_EQ(Escritas(), 0);
  EXPECT_EQ(Saldos(), "1:0/0 5:0/0 7:100/0");
}

INSTANTIATE_TEST_SUITE_P(Tabela, ReceberContasFalhas, ::testing::ValuesIn(CasosFalhaReceber),
                         [](const auto& info) { return std::string(info.param.nome); });

// 20 cheques for 12 instalments: the links are part of the one
// transaction, so a failure at the very last link leaves nothing.
TEST_F(ReceberContasTeste, VinteChequesDozeParcelasUmaSoTransacao) {
  QStringList contas, cheques;
  for (int i = 0; i < 12; ++i) {
    Preparar(QString("insert into parrec (cod, codrec, numpar, vlrpag, pag) values (%1, 1, '%2', 10, 0)").arg(100 + i).arg(i + 3));
    contas << QString("%1;1;%2;;10;0;10;10;0;").arg(100 + i).arg(i + 3);
  }
  for (int i = 0; i < 20; ++i) cheques << QString("237;;1;2;%1;6,00;;X").arg(i + 1);
  conexao->ExecSQL("create function falhar_ultima_ligacao() returns trigger language plpgsql as $$ begin "
                   "if new.codparrec = 111 and new.codchrec = (select max(cod) from chrec) then "
                   "raise exception 'ligacao recusada'; end if; return new; end $$");
  conexao->ExecSQL("create trigger falhar_ligacao before insert on chxrec for each row "
                   "execute function falhar_ultima_ligacao()");
  EXPECT_FALSE(Receber(contas, "1", cheques));
  EXPECT_TRUE(UltimaMensagemErro.startsWith("Erro desconhecido|Não foi possível receber|Mensagem:|")) << qPrintable(UltimaMensagemErro);
  EXPECT_TRUE(UltimaMensagemErro.contains("ligacao recusada"));
  EXPECT_EQ(Escritas(), 0);

  Preparar("drop trigger falhar_ligacao on chxrec");
  ASSERT_TRUE(Receber(contas, "1", cheques)) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Contar("select count(*) from chxrec"), 240);
  EXPECT_EQ(Contar("select count(*) from chrec"), 20);
}

TEST_F(ReceberContasTeste, ValorDoChequeComOsSeparadoresDaEstacao) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;100;0;"}, "1", {"237;;1;2;3;1.234,50;;X"})) << qPrintable(UltimaMensagemErro);
  SeparadorDecimal = u'.';
  SeparadorMilhar = u',';
  ASSERT_TRUE(Receber({"11;1;2;;100;0;100;100;0;"}, "1", {"237;;1;2;4;1,234.50;;X"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Texto("select string_agg(vlr::float8::text, ' ' order by cod) from chrec"), "1234.5 1234.5");
}

TEST_F(ReceberContasTeste, ParcelaJaRecebidaEhRecusada) {
  ASSERT_TRUE(Receber({"10;1;1;;100;0;100;100;0;"}, "3")) << qPrintable(UltimaMensagemErro);
  EXPECT_FALSE(Receber({"11;1;2;;100;0;100;100;0;", "10;1;1;;100;0;100;100;0;"}, "3"));
  EXPECT_EQ(UltimaMensagemErro, "Conta já recebida");
  EXPECT_EQ(Lancamentos(), "1:100:3");
  EXPECT_EQ(Contar("select count(*) from parrec where pag = 1"), 1);
}

// Another workstation is receiving instalment 10 (its transaction holds the
// row); this receipt waits for it and then refuses the instalment.
TEST_F(ReceberContasTeste, DuasEstacoesRecebendoAMesmaParcela) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 1 where cod = 10");
  std::unique_ptr<TConexao> observador = OutraConexao("OBSERVADOR-usuario3");
  std::thread liberar([&] {
    for (int i = 0; i < 6000; ++i) {
      if (observador->ExecSQL("select 1 from pg_stat_activity where datname = current_database() "
                              "and wait_event_type = 'Lock'") > 0)
        break;
      QThread::msleep(10);
    }
    outra->Commit();
  });
  const bool recebido = Receber({"10;1;1;;100;0;100;100;0;"}, "3");
  liberar.join();
  EXPECT_FALSE(recebido);
  EXPECT_EQ(UltimaMensagemErro, "Conta já recebida");
  EXPECT_EQ(Lancamentos(), "");
}

// Another workstation deletes instalment 10 (its transaction holds the row)
// after this receipt checked it: the receipt waits, then says another
// workstation deleted it, not that the database is damaged.
TEST_F(ReceberContasTeste, ParcelaExcluidaNaOutraEstacaoDizOQueHouve) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("delete from parrec where cod = 10");
  bool recebido = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { recebido = Receber({"10;1;1;;100;0;100;100;0;"}, "3"); }));
  EXPECT_FALSE(recebido);
  EXPECT_EQ(UltimaMensagemErro, "A parcela 10 foi excluída em outra estação");
  EXPECT_EQ(Lancamentos(), "");
}

}  // namespace
