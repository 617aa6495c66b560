// test-label: gui
// The register's operations that decide on an instalment read earlier
// (before their question or dialog) while another workstation receives it:
// each decides again on the locked row inside its transaction, refuses with
// its own message and leaves every row as it was.  And a receipt reversed
// at two workstations moves the balance once.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <functional>
#include <memory>

#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "testsupport/outra_estacao.h"

namespace {

class RecebidaEmOutraEstacao : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    // An advance of the customer with a balance, and an event on 101.
    Preparar("insert into receber (cod, codcli, doc, datemi) values (30, 1, 'ADI', '2026-05-01');"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpag, codforpag) values "
             "(301, 30, '1', '2026-05-01', 500, 1, '2026-05-01', 3);"
             "insert into saladirec (codparrec, sal) values (301, 100);"
             "insert into evefin (cod, eve) values (4, 'Taxa');"
             "insert into movevefin (codmov, codevefin, tipmov, valeve) values (101, 4, 5, 12.34)");
    outra = OutraConexao();
  }
  // Another workstation receives instalment 101 (committed at once).
  void ReceberNaOutra() {
    outra->ExecSQL("update parrec set pag = 1, datpag = '2026-06-10', codforpag = 2 where cod = 101");
  }
  // Everything the operations may write, but the receipt's own columns.
  QString Retrato() {
    return Texto(
        "select concat_ws('|', (select string_agg(concat_ws(':', cod, codrec, trim(numpar), vlrpag::float8, vlrdif::float8, "
        "valblopro::float8, codlancc, codparrecadi, to_char(datven, 'DD/MM/YYYY')), ',' order by cod) from parrec), "
        "(select count(*) from receber), (select count(*) from dadcobrec), (select count(*) from bloalt), "
        "(select string_agg(codmov || ':' || valeve::float8, ',' order by cod) from movevefin), "
        "(select string_agg(codparrec || ':' || sal::float8, ',' order by cod) from saladirec), "
        "(select string_agg(tipmov || ':' || val::float8, ',' order by cod) from movplaco), "
        "(select count(*) from log))");
  }
  std::unique_ptr<TConexao> outra;
};

// How the operation is reached, and where the other workstation acts: while
// the operation's question or dialog waits, or before the click (an
// operation without a question decides on the register's loaded rows).
struct CasoRecebidaEmOutra {
  const char* nome;
  const char* preparo;
  // The operation's question or dialog, answered "yes" after receber ran.
  std::function<void(DialogosRoteiro&, std::function<void()> receber)> perguntas;
  // The click in the register.
  std::function<void(TcadRec&, std::function<void()> receber)> acionar;
  const char* mensagem;
};

void Acionar(TcadRec& f, const char* nome) {
  QAction* a = f.findChild<QAction*>(nome);
  ASSERT_NE(a, nullptr) << nome;
  a->trigger();
}

const CasoRecebidaEmOutra CasosRecebidaEmOutra[] = {
    {"ExcluirConta", "update parrec set pag = 0, datpag = null where cod = 103",
     [](DialogosRoteiro& d, std::function<void()> receber) { d.EsperarMensagem("Confirma Exclusão?", 1, receber); },
     [](TcadRec& f, std::function<void()>) { Acionar(f, "EXCLUIR1"); }, "Existem parcelas já pagas"},
    {"ExcluirParcela", "",
     [](DialogosRoteiro& d, std::function<void()> receber) { d.EsperarMensagem("Excluir a parcela?", 1, receber); },
     [](TcadRec& f, std::function<void()>) { f.bExcPar->click(); }, "Essa parcela já está paga"},
    {"AbaterComAdiantamento", "",
     [](DialogosRoteiro& d, std::function<void()> receber) {
       d.EsperarModal("fAdi", [receber](QWidget&) {
         receber();
         return int(mrOk);
       });
     },
     [](TcadRec& f, std::function<void()>) { f.AbatercomAdiantamento1->trigger(); }, "Conta já recebida"},
    {"ExcluirEvento", "", [](DialogosRoteiro&, std::function<void()>) {},
     [](TcadRec& f, std::function<void()> receber) {
       EXPECT_EQ(f.tMovEveFin->RecordCount(), 1);
       receber();
       f.spExcEve->click();
     },
     "Parcela já Baixada"},
};

class RecebidaEmOutraTabela : public RecebidaEmOutraEstacao,
                              public ::testing::WithParamInterface<CasoRecebidaEmOutra> {};

TEST_P(RecebidaEmOutraTabela, RecusaENadaMuda) {
  const CasoRecebidaEmOutra& c = GetParam();
  (*modulos)->Imobiliaria = true;   // the events tab
  Preparar(c.preparo);
  const QString antes = Retrato();
  PeloMenu([this, &c](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    const std::function<void()> receber = [this] { ReceberNaOutra(); };
    c.perguntas(dialogos, receber);
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    c.acionar(f, receber);
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Retrato(), antes);
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 101"), "1:2");
}

INSTANTIATE_TEST_SUITE_P(Operacoes, RecebidaEmOutraTabela, ::testing::ValuesIn(CasosRecebidaEmOutra),
                         [](const auto& info) { return std::string(info.param.nome); });

// Instalment 103 was received into account 1 (entry 500).  While this
// workstation's question waits, another reverses the same receipt; this
// reversal then finds it gone and moves nothing.
TEST_F(RecebidaEmOutraEstacao, EstornoJaFeitoNaOutraEstacaoNaoMexeNoSaldo) {
  Preparar("insert into cc (cod, sal, salblo) values (1, 80, 0);"
           "insert into lancc (cod, codcc, vlr, tem, codtipcc) values (500, 1, 80, 1, 3);"
           "update parrec set codforpag = 3, codlancc = 500 where cod = 103");
  PeloMenu([this](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    dialogos.EsperarMensagem("O estorno irá alterar o saldo", 1, [this] {
      outra->StartTransaction();
      outra->ExecSQL("update parrec set pag = 0, datpag = null, codforpag = null, codlancc = null where cod = 103");
      outra->ExecSQL("update cc set sal = sal - 80 where cod = 1");
      outra->ExecSQL("delete from lancc where cod = 500");
      outra->Commit();
    });
    dialogos.EsperarMensagem("A conta não está mais recebida", 1);
    f.Estornar1->trigger();
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select sal::float8::text from cc where cod = 1"), "0");
  EXPECT_EQ(Texto("select coalesce(pag, 0) || ':' || coalesce(codlancc, 0) from parrec where cod = 103"), "0:0");
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estornar'"), 0);
}

// An open instalment has no receipt to undo: "Estornar" says so, writes
// nothing and logs nothing.
TEST_F(RecebidaEmOutraEstacao, EstornoDeParcelaEmAbertoDizQueEstaEmAberto) {
  const QString antes = Retrato();
  PeloMenu([this](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    dialogos.EsperarMensagem("A conta está em aberto", 1);
    f.Estornar1->trigger();
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Retrato(), antes);
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estornar'"), 0);
}

// Instalment 103 was received into account 1 (entry 500).  Another
// workstation is reversing that receipt, holding the entry: this reversal
// waits for it and is told what happened (not that the database is
// damaged), moves no balance and logs nothing.  An entry gone while the
// instalment is still received by it is a damaged database.
TEST_F(RecebidaEmOutraEstacao, LancamentoAusenteEstornadoNaOutraEstacaoOuDanificado) {
  Preparar("insert into cc (cod, sal, salblo) values (1, 80, 0);"
           "insert into lancc (cod, codcc, vlr, tem, codtipcc) values (500, 1, 80, 1, 3);"
           "update parrec set codforpag = 3, codlancc = 500 where cod = 103");
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 0, datpag = null, codforpag = null, codlancc = null where cod = 103");
  outra->ExecSQL("update cc set sal = sal - 80 where cod = 1");
  outra->ExecSQL("delete from lancc where cod = 500");
  PeloMenu([this](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    dialogos.EsperarMensagem("O pagamento foi estornado em outra estação", 1);
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.Estornar1->trigger(); }));
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select sal::float8::text from cc where cod = 1"), "0");
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estornar'"), 0);

  Preparar("update parrec set pag = 1, codforpag = 3, codlancc = 500 where cod = 103");
  const QString antes = Retrato();
  PeloMenu([this](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    dialogos.EsperarMensagem("Base de dados danificada", 1);
    f.Estornar1->trigger();
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Retrato(), antes);
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estornar'"), 0);
}

}  // namespace
