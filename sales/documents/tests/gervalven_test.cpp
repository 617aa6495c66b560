// test-label: db
// The sale-value dialog and the price-table dialog as the document forms
// open them: OK only after "Executar" and "Sim", the product of the
// reference typed, and the price table's answers read back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/registro.h"
#include "sales/documents/soltab.h"
#include "sales/documents/tests/dialogos_venda_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class DialogosVendaTeste : public DialogosVendaBase {
protected:
  void SetUp() override {
    DialogosVendaBase::SetUp();
    conexao->ExecSQL("insert into mercador (cod, codbar, mer) values (10, 'REF10', 'Camisa polo'), "
                     "(11, 'REF11', 'Calça jeans')");
  }

  // Created and shown as the callers do; acao plays the person.
  template <class T>
  int Mostrar(const char* classe, const std::function<int(T&)>& acao) {
    QPointer<T> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    dialogos.EsperarModal(classe, [&](QWidget& w) { return acao(static_cast<T&>(w)); });
    const int r = f->ShowModal();
    delete f;
    return r;
  }

};

TEST_F(DialogosVendaTeste, GerarValorSoConfirmaDepoisDeExecutarESim) {
  EXPECT_EQ(Mostrar<tmovGerValVen>("tmovGerValVen",
                                   [&](tmovGerValVen& f) {
                                     dialogos.EsperarMensagem("Confirma Alteração?", 2)
                                         .EsperarMensagem("Confirma Alteração?", 1);
                                     f.bExe->click();   // "Não": it stays open
                                     EXPECT_EQ(f.ModalResult(), mrNone);
                                     EXPECT_TRUE(f.isVisible());
                                     f.bExe->click();   // "Sim"
                                     EXPECT_EQ(f.ModalResult(), mrOk);
                                     return f.ModalResult();
                                   }),
            mrOk);
  ASSERT_EQ(dialogos.Pedidos().size(), 3u);
  EXPECT_EQ(dialogos.Pedidos()[1].titulo, "Executar");
  EXPECT_EQ(dialogos.Pedidos()[1].figura, 2);
  EXPECT_EQ(dialogos.Pedidos()[1].botoes, 3);
}

TEST_F(DialogosVendaTeste, GerarValorFechadoPelaJanelaEhCancelado) {
  EXPECT_EQ(Mostrar<tmovGerValVen>("tmovGerValVen",
                                   [&](tmovGerValVen& f) {
                                     f.close();
                                     return int(mrNone);
                                   }),
            mrCancel);
}

TEST_F(DialogosVendaTeste, ReferenciaDigitadaMantemOProdutoAteSerApagada) {
  Mostrar<tmovGerValVen>("tmovGerValVen", [&](tmovGerValVen& f) {
    EXPECT_FALSE(f.dsMer->Enabled());
    EXPECT_EQ(f.eMer->text(), "");
    QTest::keyClicks(f.eCodMer, "REF11");
    EXPECT_TRUE(f.dsMer->Enabled());
    EXPECT_EQ(f.tMer->FieldByName("cod")->AsInteger(), 11);
    EXPECT_EQ(f.eMer->text().trimmed(), "Calça jeans");
    QTest::keyClicks(f.ePorLuc, "30");
    EXPECT_TRUE(f.dsMer->Enabled());
    EXPECT_EQ(f.tMer->FieldByName("cod")->AsInteger(), 11);
    // A reference of no product leaves the name empty.
    f.eCodMer->setText("REF99");
    EXPECT_FALSE(f.dsMer->Enabled());
    EXPECT_EQ(f.eMer->text(), "");
    f.eCodMer->setText("REF10");
    EXPECT_EQ(f.eMer->text().trimmed(), "Camisa polo");
    f.eCodMer->clear();
    EXPECT_FALSE(f.dsMer->Enabled());
    EXPECT_EQ(f.eMer->text(), "");
    return int(mrCancel);
  });
}

TEST_F(DialogosVendaTeste, TabelaDePrecosDevolveOQueFoiInformado) {
  // The price tables of the price-table register, where the shipped schema lacks them.
  conexao->ExecSQL("create table if not exists tabpre (cod serial primary key, tabpre character(30))");
  conexao->ExecSQL("insert into tabpre (cod, tabpre) values (3, 'Atacado')");
  QString tabela, reajuste;
  EXPECT_EQ(Mostrar<TmovSolTab>("TmovSolTab",
                                [&](TmovSolTab& f) {
                                  EXPECT_EQ(f.ePorRea->text(), "0");
                                  f.eCodTabPre->SetText("3");
                                  f.ePorRea->setText("5");
                                  f.bCon->click();
                                  tabela = f.eCodTabPre->Text();
                                  reajuste = f.ePorRea->text();
                                  return f.ModalResult();
                                }),
            mrOk);
  EXPECT_EQ(tabela, "3");
  EXPECT_EQ(reajuste, "5");
  EXPECT_EQ(Mostrar<TmovSolTab>("TmovSolTab",
                                [&](TmovSolTab& f) {
                                  f.bCan->click();
                                  return f.ModalResult();
                                }),
            mrCancel);
}

}  // namespace
