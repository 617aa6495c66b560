// test-label: db
// The product sections: the next code and kind of a new section, the
// properties panel of assets, the properties written under the section, and
// the section lists reloaded when the register closes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QGroupBox>
#include <QPushButton>

#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbradiogroup.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/cadtipins.h"
#include "testsupport/modulos_teste.h"

namespace {

class CadTipInsTeste : public BancoProdutos {
protected:
  QString Botao(const tcadTipIns& f, int i) { return f.rgTip->Botao(i)->text(); }
};

TEST_F(CadTipInsTeste, PrimeiraSecaoCodigoUmETipoOito) {
  tcadTipIns f;
  f.nav->Insert();
  EXPECT_EQ(f.p->FieldByName("Cod")->AsInteger(), 1);
  EXPECT_EQ(f.p->FieldByName("Tip")->AsInteger(), 8);
  EXPECT_EQ(f.rgTip->ItemIndex(), 0);
  EXPECT_EQ(Botao(f, 0), "Produto Adquirido 3ºs");
  EXPECT_EQ(f.rgTip->Columns(), 4);
  f.p->FieldByName("SecMer")->SetAsString("Revenda");
  f.nav->Post();
  EXPECT_EQ(Texto("select cod || ':' || trim(secmer) || ':' || tip from secmer"), "1:Revenda:8");
}

TEST_F(CadTipInsTeste, ComUmDoisESeteAProximaEOito) {
  Exec("insert into secmer (cod, secmer, tip, ativo) values (1, 'A', 0, 1), (2, 'B', 1, 1), (7, 'C', 1, 0)");
  tcadTipIns f;
  f.nav->Insert();
  EXPECT_EQ(f.p->FieldByName("Cod")->AsInteger(), 8);
}

TEST_F(CadTipInsTeste, PainelDePropriedadesSoParaBens) {
  Exec("insert into secmer (cod, secmer, tip, ativo) values (1, 'Revenda', 8, 1), (2, 'Veículos', 4, 1)");
  Exec("insert into prosecmer (codsecmer, prosecmer) values (2, 'Placa'), (2, 'Chassi'), (1, 'Não mostrar')");
  tcadTipIns f;
  f.show();
  ASSERT_TRUE(f.p->Locate("Cod", 1));
  EXPECT_FALSE(f.pProSec->isVisible());
  ASSERT_TRUE(f.p->Locate("Cod", 2));
  EXPECT_TRUE(f.pProSec->isVisible());
  EXPECT_EQ(f.tProSec->RecordCount(), 2);

  // Choosing another kind hides it at once; the properties stay stored.
  f.p->Edit();
  ASSERT_TRUE(f.rgTip->Escolher(1));   // "Produto Final"
  EXPECT_EQ(f.p->FieldByName("Tip")->AsInteger(), 0);
  EXPECT_FALSE(f.pProSec->isVisible());
  ASSERT_TRUE(f.rgTip->Escolher(6));   // "Móveis/Imóveis/Veículos..."
  EXPECT_EQ(Botao(f, 6), "Móveis/Imóveis/Veículos...");
  EXPECT_TRUE(f.pProSec->isVisible());
  f.p->Cancel();
  EXPECT_EQ(Contar("select count(*) from prosecmer"), 3);
}

TEST_F(CadTipInsTeste, PropriedadeInseridaPostaASecaoNova) {
  tcadTipIns f;
  f.show();
  f.nav->Insert();
  f.p->FieldByName("SecMer")->SetAsString("Imóveis");
  ASSERT_TRUE(f.rgTip->Escolher(6));
  f.bIns->click();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  f.tProSec->FieldByName("prosecmer")->SetAsString("Matrícula");
  f.tProSec->Post();
  EXPECT_EQ(Texto("select s.cod || ':' || s.tip || ':' || trim(p.prosecmer) from secmer s join prosecmer p "
                  "on p.codsecmer = s.cod"),
            "1:4:Matrícula");

  f.bAlt->click();
  f.tProSec->FieldByName("prosecmer")->SetAsString("Registro");
  f.tProSec->Post();
  dialogos.EsperarMensagem("Excluir a Propriedade?", 2);
  f.bExc->click();
  EXPECT_EQ(Texto("select trim(prosecmer) from prosecmer"), "Registro");
  dialogos.EsperarMensagem("Excluir a Propriedade?", 1);
  f.bExc->click();
  EXPECT_EQ(Contar("select count(*) from prosecmer"), 0);
}

TEST_F(CadTipInsTeste, FecharRecarregaAsListasDeSecoes) {
  ModulosTeste modulos;
  modulos->Vendas = true;
  SecoesMateriaPrima.fill(-1);
  Exec("insert into secmer (cod, secmer, tip, ativo) values (3, 'Tecidos', 8, 1)");
  QPointer<tcadTipIns> f(new tcadTipIns);
  f->show();
  ASSERT_TRUE(f->p->Locate("Cod", 3));
  f->p->Edit();
  ASSERT_TRUE(f->rgTip->Escolher(3));   // "Matéria Prima"
  f->p->Post();
  f->Close();
  EXPECT_EQ(SecoesMateriaPrima[0], 3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete f.data();
  SecoesMateriaPrima.fill(-1);
}

}  // namespace
