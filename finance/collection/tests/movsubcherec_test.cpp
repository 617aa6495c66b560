// test-label: gui
// "Substituir Cheque" and "Estornar Cheque" of the received-cheques
// register: the register's right, the states that refuse, the dialog
// "Trocando cheques" with the receipt wizard's own panels, "Juros/Multa",
// the posting and its reversal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "business/grade_celulas.h"
#include "business/tests/banco_pagar.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/collection/cadcherec.h"
#include "finance/collection/movsubcherec.h"
#include "finance/collection/registro_cobranca.h"
#include "finance/receivables/movrecparbak.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

class MovSubCheRecTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
    RegistrarFormulariosCobranca();
    RegistrarFormulario<TmovRecParBak>();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    Preparar("insert into cc (cod, sal, salblo, salexp) values (3, 0, 0, 0);"
             "insert into cliente (cod, raz, fan) values (1, 'Cliente Ltda', 'Cli');"
             "insert into receber (cod, codcli, codcat) values (40, 1, 3);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (50, 40, '1', '2026-05-01', 100, 1);"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con, datpre) values "
             "(1, 237, '10', '555-1', '000101', 'Ana', 100, -1, '2026-05-31'), "
             "(2, 237, '10', '555-1', '000102', 'Ana', 30, 0, '2026-06-20'), "
             "(3, 237, '10', '555-1', '000103', 'Ana', 10, 1, '2026-06-20');"
             "select setval(pg_get_serial_sequence('chrec', 'cod'), 5);"
             "insert into chxrec (codparrec, codchrec) values (50, 1), (50, 2)");
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LimparTaxasCobrancaTeste();
    LiberarConsultasPermissao();
    BancoPagar::TearDown();
  }
  tCadCheRec* Registro(int cheque) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Cheques Re&cebidos")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<tCadCheRec*>(w)) {
        form.reset(f);
        EXPECT_TRUE(f->p->Locate("cod", cheque));
        return f;
      }
    return nullptr;
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<tCadCheRec> form;
  DialogosRoteiro dialogos;
};

TEST_F(MovSubCheRecTeste, TrocaPorDinheiroNaContaEEstorno) {
  tCadCheRec* f = Registro(1);
  ASSERT_NE(f, nullptr);
  QStringList vistos;
  dialogos.EsperarModal("TmovSubCheRec", [&](QWidget& w) {
    auto& d = dynamic_cast<TmovSubCheRec&>(w);
    vistos << QString::number(d.sgTro->rowCount()) + " " + Celula(d.sgTro, 0, 7) + " " + d.eVlrAtu->text();
    d.sgTro->setCurrentCell(0, 1);
    d.bJur->click();   // charges typed: 5,00, and every row unselected
    vistos << Celula(d.sgTro, 0, 8) + " " + d.eVlrAtu->text();
    emit d.sgTro->cellDoubleClicked(0, 1);
    d.pcTro->setCurrentIndex(1);
    vistos << d.eValDin->text() + " " + d.eVlrAtu->text();
    d.eCodCC->setText("3");
    vistos << d.eVlrNov->text() + " " + d.eVlrDif->text();
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarValor("Informe o valor do Juros/multa", 1, "5");
  dialogos.EsperarMensagem("Troca concluída", 1);
  f->SubstituirCheque1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(vistos, QStringList({"2 1,00 0,00", "105,00 0,00", "105,00 105,00", "105,00 0,00"}));
  EXPECT_EQ(Texto("select codban || ':' || vlr::float8 || ':' || con from chrec where cod > 5"), "1003:105:1");
  EXPECT_EQ(Texto("select con from chrec where cod = 1"), "3");
  EXPECT_TRUE(ConferirSaldoConta(3));
  // The reversal, offered with the real-estate switch.
  form.reset();
  (*modulos)->Loteamento = true;
  f = Registro(1);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->EstornarCheque1->isVisible());
  dialogos.EsperarMensagem("Estorno Concluído", 1);
  f->EstornarCheque1->trigger();
  EXPECT_EQ(Texto("select con from chrec where cod = 1"), "-1");
  EXPECT_EQ(Contar("select count(*) from chrec where cod > 5"), 0);
  EXPECT_TRUE(ConferirSaldoConta(3));
}

// The new cheque typed in the wizard's own cheque grid replaces the
// returned one with its charges; the cheque in the wallet stays apart.
TEST_F(MovSubCheRecTeste, TrocaPorChequeNovoNaGradeDoAssistente) {
  tCadCheRec* f = Registro(1);
  ASSERT_NE(f, nullptr);
  QString datRec, novos;
  bool valoresOcultos = false;
  dialogos.EsperarModal("TmovSubCheRec", [&](QWidget& w) {
    auto& d = dynamic_cast<TmovSubCheRec&>(w);
    emit d.sgTro->cellDoubleClicked(0, 1);
    d.pcTro->setCurrentIndex(1);
    auto* pagina = d.pcTro->widget(1);
    valoresOcultos = !pagina->findChild<QWidget*>("Panel3")->isVisibleTo(pagina);
    datRec = pagina->findChild<QLineEdit*>("eDatPgto")->text();
    pagina->findChild<QLineEdit*>("eValRecDin")->clear();
    auto* sgChe = pagina->findChild<QTableWidget*>("sgChe");
    const QStringList cheque{"341", "", "0001", "777-0", "000900", "101,00", "20/06/2026", "Ana"};
    for (int c = 0; c < cheque.size(); ++c) sgChe->setItem(0, c, new QTableWidgetItem(cheque[c]));
    novos = d.eVlrNov->text() + " " + d.eVlrDif->text();
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarMensagem("Troca concluída", 1);
  f->SubstituirCheque1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(valoresOcultos);
  EXPECT_EQ(datRec, "10/06/2026");
  EXPECT_EQ(novos, "101,00 0,00");
  EXPECT_EQ(Texto("select codban || ':' || trim(age) || ':' || trim(numcon) || ':' || trim(ch) || ':' || vlr::float8 || ':' "
                  "|| con || ':' || datpre from chrec where cod > 5"),
            "341:0001:777-0:000900:101:0:2026-06-20");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || con, ' ' order by cod) from chrec where cod <= 2"), "1=3 2=0");
  EXPECT_EQ(Texto("select string_agg(codchrec || '>' || codchrecnov, ' ') from chrectro"), "1>6");
  // The new cheque pays the instalment and the paid difference.
  EXPECT_EQ(Contar("select count(*) from chxrec where codchrec = 6"), 2);
}

// A cheque already used refuses; without "Alterar" on the register the
// exchange is refused before anything is shown.
TEST_F(MovSubCheRecTeste, UsadoOuSemDireitoRecusa) {
  tCadCheRec* f = Registro(3);
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Cheque já utilizado", 1);
  f->SubstituirCheque1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  form.reset();
  Executar("delete from cadastro where cad in ('CadCheRec', 'CadCheRec.Alt')");
  Executar("insert into cadastro (cad, valdef, mod, des) values ('CadCheRec', 1, 'Teste', 'a'), ('CadCheRec.Alt', 0, 'Teste', 'b')");
  Pg.gCodUsuario = "5";
  ControlarAcesso = true;
  ReabrirAcessos();
  f = Registro(1);
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Acesso Negado", 1);
  f->SubstituirCheque1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from chrec where cod > 5"), 0);
  Pg.gCodUsuario = "1";
  ControlarAcesso = false;
  ReabrirAcessos();
}

}  // namespace
