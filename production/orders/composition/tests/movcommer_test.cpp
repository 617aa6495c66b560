// test-label: db
// "Composição da Mercadoria" as a person uses it, with the rights of a fresh
// installation: opened from "Produção", the general, size and colour lines,
// the operations with their times and checks, and the walk down into an
// input's composition that each close walks back up.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "business/tests/banco_producao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/registro.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

#include "production/orders/composition/tests/editor_composicao.h"

namespace {

TEST_F(EditorComposicao, FromTheProductionMenuEmptyUntilAProductIsChosen) {
  AbrirPeloMenuPrincipal({"Produção", "Composição das Mercadorias"}, [&](QMdiArea& area) {
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.subWindowList().isEmpty());
    auto* f = qobject_cast<TMovComMer*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Composição da Mercadoria");
    EXPECT_EQ(f->findChild<QTableWidget*>("gCom")->rowCount(), 0);
    EXPECT_EQ(f->eTemTot->text(), "00:00:00");
    // "Localizar > Referência": the product lookup, the shirt chosen in it.
    dialogos.EsperarModal("FinGer", [](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      EXPECT_NE(busca, nullptr);
      if (!busca || !busca->DataSetAtual()) return int(mrCancel);
      EXPECT_TRUE(busca->DataSetAtual()->Locate("cod", 1));
      return int(mrOk);
    });
    f->Referencia1->trigger();
    EXPECT_EQ(f->eMer->text(), "Camisa branca P");
    EXPECT_EQ(f->findChild<QTableWidget*>("gCom")->rowCount(), 1);
  });
}

// "Localizar > Referência" (F5) opens the product lookup ordered by
// reference, "Produto" (F6) ordered by name; a reference typed into
// "Referência:" and Enter chooses its product, an unknown one is told and
// the product shown stays.
TEST_F(EditorComposicao, LocalizarPorReferenciaPorNomeOuDigitando) {
  AbrirPeloMenuPrincipal({"Produção", "Composição das Mercadorias"}, [&](QMdiArea& area) {
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.subWindowList().isEmpty());
    auto* f = qobject_cast<TMovComMer*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    for (QAction* acao : {f->Referencia1, f->Produto1}) {
      QString ordem;
      dialogos.EsperarModal("FinGer", [&ordem](QWidget& w) {
        auto* busca = qobject_cast<TFinGer*>(&w);
        if (busca) ordem = busca->EspecOrdemAtual().section(u'.', 1).section(u',', 0, 0).toLower();
        return int(mrCancel);
      });
      acao->trigger();
      EXPECT_EQ(ordem, acao == f->Referencia1 ? "codbar" : "mer") << acao->text().toStdString();
    }
    EXPECT_EQ(f->Referencia1->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(f->Produto1->shortcut(), QKeySequence(Qt::Key_F6));
    const QString referencia = Texto("select codbar from mercador where cod = 1").trimmed();
    f->eCodBar->setFocus();
    f->eCodBar->selectAll();
    QTest::keyClicks(f->eCodBar, referencia);
    QTest::keyClick(f->eCodBar, Qt::Key_Return);
    EXPECT_EQ(f->eMer->text(), "Camisa branca P");
    EXPECT_EQ(f->vCodBarPro.trimmed(), referencia);
    dialogos.EsperarMensagem("Nenhum produto tem a referência XYZ", 1);
    f->eCodBar->selectAll();
    QTest::keyClicks(f->eCodBar, "XYZ");
    QTest::keyClick(f->eCodBar, Qt::Key_Return);
    EXPECT_EQ(f->eMer->text(), "Camisa branca P");
    EXPECT_EQ(f->eCodBar->text().trimmed(), referencia);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// Without the right the menu refuses the form.
TEST_F(EditorComposicao, WithoutTheRightTheMenuRefuses) {
  conexao->ExecSQL("update cadastro set valdef = 0 where cad = 'MovComMer'");
  ReabrirAcessos();
  dialogos.EsperarMensagem("Composição das Mercadorias", 1);
  AbrirPeloMenuPrincipal({"Produção", "Composição das Mercadorias"}, [&](QMdiArea& area) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
  });
  EXPECT_EQ(dialogos.Pedidos().front().titulo, "Você não tem permissão");
}

TEST_F(EditorComposicao, GeneralLineNeedsOneOfTheProductsOperations) {
  Abrir(3);
  dialogos.EsperarMensagem("Operação de Produção não encontrada na mercadoria", 1);
  Digitar("bInsCom", {{"eOpeCom", "8"}, {"eInsCom", "BOT"}, {"eQuaCom", "1"}}, "bConCom");
  EXPECT_EQ(Contar("select count(*) from commer where codmersla = 11"), 0);
  EXPECT_FALSE(form->findChild<QGroupBox*>("pCom")->isHidden());
  Botao("bCanCom")->click();
  // With the product's operation: the recipe of 1 for 3 units.
  Digitar("bInsCom", {{"eOpeCom", "7"}, {"eInsCom", "BOT"}, {"eQuaCom", "1"}, {"eObsCom", "frente"}}, "bConCom");
  EXPECT_EQ(Texto("select qua::text || ' ' || quarec::text || ' ' || codopepromer || ' ' || obs from commer"
                  " where codmersla = 11"),
            "0.333333 1 7 frente");
  EXPECT_TRUE(form->findChild<QGroupBox*>("pCom")->isHidden());
  // A recipe of 1000 reads back as typed and an untouched line keeps its values.
  conexao->ExecSQL("update commer set quarec = 1000, qua = 333.333 where codmersla = 11");
  form->Carregar();
  QTableWidget* g = Grade("gCom");
  for (int l = 0; l < g->rowCount(); ++l)
    if (Celula("gCom", l, 0) == "BOT") g->setCurrentCell(l, 0);
  Botao("bAltCom")->click();
  EXPECT_EQ(Campo("eQuaCom")->text(), "1000");
  Botao("bConCom")->click();
  EXPECT_EQ(Texto("select qua::text || ' ' || quarec::text from commer where codmersla = 11"), "333.333 1000");
}

TEST_F(EditorComposicao, GeneralLineCostsAndDeletion) {
  Abrir();
  // The label has a composition of its own: its calculated cost counts.
  EXPECT_EQ(Celula("gCom", 0, 5), "7,0000");
  EXPECT_EQ(Celula("gCom", 0, 6), "7,0000");
  EXPECT_EQ(form->eCusCom->text(), "7,00");
  dialogos.EsperarMensagem("Confirma?", 1);
  Grade("gCom")->setCurrentCell(0, 0);
  Botao("bExcCom")->click();
  EXPECT_EQ(Contar("select count(*) from commer where codmermas = 1"), 0);
  EXPECT_EQ(Grade("gCom")->rowCount(), 0);
}

// The current line is painted and its input's photo shown when its file
// is in the photo folder.
TEST_F(EditorComposicao, CurrentLinePaintedWithItsInputsPhoto) {
  conexao->ExecSQL("insert into commer (codmermas, codmersla, qua) values (1, 11, 2)");
  const QString pastaAnterior = PastaImagens;
  PastaImagens = pasta->Caminho();
  QImage foto(4, 4, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(pasta->Caminho() + "/BOT_a.jpg"));
  Abrir();
  QTableWidget* g = Grade("gCom");
  auto* imagem = form->findChild<QLabel*>("imgCom");
  for (int l = 0; l < g->rowCount(); ++l) {
    g->setCurrentCell(l, 0);
    const bool botao = Celula("gCom", l, 0) == "BOT";
    EXPECT_EQ(!imagem->isHidden(), botao) << l;
    EXPECT_EQ(g->item(l, 1)->background().color(), QColor(224, 234, 252));
    EXPECT_EQ(g->item(1 - l, 1)->background().style(), Qt::NoBrush);
  }
  PastaImagens = pastaAnterior;
}

TEST_F(EditorComposicao, SizeLineAddsOnInsertionAndReplacesOnAlteration) {
  Abrir();
  // "m" finds the variants registered with "M"; the first of them holds the lines.
  Digitar("bInsTam", {{"eValTam", "m"}, {"eInsTam", "BOT"}, {"eQuaTam", "2"}}, "bConTam");
  Digitar("bInsTam", {{"eValTam", "M"}, {"eInsTam", "BOT"}, {"eQuaTam", "3"}}, "bConTam");
  EXPECT_EQ(Texto("select string_agg(codmermas || ':' || qua::float8, ' ') from commertam"), "2:5");
  EXPECT_EQ(Celula("gTam", 0, 0), "M");
  EXPECT_EQ(Celula("gTam", 0, 4), "5,0000");
  Grade("gTam")->setCurrentCell(0, 0);
  Botao("bAltTam")->click();
  EXPECT_TRUE(Campo("eValTam")->isReadOnly());
  Campo("eQuaTam")->setText("4");
  Botao("bConTam")->click();
  EXPECT_EQ(Texto("select string_agg(codmermas || ':' || qua::float8, ' ') from commertam"), "2:4");
}

TEST_F(EditorComposicao, VariantLineRefusals) {
  Abrir();
  struct Caso {
    const char *valor, *operacao, *quantidade, *mensagem;
  };
  const Caso casos[] = {
      {"G", "", "1", "O tamanho informado não consta nesse produto."},
      {"M", "", "0", "Quantidade digitada é inválida."},
      {"M", "8", "1", "Operação de Produção não encontrada na mercadoria"},
  };
  for (const Caso& c : casos) {
    dialogos.EsperarMensagem(c.mensagem, 1);
    Digitar("bInsTam", {{"eValTam", c.valor}, {"eOpeTam", c.operacao}, {"eInsTam", "BOT"}, {"eQuaTam", c.quantidade}},
            "bConTam");
    Botao("bCanTam")->click();
  }
  dialogos.EsperarMensagem("A cor informada não consta nesse produto.", 1);
  Digitar("bInsPad", {{"eValPad", "VD"}, {"eInsPad", "BOT"}, {"eQuaPad", "1"}}, "bConPad");
  EXPECT_EQ(Contar("select (select count(*) from commertam) + (select count(*) from commerpad)"), 0);
}

TEST_F(EditorComposicao, ColourLineKeepsTheOperationRowAndShowsTheOperation) {
  Abrir();
  Digitar("bInsPad", {{"eValPad", "az"}, {"eOpePad", "7"}, {"eInsPad", "LIN"}, {"eQuaPad", "1,5"}}, "bConPad");
  EXPECT_EQ(Texto("select codmermas || ':' || qua::float8 || ':' || codopepromer from commerpad"), "2:1.5:60");
  EXPECT_EQ(Celula("gPad", 0, 7), "Costura");
  EXPECT_EQ(Celula("gPad", 0, 8), "7");
}

TEST_F(EditorComposicao, OperationTimeForTheReferenceQuantity) {
  Abrir(10);
  // The register's defaults come with the operation; its tolerance of 10 %
  // enlarges the typed time once, at insertion.
  Botao("bInsOpe")->click();
  Campo("eOpeOpe")->setText("8");
  emit Campo("eOpeOpe")->textEdited("8");
  emit Campo("eOpeOpe")->editingFinished();
  EXPECT_EQ(Campo("eCenOpe")->text(), "6");
  EXPECT_EQ(Campo("eTemOpe")->text(), "2,0000");
  Campo("eTemOpe")->setText("1:30");
  Botao("bConOpe")->click();
  EXPECT_EQ(Texto("select tem::float8 || ' ' || valuni::float8 || ' ' || temlot from opeprome where codopepro = 8"),
            "0.165 0.3 0");
  // Altered: the time as typed, shown for the reference quantity.
  QTableWidget* g = Grade("gOpe");
  for (int l = 0; l < g->rowCount(); ++l)
    if (Celula("gOpe", l, 0) == "8") g->setCurrentCell(l, 0);
  Botao("bAltOpe")->click();
  EXPECT_EQ(Campo("eTemOpe")->text(), "1,6500");
  emit Campo("eOpeOpe")->editingFinished();   // passing through the field changes nothing
  EXPECT_EQ(Campo("eTemOpe")->text(), "1,6500");
  Campo("eTemOpe")->setText("1,5");
  Botao("bConOpe")->click();
  EXPECT_EQ(Texto("select tem::float8 from opeprome where codopepro = 8"), "0.15");
  for (int l = 0; l < g->rowCount(); ++l) {
    if (Celula("gOpe", l, 0) == "8") {
      EXPECT_EQ(Celula("gOpe", l, 4), "00:09:00");
    }
  }
  // 0.5 h of row 60 and 0.15 h: 00:39:00.
  EXPECT_EQ(form->eTemTot->text(), "00:39:00");
}

TEST_F(EditorComposicao, PerBatchTimeAndTheCostCentresValuePerHour) {
  Abrir(10);
  dialogos.EsperarMensagem("Essa Operação de Produção já foi inserida para este produto.", 1);
  Digitar("bInsOpe", {{"eOpeOpe", "7"}, {"eTemOpe", "1"}}, "bConOpe");
  Botao("bCanOpe")->click();
  dialogos.EsperarMensagem("É necessário apagar o valor hora do centro de custo.", 1);
  Botao("bInsOpe")->click();
  Campo("eOpeOpe")->setText("8");
  Campo("eCenOpe")->setText("5");
  Campo("eTemOpe")->setText("1,5");
  form->cbTemLot->setChecked(true);
  Botao("bConOpe")->click();
  EXPECT_EQ(Contar("select count(*) from opeprome where codopepro = 8"), 0);
  // Without a value per hour: per batch, kept as typed (with the tolerance).
  Campo("eCenOpe")->setText("6");
  Campo("eValOpe")->setText("4");
  Botao("bConOpe")->click();
  EXPECT_EQ(Texto("select tem::float8 || ' ' || valuni::float8 || ' ' || temlot from opeprome where codopepro = 8"),
            "1.65 4 1");
}

TEST_F(EditorComposicao, DeletingAnOperationDeletesItsElementsAndMeasurements) {
  conexao->ExecSQL("insert into detope (cod, codopepromer, detope) values (1, 60, 'Pregar'), (2, 61, 'Outro')");
  conexao->ExecSQL("insert into medtem (coddetope, tem) values (1, '00:01:00'), (1, '00:02:00'), (2, '00:00:30')");
  Abrir();
  dialogos.EsperarMensagem("Confirma?", 1);
  Grade("gOpe")->setCurrentCell(0, 0);
  Botao("bExcOpe")->click();
  EXPECT_EQ(Texto("select string_agg(cod::text, ' ') from detope"), "2");
  EXPECT_EQ(Contar("select count(*) from medtem"), 1);
  EXPECT_EQ(Contar("select count(*) from opeprome"), 0);
  EXPECT_EQ(Grade("gOpe")->rowCount(), 0);
}

TEST_F(EditorComposicao, WalkDownTwoLevelsAndCloseBackUp) {
  conexao->ExecSQL("insert into commer (cod, codmermas, codmersla, qua) values (105, 51, 21, 2)");
  TMovComMer& f = Abrir();
  f.Descer(0);   // the label
  EXPECT_EQ(f.eCodBar->text(), "ETI");
  f.Descer(0);   // the ribbon
  EXPECT_EQ(f.eCodBar->text(), "FIT");
  ASSERT_EQ(f.vStrHisNav.size(), 2u);
  EXPECT_EQ(f.vStrHisNav[0].pMer->text(), "CAM - Camisa branca P");
  EXPECT_EQ(f.vStrHisNav[1].pMer->text(), "     ETI - Etiqueta");
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(f.eCodBar->text(), "ETI");
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(f.eCodBar->text(), "CAM");
  EXPECT_EQ(f.vCodMerPro, 1);
  EXPECT_TRUE(f.Close());
}

// An accessory whose accessory has a default item takes that item's
// general line with it when it is deleted; the other lines stay.
TEST_F(EditorComposicao, AccessoryWithADefaultItemDeletesItsLine) {
  conexao->ExecSQL("insert into acemer (cod, acemer) values (3, 'Botões')");
  conexao->ExecSQL("insert into iteacemer (codacemer, codmer, pad) values (3, 21, 0), (3, 11, 1)");
  conexao->ExecSQL("insert into commer (codmermas, codmersla, qua) values (1, 11, 2), (1, 21, 1)");
  Abrir();
  dialogos.EsperarMensagem("Confirma?", 1);
  Botao("bInsAce")->click();
  Campo("eAceAce")->setText("3");
  EXPECT_EQ(form->findChild<QLabel*>("lNomAce")->text(), "Botões");
  Campo("eQuaAce")->setText("2");
  Botao("bConAce")->click();
  EXPECT_EQ(Texto("select codmer || ' ' || codacemer || ' ' || qua::float8 from merace"), "1 3 2");
  ASSERT_EQ(Grade("gAce")->rowCount(), 1);
  EXPECT_EQ(Celula("gAce", 0, 2), "11");
  EXPECT_EQ(Celula("gAce", 0, 3), "Botões");
  Grade("gAce")->setCurrentCell(0, 0);
  Botao("bExcAce")->click();
  EXPECT_EQ(Contar("select count(*) from merace"), 0);
  EXPECT_EQ(Texto("select string_agg(codmersla::text, ' ' order by codmersla) from commer where codmermas = 1"), "21 31");
  EXPECT_EQ(Grade("gCom")->rowCount(), 2);
}

// "..." on a line being inserted saves it, then its dimensions give the
// quantity: 2 × 0,5 × 3 is 3,00.
TEST_F(EditorComposicao, QuantityFromTheDimensions) {
  Abrir();
  Botao("bInsCom")->click();
  Campo("eOpeCom")->setText("7");
  Campo("eInsCom")->setText("BOT");
  Campo("eQuaCom")->setText("1");
  dialogos.EsperarModal("fCalQua", [](QWidget& w) {
    auto* g = w.findChild<QTableWidget*>("gCal");
    EXPECT_EQ(g->rowCount(), 0);
    w.findChild<QPushButton*>("bInsCal")->click();
    const char* valores[] = {"2", "0,5", "3", "tampo"};
    for (int c = 0; c < 4; ++c) g->setItem(0, c, new QTableWidgetItem(valores[c]));
    return int(mrOk);
  });
  Botao("bCalCom")->click();
  EXPECT_EQ(Texto("select quarec::float8 || ' ' || qua::float8 from commer where codmersla = 11"), "3 3");
  EXPECT_EQ(Texto("select d.qua::float8 || ' ' || d.lar::float8 || ' ' || d.alt::float8 || ' ' || trim(d.des)"
                  " from detcommer d join commer c on c.cod = d.codcommer where c.codmersla = 11"),
            "2 0.5 3 tampo");
  EXPECT_EQ(Contar("select count(*) from commer where codmersla = 11"), 1);
  EXPECT_TRUE(form->findChild<QGroupBox*>("pCom")->isHidden());
}

// The time study: two elements measured (00:01:00, 00:02:00) and
// (00:00:30) give 0.0333 hours; each element's average follows its
// measurements.
TEST_F(EditorComposicao, TimeStudyGivesTheOperationsTime) {
  Abrir();
  dialogos.EsperarMensagem("Você não pode acessar os detalhes da operação sem informar nenhuma operação.", 1);
  Botao("bInsOpe")->click();
  Botao("bDetOpe")->click();
  Botao("bCanOpe")->click();
  Grade("gOpe")->setCurrentCell(0, 0);
  Botao("bAltOpe")->click();
  dialogos.EsperarModal("fDetOpe", [](QWidget& w) {
    auto* elementos = w.findChild<QTableWidget*>("gDetOpe");
    auto* medicoes = w.findChild<QTableWidget*>("gMedTem");
    auto clicar = [&](const char* nome) { w.findChild<QPushButton*>(nome)->click(); };
    auto medir = [&](const char* tempo) {
      clicar("bInsMed");
      medicoes->item(medicoes->rowCount() - 1, 0)->setText(tempo);
    };
    // A measurement needs an element first.
    clicar("bInsDet");
    clicar("bInsMed");
    elementos->item(0, 0)->setText("Pregar");
    medir("00:01:00");
    medir("00:02:00");
    EXPECT_EQ(elementos->item(0, 1)->text(), "00:01:30");
    clicar("bInsDet");
    elementos->item(1, 0)->setText("Arrematar");
    medir("00:00:30");
    clicar("bInsDet");   // an element without measurements adds nothing
    elementos->item(2, 0)->setText("Conferir");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Não é possível inserir uma medição de tempo sem ter nenhum detalhe da operação.", 1);
  Botao("bDetOpe")->click();
  EXPECT_EQ(Texto("select tem::float8 from opeprome where cod = 60"), "0.0333");
  EXPECT_EQ(Texto("select string_agg(detope || '=' || coalesce(temtot::text, '-'), ' ' order by cod) from detope"),
            "Pregar=00:01:30 Arrematar=00:00:30 Conferir=-");
  EXPECT_EQ(Contar("select count(*) from medtem"), 3);
}

// "Movimento > Gerar Reserva" for an order that holds the shirt.
TEST_F(EditorComposicao, ReservationOfAnOrdersOperation) {
  conexao->ExecSQL("insert into transfer (cod, codpedpro, sitdes) values (1, 500, 0), (2, 501, 0)");
  conexao->ExecSQL("insert into itetra (codtra, codmer, qua) values (1, 1, 2), (2, 21, 1)");
  Abrir();
  auto pedir = [&](const char* operacao, const char* ordem, const char* mensagem) {
    dialogos.EsperarModal("fGerRes", [=](QWidget& w) {
      w.findChild<QLineEdit*>("eOpeRes")->setText(operacao);
      w.findChild<QLineEdit*>("eOPRes")->setText(ordem);
      return int(mrOk);
    });
    dialogos.EsperarMensagem(mensagem, 1);
    form->findChild<QAction*>("GerarReserva1")->trigger();
  };
  pedir("99", "500", "Operação inválida");
  pedir("7", "501", "Não foi encontrada a OP ou essa OP não contem o produto selecionado");
  EXPECT_EQ(Contar("select count(*) from resmer"), 0);
  pedir("7", "500", "Reserva cadastrada");
  EXPECT_EQ(Texto("select string_agg(r.codopepro || ':' || i.codmer || '=' || i.quaped::float8, ' ')"
                  " from resmer r join iteresmer i on i.codresmer = r.cod where r.codpedpro = 500"),
            "7:31=2");
}

TEST_F(EditorComposicao, MachinesWithTheirEmployeeTypesAndTools) {
  conexao->ExecSQL("insert into tipfun (cod, tipfun) values (4, 'Costureira')");
  conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni) values (71, 'MAQ', 'Maquina reta', 'UN'),"
                   " (72, 'TES', 'Tesoura', 'UN')");
  Abrir();
  Digitar("bInsMaq", {{"eOpeMaq", "7"}, {"eMaqMaq", "MAQ"}, {"eTemMaq", "01:30:00"}}, "bConMaq");
  EXPECT_EQ(form->findChild<QLabel*>("lNomMaqMaq")->text(), "");   // cleared with the panel
  // An operation the product lacks leaves the row without operation.
  Digitar("bInsMaq", {{"eOpeMaq", "8"}, {"eMaqMaq", "TES"}, {"eTemMaq", "00:10:00"}}, "bConMaq");
  EXPECT_EQ(Texto("select string_agg(codmermas || ' ' || codmersla || ' ' || qua::text || ' ' ||"
                  " coalesce(codopepromer::text, '-'), '; ' order by cod) from maqprome"),
            "1 71 01:30:00 60; 1 72 00:10:00 -");
  ASSERT_EQ(Grade("gMaq")->rowCount(), 2);
  EXPECT_EQ(Celula("gMaq", 0, 1), "Costura");
  EXPECT_EQ(Celula("gMaq", 0, 3), "Maquina reta");
  EXPECT_EQ(Celula("gMaq", 0, 4), "01:30:00");
  Grade("gMaq")->setCurrentCell(0, 0);
  Digitar("bInsFun", {{"eTipFun", "4"}}, "bConFun");
  Digitar("bInsAMq", {{"eAceMaq", "TES"}}, "bConAMq");
  EXPECT_EQ(Celula("gFun", 0, 1), "Costureira");
  EXPECT_EQ(Celula("gAMq", 0, 1), "Tesoura");
  // The other machine has none; back on the first, they show again.
  Grade("gMaq")->setCurrentCell(1, 0);
  EXPECT_EQ(Grade("gFun")->rowCount(), 0);
  Grade("gMaq")->setCurrentCell(0, 0);
  EXPECT_EQ(Grade("gAMq")->rowCount(), 1);
  // "Alterar" loads the row; the machine's deletion leaves its rows.
  Botao("bAltMaq")->click();
  EXPECT_EQ(Campo("eMaqMaq")->text(), "MAQ");
  Campo("eTemMaq")->setText("02:00:00");
  Botao("bConMaq")->click();
  EXPECT_EQ(Texto("select qua::text from maqprome where codmersla = 71"), "02:00:00");
  dialogos.EsperarMensagem("Confirma?", 1);
  Grade("gMaq")->setCurrentCell(0, 0);
  Botao("bExcMaq")->click();
  EXPECT_EQ(Contar("select count(*) from maqprome"), 1);
  EXPECT_EQ(Contar("select (select count(*) from tipfunma) + (select count(*) from acemaq)"), 2);
}

TEST_F(EditorComposicao, OperationInstructionsAndCreationSteps) {
  conexao->ExecSQL("insert into opecrimer (cod, opecrimer) values (2, 'Modelagem')");
  Abrir();
  Digitar("bInsDtl", {{"eTamDtl", "M"}, {"eCorDtl", "AZ"}, {"eOpeDtl", "7"}, {"eDetDtl", "Pregar com linha dupla"}},
          "bConDtl");
  EXPECT_EQ(Texto("select codmer || ' ' || codopepro || ' ' || trim(codpad) || ' ' || trim(codtam) || ' ' || trim(det)"
                  " from detopepromer"),
            "1 7 AZ M Pregar com linha dupla");
  EXPECT_EQ(Celula("gDtl", 0, 2), "Costura");
  EXPECT_EQ(Celula("gDtl", 0, 4), "Azul");
  Grade("gDtl")->setCurrentCell(0, 0);
  Botao("bAltDtl")->click();
  EXPECT_EQ(Campo("eDetDtl")->text(), "Pregar com linha dupla");
  Campo("eDetDtl")->setText("Pregar");
  Botao("bConDtl")->click();
  EXPECT_EQ(Texto("select trim(det) from detopepromer"), "Pregar");
  // A creation step: a date is written only when filled.
  Digitar("bInsCri", {{"eOpeCri", "2"}, {"eIniCri", "03/06/2024"}, {"eQuaCri", "2"}, {"eObsCri", "ajuste"}},
          "bConCri");
  EXPECT_EQ(Texto("select codmer || ' ' || codopecrimer || ' ' || datini || ' ' || coalesce(datfin::text, '-') || ' ' ||"
                  " quaref || ' ' || obs from crimer"),
            "1 2 2024-06-03 - 2 ajuste");
  EXPECT_EQ(Celula("gCri", 0, 0), "Modelagem");
  EXPECT_EQ(Celula("gCri", 0, 1), "03/06/2024");
  Grade("gCri")->setCurrentCell(0, 0);
  Botao("bAltCri")->click();
  EXPECT_EQ(Campo("eIniCri")->text(), "03/06/2024");
  Campo("eFinCri")->setText("10/06/2024");
  Botao("bConCri")->click();
  EXPECT_EQ(Texto("select datini || ' ' || datfin from crimer"), "2024-06-03 2024-06-10");
}

TEST_F(EditorComposicao, MeasureTableOfTheActiveSizes) {
  conexao->ExecSQL("insert into medida (cod, med) values (1, 'Busto'), (2, 'Comprimento')");
  conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, codpad, codtam, ativo) values"
                   " (4, 'CAM', 'Camisa G', 'PC', 'BR', 'G', 0)");
  Abrir();
  form->findChild<QTabWidget*>("pc")->setCurrentWidget(form->findChild<QWidget*>("tsMed"));
  QTableWidget* sg = Grade("sgMed");
  ASSERT_EQ(sg->columnCount(), 2);   // M and P; the inactive G stays out
  EXPECT_EQ(sg->horizontalHeaderItem(0)->text(), "M");
  EXPECT_EQ(sg->rowCount(), 1);
  auto inserir = [&](const char* codigo) {
    Botao("bInsMed2")->click();
    Campo("eMedMed")->setText(codigo);
    Botao("bConMedMed")->click();
  };
  inserir("1");
  EXPECT_EQ(sg->verticalHeaderItem(0)->text(), "1 - Busto");
  EXPECT_EQ(sg->rowCount(), 2);
  dialogos.EsperarMensagem("A Medida selecionada já está inserida no produto", 1);
  inserir("1");
  EXPECT_FALSE(Botao("bSalMed")->isVisibleTo(form.get()));
  sg->setItem(0, 0, new QTableWidgetItem("50,5"));
  EXPECT_TRUE(Botao("bSalMed")->isVisibleTo(form.get()));
  Botao("bSalMed")->click();
  EXPECT_EQ(Texto("select codmer || ' ' || codtam || ' ' || codmed || ' ' || med::float8 from mermed"), "1 M 1 50.5");
  // Built again from the database; a second save updates the row.
  form->findChild<QTabWidget*>("pc")->setCurrentIndex(0);
  form->findChild<QTabWidget*>("pc")->setCurrentWidget(form->findChild<QWidget*>("tsMed"));
  EXPECT_EQ(sg->item(0, 0)->text(), "50,50");
  sg->item(0, 0)->setText("51");
  Botao("bSalMed")->click();
  EXPECT_EQ(Texto("select string_agg(med::float8::text, ' ') from mermed"), "51");
  dialogos.EsperarMensagem("Confirma?", 1);
  sg->setCurrentCell(0, 0);
  Botao("bExcMed2")->click();
  EXPECT_EQ(Contar("select count(*) from mermed"), 0);
  EXPECT_EQ(sg->rowCount(), 1);
}

// "Medida:" is a look-up of the measures: F3 in the box opens it, the
// measure chosen fills the box with its code and its name beside it, and
// "Confirmar" adds it to the table.
TEST_F(EditorComposicao, MedidaPelaPesquisaDoMenu) {
  conexao->ExecSQL("insert into medida (cod, med) values (1, 'Busto'), (2, 'Comprimento')");
  IncorporarArquivosIni(QStringLiteral("Pro"));   // the production module's part, as start-up merges it
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  AbrirPeloMenuPrincipal({"Produção", "Composição das Mercadorias"}, [&](QMdiArea& area) {
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.subWindowList().isEmpty());
    auto* f = qobject_cast<TMovComMer*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    EscolherNaPesquisa(1);
    f->Referencia1->trigger();
    ASSERT_EQ(f->eMer->text(), "Camisa branca P");
    f->pc->setCurrentWidget(f->findChild<QWidget*>("tsMed"));
    f->findChild<QPushButton*>("bInsMed2")->click();
    auto* medida = f->findChild<QLineEdit*>("eMedMed");
    ASSERT_TRUE(medida->isVisibleTo(f));
    medida->setFocus();
    // "Comprimento" (2) chosen in the look-up.
    dialogos.EsperarModal("FinGer", [](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      if (!busca || !busca->DataSetAtual()) return int(mrCancel);
      return busca->DataSetAtual()->Locate("cod", 2) ? int(mrOk) : int(mrCancel);
    });
    QTest::keyClick(medida, Qt::Key_F3);
    EXPECT_EQ(dialogos.Pendentes(), 0u) << "F3 opened no look-up";
    EXPECT_EQ(medida->text().trimmed(), "2");
    EXPECT_EQ(f->findChild<QLabel*>("lNomMedMed")->text(), "Comprimento");
    f->findChild<QPushButton*>("bConMedMed")->click();
    QTableWidget* sg = f->findChild<QTableWidget*>("sgMed");
    ASSERT_NE(sg->verticalHeaderItem(0), nullptr);
    EXPECT_EQ(sg->verticalHeaderItem(0)->text(), "2 - Comprimento");
  });
  InstalarAuxiliaresCampo(antes);
}

// With sizes the cost grid of the variants replaces the composition's
// cost; the size tab needs the right to see costs by size, which a fresh
// installation does not grant.
TEST_F(EditorComposicao, CostGridAndTheSizeTabByModuleAndRight) {
  conexao->ExecSQL("update mercador set valcus = case cod when 1 then 10 when 2 then 12 else 11 end where codbar = 'CAM'");
  auto* pc = [&] {
    Abrir();
    return form->findChild<QTabWidget*>("pc");
  }();
  auto visivel = [&](const char* aba) { return pc->isTabVisible(pc->indexOf(form->findChild<QWidget*>(aba))); };
  EXPECT_FALSE(visivel("tsTam"));
  EXPECT_TRUE(visivel("tsPad"));
  EXPECT_TRUE(form->eCusTot->isHidden());
  EXPECT_TRUE(form->eCusCom->isHidden());
  EXPECT_FALSE(form->findChild<QWidget*>("pCus")->isHidden());
  QTableWidget* custo = Grade("sgCusto");
  ASSERT_EQ(custo->columnCount(), 2);
  EXPECT_EQ(custo->horizontalHeaderItem(0)->text(), "M");
  EXPECT_EQ(custo->verticalHeaderItem(0)->text(), "Azul");
  EXPECT_EQ(custo->item(0, 0)->text(), "12,00");
  EXPECT_EQ(custo->item(1, 0)->text(), "11,00");
  EXPECT_EQ(custo->item(1, 1)->text(), "10,00");
  EXPECT_EQ(custo->item(0, 1), nullptr);
  // "Atualizar" shows the stored costs again.
  conexao->ExecSQL("update mercador set valcus = 13 where cod = 1");
  Botao("bAtuCus")->click();
  EXPECT_EQ(custo->item(1, 1)->text(), "13,00");
  // Granted the right, the size tab shows.
  // As the user register grants it.
  const int direito = Contar("select cod from cadastro where upper(cad) = upper('CadMer.Campo.ValCusTam')");
  ASSERT_GT(direito, 0);
  ASSERT_TRUE(GravarConcessao(1, direito, true, true, {}));
  ReabrirAcessos();
  form->Carregar();
  EXPECT_TRUE(visivel("tsTam"));
  // Without the size and colour modules: the header's total, no cost grid.
  (*modulos)->CadMer_Tamanho = false;
  (*modulos)->CadMer_Padrao = false;
  form->Carregar();
  EXPECT_FALSE(visivel("tsTam"));
  EXPECT_FALSE(visivel("tsPad"));
  EXPECT_FALSE(form->eCusTot->isHidden());
  EXPECT_FALSE(form->eCusCom->isHidden());
  EXPECT_TRUE(form->findChild<QWidget*>("pCus")->isHidden());
  // The label's calculated cost of 7 and the operation's 0.5 h at no cost.
  EXPECT_EQ(form->eCusTot->text(), "7,00");
}

// The expenses tab holds the cost sheet's grid, worked on the
// composition's cost.
TEST_F(EditorComposicao, ExpensesTabHoldsTheCostSheetsGrid) {
  Abrir();
  auto* despesas = form->findChild<QWidget*>("pDes");
  auto* grade = despesas->findChild<QTableWidget*>("sg");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->pos(), QPoint(72, 8));
  EXPECT_GT(grade->rowCount(), 0);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(despesas->findChild<QTableWidget*>("sg"), nullptr);
}

// The size-and-colour grids of the shirt against an input in one size U
// and no colour ("A_1"), and another input whose reference "A_1" would
// match as a pattern ("AB1").
class GradeTamanhoCorEditor : public EditorComposicao {
protected:
  void SetUp() override {
    EditorComposicao::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, codpad, codtam) values"
                     " (61, 'A_1', 'Aviamento', 'UN', null, 'U'), (62, 'AB1', 'Botao AB', 'UN', null, 'U')");
  }
  void MostrarAba() {
    auto* pc = form->findChild<QTabWidget*>("pc");
    pc->setCurrentWidget(form->findChild<QWidget*>("tsTP"));
  }
  QTableWidget* Tam() { return Grade("sgComTam"); }
  QTableWidget* Pad() { return Grade("sgComPad"); }
  // The column or row whose header reads texto.
  static int Coluna(QTableWidget* g, const QString& texto) {
    for (int c = 1; c < g->columnCount(); ++c)
      if (g->item(0, c) && g->item(0, c)->text() == texto) return c;
    return -1;
  }
  QString Linhas() {
    return Texto("select string_agg(codmermas || '>' || codmersla || '=' || qua::float8, ' ' order by codmermas,"
                 " codmersla) from commertampad");
  }
};

TEST_F(GradeTamanhoCorEditor, SavingTwiceLeavesTheSameLines) {
  Abrir();
  MostrarAba();
  EXPECT_EQ(Tam()->item(0, 0)->text(), "Insumo\\Produto");
  EXPECT_EQ(Tam()->columnCount(), 3);   // M and P
  ASSERT_GT(Coluna(Pad(), "Branco"), 0);
  ASSERT_GT(Coluna(Pad(), "Azul"), 0);
  Botao("bInsTP")->click();
  Campo("eInsTP")->setText("A_1");
  Botao("bConTP")->click();
  auto* lista = form->findChild<QComboBox*>("cbInsTP");
  EXPECT_EQ(lista->currentText(), "A_1 - Aviamento");
  ASSERT_EQ(Tam()->rowCount(), 2);
  EXPECT_EQ(Tam()->item(1, 0)->text(), "U");
  Tam()->item(1, Coluna(Tam(), "M"))->setText("2");
  Pad()->item(1, Coluna(Pad(), "Branco"))->setText("x");
  Pad()->item(1, Coluna(Pad(), "Azul"))->setText("0");   // "0" leaves the pair out
  dialogos.EsperarMensagem("A composição foi salva com sucesso.", 1);
  Botao("bSalTP")->click();
  EXPECT_EQ(Linhas(), "3>61=2");
  dialogos.EsperarMensagem("A composição foi salva com sucesso.", 1);
  Botao("bSalTP")->click();
  EXPECT_EQ(Linhas(), "3>61=2");
  // Shown again: the quantity under M and in the white pair.
  MostrarAba();
  form->findChild<QTabWidget*>("pc")->setCurrentIndex(0);
  MostrarAba();
  lista->setCurrentIndex(0);
  EXPECT_EQ(Tam()->item(1, Coluna(Tam(), "M"))->text(), "2,0000");
  EXPECT_EQ(Tam()->item(1, Coluna(Tam(), "P"))->text(), "");
  EXPECT_EQ(Pad()->item(1, Coluna(Pad(), "Branco"))->text(), "2,0000");
  // The same input twice is refused.
  dialogos.EsperarMensagem("O Insumo já está inserido na Composição", 1);
  Botao("bInsTP")->click();
  Campo("eInsTP")->setText("A_1");
  Botao("bConTP")->click();
  EXPECT_EQ(lista->count(), 1);
}

// "Insumo:" is a look-up of the products by reference (F3); a reference no
// product has is refused as a look-up field refuses it, the box kept open.
TEST_F(GradeTamanhoCorEditor, InsumoPelaPesquisaEReferenciaDesconhecidaRecusada) {
  Abrir();
  MostrarAba();
  auto* lista = form->findChild<QComboBox*>("cbInsTP");
  auto* painel = form->findChild<QWidget*>("pInsTP");
  Botao("bInsTP")->click();
  Campo("eInsTP")->setText("ZZ9");
  dialogos.EsperarMensagem("Insumo: ZZ9 não encontrado, favor rever o valor digitado", 1);
  Botao("bConTP")->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(lista->count(), 0);
  EXPECT_TRUE(painel->isVisibleTo(form.get())) << "the look-up stays for another reference";
  QString ordem;
  dialogos.EsperarModal("FinGer", [&ordem](QWidget& w) {
    auto* busca = qobject_cast<TFinGer*>(&w);
    if (!busca || !busca->DataSetAtual() || !busca->DataSetAtual()->Locate("cod", 62)) return int(mrCancel);
    return int(mrOk);
  });
  Campo("eInsTP")->setFocus();
  QTest::keyClick(Campo("eInsTP"), Qt::Key_F3);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Campo("eInsTP")->text(), "AB1");
  Botao("bConTP")->click();
  EXPECT_EQ(lista->currentText(), "AB1 - Botao AB");
  EXPECT_FALSE(painel->isVisibleTo(form.get()));
}

TEST_F(GradeTamanhoCorEditor, DeletingOneInputsLinesSparesAPatternLikeReference) {
  conexao->ExecSQL("insert into commertampad (codmermas, codmersla, qua) values (3, 61, 2), (1, 62, 1), (2, 62, 4)");
  Abrir();
  MostrarAba();
  auto* lista = form->findChild<QComboBox*>("cbInsTP");
  ASSERT_EQ(lista->count(), 2);
  lista->setCurrentIndex(lista->findText("A_1 - Aviamento"));
  ASSERT_EQ(lista->currentText(), "A_1 - Aviamento");
  dialogos.EsperarMensagem("Deseja excluir a composição para esse produto?", 1);
  Botao("bExcTP")->click();
  EXPECT_EQ(Linhas(), "1>62=1 2>62=4");
  ASSERT_EQ(lista->count(), 1);
  EXPECT_EQ(lista->currentText(), "AB1 - Botao AB");
  EXPECT_EQ(Tam()->item(1, Coluna(Tam(), "P"))->text(), "1,0000");
  // The last input deleted: empty list, grids of one data cell.
  dialogos.EsperarMensagem("Deseja excluir a composição para esse produto?", 1);
  Botao("bExcTP")->click();
  EXPECT_EQ(lista->count(), 0);
  EXPECT_EQ(Tam()->rowCount(), 2);
  EXPECT_EQ(Tam()->columnCount(), 2);
  EXPECT_EQ(Linhas(), "");
}

}  // namespace
