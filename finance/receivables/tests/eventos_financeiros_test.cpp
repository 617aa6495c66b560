// test-label: db
// Financial events posted on consecutive instalments of a movement: the
// customer's receivable and the owner's payables, with and without a
// property, and the movements that have neither.
#include <gtest/gtest.h>

#include "finance/receivables/eventos_financeiros.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class EventosFinanceirosTeste : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    // A rental movement 50: receivable 10 of customer 1, payable 20 of
    // owner 9 and payable 21 of owner 8 (60 % and 40 % of property 3).
    Preparar("update receber set tipcodmov = 102, codmov = 50 where cod = 10;"
             "insert into pagar (cod, codfor, codmov) values (20, 9, 50), (21, 8, 50);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag) values "
             "(201, 20, '1', '2026-07-10', 500), (202, 20, '2', '2026-08-10', 500), (211, 21, '1', '2026-07-10', 300);"
             "insert into forimo (codimo, codfor, pordir) values (3, 9, 60), (3, 8, 40)");
  }
  static EventoFinanceiro Evento() {
    EventoFinanceiro e;
    e.CodMov = 50;
    e.CodEveFin = 4;
    e.NumPar = "1";
    e.MotEve = "Conserto do portão";
    e.DatLan = "10/06/2026";
    return e;
  }
  QString Eventos() {
    return Texto("select string_agg(tipmov || ':' || codmov || ':' || valeve::float8 || ':' || codevefin || ':' || "
                 "datlan || ':' || moteve, ',' order by tipmov, codmov) from movevefin");
  }
};

TEST_F(EventosFinanceirosTeste, ClienteSomaNoValorENoValorDoBoleto) {
  EventoFinanceiro e = Evento();
  e.CodCli = 1;
  e.ValCli = Decimal::Ler(u"12,34").value();
  e.Parcelas = 3;
  EXPECT_TRUE(InserirEventoFinanceiro(e));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || vlrpag::float8 || ':' || coalesce(valblopro::float8, -1), ',' "
                  "order by cod) from parrec"),
            "101:112.34:112.34,102:162.84:-1,103:80:-1");   // 103 was received
  EXPECT_EQ(Eventos(), "5:101:12.34:4:2026-06-10:Conserto do portão,5:102:12.34:4:2026-06-10:Conserto do portão");
  EXPECT_EQ(Texto("select string_agg(vlrpag::float8::text, ',' order by cod) from parpag"), "500,500,300");
}

TEST_F(EventosFinanceirosTeste, DonoPelaParteDoImovelOuPeloPrimeiroPagar) {
  struct Caso { const char* nome; const char* imovel; int dono; const char* pagares; const char* eventos; };
  const Caso casos[] = {
      {"imóvel", "3", 0, "201:560,202:560,211:340", "6:201:60,6:202:60,6:211:40"},
      {"primeiro pagar", "", 0, "201:600,202:600,211:300", "6:201:100,6:202:100"},
      {"dono dado", "", 8, "201:500,202:500,211:400", "6:211:100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    conexao->StartTransaction();
    EventoFinanceiro e = Evento();
    e.ValFor = Decimal(100);
    e.CodImo = c.imovel;
    e.CodFor = c.dono;
    e.Parcelas = 2;
    EXPECT_TRUE(InserirEventoFinanceiro(e));
    EXPECT_EQ(Texto("select string_agg(cod || ':' || vlrpag::float8, ',' order by cod) from parpag"), c.pagares);
    EXPECT_EQ(Texto("select string_agg(tipmov || ':' || codmov || ':' || valeve::float8, ',' order by codmov) "
                    "from movevefin"),
              c.eventos);
    EXPECT_EQ(Texto("select sum(vlrpag)::float8 from parrec"), "330.5");
    conexao->Rollback();
  }
}

TEST_F(EventosFinanceirosTeste, SemReceberOuSemPagarNadaEhLancado) {
  struct Caso { const char* nome; int codMov; int cliente; bool donoTambem; const char* mensagem; };
  const Caso casos[] = {
      {"outro cliente", 50, 2, false, "Não Encontrou nenhum Receber"},
      {"outro movimento", 51, 0, false, "Não Encontrou nenhum Receber"},
      {"lançamento à mão", 0, 1, true, "Não Encontrou Nenhum Pagar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    {
      // The caller's transaction: its rollback undoes the case, and the
      // refusal is told only once it has closed.
      TransacaoGuarda chamador;
      if (c.codMov == 0) Preparar("update receber set codmov = 0; insert into pagar (cod, codfor, codmov) values (30, 9, 0);"
                                  "insert into parpag (codpag, numpar, vlrpag) values (30, '1', 10)");
      EventoFinanceiro e = Evento();
      e.CodMov = c.codMov;
      e.CodCli = c.cliente;
      e.ValCli = Decimal(10);
      if (c.donoTambem) e.ValFor = Decimal(10);
      EXPECT_FALSE(InserirEventoFinanceiro(e));
      EXPECT_EQ(Contar("select count(*) from movevefin"), 0);
      EXPECT_EQ(Texto("select sum(vlrpag)::float8 from parrec"), "330.5");
      EXPECT_EQ(dialogos.Pendentes(), 1u);
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// A contract's instalments E02.. and 09.. on its receivable: the numbers
// keep their letters and width; a number without digits takes the event alone.
TEST_F(EventosFinanceirosTeste, NumerosDeContratoSeguemComLetrasELargura) {
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag) select 300 + g, 10, 'E0' || g, 0 from generate_series(1, 5) g;"
           "insert into parrec (cod, codrec, numpar, vlrpag) select 400 + g, 10, lpad(g::text, 2, '0'), 0 "
           "from generate_series(8, 12) g;"
           "insert into parrec (cod, codrec, numpar, vlrpag) values (500, 10, 'X', 0), (501, 10, 'Y', 0)");
  struct Caso { const char* primeiro; int quantas; const char* parcelas; };
  const Caso casos[] = {{"E02", 3, "E02,E03,E04"}, {"09", 3, "09,10,11"}, {"X", 2, "X"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.primeiro);
    conexao->StartTransaction();
    EventoFinanceiro e = Evento();
    e.CodCli = 1;
    e.ValCli = Decimal(5);
    e.NumPar = c.primeiro;
    e.Parcelas = c.quantas;
    EXPECT_TRUE(InserirEventoFinanceiro(e));
    EXPECT_EQ(Texto("select string_agg(trim(p.numpar), ',' order by p.cod) from movevefin m "
                    "join parrec p on p.cod = m.codmov"),
              c.parcelas);
    conexao->Rollback();
  }
}

// With its origins given, a contract's event leaves a purchase payable of
// the same movement code alone; the owner's share keeps four places.
TEST_F(EventosFinanceirosTeste, OrigensRestringemOsPagaresEParteTemQuatroCasas) {
  Preparar("update pagar set tipcodmov = 102;"
           "insert into pagar (cod, codfor, codmov, tipcodmov) values (22, 9, 50, 1);"
           "insert into parpag (cod, codpag, numpar, vlrpag) values (221, 22, '1', 70);"
           "update forimo set pordir = 33.3333 where codfor = 9");
  EventoFinanceiro e = Evento();
  e.ValFor = Decimal(100);
  e.CodImo = "3";
  e.Origens = {102};
  EXPECT_TRUE(InserirEventoFinanceiro(e));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || vlrpag::float8, ',' order by cod) from parpag"),
            "201:533.3333,202:500,211:340,221:70");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || valeve::float8, ',' order by codmov) from movevefin"),
            "201:33.3333,211:40");
}

// The owner's instalment 2 paid at another workstation while the event is
// being posted (it holds the row, committing once the event waits on it),
// and instalment 1 of the other owner paid before: both keep their value
// and get no event; the open one takes its share.
TEST_F(EventosFinanceirosTeste, ParcelaDoDonoPagaNaoMuda) {
  Preparar("update parpag set pag = 1 where cod = 211");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parpag set pag = 1 where cod = 202");
  EventoFinanceiro e = Evento();
  e.ValFor = Decimal(100);
  e.CodImo = "3";
  e.Parcelas = 2;
  bool lancou = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { lancou = InserirEventoFinanceiro(e); }));
  EXPECT_TRUE(lancou);
  EXPECT_EQ(Texto("select string_agg(cod || ':' || vlrpag::float8 || ':' || coalesce(pag, 0), ',' order by cod) from parpag"),
            "201:560:0,202:500:1,211:300:1");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || valeve::float8, ',' order by codmov) from movevefin"), "201:60");
}

TEST(ProximoNumeroParcelaTeste, LetrasDoFimCaemAntesDeSomar) {
  const std::pair<const char*, const char*> casos[] = {
      {"1", "2"},    {"3a", "4"},   {"12b", "13"}, {" 9 ", "10"}, {"E01", "E02"},
      {"05", "06"},  {"09", "10"},  {"7", "8"},    {"12A", "13"}, {"B09", "B10"}, {"X", ""}};
  for (const auto& [numero, proximo] : casos) EXPECT_EQ(ProximoNumeroParcela(numero), proximo) << numero;
}

}  // namespace
