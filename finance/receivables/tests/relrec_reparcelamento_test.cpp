// test-label: gui
// "Re-Parcelar" of the receivables list: the plan of the payment-conditions
// dialog poured into the marked instalments, or kept as history with new
// R instalments, the refusals, and a failure that keeps nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <functional>
#include <vector>

#include "finance/receivables/movconpag.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/relrec_pelo_menu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/dbgrid_new.h"

namespace {

struct PlanoTesteRep {
  const char* valor;
  QDate vencimento;
  const char* boleto;
};

// A payment condition for the dialog to list.
class RelRecReparcelamentoTeste : public RelRecPeloMenu {
protected:
  void SetUp() override {
    RelRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into conpag (cod, conpag, tip, ord) values (1, '30/60', 'A', 1)");
  }
  // Marks the rows, answers the dialog with the plan (none: the dialog
  // must not open) and runs "Re-Parcelar"; durante runs while the dialog is
  // open; motivo answers the operation log's reason after the dialog.
  void Reparcelar(std::initializer_list<int> marcadas, std::vector<PlanoTesteRep> plano, const char* mensagem = "",
                  std::function<void()> durante = {}, const char* motivo = "") {
    NaLista([&](TRelRec& l) {
      for (int c : marcadas) {
        EXPECT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), c)) << c;
        QTest::keyClick(l.dgnLis, Qt::Key_Space);
      }
      if (!plano.empty())
        dialogos.EsperarModal("TmovConPag", [&](QWidget& w) {
          auto& d = dynamic_cast<TmovConPag&>(w);
          EXPECT_EQ(d.TipMov, QChar(u'R'));
          if (durante) durante();
          d.PlanoEditavel().clear();
          for (const PlanoTesteRep& p : plano) {
            LinhaPlano linha;
            linha.ValPar = *Decimal::LerSimples(QString::fromLatin1(p.valor));
            linha.DatVen = p.vencimento;
            linha.NumBlo = QString::fromLatin1(p.boleto);
            d.PlanoEditavel().push_back(linha);
          }
          return 1;
        });
      if (*motivo) dialogos.EsperarValor("Digite o Motivo da Operação: Reparcelam.", 1, QString::fromUtf8(motivo));
      if (*mensagem) dialogos.EsperarMensagem(QString::fromUtf8(mensagem), 1);
      EXPECT_TRUE(l.ReParcelar1->isVisible());
      l.ReParcelar1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      return int(mrCancel);
    });
  }
  QString Parcelas() {
    return Texto("select string_agg(coalesce(trim(numpar), '') || ':' || vlrpag::numeric(12, 2) || ':' || to_char(datven, 'DD/MM') || "
                 "':' || coalesce(trim(numblo), '') || ':' || coalesce(valblopro, 0)::numeric(12, 2), ' ' order by cod) "
                 "from parrec where codrec = 10 and coalesce(pag, 0) = 0");
  }
};

TEST_F(RelRecReparcelamentoTeste, NoLugarDivideAsParcelas) {
  Preparar("update parrec set vlrpag = 100 where cod = 102");
  Reparcelar({101, 102}, {{"66.67", QDate(2026, 7, 1), "111"},
                          {"66.67", QDate(2026, 8, 1), "222"},
                          {"66.66", QDate(2026, 9, 1), "333"}});
  EXPECT_EQ(Parcelas(),
            "1:66.67:01/07:111:66.67 2:33.34:01/08:222:33.34 1:33.33:01/08:222:33.33 2:66.66:01/09:333:66.66");
}

TEST_F(RelRecReparcelamentoTeste, NoLugarSobraVaiParaAUltima) {
  Reparcelar({101}, {{"60", QDate(2026, 7, 1), "111"}, {"60", QDate(2026, 8, 1), "222"}});
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(12, 2) || ':' || to_char(datven, 'DD/MM') || ':' || "
                  "valblopro::numeric(12, 2), ' ' order by cod) "
                  "from parrec where cod in (101, 1001)"),
            "60.00:01/07:60.00 40.00:01/08:60.00");
}

TEST_F(RelRecReparcelamentoTeste, ComHistoricoContinuaANumeracaoR) {
  Preparar("insert into config (con, val) values ('RepRec', '1');"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "(104, 10, 'R1', '2026-09-10', 10, 1), (105, 10, 'R2', '2026-10-10', 10, 1)");
  Reparcelar({101, 102}, {{"125.25", QDate(2026, 7, 1), "111"}, {"125.25", QDate(2026, 8, 1), "222"}});
  EXPECT_EQ(Parcelas(), "R3:125.25:01/07:111:125.25 R4:125.25:01/08:222:125.25");
  EXPECT_EQ(Texto("select string_agg(p.codparrec || ':' || p.vlrpag::numeric(12, 2) || ':' || r.codrec || ':' || r.codusu, ' ' "
                  "order by p.codparrec) from parrecrep p join reprec r on r.cod = p.codreprec "
                  "where r.datrep = '2026-06-10'"),
            "101:100.00:10:1 102:150.50:10:1");
  EXPECT_EQ(Contar("select count(*) from parrec p join reprec r on r.cod = p.codreprec where p.codrec = 10"), 2);
  EXPECT_EQ(Contar("select count(*) from log where ope like 'Reparcelam%' and codmov = 10"), 2);
}

// With the log asking a reason, it is asked once after the plan, before the
// transaction opens (the dialog seam fails a question met inside one), and
// every new instalment's row takes it.
TEST_F(RelRecReparcelamentoTeste, ComHistoricoPedeOMotivoDoLogAntesDaTransacao) {
  Preparar("insert into config (con, val) values ('RepRec', '1'); insert into conlog values ('Receber', 'Reparcelam')");
  Reparcelar({101, 102}, {{"125.25", QDate(2026, 7, 1), "111"}, {"125.25", QDate(2026, 8, 1), "222"}}, "", {},
             "acordo com o cliente");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || trim(mot), ' ') from log where ope like 'Reparcelam%'"),
            "10:acordo com o cliente 10:acordo com o cliente");
}

TEST_F(RelRecReparcelamentoTeste, LocacaoEntreAsMarcadasCancela) {
  Preparar("insert into receber (cod, codcli, doc, datemi, codcat, tipcodmov) values (20, 2, '7', '2026-06-01', 1, 102);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (201, 20, '1', '2026-07-10', 40, 0)");
  const QString antes = Parcelas();
  Reparcelar({101, 201}, {}, "originadas por contrato de locação");
  EXPECT_EQ(Parcelas(), antes);
}

TEST_F(RelRecReparcelamentoTeste, FalhaNaUltimaLinhaNaoDeixaNada) {
  Preparar("update parrec set vlrpag = 100 where cod = 102");
  conexao->ExecSQL("create function falha_reparcelar_teste() returns trigger language plpgsql as $$ "
                   "begin if new.vlrpag = 66.66 then raise exception 'falha simulada'; end if; return new; end $$");
  conexao->ExecSQL("create trigger falha_reparcelar_teste before insert or update on parrec "
                   "for each row execute function falha_reparcelar_teste()");
  const QString antes = Parcelas();
  Reparcelar({101, 102},
             {{"66.67", QDate(2026, 7, 1), "111"}, {"66.67", QDate(2026, 8, 1), "222"}, {"66.66", QDate(2026, 9, 1), "333"}},
             "falha simulada");
  EXPECT_EQ(Parcelas(), antes);
  EXPECT_EQ(Contar("select count(*) from parrec"), 3);
}

// Another workstation receives a marked instalment while the payment
// conditions are open: in place or with history, the run refuses and every
// instalment stays as it was.
TEST_F(RelRecReparcelamentoTeste, ParcelaRecebidaNaOutraEstacaoDuranteOPlanoCancela) {
  for (const char* repRec : {"0", "1"}) {
    SCOPED_TRACE(repRec);
    Preparar(QString("delete from config where con = 'RepRec'; insert into config (con, val) values ('RepRec', '%1')")
                 .arg(repRec));
    const QString antes = Texto("select string_agg(concat_ws(':', cod, trim(numpar), vlrpag::float8, datven, numblo), ' ' "
                                "order by cod) from parrec");
    std::unique_ptr<TConexao> outra = OutraConexao();
    Reparcelar({101, 102}, {{"125.25", QDate(2026, 7, 1), "111"}, {"125.25", QDate(2026, 8, 1), "222"}},
               "Existe parcelas pagas selecionadas",
               [&] { outra->ExecSQL("update parrec set pag = 1, datpag = '2026-06-10' where cod = 102"); });
    EXPECT_EQ(Texto("select string_agg(concat_ws(':', cod, trim(numpar), vlrpag::float8, datven, numblo), ' ' "
                    "order by cod) from parrec"),
              antes);
    EXPECT_EQ(Contar("select count(*) from reprec") + Contar("select count(*) from parrecrep"), 0);
    outra->ExecSQL("update parrec set pag = null, datpag = null where cod = 102");
  }
}

// The plan is made of the marked instalments as the list showed them:
// another workstation deletes one, or changes its value, while the payment
// conditions are open.  With history or in place, the run refuses under the
// lock and nothing is written (200,00 would stay open where 100,00 is owed).
TEST_F(RelRecReparcelamentoTeste, ParcelaExcluidaOuAlteradaNaOutraEstacaoCancela) {
  const struct {
    const char* repRec;
    const char* outra;
    const char* mensagem;
  } casos[] = {
      {"1", "delete from parrec where cod = 102", "A parcela 102 foi excluída em outra estação"},
      {"0", "update parrec set vlrpag = 50 where cod = 102", "A parcela 102 foi alterada em outra estação"},
  };
  const auto parcelas = [&] {
    return Texto("select string_agg(concat_ws(':', cod, trim(numpar), vlrpag::float8, datven, numblo), ' ' order by cod) "
                 "from parrec");
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.repRec);
    Preparar(QString("delete from config where con = 'RepRec'; insert into config (con, val) values ('RepRec', '%1')")
                 .arg(caso.repRec));
    std::unique_ptr<TConexao> outra = OutraConexao();
    QString depois;
    Reparcelar({101, 102}, {{"125.25", QDate(2026, 7, 1), "111"}, {"125.25", QDate(2026, 8, 1), "222"}}, caso.mensagem,
               [&] {
                 outra->ExecSQL(caso.outra);
                 depois = parcelas();
               });
    EXPECT_EQ(parcelas(), depois);
    EXPECT_EQ(Contar("select count(*) from reprec") + Contar("select count(*) from parrecrep"), 0);
    Preparar("delete from parrec where cod = 102;"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (102, 10, '2', '2026-08-10', 150.50, 0)");
  }
}

}  // namespace
