// test-label: gui
// "Financeiro > Cheques Emitidos" opened from the main menu: cheques typed
// in a run through "Inserir Cheques Emitidos", the guards of reconciled and
// linked cheques, the "Conciliado" filter, the history of what a cheque
// paid, and "Contas a Pagar" hidden until the payables forms exist.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "business/tests/banco_pagar.h"
#include "finance/payables/cadcheemi.h"
#include "finance/payables/movcheemi.h"
#include "finance/payables/registro_cheques_pagamento.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class CadCheEmiTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosChequesPagamento();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    Preparar("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
             "insert into cc (cod, codban, cc, sal, salblo) values (5, 1, '5555-5', 0, 0)");
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoPagar::TearDown();
  }
  tCadCheEmi* AbrirPeloMenu() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Cheques &Emitidos")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<tCadCheEmi*>(w)) {
        form.reset(f);
        return f;
      }
    return nullptr;
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
  }
  QString Cheques() {
    return Texto("select coalesce(string_agg(concat_ws(':', codcc, trim(ch), con, trim(nom), vlr::numeric(12,2), "
                 "to_char(datemi, 'DD/MM/YYYY'), to_char(datpre, 'DD/MM/YYYY'), to_char(datlan, 'DD/MM/YYYY'), trim(his)), ' ' "
                 "order by codcc, ch), '') from chemi");
  }
  // The numbers the register lists, in its order.
  static QString Listados(tCadCheEmi& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next())
      r << f.p->FieldByName("codcc")->AsString() + "/" + f.p->FieldByName("ch")->AsString();
    return r.join(' ');
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<tCadCheEmi> form;
  DialogosRoteiro dialogos;
};

TEST_F(CadCheEmiTeste, NovoAbreODialogoQueInsereUmaSequencia) {
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  QStringList vistos;
  dialogos.EsperarModal("tMovCheEmi", [&](QWidget& w) {
    auto& d = dynamic_cast<tMovCheEmi&>(w);
    QApplication::setActiveWindow(&w);
    vistos << d.eDatEmi->text() + " " + d.eDatPre->text() + " " + d.eDatLan->text();
    Digitar(d.eCodCc, "5");
    vistos << d.eCc->text() + " " + d.eBan->text();
    Digitar(d.eChe, "000123");
    Digitar(d.eVal, "1234,5");
    Digitar(d.eNom, "Papelaria Central");
    d.eDatEmi->setText("05/06/26");
    Digitar(d.eHis, "Material");
    vistos << d.eVal->text() + " " + d.eDatPre->text();
    d.bCon->click();
    vistos << d.eChe->text();
    d.bCon->click();   // the next number, everything else as it was
    Digitar(d.eCodCc, "1");
    Digitar(d.eChe, "000124");
    d.bCon->click();   // the same number on another account
    Digitar(d.eCodCc, "5");
    Digitar(d.eChe, "000124");
    d.bCon->click();
    vistos << d.eChe->text();
    d.eNom->clear();
    Digitar(d.eChe, "000200");
    d.bCon->click();
    QTest::keyClick(&d, Qt::Key_Escape);
    return d.ModalResult();
  });
  dialogos.EsperarMensagem("Cheque já existe", 1);
  dialogos.EsperarMensagem("Verifique os dados", 1);
  EXPECT_THROW(f->p->Append(), tMeuErro);   // dropped without a word
  EXPECT_FALSE(f->p->Editando());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(vistos, QStringList({"10/06/2026 10/06/2026 10/06/2026", "5555-5 Banco do Brasil", "1234,50 05/06/26", "000124",
                                 "000124"}));
  EXPECT_EQ(Cheques(),
            "1:124:0:Papelaria Central:1234.50:05/06/2026:05/06/2026:10/06/2026:Material "
            "5:123:0:Papelaria Central:1234.50:05/06/2026:05/06/2026:10/06/2026:Material "
            "5:124:0:Papelaria Central:1234.50:05/06/2026:05/06/2026:10/06/2026:Material");
  EXPECT_EQ(Listados(*f), "1/124 5/123 5/124");
}

TEST_F(CadCheEmiTeste, ConciliadoNaoMudaVinculadoGuardaValor) {
  Preparar("insert into chemi (codcc, ch, con, datcon, nom, vlr, datemi, datpre) values "
           "(1, '10', 1, '2026-05-05', 'A', 10, '2026-05-01', '2026-05-01'), "
           "(1, '11', 0, null, 'B', 20, '2026-05-01', '2026-05-01'), (1, '12', 0, null, 'C', 30, '2026-05-01', '2026-05-01');"
           "insert into chxpag (codparpag, codcc, ch) values (10, 1, '11')");
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  TDataSet& p = *f->p;
  ASSERT_TRUE(p.Locate("ch", "10"));
  dialogos.EsperarMensagem("O cheque já foi conciliado em 05/05/2026", 1);
  EXPECT_THROW(p.Edit(), tMeuErro);
  dialogos.EsperarMensagem("O cheque já foi conciliado", 1);
  EXPECT_THROW(p.Delete(), tMeuErro);
  ASSERT_TRUE(p.Locate("ch", "11"));
  dialogos.EsperarMensagem("O cheque está vinculado com uma conta.", 1);
  EXPECT_THROW(p.Delete(), tMeuErro);
  p.Edit();
  EXPECT_TRUE(p.FieldByName("vlr")->ReadOnly);
  EXPECT_TRUE(p.FieldByName("ch")->ReadOnly);
  p.FieldByName("nom")->SetAsString("Beta Ltda");
  p.FieldByName("datpre")->SetAsDate(QDate(2026, 7, 1));
  p.Post();
  EXPECT_FALSE(p.FieldByName("vlr")->ReadOnly);
  ASSERT_TRUE(p.Locate("ch", "12"));
  p.Delete();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(trim(ch) || ':' || trim(nom) || ':' || vlr::float8 || ':' || to_char(datpre, 'DD/MM'), ' ' "
                  "order by ch) from chemi"),
            "10:A:10:01/05 11:Beta Ltda:20:01/07");
  // Once its statement entry is gone, a cheque can be changed again.
  Executar("update chemi set con = 0, datcon = null where ch = '10'");
  p.Refresh();
  ASSERT_TRUE(p.Locate("ch", "10"));
  p.Edit();
  p.FieldByName("vlr")->SetAsString("15");
  p.Post();
  EXPECT_EQ(Texto("select vlr::float8 from chemi where ch = '10'"), "15");
}

// The register edits through a query: "Alterar" (Ctrl+Alt+Enter) lets the
// person type; Escape then asks before dropping the change.  "Não" leaves
// the register open with the change still in edit and the stored row as it
// was; "Sim" cancels the change (writes nothing) and closes the register.
TEST_F(CadCheEmiTeste, EscDuranteAAlteracaoPerguntaAntesDeDescartar) {
  Preparar("insert into chemi (codcc, ch, con, nom, vlr, datemi, datpre) values (5, '12', 0, 'C', 30, '2026-05-01', '2026-05-01')");
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  QApplication::setActiveWindow(f);
  auto* nom = f->findChild<QLineEdit*>(QStringLiteral("eNom"));
  ASSERT_NE(nom, nullptr);
  nom->setFocus();
  QTest::keyClick(nom, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);   // "Alterar"
  ASSERT_EQ(f->p->State(), TDataSetState::dsEdit);
  Digitar(nom, "Grafica Central");
  QTest::keyClick(nom, Qt::Key_Tab);
  QWidget* proximo = QApplication::focusWidget();
  ASSERT_NE(proximo, nullptr);
  ASSERT_NE(proximo, nom);
  dialogos.EsperarMensagem("Descartar o que foi digitado?", 2);
  QTest::keyClick(proximo, Qt::Key_Escape);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString().trimmed(), "Grafica Central");
  EXPECT_EQ(Texto("select trim(nom) from chemi where ch = '12'"), "C");

  dialogos.EsperarMensagem("Descartar o que foi digitado?", 1);
  QTest::keyClick(proximo, Qt::Key_Escape);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(Texto("select trim(nom) from chemi where ch = '12'"), "C");
}

TEST_F(CadCheEmiTeste, ContaInexistenteRecusadaAoGravar) {
  Preparar("insert into chemi (codcc, ch, con, nom, vlr, datemi, datpre) values (1, '12', 0, 'C', 30, '2026-05-01', '2026-05-01')");
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  f->p->Edit();
  f->p->FieldByName("codcc")->SetAsInteger(77);
  dialogos.EsperarMensagem("Favor redigitar", 1);
  EXPECT_THROW(f->p->Post(), tMeuErro);
  f->p->Cancel();
  EXPECT_EQ(Texto("select codcc from chemi"), "1");
}

struct CasoConciliado {
  int escolha;   // -1: none
  const char* conta;
  const char* listados;
};

TEST_F(CadCheEmiTeste, FiltroConciliado) {
  Preparar("insert into chemi (codcc, ch, con, nom, vlr) values (1, '1', -1, 'A', 1), (1, '2', 0, 'A', 1), (1, '3', 1, 'A', 1), "
           "(1, '4', null, 'A', 1), (2, '5', 0, 'A', 1)");
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  const CasoConciliado casos[] = {
      {-1, "", "1/2 1/3 1/4 2/5"}, {0, "", "1/3"}, {1, "", "1/2 1/4 2/5"}, {2, "", "1/1 1/2 1/3 1/4 2/5"}, {1, "1", "1/2 1/4"},
  };
  for (const CasoConciliado& c : casos) {
    SCOPED_TRACE(c.escolha);
    f->cbCon->SetItemIndex(c.escolha);
    f->eFilCodCC->setText(c.conta);
    f->bApl->click();
    EXPECT_EQ(Listados(*f), c.listados);
  }
  f->eFilCodCC->setText("5");
  EXPECT_EQ(f->eFilcc->text() + " " + f->eFilbanc->text(), "5555-5 Banco do Brasil");
}

TEST_F(CadCheEmiTeste, HistoricoMostraOQueOChequePagou) {
  Preparar("insert into vendedor (cod, ven) values (2, 'Vendedor Dois'); update pagar set tipcodmov = 3 where cod = 2;"
           "update forneced set fan = 'Alfa Fantasia' where cod = 1;"
           "update parpag set pag = 1, datpag = '2026-06-09', vlrdif = -5 where cod in (10, 11);"
           "insert into chemi (codcc, ch, con, nom, vlr) values (1, '7', 0, 'A', 195), (1, '8', 0, 'B', 95);"
           "insert into chxpag (codparpag, codcc, ch) values (10, 1, '7'), (11, 1, '7'), (11, 1, '8')");
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("ch", "7"));
  EXPECT_FALSE(f->qHis->Active());
  f->cbHisChe->setChecked(true);
  QStringList linhas;
  for (f->qHis->First(); !f->qHis->Eof(); f->qHis->Next())
    linhas << f->qHis->FieldByName("codpag")->DisplayText() + " " + f->qHis->FieldByName("datpag")->DisplayText() + " " +
                  f->qHis->FieldByName("nom")->AsString() + " " + f->qHis->FieldByName("vlrliq")->DisplayText();
  EXPECT_EQ(linhas, QStringList({"001 09/06/26 Alfa Fantasia 95,00", "002 09/06/26 Vendedor Dois 95,00"}));
  f->p->Next();
  EXPECT_EQ(f->qHis->RecordCount(), 1);
  EXPECT_EQ(f->qHis->FieldByName("nom")->DisplayLabel, "Vendedor");
  f->cbHisChe->setChecked(false);
  EXPECT_FALSE(f->qHis->Active());
}

class ListaPagarFalsa : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};
class CadastroPagarFalso : public TForm {
  Q_OBJECT
  Q_PROPERTY(int AbrirNoCodigo MEMBER AbrirNoCodigo)
public:
  using TForm::TForm;
  int AbrirNoCodigo = 0;
};

// Hidden while the payables forms are not built in; with them, it opens the
// payable of the current history row.
TEST_F(CadCheEmiTeste, ContasAPagarSoComOsFormulariosDePagar) {
  Preparar("insert into chemi (codcc, ch, con, nom, vlr) values (1, '7', 0, 'A', 100);"
           "insert into chxpag (codparpag, codcc, ch) values (11, 1, '7')");
  {
    tCadCheEmi* f = AbrirPeloMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ContasaPagar1->isVisible());
    form.reset();
  }
  RegistrarFormulario<ListaPagarFalsa>(QStringLiteral("TRelPagar"));
  RegistrarFormulario<CadastroPagarFalso>(QStringLiteral("TCadPag"));
  tCadCheEmi* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->ContasaPagar1->isVisible());
  f->cbHisChe->setChecked(true);
  int aberto = -1;
  dialogos.EsperarModal("CadastroPagarFalso", [&](QWidget& w) {
    aberto = w.property("AbrirNoCodigo").toInt();
    return int(mrCancel);
  });
  f->ContasaPagar1->trigger();
  EXPECT_EQ(aberto, 2);
}

}  // namespace

#include "cadcheemi_test.moc"
