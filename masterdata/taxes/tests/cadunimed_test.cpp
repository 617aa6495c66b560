// test-label: db
// The units of measure: a rename reaches the products in the unit's own
// transaction, units are unique without regard to case, a unit in use is
// not deleted, and a lookup's insertion closes the register.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QAction>
#include <QEvent>
#include <QPointer>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "foundation/geral/novonavi.h"
#include "masterdata/taxes/cadunimed.h"

namespace {

class CadUniMedTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into unimed (unimed, des) values ('PC', 'Peça'), ('UN', 'Unidade'), ('KG', 'Quilo')");
    Exec("insert into mercador (cod, codbar, mer, uni) values (1, '10', 'Parafuso', 'PC'), "
         "(2, '11', 'Porca', 'PC'), (3, '12', 'Arroz', 'KG')");
  }
  QString Unidades() {
    return Texto("select string_agg(cod || ':' || trim(uni), ',' order by cod) from mercador");
  }
  static void Localizar(tcadUniMed& f, const QString& unidade) { ASSERT_TRUE(f.p->Locate("UniMed", unidade)); }
};

TEST_F(CadUniMedTeste, RenomearLevaAUnidadeAosProdutos) {
  Exec("delete from unimed where unimed = 'UN'");
  tcadUniMed f;
  Localizar(f, "PC");
  f.nav->Edit();
  EXPECT_EQ(f.vOldUniMed, "PC");
  f.p->FieldByName("UniMed")->SetAsString("UN");
  f.nav->Post();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Unidades(), "1:UN,2:UN,3:KG");
  EXPECT_EQ(Contar("select count(*) from unimed where unimed = 'UN'"), 1);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(CadUniMedTeste, UnidadeRecusadaDeixaOsProdutosComoEstavam) {
  Exec("delete from unimed where unimed = 'UN'");
  Exec("alter table unimed add constraint unimed_sem_zz check (unimed <> 'ZZ')");
  tcadUniMed f;
  Localizar(f, "PC");
  f.p->Edit();
  f.p->FieldByName("UniMed")->SetAsString("ZZ");
  EXPECT_THROW(f.p->Post(), EDatabaseError);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Unidades(), "1:PC,2:PC,3:KG");
}

TEST_F(CadUniMedTeste, SoADescricaoNaoMexeNosProdutos) {
  tcadUniMed f;
  Localizar(f, "PC");
  f.p->Edit();
  f.p->FieldByName("Des")->SetAsString("Peças");
  f.p->Post();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Unidades(), "1:PC,2:PC,3:KG");
  EXPECT_EQ(Texto("select trim(des) from unimed where unimed = 'PC'"), "Peças");
}

TEST_F(CadUniMedTeste, UnidadeRepetidaSemDistinguirCaixa) {
  tcadUniMed f;
  f.nav->Insert();
  f.p->FieldByName("UniMed")->SetAsString("un");
  dialogos.EsperarMensagem("A unidade informada já existe", 1);
  EXPECT_THROW(f.p->Post(), tMeuErro);
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  // Renaming onto another unit is refused too; the products stay.
  f.p->Cancel();
  Localizar(f, "PC");
  f.p->Edit();
  f.p->FieldByName("UniMed")->SetAsString("kg");
  dialogos.EsperarMensagem("A unidade informada já existe", 1);
  EXPECT_THROW(f.p->Post(), tMeuErro);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Unidades(), "1:PC,2:PC,3:KG");
  EXPECT_EQ(Contar("select count(*) from unimed"), 3);
}

TEST_F(CadUniMedTeste, ExclusaoRecusadaNomeiaOProduto) {
  tcadUniMed f;
  Localizar(f, "PC");
  dialogos.EsperarMensagem("Esta Unidade de Medida está sendo utilizada|na Mercadoria Parafuso", 1);
  f.nav->Delete();
  EXPECT_EQ(Contar("select count(*) from unimed where unimed = 'PC'"), 1);

  Localizar(f, "UN");
  dialogos.EsperarMensagem("Confirma Exclusão?", 2);
  f.EXCLUIR1->trigger();
  EXPECT_EQ(Contar("select count(*) from unimed where unimed = 'UN'"), 1);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f.EXCLUIR1->trigger();
  EXPECT_EQ(Contar("select count(*) from unimed where unimed = 'UN'"), 0);
}

TEST_F(CadUniMedTeste, AbertoPelaPesquisaFechaAoGravarANova) {
  Pg.gAbrirInserir = true;
  QPointer<tcadUniMed> f(new tcadUniMed);
  f->Show();
  f->nav->Insert();
  f->p->FieldByName("UniMed")->SetAsString("CX");
  f->p->FieldByName("Des")->SetAsString("Caixa");
  f->nav->Post();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(Contar("select count(*) from unimed where unimed = 'CX'"), 1);
  Pg.gAbrirInserir = false;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete f.data();
}

}  // namespace
