// test-label: db
// "Produção > Pedido de Produção" as a person uses it, with the rights of a
// fresh installation: a request entered with its products from the item
// dialog, its tree in the grid, started, its inputs consumed through the
// consumption dialog, production informed, an input added to a composition,
// concluded, printed, and the inputs to buy listed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

#include "production/orders/requests/tests/pedido_form.h"
#include "shell/menu_modulos.h"
#include "testsupport/saida_gravada.h"

namespace {

TEST_F(PedidoForm, AFreshInstallationRefusesTheFormAndWithoutProductionTheRowIsGone) {
  EXPECT_NE(direitoFresco, "1");
  conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) = 'cadpedpro'");
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(CaminhoPedido, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  // Without the production module the menu has no production row.
  (*modulos)->Producao = false;
  QMainWindow janela;
  Despachante despachante(janela);
  CriarMenuPrincipal(janela);
  AplicarModulosMenu(janela);
  const QAction* menu = AcaoDoMenu(janela, {"Produção"});
  EXPECT_TRUE(menu == nullptr || !menu->isVisible());
}

TEST_F(PedidoForm, ProductsEnteredFromTheItemDialogShowTheirCompositionTree) {
  Abrir([&](TcadPedPro& f) {
    Novo(f, "Inverno 2026");
    EXPECT_EQ(Texto("select coalesce(sit::text, '-') || ' ' || coalesce(datpedpro::text, '-') || ' ' || "
                    "coalesce(obs, '-') from pedpro"),
              "0 2026-03-10 Inverno 2026");
    EXPECT_EQ(f.eSit->text(), "a iniciar");
    EXPECT_EQ(f.p->FieldByName("DesSit")->AsString(), "a iniciar");
    // A variant with quantity 0 gets no line.
    InserirMercadorias(f, {{{10, "2"}, {11, "0"}}, {{11, "1"}}});
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Grade(f), "CAM@0000 TEC@0001 GOL@0001 TEC@0002 BOT@0002 COS@0001 CAM@0000 TEC@0001");
    EXPECT_EQ(f.sg->horizontalHeaderItem(ColunaPedido::Nome)->text(), "Mercadoria/Insumo");
    EXPECT_EQ(f.sg->horizontalHeaderItem(ColunaPedido::QtdPrev)->text(), "Qtde Prevista");
    // Its eleven columns need the whole area: the window opens maximised.
    auto* janela = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isMaximized());
    EXPECT_TRUE(f.sg->isColumnHidden(ColunaPedido::Codigo));
    EXPECT_TRUE(f.sg->isColumnHidden(ColunaPedido::Aplicada));
    EXPECT_TRUE(f.sg->item(0, ColunaPedido::Nome)->font().bold());
    EXPECT_FALSE(f.sg->item(1, ColunaPedido::Nome)->font().bold());
    EXPECT_EQ(Celula(f.sg, 0, ColunaPedido::Etapa), TracoEtapa);
    EXPECT_EQ(Celula(f.sg, 0, ColunaPedido::PrevPro), "   2,000");
    EXPECT_EQ(Celula(f.sg, 3, ColunaPedido::QtdPrev), "    0,50000");
    EXPECT_EQ(Celula(f.sg, 3, ColunaPedido::Aplicada), "    2,00000");
    EXPECT_EQ(Celula(f.sg, 2, ColunaPedido::Etapa), "Costura");
    // Only a produced line takes an input.
    f.sg->setCurrentCell(Linha(f, "COS"), ColunaPedido::Nome);
    dialogos.EsperarMensagem("Selecione uma mercadoria produzida", 1);
    f.bInsCom->click();
    // Deleting the first product takes its whole tree.
    f.sg->setCurrentCell(0, ColunaPedido::Nome);
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    f.bExc->click();
    EXPECT_EQ(Grade(f), "CAM@0000 TEC@0001");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

TEST_F(PedidoForm, InputsConsumedFromTheDialogAndProductionInformedMoveTheStock) {
  const int pedido = NovoPedido(0, {{10, Decimal(1)}, {11, Decimal(2)}});
  // Another variant of the button's reference under the P shirt.
  Preparar("insert into mercador (cod, codbar, mer, uni, codtam, codsecmer) values (22, 'BOT', 'Botão', 'UN', 'G', 2)");
  ASSERT_TRUE(InserirComposicaoPedido(pedido, PedidoBanco::Linha(pedido, 10), 22, Decimal(1), std::nullopt));
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), pedido);
    dialogos.EsperarMensagem("Produção não iniciada", 1);
    Executar(f, "BaixarInsumos1");
    Executar(f, "IniciarProducao1");
    EXPECT_EQ(f.eSit->text(), "iniciado");
    dialogos.EsperarModal("movBaiInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovBaiInsPro&>(w);
      EXPECT_FALSE(d.bCon->isEnabled());
      // Only the first product row of a reference is offered.
      d.eCodIns->setText("BOT");
      EXPECT_EQ(d.sg->rowCount(), 1);
      EXPECT_EQ(Celula(d.sg, 0, ColunaPedido::Mercadoria), "21");
      d.eCodIns->setText("TEC");
      EXPECT_TRUE(d.bCon->isEnabled());
      EXPECT_EQ(d.eMer->text(), "Tecido");
      // The fabric of the P shirt, of its collar and of the G shirt.
      EXPECT_EQ(d.sg->rowCount(), 3);
      EXPECT_EQ(Celula(d.sg, 1, ColunaPedido::Nome), "Camisa|Gola|Tecido");
      EXPECT_EQ(Celula(d.sg, 2, ColunaPedido::PrevProd), "    6,00000");
      d.eQuaRea->setText("abc");
      dialogos.EsperarMensagem("Valor incorreto", 1);
      d.bConClick();
      EXPECT_EQ(Estoque(20), "10/10");
      d.sg->setCurrentCell(2, ColunaPedido::Nome);
      d.eQuaRea->setText("4");
      d.bConClick();
      EXPECT_EQ(d.sg->rowCount(), 2);
      return int(mrCancel);
    });
    Executar(f, "BaixarInsumos1");
    EXPECT_EQ(Estoque(20), "6/6");
    const int tecidoG = Linha(f, "TEC", 2);
    EXPECT_EQ(Celula(f.sg, tecidoG, ColunaPedido::QtdReal), "    4,00000");
    // The G shirt's production: 2, then its reversal.
    f.sg->setCurrentCell(Linha(f, "CAM", 1), ColunaPedido::Nome);
    dialogos.EsperarModal("movInfPro", [](QWidget& w) {
      auto& d = static_cast<TmovInfPro&>(w);
      EXPECT_EQ(d.eCodBar->text(), "CAM");
      EXPECT_EQ(d.ePre->text(), "2,000");
      d.eRea->setText("2");
      d.bCon->click();
      return int(mrOk);
    });
    f.bPro->click();
    EXPECT_EQ(Estoque(11), "2/2");
    EXPECT_EQ(Celula(f.sg, Linha(f, "CAM", 1), ColunaPedido::RealPro), "   2,000");
    // The consumption reversed: the stock back, the line open again.
    f.sg->setCurrentCell(tecidoG, ColunaPedido::Nome);
    dialogos.EsperarMensagem("Confirma estorno na baixa do Insumo", 1);
    Executar(f, "EstornarBaixaInsumo1");
    EXPECT_EQ(Estoque(20), "10/10");
    EXPECT_EQ(Celula(f.sg, tecidoG, ColunaPedido::QtdReal), "");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(PedidoForm, AnEndOfProductionStageKeepsTheCompositionDialogOpen) {
  const int pedido = NovoPedido(0, {{11, Decimal(1)}});
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    f.sg->setCurrentCell(0, ColunaPedido::Nome);
    dialogos.EsperarModal("movInsCom", [&](QWidget& w) {
      auto& d = static_cast<TmovInsCom&>(w);
      d.eCodMer->setText("BOT");
      d.eQua->setText("3");
      d.eCodEtaProMer->setText("3");
      // "Inserir" follows the fields on its timer.
      EXPECT_TRUE(QTest::qWaitFor([&d] { return d.bIns->isEnabled(); }, 5000));
      EXPECT_EQ(d.eDesEta->text(), "Acabamento");
      dialogos.EsperarMensagem("A etapa informada não pode ser do tipo|\"Fim de Produção\"", 1);
      d.bIns->click();
      EXPECT_EQ(d.ModalResult(), mrNone);
      d.eCodEtaProMer->setText("9");
      EXPECT_EQ(d.eDesEta->text(), "não encontrado");
      d.eCodEtaProMer->setText("2");
      d.bIns->click();
      EXPECT_EQ(d.ModalResult(), mrOk);
      return int(mrOk);
    });
    f.bInsCom->click();
    EXPECT_EQ(Grade(f), "CAM@0000 TEC@0001 BOT@0001");
    EXPECT_EQ(Celula(f.sg, 2, ColunaPedido::Etapa), "Costura");
    // The next time the dialog offers the last reference.
    dialogos.EsperarModal("movInsCom", [&](QWidget& w) {
      EXPECT_EQ(static_cast<TmovInsCom&>(w).eCodMer->text(), "BOT");
      return int(mrCancel);
    });
    f.bInsCom->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(LerValorIni("\\ini\\config.ini", "movInsCom", "Cod"), "BOT");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from commerpr where codmersla = 21 and codetapromer = 2")), 1);
  (void)pedido;
}

// "Inserir Merc." typed quickly, as a practised person types: Enter on the
// reference moves to "Qtde." (nothing is added yet), the quantity typed
// there is the one "Adicionar" stores.
TEST_F(PedidoForm, EnterOnTheReferenceMovesToTheQuantityThatAddStores) {
  QDateTime agora(QDate(2026, 3, 10), QTime(9, 30));
  Relogio::DefinirAgora([&agora] { return agora; });
  const auto digitar = [&agora](const QString& texto) {
    for (QChar c : texto) {
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QTest::keyClicks(foco, QString(c));
      agora = agora.addMSecs(40);
    }
  };
  QString foco;
  Abrir([&](TcadPedPro& f) {
    Novo(f, "Rapido");
    f.window()->show();
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      QApplication::setActiveWindow(&w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      digitar("GOL");
      if (QWidget* referencia = QApplication::focusWidget()) QTest::keyClick(referencia, Qt::Key_Return);
      EXPECT_EQ(d.ModalResult(), mrNone);
      foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
      digitar("3");
      QTest::mouseClick(d.bAdi, Qt::LeftButton);
      return d.ModalResult();
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bInsMer->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(foco, "eQua");
  EXPECT_EQ(Texto("select string_agg(codmersla || 'x' || quaprepro::float8, ' ') from commerpr where niv = -1"),
            "30x3");
}

TEST_F(PedidoForm, ConclusionLocksTheRequestUntilItIsReversed) {
  const int pedido = NovoPedido(1, {{11, Decimal(1)}});
  conexao->ExecSQL("update commerpr set quareapro = 1 where niv = -1");
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    dialogos.EsperarMensagem("Continuar?", 1);
    Executar(f, "ConcluirProducao1");
    EXPECT_EQ(f.eSit->text(), "concluído");
    dialogos.EsperarMensagem("Não pode alterar", 1);
    EXPECT_ANY_THROW(f.nav->Edit());
    dialogos.EsperarMensagem("Não pode alterar", 1);
    f.bInsMer->click();
    dialogos.EsperarMensagem("Continuar?", 1);
    Executar(f, "EstornarConcluirProducao1");
    EXPECT_EQ(f.eSit->text(), "iniciado");
    f.nav->Edit();
    f.eObs->clear();
    QTest::keyClicks(f.eObs, "reaberto");
    f.p->Post();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto(QStringLiteral("select sit || obs from pedpro where cod = %1").arg(pedido)), "1reaberto");
}

TEST_F(PedidoForm, ThePrintIsOneJobOnTheDefaultQueueWithTheVisibleColumns) {
  NovoPedido(0, {{11, Decimal(1)}});
  SaidasGravadas gravadas;
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    Executar(f, "ImprimirPedido1");
  });
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_EQ(t.tipo, TrabalhoGravado::Impressora);
  EXPECT_EQ(t.pedido.impressora, "");
  EXPECT_TRUE(t.terminado);
  const QString pagina = t.paginas.at(0).join(u'\n');
  EXPECT_TRUE(pagina.contains("\"Pedido de Produção nº: 0001\" Arial 12")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("#639dfe")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("\"Mercadoria/Insumo\" Courier New 8 negrito")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("\"Tecido\" Courier New 8 #")) << pagina.toStdString();
  EXPECT_FALSE(pagina.contains("0000000")) << "hidden line codes printed";
}

}  // namespace
