// test-label: db
// "Comercial > Balanço" as staff use it, with the rights of a fresh
// installation: codes typed with Enter, the start dialog a first reading
// opens, totals and the sector filter, deletion, the conclusion that closes
// the form, and the reversal the fresh rights refuse.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/inibal.h"
#include "inventory/counts/movbal.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class MovBalForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovBal"))) RegistrarFormulariosEstoque();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  // Opens "Comercial > Balanço" from a main window and runs acao on the
  // form (null when the form closed at once).
  void Abrir(const std::function<void(TmovBal*, QMdiArea&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Balanço"}, [&](QMdiArea& area) {
      QCoreApplication::processEvents();
      TmovBal* f = area.subWindowList().isEmpty()
                       ? nullptr
                       : qobject_cast<TmovBal*>(area.subWindowList().first()->widget());
      acao(f, area);
    });
  }
  // The start dialog answered: whole shop, or the sections given.
  void Iniciar(const QString& secoes = {}) {
    dialogos.EsperarModal("pIniBal", [secoes](QWidget& w) {
      auto& d = static_cast<TmovIniBal&>(w);
      if (!secoes.isEmpty()) {
        d.rbPar->setChecked(true);
        d.eCodSecMer->SetText(secoes);
      }
      d.bIni->click();
      return d.ModalResult();
    });
  }
  static void Digitar(TmovBal& f, const QString& codigo, const QString& qua = {}) {
    if (!qua.isEmpty()) f.eQua->setText(qua);
    f.eLei->clear();
    f.eLei->setFocus();
    QTest::keyClicks(f.eLei, codigo);
    QTest::keyClick(f.eLei, Qt::Key_Return);
  }
  static QString Coluna(const TmovBal& f, int c) {
    QStringList s;
    for (int l = 0; l < f.gIteBal->rowCount(); ++l) s << f.gIteBal->item(l, c)->text();
    return s.join(u' ');
  }

  DialogosRoteiro dialogos;
};

TEST_F(MovBalForm, ReadingsTypedWithEnterFillTheGridTotalsAndSectors) {
  Abrir([&](TmovBal* f, QMdiArea&) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gIteBal->horizontalHeaderItem(0)->text(), "Sequência");
    EXPECT_EQ(f->gIteBal->horizontalHeaderItem(9)->text(), "Descrição dos Produtos");
    EXPECT_FALSE(f->gIteBal->isColumnHidden(8));   // sizes
    EXPECT_FALSE(f->pBalPar->isVisible());
    // No count yet: the first reading starts one.
    Iniciar();
    f->eSet->setText("A");
    Digitar(*f, "000001", "4");
    EXPECT_EQ(f->eQua->text(), "1");
    EXPECT_EQ(f->eLei->text(), "");
    Digitar(*f, "000002");
    f->eSet->setText("B");
    // A quantity that is not a number stores nothing.
    dialogos.EsperarMensagem("'2x' não é um valor real válido.", 1);
    Digitar(*f, "000012", "2x");
    EXPECT_EQ(f->eLei->text(), "000012");
    Digitar(*f, "j000012", "1");   // the reader's J is dropped
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(sinais, 3);
    EXPECT_EQ(f->eTotPec->text(), "6,00");
    EXPECT_EQ(f->eTotPecSet->text(), "1,00");
    EXPECT_EQ(Coluna(*f, 2), "000012");
    f->eSet->setText("A");
    EXPECT_EQ(Coluna(*f, 2), "000001 000002");
    EXPECT_EQ(f->eTotPecSet->text(), "5,00");
    EXPECT_EQ(Coluna(*f, 7), "CAM CAM");
    f->eSet->clear();
    EXPECT_FALSE(f->eTotPecSet->isVisible());
    EXPECT_EQ(Coluna(*f, 0), "1 2 3");
    // Deleting the first reading, after the question.
    f->gIteBal->setCurrentCell(0, 2);
    dialogos.EsperarMensagem("Confirma exclusão?", 1);
    f->bExc->click();
    EXPECT_EQ(Coluna(*f, 2), "000002 000012");
    EXPECT_EQ(f->eTotPec->text(), "2,00");
    EXPECT_FALSE(conexao->InTransaction());
  });
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8 || ':' || setbal, ' ' order by cod) from itebal"),
            "2:1:A 12:1:B");
}

// "&Inserir": every column of the item dialog with a quantity becomes a
// reading of the product's internal code, pass after pass.
TEST_F(MovBalForm, ReadingsThroughTheItemDialogAndThePhoto) {
  const QString pastaAnterior = PastaImagens;
  PastaImagens = pasta->Arquivo("img");
  QDir().mkpath(PastaImagens);
  QImage foto(4, 4, QImage::Format_RGB32);
  foto.fill(Qt::blue);
  ASSERT_TRUE(foto.save(PastaImagens + "/CAM_a.jpg"));
  ReiniciarBalanco({});
  Abrir([&](TmovBal* f, QMdiArea&) {
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, "CadPedEnt");
      EXPECT_FALSE(d.pValVen->isVisibleTo(&d));
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{1, "2"}, {2, "0"}, {12, "1"}}, "");
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f->bIns->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Coluna(*f, 2), "000001 000012");
    EXPECT_EQ(f->eTotPec->text(), "3,00");
    // The photo of the selected reading's reference, while "Foto" is checked.
    f->Foto1->trigger();
    f->gIteBal->setCurrentCell(0, 2);
    EXPECT_TRUE(f->Image1->isVisibleTo(f));
    f->gIteBal->setCurrentCell(1, 2);
    EXPECT_FALSE(f->Image1->isVisibleTo(f));
  });
  PastaImagens = pastaAnterior;
}

TEST_F(MovBalForm, DecliningTheStartDialogStoresNothing) {
  Abrir([&](TmovBal* f, QMdiArea&) {
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal("pIniBal", [](QWidget& w) {
      static_cast<TmovIniBal&>(w).bNao->click();
      return int(mrCancel);
    });
    Digitar(*f, "000001");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Contar("select count(*) from bal") + Contar("select count(*) from itebal"), 0);
}

TEST_F(MovBalForm, ConcludingClosesTheFormAndTheFreshRightsRefuseTheReversal) {
  Abrir([&](TmovBal* f, QMdiArea& area) {
    ASSERT_NE(f, nullptr);
    Iniciar("1,3");
    Digitar(*f, "000001", "10");
    EXPECT_TRUE(f->pBalPar->isVisible());
    EXPECT_EQ(f->eCodSecMer->Text(), "1,3");
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
    f->bConBal->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
  });
  EXPECT_EQ(Estoques(), "1:10/10 2:0/0 3:0/0");
  Abrir([&](TmovBal* f, QMdiArea&) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BalCon, "10/03/2026 09:30");
    dialogos.EsperarMensagem("Esse balanco já foi concluído dia 10/03/2026", 1);
    Digitar(*f, "000001");
    dialogos.EsperarMensagem("Você não tem permissão para estornar.", 1);
    f->EstornarBalano1->trigger();
    // With the right the reversal asks with its own buttons.
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = lower('MovBal.Est')");
    LiberarConsultasPermissao();
    dialogos.EsperarMensagem("Este estorno voltará o estoque", 2);
    dialogos.EsperarMensagem("O último balanço foi estornado com sucesso!", 1);
    f->EstornarBalano1->trigger();
    EXPECT_FALSE(f->Bal.concluido);
    EXPECT_EQ(f->eTotPec->text(), "10,00");
  });
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

TEST_F(MovBalForm, AnOldCountOffersTheStartDialogAndDecliningClosesTheForm) {
  const int antigo = ReiniciarBalanco({});
  Ler(antigo, "000001");
  Hoje(kDia.addDays(16));
  // The dialog runs while the form is created; declined, the form closes.
  dialogos.EsperarModal("pIniBal", [](QWidget&) { return int(mrCancel); });
  Abrir([&](TmovBal* f, QMdiArea& area) {
    if (f) QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
  });
  EXPECT_EQ(Contar("select count(*) from bal"), 1);
}

}  // namespace
