// test-label: db
// "Comercial > Relatórios > Movimentação de Mercadoria": the printed goods
// movement in its three groupings, with details, for a customer and for a
// period that ends before today, on fixed expected files; the detail panel;
// costs only with the cost right; the main window's offer after a recent
// stock count opening the report on the product.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/movement/relmovmer.h"
#include "inventory/movement/tests/banco_movimento.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/estoque_negativo.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/formulario_na_area.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList kMenuMovMer{"Comercial", "Relatórios", "Movimentação de Mercadoria"};

// A report filled one way and the file its text must equal.
struct CasoRelMovMer {
  const char* nome;
  const char* dourado;
  std::function<void(trelMovMer&)> preparar;
};

class RelMovMerForm : public MovimentoBanco {
protected:
  void SetUp() override {
    MovimentoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelMovMer"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    // The supervisor grants the report to the user.
    Preparar("insert into padmer (cod, padmer) values ('01', 'Azul');"
             "insert into acesso (codusu, codcad, lib) select 1, cod, 1 from cadastro where lower(cad) = 'relmovmer'");
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/MovCai.ini", "movimento.txt"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MovimentoBanco::TearDown();
  }
  // The report's preview prints to the layout's file.
  void EsperarRelatorio() {
    EsperarRelatorioEmArquivo(dialogos);
  }
  static trelMovMer* Formulario(QMdiArea& area) {
    return area.subWindowList().size() == 1 ? qobject_cast<trelMovMer*>(area.subWindowList().first()->widget())
                                            : nullptr;
  }
  // The text printed by "Consultar" after preparar filled the form.
  QByteArray Relatorio(const std::function<void(trelMovMer&)>& preparar) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal(kMenuMovMer, [&](QMdiArea& area) {
      trelMovMer* f = Formulario(area);
      ASSERT_NE(f, nullptr);
      preparar(*f);
      EsperarRelatorio();
      f->Button1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }

  // Each case's form filled and its text compared with its expected file.
  template <std::size_t N>
  void CompararCasos(const CasoRelMovMer (&casos)[N]) {
    for (const CasoRelMovMer& c : casos) {
      SCOPED_TRACE(c.nome);
      CompararComDourado(Relatorio(c.preparar), QStringLiteral("inventory/movement/tests/dados/") + c.dourado);
    }
  }

  DialogosRoteiro dialogos;
};

TEST_F(RelMovMerForm, PrintedInEachGroupingForACustomerAndForAPastPeriod) {
  const CasoRelMovMer casos[] = {
      {"by product with details, period ending today", "movimento_produto_detalhes.txt",
       [](trelMovMer& f) {
         f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
         f.cbImpDet->setChecked(true);
         f.cbExiDesMer->setChecked(true);
       }},
      {"by reference", "movimento_referencia.txt", [](trelMovMer& f) { f.rgAgr->SetItemIndex(1); }},
      {"by section", "movimento_secao.txt", [](trelMovMer& f) { f.rgAgr->SetItemIndex(2); }},
      {"customer", "movimento_cliente.txt",
       [](trelMovMer& f) {
         f.eCodCli->SetText(QStringLiteral("1"));
         f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
       }},
      {"period ending yesterday", "movimento_ate_ontem.txt",
       [](trelMovMer& f) { f.eDat->SetText(QStringLiteral("01/03/2026 a 09/03/2026")); }},
  };
  CompararCasos(casos);
}

// A key of several products merges their lines of one document; a product
// that moved only before the period is left out though it has stock; the
// period's first and last days count; a period ending yesterday shows no
// previous stock but its details still start from it.
TEST_F(RelMovMerForm, DetailsOfKeysOfSeveralProductsInThePeriod) {
  Preparar(
      "insert into itedifes (coddifest, codmer, qua) values (900, 12, 2);"
      "insert into iteest (codest, codmer, estest, estatu) values (3, 12, 2, 2);"
      "insert into pedsai (cod, dat, codcli, codcat) values (3, '2026-03-09', 2, 1);"
      "insert into itepedsa (codped, codmer, quaven, valven) values (3, 2, 1, 30), (3, 1, 2, 20), (3, 2, 1.5, 30)");
  const CasoRelMovMer casos[] = {
      {"by reference, period ending today", "movimento_referencia_detalhes.txt",
       [](trelMovMer& f) {
         f.rgAgr->SetItemIndex(1);
         f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
         f.cbImpDet->setChecked(true);
       }},
      {"by section, period ending yesterday", "movimento_secao_detalhes.txt",
       [](trelMovMer& f) {
         f.rgAgr->SetItemIndex(2);
         f.eDat->SetText(QStringLiteral("01/03/2026 a 09/03/2026"));
         f.cbImpDet->setChecked(true);
       }},
  };
  CompararCasos(casos);
}

// Details longer than a page go on under the detail header alone, and the
// rows after them under the page header.
TEST_F(RelMovMerForm, DetailsLongerThanAPageRepeatTheirHeader) {
  Preparar(
      "insert into pedsai (cod, dat, codcli, codcat) select 100 + g, date '2026-03-08' + g % 3, 1, 1 "
      "from generate_series(1, 80) g;"
      "insert into itepedsa (codped, codmer, quaven, valven) select 100 + g, 1 + g % 2, g % 4 + 0.25, 10 "
      "from generate_series(1, 80) g");
  CompararComDourado(Relatorio([](trelMovMer& f) {
                       f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
                       f.cbImpDet->setChecked(true);
                     }),
                     QStringLiteral("inventory/movement/tests/dados/movimento_detalhes_paginas.txt"));
}

TEST_F(RelMovMerForm, WithoutTheCostRightTheStockValueIsZero) {
  Preparar("insert into acesso (codusu, codcad, lib) select 1, cod, 0 from cadastro where lower(cad) = 'visvalcus'");
  ReabrirAcessos();
  const QByteArray texto = Relatorio([](trelMovMer& f) { f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026")); });
  EXPECT_TRUE(texto.contains("Valor Anterior:       0,00     Valor Atual:       0,00")) << texto.toStdString();
  // The purchase value goes with the costs; the sales value stays.
  EXPECT_TRUE(texto.contains("CAM        Azul      P       6    -3      60,00     1      20,00     5       0,00"))
      << texto.toStdString();
}

TEST_F(RelMovMerForm, ACategoryShowsTheExportNoticeFirst) {
  QString aviso;
  dialogos.EsperarModal("", [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Novo Recurso"));
    for (auto* t : w.findChildren<QPlainTextEdit*>()) aviso += t->toPlainText();
    return 1;
  });
  const QByteArray texto = Relatorio([](trelMovMer& f) {
    f.eCodCat->SetText(QStringLiteral("2"));
    f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
  });
  EXPECT_TRUE(aviso.contains(QStringLiteral("quando usa o campo categoria"))) << aviso.toStdString();
  // Company 2 sold one CAM G; requisitions are not kept per company.
  EXPECT_TRUE(texto.contains("Categoria..: ")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("CAM        Azul      G       3    -1      30,00")) << texto.toStdString();
}

TEST_F(RelMovMerForm, TheMenuRefusesTheReportWithoutItsRight) {
  Preparar("delete from acesso");
  ReabrirAcessos();
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: Relatórios > Movimentação de Mercadoria", 1);
  AbrirPeloMenuPrincipal(kMenuMovMer, [&](QMdiArea& area) {
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

TEST_F(RelMovMerForm, DetailPanelOnlyAfterARunShowsTheKindsRows) {
  AbrirPeloMenuPrincipal(kMenuMovMer, [&](QMdiArea& area) {
    trelMovMer* f = Formulario(area);
    ASSERT_NE(f, nullptr);
    dialogos.EsperarMensagem("Você precisa consultar o relatório primeiro", 1);
    f->bDet->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    f->eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
    EsperarRelatorio();
    f->Button1->click();
    QStringList linhas;
    dialogos.EsperarModal("fDetMovMer", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Detalhes da consulta"));
      EXPECT_EQ(f->cbMov->count(), 10);
      f->cbMov->setCurrentIndex(f->cbMov->findText(QStringLiteral("Venda")));
      for (int l = 0; l < f->gDet->rowCount(); ++l)
        linhas << f->gDet->item(l, 0)->text() + u' ' + f->gDet->item(l, 5)->text() + u' ' + f->gDet->item(l, 6)->text();
      EXPECT_FALSE(f->gDet->isColumnHidden(6));
      f->cbMov->setCurrentIndex(f->cbMov->findText(QStringLiteral("Saída por Diferença de Estoque")));
      EXPECT_TRUE(f->gDet->isColumnHidden(6));   // a kind without value
      EXPECT_EQ(f->gDet->rowCount(), 1);
      return int(mrOk);
    });
    f->bDet->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(linhas.join(QStringLiteral(" | ")), QStringLiteral("CAM 3,00 60,00 | BLU 0,50 5,00 | CAM 1,00 30,00"));
  });
}

TEST_F(RelMovMerForm, OfferAfterARecentCountOpensTheProductsMovement) {
  Preparar("insert into bal (cod, datini, datcon, con) values (1, '2026-03-08', '2026-03-08', 1);"
           "update iteest set estest = -2 where codmer = 2");
  RegistrarFormulariosEstoque();   // the start-up's registration installs the opener
  AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Balanço"}, [&](QMdiArea& area) {
    for (QMdiSubWindow* s : area.subWindowList()) s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogos.EsperarMensagem("Deseja visualizar o relatório de Movimentação de Mercadorias?", 1);
    EXPECT_EQ(ConferirEstoqueNegativo(), QStringLiteral("08/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    trelMovMer* f = FormularioNaArea<trelMovMer>(area);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->eCodMer->Text(), QStringLiteral("CAM"));
    EXPECT_EQ(f->eDat->DatIni()->text(), QStringLiteral("09/03/2026"));
    EXPECT_EQ(f->eDat->DatFin()->text(), QStringLiteral("10/03/2026"));
  });
}

}  // namespace
