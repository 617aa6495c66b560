// test-label: gui
// "Financeiro > Depositar Cheques Recebidos" opened from the main menu: the
// list of cheques to deposit, the deposit of the ticked ones, the search of
// a number, the consultation of a deposit and its reversal, which selects
// its cheques again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "business/tests/banco_pagar.h"
#include "finance/collection/movdepcherec.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/dbgrid_new.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/saldo_conta_teste.h"
#include "reports/engine/rsof1.h"
#include <QFile>

namespace {

// Account 1 opens at 1000; cheques 1 to 3 (100,00, 50,00 and 25,50) in the
// wallet, cheque 4 returned; cheques 2 and 5 share number 000102, cheque 5
// already deposited.
class MovDepCheRecTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    Preparar("update cc set salexp = 1000, ativo = 1, age = '1234', cc = '5678', ccdig = '9' where cod = 1;"
             "insert into banco (cod, ban) values (237, 'Bradesco');"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con, datpre) values "
             "(1, 237, '10', '555-1', '000101', 'Ana', 100, 0, '2026-06-01'), "
             "(2, 237, '10', '555-1', '000102', 'Ana', 50, 0, '2026-06-02'), "
             "(3, 237, '10', '555-1', '000103', 'Ana', 25.5, null, '2026-06-20'), "
             "(4, 237, '10', '555-1', '000102', 'Ana', 40, -1, '2026-06-04'), "
             "(5, 237, '10', '555-1', '000105', 'Ana', 60, 1, '2026-06-05')");
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoPagar::TearDown();
  }
  tmovDepCheRec* AbrirPeloMenu() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("&Depositar Cheques Recebidos")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<tmovDepCheRec*>(w)) {
        form.reset(f);
        return f;
      }
    for (QWidget* w : janela.findChildren<tmovDepCheRec*>()) {
      form.reset(static_cast<tmovDepCheRec*>(w));
      return form.get();
    }
    return nullptr;
  }
  static QString Listados(tmovDepCheRec& f) {
    QStringList r;
    for (int i = 1; i <= f.cLis->RecordCount(); ++i) {
      f.cLis->SetRecNo(i);
      r << f.cLis->FieldByName("cod")->AsString() + (f.cLis->FieldByName("Sel")->AsBoolean() ? "*" : "");
    }
    return r.join(' ');
  }
  static void Marcar(tmovDepCheRec& f, int cod) {
    ASSERT_TRUE(f.cLis->Locate("cod", cod));
    QTest::keyClick(f.gLis, Qt::Key_Space);
  }
  static void Enter(QLineEdit* e) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e, &tecla);
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<tmovDepCheRec> form;
  DialogosRoteiro dialogos;
};

TEST_F(MovDepCheRecTeste, DepositaOsMarcadosEEstornaOPendente) {
  tmovDepCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->eDat->text(), "10/06/2026");
  EXPECT_FALSE(f->efLot->isVisibleTo(f));
  EXPECT_EQ(Listados(*f), "1 2 4 3");
  dialogos.EsperarMensagem("Não foi selecionado nenhum cheque", 1);
  f->eCodCc->setText("1");
  f->bEfe->click();
  Marcar(*f, 1);
  Marcar(*f, 2);
  Marcar(*f, 3);
  EXPECT_EQ(f->eVlrSel->text().trimmed(), "175,50");
  EXPECT_EQ(f->eQua->text().trimmed(), "3");
  // 4 % a month on 25,50 good for ten days: 0,34; the others are due.
  f->eTax->setText("4");
  EXPECT_EQ(f->eVlrTriCal->text().trimmed(), "0,34");
  f->eDat->setText("09/06/2026");
  dialogos.EsperarMensagem("Confirma Depósito", 1);
  dialogos.EsperarMensagem("Depósito efetuado", 1);
  f->bEfe->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select codtipcc || ':' || vlr::float8 || ':' || doc from lancc"), "4:175.5:Dep Cheque");
  EXPECT_EQ(Listados(*f), "4");
  EXPECT_TRUE(ConferirSaldoConta(1));

  f->bCon->click();
  EXPECT_EQ(f->gbDep->title(), "CONSULTAR depósito");
  ASSERT_EQ(f->cbVlrDep->count(), 1);
  EXPECT_EQ(f->cbDatDep->itemText(0), "09/06/2026");
  emit f->cbVlrDep->activated(0);
  EXPECT_EQ(Listados(*f), "1* 2* 3*");
  EXPECT_TRUE(f->bEst->isEnabled());
  EXPECT_EQ(f->lbTitLis->text(), "Depósito Pendente - pode alterar");
  dialogos.EsperarMensagem("Não pode alterar quando consultando", 1);
  f->cLis->First();
  EXPECT_THROW(f->gLis->Marcar(0), tMeuErro);
  EXPECT_EQ(Listados(*f), "1* 2* 3*");
  dialogos.EsperarMensagem("Confirma Alteração", 1);
  dialogos.EsperarMensagem("Depósito estornado", 1);
  f->bEst->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->gbDep->title(), "NOVO depósito");
  EXPECT_EQ(Listados(*f), "1* 2* 4 3*");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(MovDepCheRecTeste, EncontrarChequeRepetidoOuAusente) {
  tmovDepCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Existem 2 ou mais cheques com o mesmo número", 1);
  f->eEncChe->setText("102");
  Enter(f->eEncChe);
  EXPECT_EQ(f->cLis->FieldByName("cod")->AsInteger(), 2);
  dialogos.EsperarMensagem("O cheque informado não foi encontrado na listagem", 1);
  f->eEncChe->setText("999");
  Enter(f->eEncChe);
  f->eEncChe->setText("103");
  Enter(f->eEncChe);
  EXPECT_EQ(f->cLis->FieldByName("cod")->AsInteger(), 3);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // Returned cheques alone.
  f->cbDev->setChecked(true);
  f->bFil->click();
  EXPECT_EQ(Listados(*f), "4");
}

// The 80-column list of the ticked cheques, written to a file by the
// layout's output.
TEST_F(MovDepCheRecTeste, ListaImpressaDosMarcados) {
  {
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/ChePedSai.ini", "deposito.txt"));
  }
  SaidasGravadas gravadas;
  tmovDepCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  f->eCodCc->setText("1");
  Marcar(*f, 1);
  Marcar(*f, 3);
  EsperarRelatorioEmArquivo(dialogos);
  f->bImp->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "finance/collection/tests/dados/deposito_cheques.txt");
}

}  // namespace
