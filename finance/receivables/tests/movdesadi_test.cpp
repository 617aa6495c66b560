// test-label: gui
// "Despesas Adicionais" from the register's "Exibir > Despesas": one panel
// per active expense kind, the rows written, updated or deleted by "Gravar",
// and the total written into the instalment's difference.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "finance/receivables/movdesadi.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/dataset.h"

namespace {

class MovDesAdiTeste : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into des (cod, des, ativo) values (1, 'Frete', 1), (2, 'Seguro', null), (3, 'Antiga', 0);"
             "insert into desrec (codmov, tipmov, codmer, val) values (101, 5, 2, 7), (101, 2, 1, 99)");
  }
  void Despesas(long long parcela, std::function<void(TcadRec&)> acao) {
    PeloMenu([parcela, acao](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", parcela));
      acao(f);
    });
    Abrir();
  }
};

TEST_F(MovDesAdiTeste, GravaExcluiETotaliza) {
  Despesas(101, [this](TcadRec& f) {
    dialogos.EsperarModal("TmovDesAdi", [](QWidget& w) {
      auto& d = dynamic_cast<TmovDesAdi&>(w);
      EXPECT_EQ(d.windowTitle(), "Despesas Adicionais");
      EXPECT_EQ(d.tDes.size(), 2);   // the inactive kind is not offered
      EXPECT_EQ(d.tDes[0].Mer, "Frete");
      EXPECT_EQ(d.tDes[1].Mer, "Seguro");
      EXPECT_EQ(d.tDes[1].Val->text(), "7,00");
      d.tDes[0].Val->setText("10,00");
      d.tDes[0].Val->setFocus();
      QTest::keyClick(d.tDes[0].Val, Qt::Key_Return);
      EXPECT_TRUE(d.tDes[1].Val->hasFocus() || !d.isActiveWindow());
      d.tDes[1].Val->setText("0");
      d.bOk->click();
      EXPECT_EQ(d.vValDes(), Decimal(10));
      return d.ModalResult();
    });
    f.Despesas1->trigger();
  });
  EXPECT_EQ(Texto("select string_agg(codmer || ' ' || val::numeric(12,2), ', ' order by codmer) from desrec "
                  "where codmov = 101 and tipmov = 5"),
            "1 10.00");
  EXPECT_EQ(Contar("select count(*) from desrec where tipmov = 2"), 1);   // a sale's row of the same code stays
  EXPECT_EQ(Texto("select vlrdif::numeric(12,2)::text from parrec where cod = 101"), "10.00");
}

TEST_F(MovDesAdiTeste, CancelarNadaGravaEPagaRecusada) {
  Despesas(101, [this](TcadRec& f) {
    dialogos.EsperarModal("TmovDesAdi", [](QWidget& w) {
      auto& d = dynamic_cast<TmovDesAdi&>(w);
      d.tDes[0].Val->setText("10,00");
      d.Button3->click();
      return d.ModalResult();
    });
    f.Despesas1->trigger();
  });
  Despesas(103, [this](TcadRec& f) {
    dialogos.EsperarMensagem("Conta já paga", 1);
    f.Despesas1->trigger();
  });
  EXPECT_EQ(Contar("select count(*) from desrec where tipmov = 5"), 1);
  EXPECT_EQ(Texto("select vlrdif::numeric(12,2)::text from parrec where cod = 101"), "0.00");
}

// Another workstation receives the instalment while the dialog is open:
// the rows and the difference are written together only while the
// instalment, locked, is still open, so neither changes, the refusal is
// told and the dialog closes.
TEST_F(MovDesAdiTeste, RecebidaEmOutraEstacaoDuranteODialogoNaoGravaNada) {
  Despesas(101, [this](TcadRec& f) {
    dialogos.EsperarModal("TmovDesAdi", [this](QWidget& w) {
      auto& d = dynamic_cast<TmovDesAdi&>(w);
      d.tDes[0].Val->setText("10,00");
      OutraConexao()->ExecSQL("update parrec set pag = 1 where cod = 101");
      d.bOk->click();
      return d.ModalResult();
    });
    dialogos.EsperarMensagem("Conta já paga", 1);
    f.Despesas1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Alterar Despesas");
  });
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Texto("select string_agg(codmer || ' ' || val::numeric(12,2), ', ' order by codmer) from desrec "
                  "where codmov = 101 and tipmov = 5"),
            "2 7.00");
  EXPECT_EQ(Texto("select vlrdif::numeric(12,2)::text from parrec where cod = 101"), "0.00");
}

}  // namespace
