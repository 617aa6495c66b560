// test-label: db
// The product register as a person uses it: each register lists its own
// sections, the size and colour grids are written only while editing, a
// product with sizes and colours posts all its variants, and the sale value
// follows the cost and the margin.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class CadMerForm : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosProdutos();
    RegistrarFormulariosPrecos();
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresaAnterior = empresa;
    empresa.CadMer_Padrao = empresa.CadMer_Tamanho = empresa.Vendas = true;
    secoesAnteriores = SecoesProdutoAcabado;
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0), (2, 'Tecidos', 1)");
    Exec("insert into categori (cod, cat, codest) values (1, 'Matriz', 1)");
    Exec("insert into tabpre (cod, tabpre, porluc, insnovmer) values (1, 'Varejo', 25, 1)");
    CarregarTiposSecao();
  }
  void TearDown() override {
    delete form.data();
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior;
    SecoesProdutoAcabado = secoesAnteriores;
    BancoProdutos::TearDown();
  }
  // The register as the menu opens it ("Produtos": M, "Insumos": I).
  tcadMer& Abrir(const char* merIns) {
    delete form.data();
    form = qobject_cast<tcadMer*>(CriarFormulario(QStringLiteral("tcadMer")));
    EXPECT_NE(form.data(), nullptr);
    form->setProperty("MerIns", QString::fromLatin1(merIns));
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  static QString Referencias(tcadMer& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) r << f.p->FieldByName("CodBar")->AsString().trimmed();
    return r.join(' ');
  }
  static void Acrescentar(TDataSet& t, const char* campo, const char* valor, const char* campo2 = nullptr,
                          int valor2 = 0) {
    t.Append();
    t.FieldByName(campo)->SetAsString(valor);
    if (campo2) t.FieldByName(campo2)->SetAsInteger(valor2);
    t.Post();
  }

  QPointer<tcadMer> form;
  tRegCliCad empresaAnterior;
  ListaSecoes secoesAnteriores{};
};

TEST_F(CadMerForm, CadaCadastroListaSuasSecoes) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo) values (1, 'CAM', 'Camisa', 1, 0, 1), "
       "(2, 'CAM', 'Camisa', 1, 1, 1), (3, 'TEC', 'Tecido', 2, 0, 1), (4, 'VEL', 'Velha', 1, 0, 0)");
  tcadMer& produtos = Abrir("M");
  EXPECT_EQ(produtos.vMerIns, "CadMer");
  EXPECT_EQ(Referencias(produtos), "CAM");
  tcadMer& insumos = Abrir("I");
  EXPECT_EQ(insumos.vMerIns, "CadIns");
  EXPECT_EQ(Referencias(insumos), "TEC");
}

TEST_F(CadMerForm, GradesSoEditamComOProdutoEmEdicaoEPostamTodasAsVariantes) {
  tcadMer& f = Abrir("M");
  EXPECT_TRUE(f.DBGridTam->ReadOnly());
  EXPECT_TRUE(f.DBGridPad->ReadOnly());
  f.p->Append();
  EXPECT_FALSE(f.DBGridTam->ReadOnly());
  EXPECT_EQ(f.p->FieldByName("CodBar")->AsString().trimmed(), "100001") << "a referência proposta";
  f.p->FieldByName("CodBar")->SetAsString("CAM");
  f.p->FieldByName("Mer")->SetAsString("Camisa");
  f.p->FieldByName("ValCus")->SetAsString("80");
  Acrescentar(*f.tTam, "CodTam", "P", "Gra", 1);
  Acrescentar(*f.tTam, "CodTam", "M", "Gra", 1);
  Acrescentar(*f.tPadMer, "CodPad", "AZ");
  Acrescentar(*f.tPadMer, "CodPad", "BR");
  Acrescentar(*f.tPadMer, "CodPad", "VM");
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select count(*) || '/' || sum(case when filtro = 0 then 1 else 0 end) from mercador "
                  "where codbar = 'CAM'"),
            "6/1");
  EXPECT_EQ(Texto("select count(*) from iteest"), "6");
  EXPECT_EQ(Texto("select count(*) || '/' || max(valven)::text from itetabpr"), "6/100");
  EXPECT_TRUE(f.DBGridTam->ReadOnly());
  EXPECT_EQ(f.tTam->RecordCount(), 2);
  EXPECT_EQ(f.tPadMer->RecordCount(), 3);
}

TEST_F(CadMerForm, ValorDeVendaSegueOCustoEAMargem) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo, valcus, valven) "
       "values (1, 'CAM', 'Camisa', 1, 0, 1, 50, 70)");
  Exec("insert into config (con, val) values ('LucSobValVen', '1')");
  tcadMer& f = Abrir("M");
  f.p->Edit();
  f.p->FieldByName("MarLuc")->SetAsString("30");
  f.p->FieldByName("ValCus")->SetAsString("100");
  EXPECT_EQ(f.p->FieldByName("ValVen")->AsCurrency().TextoSimples(), "142.8571");
  dialogos.EsperarMensagem("Esse valor tem que ser menor que 100", 1);
  f.p->FieldByName("MarLuc")->SetAsString("150");
  EXPECT_EQ(f.p->FieldByName("ValVen")->AsCurrency().TextoSimples(), "142.8571");
  f.p->Cancel();
}

}  // namespace
