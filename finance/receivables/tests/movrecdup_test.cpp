// test-label: gui
// "Receber Duplicatas" from the receivables register: the instalment found
// by receivable or by customer and document, today's interest of a late
// one, and the receipt through the receipt form.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include "finance/receivables/cadrec.h"
#include "finance/receivables/movrecdup.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "shell/menu_principal.h"

namespace {

class ReceberDuplicatas : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->MovRecCod = true;
    Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (170, 10, '9', '2026-06-01', 100, 0)");
    CriarMenuPrincipal(janela);
  }
  // The register from the menu, and its "Receber Duplicatas" with acao on
  // the dialog.
  void PeloCadastro(std::function<int(tmovRecDup&)> acao) {
    dialogos.EsperarModal("TcadRec", [this, acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      auto& cad = dynamic_cast<TcadRec&>(w);
      EXPECT_TRUE(cad.ReceberDuplicatas->isVisible());
      dialogos.EsperarModal("tmovRecDup", [acao](QWidget& d) { return acao(dynamic_cast<tmovRecDup&>(d)); });
      cad.ReceberDuplicatas->trigger();
      return int(mrCancel);
    });
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Receitas (Contas a &Receber)")) a->trigger();
  }
  QMainWindow janela;
};

TEST_F(ReceberDuplicatas, PorContaOuDocumentoComJuroDoDia) {
  PeloCadastro([](tmovRecDup& f) {
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.eCodRec->setText("10");
    f.eNumPar->setText("2");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_EQ(f.eFan->text(), "Padaria S/A");
    EXPECT_EQ(f.eDatVen->text(), "10/08/2026");
    EXPECT_EQ(f.eValJur->text(), "");   // not yet due
    f.eNumPar->setText("9");
    EXPECT_EQ(f.eValJur->text().trimmed(), "2,90");
    EXPECT_EQ(f.eValTot->text().trimmed(), "102,90");
    f.rbDocumento->setChecked(true);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.eCodCli->setText("1");
    f.eCodRec->setText("NF-77");
    f.eNumPar->setText("1");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_EQ(f.Parcela(), 101);
    f.eCodRec->setText("NF-78");
    EXPECT_EQ(f.Parcela(), 0);
    return int(mrCancel);
  });
}

TEST_F(ReceberDuplicatas, ConfirmarRecebePelaTelaDeRecebimento) {
  AuxRecNov = true;
  PeloCadastro([this](tmovRecDup& f) {
    f.eCodRec->setText("10");
    f.eNumPar->setText("9");
    dialogos.EsperarModal("TmovRecParBak", [](QWidget& w) {
      auto& r = dynamic_cast<TmovRecParBak&>(w);
      r.eCodCC->setText("5");
      r.eValRecDin->setText("102,90");
      return Concluir(r);
    });
    f.BitBtn1->click();
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select pag from parrec where cod = 170"), "1");
  EXPECT_EQ(Texto("select sal::numeric(10,2)::text from cc where cod = 5"), "102.90");
}

}  // namespace
