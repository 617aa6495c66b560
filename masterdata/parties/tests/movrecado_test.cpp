// test-label: db
// The notes dialog, opened from the customer register: a note with a
// product variant, a wrong size refused, an unknown customer kept open.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/movrecado.h"
#include "masterdata/parties/tests/banco_parceiros.h"

namespace {

class RecadoTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into cliente (cod, raz, fan, ativo) values (4, 'Ana Souza', 'Ana', 1)");
    Exec("insert into mercador (cod, codbar, mer, codpad, codtam) values (10, '500', 'Camisa', '01', 'P'), "
         "(11, '500', 'Camisa', '01', 'M')");
  }
};

TEST_F(RecadoTeste, RecadoDoClienteComAVarianteDaMercadoria) {
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 4));
  dialogos.EsperarModal("movRecado", [](QWidget& w) {
    auto& r = static_cast<tmovRecado&>(w);
    EXPECT_EQ(r.eCodCli->text(), "4");
    EXPECT_EQ(r.eCli->text(), "Ana");
    r.eCodMer->setText("500");
    r.eCodPadMer->setText("01");
    r.eTam->setText("G");
    r.mObs->setPlainText("Quer a camisa");
    r.bOk->click();   // no such size: refused, still open
    EXPECT_EQ(r.ModalResult(), 0);
    r.eTam->setText("M");
    r.bOk->click();
    return r.ModalResult();
  });
  dialogos.EsperarMensagem("Mercadoria nao Encontrada", 1);
  dialogos.EsperarMensagem("Cliente inexistente", 1);
  f.Recados1->trigger();
  EXPECT_EQ(Texto("select tip || codpes || ' ' || codmer || ' ' || sta || ' ' || obs from recado"),
            "c4 11 0 Quer a camisa");
  EXPECT_EQ(Contar("select count(*) from recado where dat = current_date"), 1);
}

TEST_F(RecadoTeste, ClienteInexistenteNaoGravaEFicaAberto) {
  tmovRecado r;
  r.eCodCli->setText("99");
  r.mObs->setPlainText("nada");
  dialogos.EsperarMensagem("Cliente inexistente", 1);
  r.bOk->click();
  EXPECT_EQ(r.ModalResult(), 0);
  EXPECT_EQ(Contar("select count(*) from recado"), 0);
}

}  // namespace
