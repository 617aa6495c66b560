// test-label: db
// The payment conditions register on a real database: where a new
// condition shows, its first instalment line, the required share of a
// line, the lines of the condition shown and the list view kept per user.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbradiogroup.h"
#include "sales/documents/cadconpag.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/dialogos_venda_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class CadConPagTeste : public DialogosVendaBase {
protected:
  void TearDown() override {
    delete f;
    DialogosVendaBase::TearDown();
  }

  tcadConPag& Abrir() {
    delete f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    f->show();
    QApplication::setActiveWindow(f);
    return *f;
  }
  static void Digitar(TDBEdit* e, const QString& texto) {
    e->setFocus();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // Types into the current line of the instalment grid.
  static void Celula(tcadConPag& form, const char* campo, const QVariant& valor) {
    TDBGridModelo* m = form.gPar->Modelo();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->NomeColuna(c).compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
        m->setData(m->index(m->LinhaAtual(), c), valor, Qt::EditRole);
        return;
      }
    ADD_FAILURE() << "coluna ausente: " << campo;
  }

  QPointer<tcadConPag> f;
};

TEST_F(CadConPagTeste, CondicaoSemExibirNaFicaComAmbos) {
  tcadConPag& form = Abrir();
  form.p->Insert();
  EXPECT_EQ(form.rgTip->ItemIndex(), -1);
  Digitar(form.eConPag, "30/60/90");
  // As soon as it has a name.
  EXPECT_EQ(form.rgTip->ItemIndex(), 2);
  form.p->Post();
  EXPECT_EQ(Texto("select tip from conpag where conpag = '30/60/90'"), "A");

  // A choice made stays.
  form.p->Insert();
  form.rgTip->Botao(1)->click();
  Digitar(form.eConPag, "À vista");
  form.p->Post();
  EXPECT_EQ(Texto("select tip from conpag where conpag = 'À vista'"), "V");
}

TEST_F(CadConPagTeste, PrimeiraParcelaDeCondicaoNovaGravaACondicao) {
  tcadConPag& form = Abrir();
  form.p->Insert();
  Digitar(form.eConPag, "2x");
  EXPECT_EQ(Contar("select count(*) from conpag"), 0);
  form.bIns->click();
  EXPECT_EQ(form.p->State(), TDataSetState::dsBrowse);
  const int cod = Contar("select cod from conpag where conpag = '2x'");
  ASSERT_GT(cod, 0);
  EXPECT_EQ(Texto("select tip from conpag where cod = " + QString::number(cod)), "A");
  ASSERT_EQ(form.tConPagDe->State(), TDataSetState::dsInsert);
  Celula(form, "Dia", 30);
  Celula(form, "Por", 50);
  form.bIns->click();   // the line is posted, the next one begins
  Celula(form, "Dia", 60);
  Celula(form, "Por", 50);
  Celula(form, "PorImp", 100);
  form.tConPagDe->Post();
  EXPECT_EQ(Texto("select string_agg(dia || '/' || por::float8 || '/' || coalesce(porimp::float8, 0), ',' "
                  "order by dia) from conpagde where codconpag = " + QString::number(cod)),
            "30/50/0,60/50/100");
}

TEST_F(CadConPagTeste, ParcelaSemPorcentagemEhRecusada) {
  Exec("insert into conpag (cod, conpag, tip) values (1, '30 dias', 'A')");
  tcadConPag& form = Abrir();
  ASSERT_TRUE(form.p->Locate("cod", 1));
  form.bIns->click();
  Celula(form, "Dia", 30);
  try {
    form.tConPagDe->Post();
    ADD_FAILURE() << "gravou sem porcentagem";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::CampoObrigatorio);
    EXPECT_TRUE(e.Mensagem().contains("Porcentagem"));
  }
  EXPECT_EQ(Contar("select count(*) from conpagde"), 0);
  // "E&xclui" drops the line being typed.
  form.bExc->click();
  EXPECT_EQ(form.tConPagDe->State(), TDataSetState::dsBrowse);
}

TEST_F(CadConPagTeste, ParcelasSaoAsDaCondicaoMostradaEExcluiApagaNaHora) {
  Exec("insert into conpag (cod, conpag, tip) values (1, 'À vista', 'A'), (2, '30/60', 'V')");
  Exec("insert into conpagde (codconpag, dia, por) values (1, 0, 100), (2, 30, 50), (2, 60, 50)");
  tcadConPag& form = Abrir();
  ASSERT_TRUE(form.p->Locate("cod", 2));
  EXPECT_EQ(form.tConPagDe->RecordCount(), 2);
  EXPECT_EQ(form.gPar->Modelo()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Dia");
  EXPECT_EQ(form.gPar->Modelo()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Porcentagem");
  EXPECT_EQ(form.gPar->Modelo()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "%Imposto");
  form.tConPagDe->Last();
  form.bExc->click();
  EXPECT_EQ(Contar("select count(*) from conpagde where codconpag = 2"), 1);
  ASSERT_TRUE(form.p->Locate("cod", 1));
  EXPECT_EQ(form.tConPagDe->RecordCount(), 1);
  EXPECT_EQ(form.tConPagDe->FieldByName("dia")->AsInteger(), 0);
}

TEST_F(CadConPagTeste, ListaVoltaComoOUsuarioDeixou) {
  tcadConPag& form = Abrir();
  EXPECT_TRUE(form.DBGrid1->isHidden());
  EXPECT_FALSE(form.pDad->isHidden());
  dialogos.EsperarMensagem("Exibir > Lista", 1);
  form.Lista1->trigger();
  EXPECT_TRUE(form.Lista1->isChecked());
  EXPECT_FALSE(form.DBGrid1->isHidden());
  EXPECT_TRUE(form.pDad->isHidden());
  form.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Opened again, the list is back, with its reminder.
  dialogos.EsperarMensagem("Exibir > Lista", 1);
  tcadConPag& outra = Abrir();
  EXPECT_TRUE(outra.Lista1->isChecked());
  EXPECT_FALSE(outra.DBGrid1->isHidden());
  EXPECT_TRUE(outra.pDad->isHidden());
}

}  // namespace
