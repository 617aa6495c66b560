// test-label: db
// "Comercial > Relatórios > Estoque" and "Produção > Relatórios >
// Mercadorias em Produção": the products chosen by the filters with their
// stock by location, categories, fiscal, consigned, at a past date or in
// production, the checks on the options and the printed report on fixed
// expected files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "business/secoes.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/queries/relatorio_produtos.h"
#include "inventory/queries/relmer.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList kMenuEstoque{"Comercial", "Relatórios", "Estoque"};
const QStringList kMenuProducao{"Produção", "Relatórios", "Mercadorias em Produção"};

// The count fixture's products at location 3: CAM P (1) 10 and CAM G (2) 5
// in colour Azul, SAI (12) and LEN (99) without a stock row; BLU and CAL
// are inactive.  Prices and costs, minimums and a supplier description.
class RelMerForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelMer"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
             "update mercador set valcus = 8, valven = 30, estmin = 12, locdep = 'A1' where cod in (1, 2);"
             "update mercador set valcus = 5, valven = 12, desfor = '500GR' where cod = 12;"
             "update mercador set valcus = 2, valven = 4 where cod = 99");
    // The right an administrator grants; a fresh installation denies it.
    Preparar("insert into acesso (codusu, codcad, lib) select 1, cod, 1 from cadastro where cad = 'relMer'");
    LiberarConsultasPermissao();
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/RelMer.ini", "relmer.txt"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void EsperarRelatorio() {
    EsperarRelatorioEmArquivo(dialogos);
  }
  // Opens the form from the menu, lets opcoes set it, runs "Consultar"
  // (the messages expected by the caller first) and keeps the print rows
  // and the printed text.
  void Consultar(const std::function<void(trelMer&)>& opcoes, bool imprime = true,
                 const QStringList& caminho = kMenuEstoque) {
    SaidasGravadas gravadas;
    linhas.clear();
    AbrirPeloMenuPrincipal(caminho, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<trelMer*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      opcoes(*f);
      if (imprime) EsperarRelatorio();
      f->Button1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      for (const LinhaImpressaoRelMer& l : f->Relatorio().grade.linhas)
        linhas << l.referencia.right(3) + u'/' + l.cor + u'=' + l.estoque.TextoSimples();
    });
    texto.clear();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  }
  void Filiais(const QByteArray& conteudo) {
    QFile f(ResolverCaminho(QStringLiteral("\\ini\\ip.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }

  DialogosRoteiro dialogos;
  QStringList linhas;
  QByteArray texto;
};

TEST_F(RelMerForm, StockAtTheLocationPerReferenceAndColour) {
  Consultar([](trelMer&) {});
  EXPECT_EQ(linhas, QStringList({"CAM/01=15", "LEN/=0", "SAI/=0"}));
}

// Each mode's figure on the rows of the print grid ("reference/colour=stock").
TEST_F(RelMerForm, StockFiguresOfEachMode) {
  const struct {
    const char* nome;
    const char* dados;
    std::function<void(trelMer&)> opcoes;
    QStringList esperado;
  } casos[] = {
      {"only positives and negatives leave out products without stock", "",
       [](trelMer& f) { f.cbSitEstPos->setChecked(true), f.cbSitEstNeg->setChecked(true); }, {"CAM/01=15"}},
      {"none checked lists all three", "", [](trelMer& f) { f.cbSitEstZer->setChecked(false); },
       {"CAM/01=15", "LEN/=0", "SAI/=0"}},
      {"only zero stock", "", [](trelMer& f) { f.cbSitEstZer->setChecked(true); },
       {"LEN/=0", "SAI/=0"}},
      {"only negatives: one negative size keeps the row", "update iteest set estest = -2 where codmer = 2",
       [](trelMer& f) { f.cbSitEstNeg->setChecked(true); }, {"CAM/01=8"}},
      {"grams multiply the stock by the supplier's number",
       "update mercador set desfor = 'CAIXA 20GR' where cod = 1; update mercador set desfor = '0.5GR' where cod = 99;"
       "insert into iteest (codest, codmer, estest, estatu) values (3, 12, 2, 2), (3, 99, 4, 4)",
       [](trelMer& f) { f.cbMulGra->setChecked(true); }, {"CAM/01=5", "LEN/=2", "SAI/=1000"}},
      {"below the minimum keeps a stock equal to it",
       "update iteest set estest = 12 where codmer = 1; update mercador set estmin = 4 where cod = 2",
       [](trelMer& f) { f.cbSitEstMin->setChecked(true); }, {"CAM/01=12", "LEN/=0", "SAI/=0"}},
      {"fiscal stock with its cost", "update mercador set estfis = 3, valcusfis = 1 where cod = 1;"
                                     "update mercador set estfis = 1, valcusfis = 1 where cod = 2",
       [](trelMer& f) { f.cbEstFis->setChecked(true); }, {"CAM/01=4", "LEN/=0", "SAI/=0"}},
      {"price table: a product without a price row stays apart", "",
       [](trelMer& f) { f.eCodTabPre->SetText(QStringLiteral("1")); }, {"CAM/01=10", "CAM/01=5", "LEN/=0", "SAI/=0"}},
      {"references typed", "", [](trelMer& f) { f.eCodMer->SetText(QStringLiteral("SAI, CAM")); },
       {"CAM/01=15", "SAI/=0"}},
      {"a reference with a quote is only a value", "",
       [](trelMer& f) { f.eCodMer->SetText(QStringLiteral("CAM') or ('1'='1")); }, {}},
      {"raw material only", "update secmer set tip = 1 where cod = 1; update secmer set tip = 0 where cod <> 1",
       [](trelMer& f) { f.rgTipPro->SetItemIndex(1); }, {"CAM/01=15", "SAI/=0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("begin");
    Preparar(c.dados);
    CarregarTiposSecao();
    if (c.esperado.isEmpty()) dialogos.EsperarMensagem("Não existe nenhum produto que satisfaça a filtragem", 1);
    Consultar(c.opcoes, !c.esperado.isEmpty());
    EXPECT_EQ(linhas, c.esperado);
    Preparar("rollback");
  }
}

TEST_F(RelMerForm, PastDateSubtractsTheLaterDocumentsAndTakesTheCostOfThatDay) {
  Preparar("insert into difest (cod, dat, entsai, codcat) values (901, '2026-03-05', 'S', 1);"
           "insert into itedifes (coddifest, codmer, qua) values (901, 1, 3);"
           "insert into hisvalcusmer (codmer, datalt, valcus) values (1, '2026-03-02', 6), (1, '2026-03-08', 7)");
  // Today: today's stock; CAM P at its latest cost (7) apart from CAM G (8).
  Consultar([](trelMer& f) { f.eDatPer->setText(QStringLiteral("10/03/2026")); });
  EXPECT_EQ(linhas, QStringList({"CAM/01=10", "CAM/01=5", "LEN/=0", "SAI/=0"}));
  Consultar([](trelMer& f) { f.eDatPer->setText(QStringLiteral("04/03/2026")); });
  // CAM P at its cost of 02/03 apart from CAM G at its stored cost.
  EXPECT_EQ(linhas, QStringList({"CAM/01=13", "CAM/01=5", "LEN/=0", "SAI/=0"}));
}

TEST_F(RelMerForm, ConsignedGoodsAddOrReplaceTheStock) {
  Preparar("insert into vencon (cod, dat, codcat, entsai, pen, clifor) values (50, '2026-03-02', 1, 'S', 1, 'C'), "
           "(51, '2026-03-02', 1, 'S', 0, 'C');"
           "insert into itevenco (codvencon, codmer, qua, val) values (50, 2, 2, 30), (50, 99, 1, 4), (51, 1, 9, 30)");
  Consultar([](trelMer& f) { f.rgCon->SetItemIndex(1); });
  EXPECT_EQ(linhas, QStringList({"CAM/01=17", "LEN/=1", "SAI/=0"}));
  Consultar([](trelMer& f) { f.rgCon->SetItemIndex(2); });
  EXPECT_EQ(linhas, QStringList({"CAM/01=2", "LEN/=1", "SAI/=0"}));
}

TEST_F(RelMerForm, CategoriesSumTheirLocationsWhateverTheFiscalOption) {
  Filiais("X-Loja=3\r\nY-Filial=5\r\n");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 6, 6), (2, 2, 7, 7);"
           "update mercador set estfis = 100");
  // None checked: the current company's.
  Consultar([](trelMer& f) {
    ASSERT_EQ(f.mCodEst->count(), 2);
    EXPECT_EQ(f.mCodEst->item(0)->text(), " 1 Loja");
    EXPECT_TRUE(f.ModoCategorias());
    f.cbEstFis->setChecked(true);
  });
  EXPECT_EQ(linhas, QStringList({"CAM/01=6", "LEN/=0", "SAI/=0"}));
  Consultar([](trelMer& f) {
    for (int i = 0; i < f.mCodEst->count(); ++i) f.mCodEst->item(i)->setCheckState(Qt::Checked);
  });
  EXPECT_EQ(linhas, QStringList({"CAM/01=13", "LEN/=0", "SAI/=0"}));
}

TEST_F(RelMerForm, AnUnknownBranchNameIsToldWhenTheFormOpens) {
  Filiais("X-Loja=3\r\nZ-Deposito=5\r\n");
  dialogos.EsperarMensagem("Filial \"Z-Deposito\" informada no Cadastro de Produto > Estoque das Filiais não encontrada "
                           "em Cadastro de Categorias", 1);
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) {
    auto* f = qobject_cast<trelMer*>(area.subWindowList().value(0)->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mCodEst->count(), 1);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelMerForm, ConflictingOptionsAreRefusedOrCorrectedInTheirOrder) {
  Preparar("update secmer set tip = 1 where cod = 1");
  CarregarTiposSecao();
  const struct {
    const char* mensagem;
    std::function<void(trelMer&)> opcoes;
  } casos[] = {
      {"Você marcou a opção de consignado e a opção por periodo",
       [](trelMer& f) { f.eDatPer->setText(QStringLiteral("04/03/2026")), f.rgCon->SetItemIndex(1); }},
      {"A seção informada não é de Produto acabado.",
       [](trelMer& f) { f.eCodSecMer->SetText(QStringLiteral("1")), f.rgTipPro->SetItemIndex(0); }},
      {"A seção informada não é de Matéria-prima.",
       [](trelMer& f) { f.eCodSecMer->SetText(QStringLiteral("1,3")), f.rgTipPro->SetItemIndex(1); }},
      {"Visualize o Local de Estoque ou os Valores",
       [](trelMer& f) { f.cbVisLocDep->setChecked(true), f.cbVisVal->setChecked(true); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    dialogos.EsperarMensagem(c.mensagem, 1);
    Consultar(c.opcoes, false);
    EXPECT_TRUE(linhas.isEmpty());
  }
  // A correction: told, the option unchecked, and the report runs.
  dialogos.EsperarMensagem("Você selecionou a opção Itens promocionais mas não informou nenhuma tabela", 1);
  Consultar([](trelMer& f) { f.cbItePro->setChecked(true); });
  EXPECT_EQ(linhas.size(), 3);
}

TEST_F(RelMerForm, ProductionModeCountsWhatIsStillInProduction) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  Preparar("insert into transfer (cod, sitdes, codpedpro) values (1, 0, 10), (2, 2, 10), (3, 0, 11), (4, 2, 11);"
           "insert into itetra (codtra, codmer, qua) values (1, 1, 10), (2, 1, 4), (3, 2, 3), (4, 2, 5), (3, 99, 2.7)");
  dialogos.EsperarMensagem("Se a opção Visualizar estoque estiver marcada, voce não pode consultar como tipo detalhado.", 1);
  Consultar(
      [](trelMer& f) {
        EXPECT_TRUE(f.vRelPro);
        EXPECT_TRUE(f.cbVisEst->isVisibleTo(f.pVis));
      },
      false, kMenuProducao);
  Consultar([](trelMer& f) { f.rgTip->SetItemIndex(1); }, true, kMenuProducao);
  EXPECT_TRUE(texto.contains("Prod."));
  RegCli.Cadastro[EmpresaAtual].Producao = false;
  // 10 started and 4 finished in order 10; 3 and 5 in order 11 give none; whole units.
  EXPECT_EQ(linhas, QStringList({"CAM/01=6", "LEN/=2", "SAI/=0"}));
}

// The printed report on fixed expected files, one run per layout case.
TEST_F(RelMerForm, PrintedLayouts) {
  const char* verde = "insert into mercador (cod, codbar, mer, codtam, codpad, codsecmer, codsubsecmer, ativo, valcus, "
                      "valven) values (13, 'CAM', 'Camisa', 'M', '02', 1, 1, 1, 8, 30);"
                      "insert into iteest (codest, codmer, estest, estatu) values (3, 13, 3, 3);";
  const char* azulM = "insert into mercador (cod, codbar, mer, codtam, codpad, codsecmer, codsubsecmer, ativo, valcus, "
                      "valven) values (14, 'CAM', 'Camisa', 'M', '01', 1, 1, 1, 8, 30);"
                      "insert into iteest (codest, codmer, estest, estatu) values (3, 14, 0, 0);";
  const struct {
    const char* dourado;
    QString dados;
    std::function<void(trelMer&)> opcoes;
    bool tamanhos = true;
    bool producao = false;
  } casos[] = {
      // Width 80: the date at 59, the page at 74; CAM with two colour rows gets its subtotal.
      {"relmer_detalhado.txt", verde, [](trelMer&) {}},
      // A size all zero for the reference is left out without "Zerados".
      {"relmer_sem_zerados.txt", azulM, [](trelMer& f) { f.cbSitEstPos->setChecked(true); }},
      {"relmer_com_zerados.txt", azulM, [](trelMer&) {}},
      {"relmer_total_geral.txt", verde, [](trelMer& f) { f.rgTip->SetItemIndex(2); }},
      {"relmer_sem_tamanhos.txt", "", [](trelMer& f) { f.rgOrd->SetItemIndex(0); }, false},
      // Width 132 with values, sections and sub-sections and their totals.
      {"relmer_valores_secoes.txt", verde,
       [](trelMer& f) {
         f.cbVisVal->setChecked(true), f.cbExiSec->setChecked(true), f.cbExiSubSec->setChecked(true);
         f.eCodMar->SetText(QString());
       }},
      // Twenty references in two colours over two pages: the reference cut by
      // the page starts again with its heading and sizes.
      {"relmer_paginas.txt",
       "insert into mercador (cod, codbar, mer, codtam, codpad, ativo, valcus, valven) select 100 + g, "
       "'R' || lpad((g / 4)::text, 2, '0'), 'Peça ' || (g / 4), (array['P', 'G'])[1 + g % 2], "
       "(array['01', '02'])[1 + (g / 2) % 2], 1, 1, 2 from generate_series(0, 79) g;"
       "insert into iteest (codest, codmer, estest, estatu) select 3, 100 + g, 1 + g % 3, 1 from generate_series(0, 79) g;"
       "insert into tabpre (cod, tabpre) values (1, 'Varejo')",
       [](trelMer& f) { f.eCodTabPre->SetText(QStringLiteral("1")), f.cbSitEstPos->setChecked(true); }},
      // Summary by reference with its values, in reference order, sections shown.
      {"relmer_resumido_valores.txt", verde,
       [](trelMer& f) {
         f.rgTip->SetItemIndex(1), f.rgOrd->SetItemIndex(0);
         f.cbVisVal->setChecked(true), f.cbExiSec->setChecked(true);
       }},
      // The minimum, the location, the supplier's description and the NCM;
      // a price table without a price for the products.
      {"relmer_minimo_local.txt",
       QString::fromUtf8(verde) + "insert into tabpre (cod, tabpre) values (1, 'Varejo');"
                                  "update mercador set ncm = '61091000', desfor = 'FORN A' where cod in (1, 13)",
       [](trelMer& f) {
         f.cbSitEstMin->setChecked(true), f.cbVisLocDep->setChecked(true), f.cbExiDesFor->setChecked(true);
         f.cbVisNcm->setChecked(true), f.eCodTabPre->SetText(QStringLiteral("1"));
       }},
      // In reference order with sections and sub-sections: a reference whose
      // products lie in two sub-sections prints under each.
      {"relmer_referencia_subsecoes.txt", verde,
       [](trelMer& f) {
         f.rgOrd->SetItemIndex(0), f.cbVisVal->setChecked(true);
         f.cbExiSec->setChecked(true), f.cbExiSubSec->setChecked(true);
       }},
      {"relmer_producao_totais.txt",
       // The older production model's own stock column, where an installation has it.
       "alter table mercador add column if not exists estest numeric;"
       "update mercador set estest = 100000 where cod = 1;"
       "insert into transfer (cod, sitdes, codpedpro) values (1, 0, 10);"
       "insert into itetra (codtra, codmer, qua) values (1, 1, 4)",
       [](trelMer& f) { f.rgTip->SetItemIndex(1); }, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dourado);
    Preparar("begin");
    Preparar(c.dados);
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = c.tamanhos;
    RegCli.Cadastro[EmpresaAtual].Producao = c.producao;
    Consultar(c.opcoes, true, c.producao ? kMenuProducao : kMenuEstoque);
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    RegCli.Cadastro[EmpresaAtual].Producao = false;
    CompararComDourado(texto, QStringLiteral("inventory/queries/tests/dados/") + QLatin1String(c.dourado));
    Preparar("rollback");
  }
}

// Costs, prices and stock with decimals print as they are, and the totals
// are theirs (not the digits read without the point).
TEST_F(RelMerForm, FractionalCostsPricesAndStockPrintAsTheyAre) {
  Preparar("update mercador set valcus = 8.5, valven = 30.25 where cod = 1;"
           "update iteest set estest = 1.5 where codmer = 1 and codest = 3");
  Consultar([](trelMer& f) { f.cbVisVal->setChecked(true); });
  EXPECT_EQ(linhas, QStringList({"CAM/01=1.5", "CAM/01=5", "LEN/=0", "SAI/=0"}));
  for (const char* esperado : {"1,50               8,50      12,75      30,25      45,38", "6,50                         52,75                195,38"})
    EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
}

TEST_F(RelMerForm, PrintedCategoryBlocksPerReference) {
  Filiais("X-Loja=3\r\nY-Filial=5\r\n");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 6, 6), (2, 2, 7, 7), (2, 99, 1, 1)");
  Consultar([](trelMer& f) {
    for (int i = 0; i < f.mCodEst->count(); ++i) f.mCodEst->item(i)->setCheckState(Qt::Checked);
    f.cbEstCatPorRef->setChecked(true);
    f.rgTip->SetItemIndex(1);
  });
  CompararComDourado(texto, "inventory/queries/tests/dados/relmer_categorias.txt");
}

TEST_F(RelMerForm, StockReportHidesTheStockOption) {
  Consultar([](trelMer& f) {
    EXPECT_FALSE(f.vRelPro);
    EXPECT_FALSE(f.cbVisEst->isVisibleTo(f.pVis));
    EXPECT_TRUE(f.cbVisEst->isChecked());
  });
}

TEST_F(RelMerForm, MoreOptionsShowTheirPanelInADialogAndGiveItBack) {
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) {
    auto* f = qobject_cast<trelMer*>(area.subWindowList().value(0)->widget());
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal("tOutrasOpcoesRelMer", [](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Outras opções");
      auto* valores = w.findChild<QCheckBox*>("cbVisVal");
      EXPECT_NE(valores, nullptr);
      if (valores) valores->setChecked(true);
      return int(mrOk);
    });
    f->Button2->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f->cbVisVal->isChecked());
    EXPECT_EQ(f->pVis->window(), f->window());
    EXPECT_FALSE(f->pVis->isVisible());
  });
}

TEST_F(RelMerForm, OptionsComeBackForTheSameUserButNotTheCategories) {
  Filiais("X-Loja=3\r\n");
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) {
    auto* f = qobject_cast<trelMer*>(area.subWindowList().value(0)->widget());
    ASSERT_NE(f, nullptr);
    f->rgTip->SetItemIndex(2), f->rgOrd->SetItemIndex(0), f->cbExiSec->setChecked(true);
    f->eCodMer->SetText(QStringLiteral("CAM"));
    f->mCodEst->item(0)->setCheckState(Qt::Checked);
    area.closeAllSubWindows();
  });
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) {
    auto* f = qobject_cast<trelMer*>(area.subWindowList().value(0)->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rgTip->ItemIndex(), 2);
    EXPECT_EQ(f->rgOrd->ItemIndex(), 0);
    EXPECT_TRUE(f->cbExiSec->isChecked());
    EXPECT_EQ(f->eCodMer->Text(), "CAM");
    EXPECT_EQ(f->mCodEst->item(0)->checkState(), Qt::Unchecked);
  });
}

// The web-site flags filter only in installations with the web-site option.
TEST_F(RelMerForm, SiteGroupFollowsTheInstallationOption) {
  Preparar("update mercador set vissit = 1 where cod in (1, 2, 12); update mercador set des = 1 where cod in (1, 99)");
  const QString anterior = PastaImagens;
  PastaImagens = pasta->Arquivo("img");
  QDir().mkpath(PastaImagens);
  QFile foto(PastaImagens + "/SAI_a.jpg");
  ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
  foto.close();
  const auto marcar = [](QCheckBox* trelMer::*cb) {
    return [cb](trelMer& f) { (f.*cb)->setChecked(true); };
  };
  const struct {
    bool site;
    std::function<void(trelMer&)> opcoes;
    QStringList esperado;
  } casos[] = {
      {false, marcar(&trelMer::cbVisSit), {"CAM/01=15", "LEN/=0", "SAI/=0"}},
      {true, marcar(&trelMer::cbVisSit), {"CAM/01=15", "SAI/=0"}},
      {true, marcar(&trelMer::cbNaoVisSit), {"LEN/=0"}},
      {true, marcar(&trelMer::cbEmDes), {"CAM/01=10", "LEN/=0"}},
      {true, marcar(&trelMer::cbSemFot), {"CAM/01=15", "LEN/=0"}},
  };
  for (const auto& c : casos) {
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "ProdutosSite", c.site ? "1" : "0");
    Consultar([&](trelMer& f) {
      EXPECT_EQ(f.gbSit->isVisibleTo(&f), c.site);
      c.opcoes(f);
    });
    EXPECT_EQ(linhas, c.esperado) << c.site;
  }
  PastaImagens = anterior;
}

TEST_F(RelMerForm, TheMenuRowFollowsTheUsersRight) {
  Preparar("delete from acesso");
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: Relatórios > Estoque", 1);
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
