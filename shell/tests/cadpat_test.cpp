// test-label: db
// The register of fixed assets: the properties of the asset's product
// section, filled only for another asset, typed while the asset is edited
// and written with it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTableWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "shell/cadpat.h"
#include "shell/tests/tabelas_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class CadPatTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    DeclararTabelasTeste({
        {"mercador", {"cod=integer*", "codbar=character(14)", "mer=character(60)", "codsecmer=integer"}},
        {"Pat", {"cod=autoinc*", "ativo=integer", "pat=character(40)", "obs=text", "codmer=integer"}},
        {"ProSecMer", {"cod=autoinc*", "codsecmer=integer", "prosecmer=character(30)"}},
        {"ProPat", {"codpat=integer", "codprosecme=integer", "pro=character(40)"}},
    });
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Exec("insert into mercador (cod, mer, codsecmer) values (10, 'Notebook', 3), (11, 'Cadeira', 4)");
    Exec("insert into prosecmer (cod, codsecmer, prosecmer) values (1, 3, 'Marca'), (2, 3, 'Série')");
    Exec("insert into pat (cod, ativo, pat, codmer) values (1, 1, 'Notebook da recepção', 10), "
         "(2, 1, 'Cadeira da sala', 11)");
    Exec("select setval(pg_get_serial_sequence('pat', 'cod'), 2)");
    Exec("insert into propat (codpat, codprosecme, pro) values (1, 1, 'Dell')");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }
  // "name=value" per row of the property grid.
  static QStringList Propriedades(const tCadPat& f) {
    QStringList r;
    for (int i = 0; i < f.sgProPat->rowCount(); ++i)
      r << f.sgProPat->item(i, 0)->text() + "=" + f.sgProPat->item(i, 1)->text();
    return r;
  }
  static void Digitar(tCadPat& f, int linha, const QString& valor) { f.sgProPat->item(linha, 1)->setText(valor); }
  QString Gravadas(int pat) {
    return Valor(QString("select string_agg(codprosecme || '=' || trim(pro), ',' order by codprosecme) "
                         "from propat where codpat = %1").arg(pat))
        .toString();
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  tPg pgAnterior;
};

TEST_F(CadPatTeste, PropriedadesDaSecaoDoProdutoComOsValoresDoBem) {
  tCadPat f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  EXPECT_FALSE(f.sgProPat->isHidden());
  EXPECT_EQ(Propriedades(f), QStringList({"Marca=Dell", "Série="}));
  EXPECT_EQ(f.vCodAtu, 1);

  // The same asset read again keeps what the grid shows.
  Digitar(f, 1, "rascunho");
  f.p->Refresh();
  f.PreencherPropriedades();
  EXPECT_EQ(Propriedades(f), QStringList({"Marca=Dell", "Série=rascunho"}));

  // A product whose section has no properties hides the grid; back on the
  // first asset it shows again, filled anew.
  ASSERT_TRUE(f.p->Locate("cod", 2));
  EXPECT_TRUE(f.sgProPat->isHidden());
  ASSERT_TRUE(f.p->Locate("cod", 1));
  EXPECT_FALSE(f.sgProPat->isHidden());
  EXPECT_EQ(Propriedades(f), QStringList({"Marca=Dell", "Série="}));
}

TEST_F(CadPatTeste, GradeEditavelSoComOBemEmEdicao) {
  tCadPat f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  EXPECT_EQ(f.sgProPat->editTriggers(), QAbstractItemView::NoEditTriggers);
  f.p->Edit();
  EXPECT_NE(f.sgProPat->editTriggers(), QAbstractItemView::NoEditTriggers);
  f.p->Cancel();
  EXPECT_EQ(f.sgProPat->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(CadPatTeste, GravarOBemGravaAsPropriedades) {
  tCadPat f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  f.p->Edit();
  Digitar(f, 0, "Lenovo");
  Digitar(f, 1, "SN-123");
  f.p->Post();
  EXPECT_EQ(Gravadas(1), "1=Lenovo,2=SN-123");
  EXPECT_EQ(Valor("select count(*) from propat").toInt(), 2);
}

TEST_F(CadPatTeste, BemNovoAtivoComAsPropriedadesDoProdutoEscolhido) {
  tCadPat f;
  f.p->Insert();
  EXPECT_EQ(f.p->FieldByName("ativo")->AsInteger(), 1);
  f.p->FieldByName("pat")->SetAsString("Notebook do caixa");
  f.p->FieldByName("codmer")->SetAsInteger(10);
  EXPECT_EQ(Propriedades(f), QStringList({"Marca=", "Série="}));
  Digitar(f, 0, "Acer");
  f.p->Post();
  const int cod = Valor("select cod from pat where pat = 'Notebook do caixa'").toInt();
  ASSERT_GT(cod, 2);
  EXPECT_EQ(Valor(QString("select ativo from pat where cod = %1").arg(cod)).toInt(), 1);
  EXPECT_EQ(Gravadas(cod), "1=Acer,2=");
  EXPECT_EQ(f.vCodAtu, cod);
}

// The asset and its properties are one change: a property the server
// refuses takes the asset's new record back too.
TEST_F(CadPatTeste, PropriedadeRecusadaDesfazOBem) {
  Exec("alter table propat add constraint sem_proibido check (pro <> 'proibido')");
  tCadPat f;
  f.p->Insert();
  f.p->FieldByName("pat")->SetAsString("Projetor");
  f.p->FieldByName("codmer")->SetAsInteger(10);
  Digitar(f, 0, "Epson");
  Digitar(f, 1, "proibido");
  EXPECT_THROW(f.p->Post(), EDatabaseError);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Valor("select count(*) from pat where pat = 'Projetor'").toInt(), 0);
  EXPECT_EQ(Valor("select count(*) from propat where pro = 'Epson'").toInt(), 0);
}

}  // namespace
