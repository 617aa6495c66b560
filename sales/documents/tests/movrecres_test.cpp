// test-label: db
// "Financeiro > Receber Mesa": the bill of an open table received in cash,
// cheques and term, read back from the receivable, the cheques and the
// bank entries; the change; nothing kept by a cancelled receipt.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFocusEvent>
#include <QThread>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "sales/documents/movrecres.h"
#include "sales/documents/tests/balcao_teste.h"

namespace {

class RecResTeste : public BalcaoTeste {
protected:
  void SetUp() override {
    BalcaoTeste::SetUp();
    if (HasFatalFailure()) return;
    contaAnterior_ = ContaCaixaPadrao;
    ContaCaixaPadrao = 4;
    MudarDireito("CadRec.Pag", 1);
    ExecutarVariosPedido(*conexao,
        "insert into cc (cod, sal) values (4, 0);"
        "insert into pedsai (cod, nummes, mesabe, codcli, bai, dat, vencon, valbru, valliq) "
        "values (30, '5', 1, 1, 1, '2026-03-10', 1, 100, 100);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (30, 1, 10, 10)");
  }
  void TearDown() override {
    ContaCaixaPadrao = contaAnterior_;
    BalcaoTeste::TearDown();
  }
  void Receber(const std::function<void(TMovRecRes&)>& acao) {
    PeloMenu({"Financeiro", "Receber Mesa"}, [&](QAction* item, QMdiArea& area) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      item->trigger();
      TMovRecRes* f = FormNaArea<TMovRecRes>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
  }
  static void AbrirMesa(TMovRecRes& f, const QString& numero) {
    Digitar(f.eNumMes, numero);
    f.bOk->click();
  }
  // Enters the cheque grid and types a cheque's number into the new row.
  static void Cheque(TMovRecRes& f, const QString& numero) {
    QFocusEvent entrada(QEvent::FocusIn);
    QCoreApplication::sendEvent(f.gChe, &entrada);
    TDBGridModelo* m = f.gChe->Modelo();
    m->setData(m->index(m->LinhaAtual(), f.gChe->ColunaDoCampo("ch")), numero, Qt::EditRole);
  }
  static void Parcela(TMovRecRes& f, int linha, const QString& vencimento, const QString& valor) {
    if (f.sgPar->rowCount() <= linha) f.sgPar->setRowCount(linha + 1);
    DefinirCelula(f.sgPar, linha, 1, vencimento);
    DefinirCelula(f.sgPar, linha, 2, valor);
  }
  QString Parcelas() {
    return Texto("select string_agg(coalesce(pag, 0) || ':' || vlrpag::numeric(10,2) || ':' || coalesce(codforpag, 0) "
                 "|| ':' || datven, ' ' order by cod) from parrec");
  }

private:
  int contaAnterior_ = 0;
};

TEST_F(RecResTeste, CentoEVinteEmDinheiroDaoVinteDeTrocoERecebemCem) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    ASSERT_TRUE(f.pPag->isVisibleTo(&f));
    EXPECT_EQ(ConverterMoeda(f.eValTot->text()), Decimal(100));
    Digitar(f.eValDin, "120");
    f.Timer1Timer();
    EXPECT_EQ(ConverterMoeda(f.eValTro->text()), Decimal(20));
    EXPECT_EQ(ConverterMoeda(f.eValPra->text()), Decimal());
    EXPECT_FALSE(f.pcPag->isVisibleTo(&f));
    f.bCon->click();
    EXPECT_FALSE(f.pPag->isVisibleTo(&f));
  });
  EXPECT_EQ(Parcelas(), "1:100.00:3:2026-03-10");
  EXPECT_EQ(Texto("select vlr::numeric(10,2) || ' ' || codcc from lancc"), "100.00 4");
  EXPECT_EQ(Texto("select sal::numeric(10,2)::text from cc where cod = 4"), "100.00");
  EXPECT_EQ(Texto("select mesabe || ' ' || conrec from pedsai where cod = 30"), "0 1");
}

TEST_F(RecResTeste, DinheiroEChequesRecebemEmDuasPartesComOsChequesLigados) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "50");
    Digitar(f.eValChe, "50");
    f.Timer1Timer();
    EXPECT_TRUE(f.pcPag->isTabVisible(0));
    EXPECT_FALSE(f.pcPag->isTabVisible(1));
    Cheque(f, "000123");
    EXPECT_EQ(f.tChe->FieldByName("Vlr")->AsCurrency(), Decimal(50));   // the whole cheque value
    f.tChe->Post();
    f.Timer1Timer();
    EXPECT_EQ(ConverterMoeda(f.eSomChe->text()), Decimal(50));
    f.bCon->click();
  });
  EXPECT_EQ(Parcelas(), "1:50.00:3:2026-03-10 1:50.00:1:2026-03-10");
  EXPECT_EQ(Texto("select ch || ' ' || con || ' ' || vlr::numeric(10,2) || ' ' || datpre from chrec"),
            "000123 0 50.00 2026-03-10");
  EXPECT_EQ(Texto("select count(*)::text from chxrec x join parrec p on p.cod = x.codparrec where p.codforpag = 1"), "1");
  EXPECT_EQ(Texto("select count(*)::text from chxrec"), "1");
}

TEST_F(RecResTeste, DinheiroEDuasParcelasDeixamDuasParcelasAbertas) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "30");
    f.Timer1Timer();
    EXPECT_EQ(ConverterMoeda(f.eValPra->text()), Decimal(70));
    EXPECT_TRUE(f.pcPag->isTabVisible(1));
    EXPECT_EQ(f.pcPag->currentIndex(), 1);
    Parcela(f, 0, "10/04/2026", "35");
    Parcela(f, 1, "10/05/2026", "35");
    f.Timer1Timer();
    EXPECT_EQ(ConverterMoeda(f.eTotPar->text()), Decimal(70));
    EXPECT_EQ(ConverterMoeda(f.eDif->text()), Decimal());
    f.bCon->click();
  });
  EXPECT_EQ(Parcelas(), "1:30.00:3:2026-03-10 0:35.00:0:2026-04-10 0:35.00:0:2026-05-10");
  EXPECT_EQ(Texto("select count(distinct codrec) from parrec"), "1");
}

TEST_F(RecResTeste, PrazoSemParcelasDigitadasFicaNumaParcelaAberta) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "40");
    f.Timer1Timer();
    f.bCon->click();
  });
  EXPECT_EQ(Parcelas(), "1:40.00:3:2026-03-10 0:60.00:0:2026-03-10");
}

TEST_F(RecResTeste, F2IniciaOProgramaDeVendaBalcaoConfigurado) {
  const QString marca = QDir(PastaSistema).filePath("iniciado.txt");
  const QString programa = QDir(PastaSistema).filePath("venda balcao.sh");
  QFile script(programa);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\necho ok > '" + marca + "'\n").toUtf8());
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  GravarValorIni("\\ini\\config.ini", "geral", "ProgramaVendaBalcao", programa);
  Receber([&](TMovRecRes& f) {
    f.eNumMes->setFocus();
    QTest::keyClick(f.eNumMes, Qt::Key_F2);
  });
  QElapsedTimer espera;
  espera.start();
  while (!QFileInfo::exists(marca) && espera.elapsed() < 10000) QThread::msleep(20);
  EXPECT_TRUE(QFileInfo::exists(marca));
  // A program that is not there is not reported (no dialog is scripted).
  GravarValorIni("\\ini\\config.ini", "geral", "ProgramaVendaBalcao", QDir(PastaSistema).filePath("nada"));
  Receber([&](TMovRecRes& f) { f.bNovVen->click(); });
}

TEST_F(RecResTeste, EnterNasParcelasAcrescentaLinhaEnquantoHaDiferenca) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "30");
    f.Timer1Timer();
    f.sgPar->setFocus();
    f.sgPar->setCurrentCell(0, 1);
    DefinirCelula(f.sgPar, 0, 1, "10/04/2026");
    QTest::keyClick(f.sgPar, Qt::Key_Return);
    EXPECT_EQ(f.sgPar->currentColumn(), 2);
    DefinirCelula(f.sgPar, 0, 2, "35");
    QTest::keyClick(f.sgPar, Qt::Key_Return);
    ASSERT_EQ(f.sgPar->rowCount(), 2);   // 35 still missing
    EXPECT_EQ(ConverterMoeda(Celula(f.sgPar, 0, 2)), Decimal(35));
    f.sgPar->setCurrentCell(1, 2);
    DefinirCelula(f.sgPar, 1, 2, "35");
    QTest::keyClick(f.sgPar, Qt::Key_Return);
    EXPECT_EQ(f.sgPar->rowCount(), 2);   // nothing missing: no new row
    f.bExcPar->click();
    EXPECT_EQ(f.sgPar->rowCount(), 1);
    f.bCanPag->click();
  });
}

TEST_F(RecResTeste, EnterNaUltimaColunaDoChequeAcrescentaOutroEnquantoFaltaValor) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValChe, "100");
    f.Timer1Timer();
    Cheque(f, "1");
    TDBGridModelo* m = f.gChe->Modelo();
    m->setData(m->index(m->LinhaAtual(), f.gChe->ColunaDoCampo("Vlr")), "60", Qt::EditRole);
    const int ultima = m->columnCount() - 1;
    f.gChe->setFocus();
    f.gChe->setCurrentIndex(m->index(m->LinhaAtual(), ultima));
    QTest::keyClick(f.gChe, Qt::Key_Return);
    EXPECT_EQ(f.tChe->State(), TDataSetState::dsInsert);   // another cheque, for what is missing
    EXPECT_EQ(f.tChe->FieldByName("Vlr")->AsCurrency(), Decimal(40));
    m->setData(m->index(m->LinhaAtual(), f.gChe->ColunaDoCampo("ch")), "2", Qt::EditRole);
    f.gChe->setCurrentIndex(m->index(m->LinhaAtual(), ultima));
    QTest::keyClick(f.gChe, Qt::Key_Return);
    EXPECT_EQ(f.tChe->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(f.tChe->RecordCount(), 2);
    f.bCon->click();
  });
  EXPECT_EQ(Texto("select string_agg(ch || ':' || vlr::numeric(10,2) || ':' || con, ' ' order by cod) from chrec"),
            "1:60.00:0 2:40.00:0");
  EXPECT_EQ(Texto("select count(*)::text from chxrec"), "2");
}

TEST_F(RecResTeste, CancelarNaoDeixaCheque) {
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValChe, "100");
    f.Timer1Timer();
    Cheque(f, "77");
    f.bCanPag->click();
    EXPECT_FALSE(f.pPag->isVisibleTo(&f));
    EXPECT_EQ(f.tChe->RecordCount(), 0);
  });
  EXPECT_EQ(Texto("select count(*)::text from chrec"), "0");
  EXPECT_EQ(Texto("select count(*)::text from parrec"), "0");
  EXPECT_EQ(Texto("select mesabe::text from pedsai where cod = 30"), "1");
}

TEST_F(RecResTeste, FalhaNoRecebimentoDesfazTudoMenosAContaGerada) {
  ExecutarVariosPedido(*conexao,
      "create function recusa_cheque() returns trigger language plpgsql as $$ begin "
      "raise exception 'cheque recusado'; end $$;"
      "create trigger recusa_cheque before insert on chrec for each row execute function recusa_cheque()");
  dialogos.EsperarMensagem("Não foi possível receber mesa", 1);
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "50");
    Digitar(f.eValChe, "50");
    f.Timer1Timer();
    Cheque(f, "9");
    f.bCon->click();
    EXPECT_TRUE(f.pPag->isVisibleTo(&f));
  });
  EXPECT_EQ(Parcelas(), "0:100.00:0:2026-03-10");   // the receivable stays, unreceived
  EXPECT_EQ(Texto("select count(*)::text from lancc"), "0");
  EXPECT_EQ(Texto("select mesabe::text from pedsai where cod = 30"), "1");
}

// The receipt's own refusal is shown only after the table's transaction
// has rolled back: while it waits, no instalment or account stays locked.
TEST_F(RecResTeste, FalhaNaBaixaDaParcelaEhMostradaDepoisDoRollback) {
  ExecutarVariosPedido(*conexao,
      "create function recusa_lancamento() returns trigger language plpgsql as $$ begin "
      "raise exception 'lancamento recusado'; end $$;"
      "create trigger recusa_lancamento before insert on lancc for each row execute function recusa_lancamento()");
  bool dentro = true;
  dialogos.EsperarMensagem("Não foi possível baixar conta", 1, [&] { dentro = conexao->InTransaction(); });
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "5");
    Digitar(f.eValDin, "100");
    f.Timer1Timer();
    f.bCon->click();
    EXPECT_TRUE(f.pPag->isVisibleTo(&f));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Parcelas(), "0:100.00:0:2026-03-10");
  EXPECT_EQ(Texto("select sal::numeric(10,2)::text from cc where cod = 4"), "0.00");
  EXPECT_EQ(Texto("select mesabe::text from pedsai where cod = 30"), "1");
}

TEST_F(RecResTeste, MesaNaoAbertaEhRecusada) {
  dialogos.EsperarMensagem("A mesa informada não está aberta", 1);
  Receber([&](TMovRecRes& f) {
    AbrirMesa(f, "9");
    EXPECT_FALSE(f.pPag->isVisibleTo(&f));
  });
}

}  // namespace
