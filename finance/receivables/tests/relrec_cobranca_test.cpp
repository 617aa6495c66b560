// test-label: gui
// The collection history under the receivables list and its extrajudicial
// notices: a new entry for the marked overdue instalments (Insert in the
// history grid), the complete history of a receivable, and one letter per
// overdue contract through the real-estate customer form.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/relrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"

namespace {

// The real-estate customer form as the list uses it: the letters it was
// asked for (customer, contract, caption).
class tcadCli : public TForm {
  Q_OBJECT
public:
  explicit tcadCli(QWidget* dono = nullptr) : TForm(dono) {
    p = new Consulta(this);
    p->setObjectName(QStringLiteral("p"));
    p->SQL = {QStringLiteral("select cod from cliente order by cod")};
    qCliImo = new Consulta(this);
    qCliImo->setObjectName(QStringLiteral("qCliImo"));
    qCliImo->SQL = {QStringLiteral("select cod as \"Cod\" from contrato order by cod")};
  }
  Q_INVOKABLE void AluguelAtrasado1Click(QObject* sender) {
    cartas.emplace_back(p->FieldByName("cod")->AsInteger(), qCliImo->FieldByName("Cod")->AsInteger(),
                        sender->property("text").toString());
  }
  Consulta *p, *qCliImo;
  static std::vector<std::tuple<int, int, QString>> cartas;
};
std::vector<std::tuple<int, int, QString>> tcadCli::cartas;

// A customer form that writes no letters.
class tcadCliSemCarta : public TForm {
  Q_OBJECT
public:
  explicit tcadCliSemCarta(QWidget* dono = nullptr) : TForm(dono) {}
};

// Overdue: 104 (receivable 10), 211 and 212 (receivable 20, contract 7);
// not due: 101, 102 and 301 (receivable 30, contract 8).
class RelRecCobrancaTeste : public RelRecPeloMenu {
protected:
  void SetUp() override {
    RelRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    tcadCli::cartas.clear();
    RegistrarFormulario<tcadCli>();
    Preparar("insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(20, 2, '7', '2026-04-01', '2026-04-01', 1), (30, 2, '8', '2026-04-01', '2026-04-01', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(104, 10, '4', '2026-05-20', 30, 0, 0), (211, 20, '1', '2026-05-01', 40, 0, 0),"
             "(212, 20, '2', '2026-05-15', 40, 0, 0), (301, 30, '1', '2026-07-01', 60, 0, 0);"
             "insert into contrato (cod) values (7), (8)");
  }
  static void Ir(TRelRec& l, int cod) { ASSERT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), cod)) << cod; }
  static int CasoDaLinha(TRelRec& l, int cod) {
    return l.cdLis->Locate(QStringLiteral("Cod"), cod) ? l.cdLis->FieldByName("CodCobHis")->AsInteger() : -1;
  }
};

TEST_F(RelRecCobrancaTeste, EntradaDaUmCasoAsParcelasMarcadas) {
  NaLista([this](TRelRec& l) {
    EXPECT_TRUE(l.pHisCob->isVisible());
    Marcar(l, {104, 211, 212});
    Ir(l, 211);
    dialogos.EsperarValor(QStringLiteral("Assunto da conversa"), 1, QStringLiteral("Prometeu pagar dia 15"));
    QTest::keyClick(l.dgHisCob, Qt::Key_Insert);
    const int caso = CasoDaLinha(l, 104);
    EXPECT_GT(caso, 0);
    EXPECT_EQ(CasoDaLinha(l, 211), caso);
    EXPECT_EQ(CasoDaLinha(l, 212), caso);
    EXPECT_EQ(CasoDaLinha(l, 101), 0);
    Ir(l, 212);
    EXPECT_EQ(l.tHisCob->RecordCount(), 1);
    EXPECT_EQ(l.mHisCob->toPlainText(), QStringLiteral("Prometeu pagar dia 15"));
    return int(mrCancel);
  });
  EXPECT_EQ(Contar("select count(*) from cob"), 1);
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from parrec where codcobhis = (select cod from cob)"),
            "104,211,212");
  EXPECT_EQ(Texto("select dat || '|' || trim(hor) || '|' || codusu || '|' || convert_from(his, 'UTF8') from hiscob "
                  "where codcob = (select cod from cob)"),
            "2026-06-10|09:00|1|Prometeu pagar dia 15");
}

TEST_F(RelRecCobrancaTeste, TextoCanceladoOuParcelaAVencerNaoGravam) {
  NaLista([this](TRelRec& l) {
    Marcar(l, {211});
    dialogos.EsperarValor(QStringLiteral("Assunto da conversa"), 2);
    QTest::keyClick(l.dgHisCob, Qt::Key_Insert);
    Marcar(l, {101});
    dialogos.EsperarMensagem(QStringLiteral("Só é possível registrar o histórico de parcelas vencidas"), 1);
    QTest::keyClick(l.dgHisCob, Qt::Key_Insert);
    EXPECT_EQ(CasoDaLinha(l, 211), 0);
    return int(mrCancel);
  });
  EXPECT_EQ(Contar("select count(*) from cob"), 0);
  EXPECT_EQ(Contar("select count(*) from hiscob"), 0);
  EXPECT_EQ(Contar("select count(*) from parrec where codcobhis is not null"), 0);
}

// The complete history of a receivable is read once while the rows of the
// same receivable follow one another.
TEST_F(RelRecCobrancaTeste, HistoricoCompletoNaoRecarregaNaMesmaConta) {
  (*modulos)->Loteamento = true;
  Preparar("insert into cob (cod) values (50), (51);"
           "insert into hiscob (codcob, dat, hor, codusu, his) values (50, '2026-05-02', '10:00', 1, convert_to('a', 'UTF8'));"
           "update parrec set codcobhis = 50 where cod = 211; update parrec set codcobhis = 51 where cod = 212");
  NaLista([this](TRelRec& l) {
    EXPECT_TRUE(l.cbHisCom->isVisible());
    l.cbHisCom->setChecked(true);
    Ir(l, 104);
    Ir(l, 211);
    EXPECT_EQ(l.tHisCob->RecordCount(), 1);
    Preparar("insert into hiscob (codcob, dat, hor, codusu, his) values (51, '2026-05-03', '10:00', 1, convert_to('b', 'UTF8'))");
    Ir(l, 212);
    EXPECT_EQ(l.tHisCob->RecordCount(), 1);   // the same receivable: not read again
    Ir(l, 104);
    Ir(l, 212);
    EXPECT_EQ(l.tHisCob->RecordCount(), 2);
    l.cbHisCom->setChecked(false);
    Ir(l, 211);
    EXPECT_EQ(l.tHisCob->RecordCount(), 1);
    return int(mrCancel);
  });
}

TEST_F(RelRecCobrancaTeste, NotificacaoUmaPorContratoVencido) {
  (*modulos)->Imobiliaria = true;
  NaLista([](TRelRec& l) {
    Marcar(l, {211, 212, 301});
    EXPECT_TRUE(l.NotificacaoExtrajudicial1->isVisible());
    l.NotificacaoExtrajudicial1->trigger();
    return int(mrCancel);
  });
  ASSERT_EQ(tcadCli::cartas.size(), 1u);
  EXPECT_EQ(tcadCli::cartas[0], std::make_tuple(2, 7, QStringLiteral("Notificação Extrajudicial")));
}

// The letters are the customer form's: a customer form without them leaves
// the item hidden (no command that does nothing).
TEST_F(RelRecCobrancaTeste, NotificacaoSoComACartaDoCadastro) {
  (*modulos)->Imobiliaria = true;
  RegistrarFormulario<tcadCliSemCarta>(QStringLiteral("tcadCli"));
  NaLista([](TRelRec& l) {
    EXPECT_FALSE(l.NotificacaoExtrajudicial1->isVisible());
    return int(mrCancel);
  });
  RegistrarFormulario<tcadCli>();
}

}  // namespace

#include "relrec_cobranca_test.moc"
