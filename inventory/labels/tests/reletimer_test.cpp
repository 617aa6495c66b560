// test-label: db
// "Comercial > Relatórios > Etiquetas de Mercadorias" as staff use it, with
// the rights of a fresh installation: the chooser that opens by itself, a
// purchase's items, employee labels, clearing the list, the designer's
// layouts and drag, and labels printed (a PDF in place of the printer) whose
// barcodes a scanner reads back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QThread>
#include <functional>
#include <memory>

#include "business/configuracao.h"
#include "business/etiquetas_mercadorias.h"
#include "business/linha_etiqueta.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/labels/streams/tests/verificador_etiquetas.h"
#include "inventory/labels/campos_etiqueta.h"
#include "inventory/labels/designer_etiquetas.h"
#include "inventory/labels/reletimer.h"
#include "inventory/registro.h"
#include "reports/engine/saidas.h"
#include "sales/documents/movleipedsai.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/programa_falso.h"

namespace {

// A product layout: one Interleaved 2 of 5 barcode of the code and the
// description, labels of 50 x 30 mm, two across.
const QByteArray kLayoutGondola =
    "[Tipos]\r\nGondola=\r\n[geral]\r\nAltDisVerHor=ok\r\n[Gondola]\r\nRadioButton1=1\r\ngNumEtiLin=2\r\n"
    "gNumLinFol=1\r\ngDisHor=50,0\r\ngDisVer=30,0\r\ngMarEsq=0\r\ngMarSup=0\r\ncbEan13=0\r\ngLarBar=40\r\n"
    "gAltBar=10\r\nfCodigoBarra=cod\r\nvCodigoBarra=1\r\ncCodigoBarra=2\r\nlCodigoBarra=12\r\nvmer=1\r\ntmer=8\r\n"
    "cmer=3\r\nlmer=2\r\nNumCodigoBarra=1\r\n";

// The layout with some keys changed or added ("key=value" lines).
QByteArray LayoutGondola(const QByteArray& mudancas) {
  QList<QByteArray> linhas = kLayoutGondola.split('\n');
  for (const QByteArray& m : mudancas.split('\n')) {
    const QByteArray linha = m.trimmed();
    if (linha.isEmpty()) continue;
    const QByteArray chave = linha.left(linha.indexOf('=') + 1);
    bool trocada = false;
    for (QByteArray& l : linhas)
      if (l.startsWith(chave) && !l.startsWith("[")) {
        l = linha + "\r";
        trocada = true;
      }
    if (!trocada) linhas.insert(linhas.size() - 1, linha + "\r");
  }
  return linhas.join('\n');
}

class EtiquetasForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelEtiMer"))) RegistrarFormulariosEstoque();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Pg.gNomeComputador = QStringLiteral("CAIXA1");
    Preparar("update mercador set mer = 'Camisa Polo', uni = 'UN' where codbar = 'CAM';"
             "insert into itetabpr (codtabpre, codmer, valven) values (1, 2, 25), (2, 1, 22)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void Escrever(const QString& relativo, const QByteArray& conteudo) {
    QFile f(pasta->Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  // Opens the menu item (the form comes up modally) and runs acao on it;
  // escolhas answers the product chooser the empty list opens (by default
  // it is cancelled).
  void Abrir(const std::function<void(tRelEtiMer&)>& acao, const std::function<void()>& escolhas = {}) {
    dialogos.EsperarModal("RelEtiMer", [this, acao](QWidget& w) {
      Esperar(150);
      auto& f = static_cast<tRelEtiMer&>(w);
      if (!f.lbMer->count() && f.Tipo() == kEtiquetaProdutos) EXPECT_EQ(dialogos.Pendentes(), 0u);
      acao(f);
      return int(mrCancel);
    });
    if (escolhas) escolhas();
    else dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Etiquetas de Mercadorias"}, [](QMdiArea&) {});
  }
  static void Esperar(int ms) {
    QTest::qWait(ms);
    QCoreApplication::processEvents();
  }
  static void Acrescentar(QListWidget* lista, const QString& linha, bool marcada = true) {
    auto* item = new QListWidgetItem(linha, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  }
  DialogosRoteiro dialogos;
};

TEST_F(EtiquetasForm, ListaVaziaAbreAEscolhaUmaVezEInsereSoQuantidadesInteiras) {
  // First round: product 1 twice, product 2 none; second: only a zero; then cancel.
  const auto escolhas = [this] {
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, "RelEtiMer");
      EXPECT_EQ(d.NumTab, "1");
      EXPECT_EQ(d.eQua->text(), "1");
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{1, "1,6"}, {2, "0"}}, "19,90");
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{2, "0,4"}}, "1");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Nenhuma mercadoria foi inserida", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  };
  Abrir(
      [&](tRelEtiMer& f) {
        EXPECT_EQ(f.windowTitle(), "Etiquetas para Mercadorias");
        ASSERT_EQ(f.lbMer->count(), 1);
        const QStringList campos = f.lbMer->item(0)->text().split(u'\t');
        ASSERT_EQ(campos.size(), 23);
        EXPECT_EQ(campos[0], "00001");
        EXPECT_EQ(campos[1], "2");
        EXPECT_EQ(campos[2], "CAM");
        EXPECT_EQ(campos[3], "Camisa Polo");
        EXPECT_EQ(campos[5], "     19,90");
        EXPECT_EQ(campos[6], "001");
        EXPECT_EQ(campos[7], "Camisaria");
        EXPECT_EQ(campos[8], "001");
        EXPECT_EQ(campos[9], "Manga curta");
        EXPECT_EQ(campos[12], "01");
        EXPECT_EQ(campos[18], "01");
        EXPECT_EQ(f.lbMer->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(f.eTotEti->text(), "2");
        Esperar(250);   // the timer does not open the chooser again
        EXPECT_EQ(dialogos.Pendentes(), 0u);
      },
      escolhas);
}

TEST_F(EtiquetasForm, CompraImportadaDeixaForaOsQueNaoImprimemEtiqueta) {
  Preparar("insert into pedent (cod, dat) values (20, '2026-03-01');"
           "insert into itepeden (codped, codmer, qua, val) values (20, 1, 2.6, 10), (20, 2, 1, 10), (20, 12, 4, 5);"
           "update mercador set naoimpeti = 1 where cod = 2");
  Abrir([&](tRelEtiMer& f) {
    dialogos.EsperarModal("tMovLeiPedSai", [](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      EXPECT_EQ(d.Tip, 1);
      d.eCodPed->setText("20");
      return int(mrOk);
    });
    Acrescentar(f.lbMer, "99\t1\t");
    f.SpeedButton2->click();
    ASSERT_EQ(f.lbMer->count(), 2);
    const QStringList camisa = f.lbMer->item(0)->text().split(u'\t');
    EXPECT_EQ(camisa[0], "1");
    EXPECT_EQ(camisa[1], "3");
    EXPECT_EQ(camisa[5], "     20,00");   // the default table's price
    EXPECT_EQ(camisa[12], "01");
    EXPECT_EQ(camisa[14], "P");
    EXPECT_EQ(f.lbMer->item(1)->text().section(u'\t', 0, 0), "12");
    EXPECT_EQ(f.lbMer->item(1)->text().section(u'\t', 5, 5), "");   // no price in the table
    EXPECT_EQ(f.eTotEti->text(), "7");
    EXPECT_EQ(f.Cabecalho(), "Pedido.:20\rCliente:\r");
  });
}

TEST_F(EtiquetasForm, LimparListaNaoMantemSimLimpaEExcluirTiraASelecionada) {
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t2\tCAM\t");
    Acrescentar(f.lbMer, "2\t3\tCAM\t", false);
    Acrescentar(f.lbMer, "12\t1,5\tSAI\t");
    f.SomarQtdeEtiqueta();
    EXPECT_EQ(f.eTotEti->text(), "2");
    f.lbMer->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.eTotEti->text(), "5");
    dialogos.EsperarMensagem("Confirma excluir todos os itens?", 2);
    f.findChild<QPushButton*>("bLimMer")->click();
    EXPECT_EQ(f.lbMer->count(), 3);
    f.lbMer->setCurrentRow(0);
    f.SpeedButton1->click();
    EXPECT_EQ(f.lbMer->count(), 2);
    EXPECT_EQ(f.eTotEti->text(), "3");
    dialogos.EsperarMensagem("Confirma excluir todos os itens?", 1);
    f.findChild<QPushButton*>("bLimMer")->click();
    EXPECT_EQ(f.lbMer->count(), 0);
    EXPECT_EQ(f.eTotEti->text(), "0");
  });
}

TEST_F(EtiquetasForm, AlteraReescreveALinhaEMarcaDeNovo) {
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t2\tCAM\tCamisa\tUN\t     19,90\t001\tCamisaria\t\t\t\t\t01\tAzul\tP\tSul\t\t\t\t\t\t\t", false);
    f.lbMer->setCurrentRow(0);
    EXPECT_EQ(f.eMer->text(), "Camisa");
    f.eQua->setText("4");
    f.eValVen->setText("1234,5");
    f.BitBtn2->click();
    EXPECT_EQ(f.lbMer->item(0)->text(),
              "1\t4\tCAM\tCamisa\tUN\t  1.234,50\t001\tCamisaria\t\t\t\t\t01\tAzul\tP\tSul\t\t\t\t\t\t\t");
    EXPECT_EQ(f.lbMer->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f.lbMer->currentRow(), -1);   // the last line leaves none selected
    EXPECT_EQ(f.eTotEti->text(), "4");
  });
}

TEST_F(EtiquetasForm, FuncionarioRecusaQuantidadesErradasEQuemNaoExiste) {
  Preparar("insert into vendedor (cod, ven) values (42, 'ANA COSTA')");
  const auto painel = [this](const QString& quantidade, const QString& codigo) {
    dialogos.EsperarModal("fInsFun", [quantidade, codigo](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Inserir funcionário");
      w.findChild<QLineEdit*>("eQuaEti")->setText(quantidade);
      w.findChild<tEditFind*>("eCodVen")->SetText(codigo);
      w.findChild<QPushButton*>("bConFun")->click();
      return int(mrOk);
    });
  };
  dialogos.EsperarModal("RelEtiMer", [painel, this](QWidget& w) {
    auto& f = static_cast<tRelEtiMer&>(w);
    EXPECT_TRUE(f.pc->isTabVisible(f.pc->indexOf(f.tsFun)));
    EXPECT_FALSE(f.pc->isTabVisible(f.pc->indexOf(f.tsMer)));
    EXPECT_EQ(f.lbFun->count(), 1);   // the caller's line
    for (const char* errada : {"0", "-1", "1,5", ""}) {
      painel(QString::fromUtf8(errada), "42");
      dialogos.EsperarMensagem("Quantidade de etiqueta está incorreta.", 1);
    }
    painel("2", "77");
    dialogos.EsperarMensagem("Funcionário não foi encontrado.", 1);
    painel("2", "42");
    dialogos.EsperarModal("fInsFun", [](QWidget& w) {
      w.findChild<QPushButton*>("bTerFun")->click();
      return int(mrCancel);
    });
    f.bInsFun->click();
    EXPECT_EQ(f.lbFun->count(), 2);
    EXPECT_EQ(f.lbFun->item(1)->text(), "42\t42\tANA COSTA\t2\t\t\t\t");
    EXPECT_EQ(f.eTotEtiFun->text(), "5");
    return int(mrCancel);
  });
  EXPECT_TRUE(MostrarEtiquetasFuncionarios({"7\t7\tBIA\t3\t\t\t\t"}));
}

// The designer: a layout loaded into its editors and field rows, saved
// whole, and a field dragged in the preview writing its column and line.
TEST_F(EtiquetasForm, DesignerCarregaSalvaEArrastarEscreveColunaELinha) {
  Escrever("ini/EtiMer.ini", LayoutGondola("vTex=1\r\neTex=PROMO\r\nvmer_16=1\r\n"));
  Abrir([&](tRelEtiMer& f) {
    EXPECT_EQ(f.cbTipEti->currentText(), "Gondola");
    DesignerEtiquetas& d = *f.Designer();
    ASSERT_NE(d.LinhaCampo("mer"), nullptr);
    ASSERT_NE(d.LinhaCampo("Tex"), nullptr);
    EXPECT_EQ(d.LinhaCampo("Tex")->height(), 49);
    EXPECT_EQ(d.LinhaCampo("mer")->height(), 28);
    EXPECT_EQ(d.LinhaCampo("mer_16"), nullptr);   // copies above 15 print but are not shown
    EXPECT_EQ(f.findChild<QLineEdit*>("gDisHor")->text(), "50,0");
    EXPECT_EQ(f.findChild<QLineEdit*>("eTex")->text(), "PROMO");
    // "Adicionar" of a field with a row adds its first copy.
    auto* novo = f.findChild<QComboBox*>("cbNovCam");
    novo->setCurrentIndex(novo->findData("mer"));
    f.findChild<QPushButton*>("bAdi")->click();
    ASSERT_NE(d.LinhaCampo("mer_1"), nullptr);
    f.findChild<QLineEdit*>("tmer_1")->setText("6");
    f.BitBtn3->click();
    const TIni ini(QStringLiteral("\\ini\\EtiMer.ini"));
    EXPECT_EQ(ini.ReadString("Gondola", "vmer_1"), "1");
    EXPECT_EQ(ini.ReadString("Gondola", "tmer_1"), "6");
    EXPECT_EQ(ini.ReadString("Gondola", "gDisHor"), "50,0");
    EXPECT_EQ(ini.ReadString("Gondola", "NumCodigoBarra"), "1");
    EXPECT_EQ(ini.ReadString("Gondola", "RadioButton1"), "1");
    EXPECT_EQ(ini.ReadString("Gondola", "cbPadEPL2"), "0");
    EXPECT_EQ(ini.ReadString("Gondola", "cbEan13"), "0");
    // The preview shows the first ticked line; dragging writes c and l.
    Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa\tUN\t", false);
    Acrescentar(f.lbMer, "2\t1\tCAM\tCamisa Polo\tUN\t");
    f.pc->setCurrentWidget(f.tsCon);
    QCoreApplication::processEvents();
    auto* campo = f.findChild<QWidget*>("pPre")->findChild<QWidget*>("vismer");
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->pos(), QPoint(int(3 * 4.2), int(2 * 3.6)));
    QTest::mousePress(campo, Qt::LeftButton, {}, QPoint(1, 1));
    QMouseEvent mover(QEvent::MouseMove, QPointF(1 + 42, 1 + 36), campo->mapToGlobal(QPointF(1 + 42, 1 + 36)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(campo, &mover);
    QTest::mouseRelease(campo, Qt::LeftButton, {}, QPoint(1 + 42, 1 + 36));
    EXPECT_EQ(f.findChild<QLineEdit*>("cmer")->text(), "13");
    EXPECT_EQ(f.findChild<QLineEdit*>("lmer")->text(), "12");
    EXPECT_EQ(TIni(QStringLiteral("\\ini\\EtiMer.ini")).ReadString("Gondola", "cmer"), "3");   // until "Salvar"
  });
}

// A layout loaded and saved unchanged: the section holds every editor of the
// designer and of the mail-merge tab, as the fixed file has it.
TEST_F(EtiquetasForm, LayoutCarregadoESalvoComoODourado) {
  Escrever("ini/EtiMer.ini", LayoutGondola("vTex=1\r\neTex=PROMO\r\nvmer_2=1\r\ntmer_2=5\r\nNumCodigoBarra=2\r\n"
                                           "cCodigoBarra_1=40\r\neDoc=/docs/mala.odt\r\n"));
  Abrir([&](tRelEtiMer& f) { f.BitBtn3->click(); });
  QFile salvo(pasta->Arquivo("ini/EtiMer.ini")), dourado(PastaTeste::Fontes() + "/inventory/labels/tests/dados/etimer_salvo.ini");
  ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
  ASSERT_TRUE(dourado.open(QIODevice::ReadOnly));
  EXPECT_EQ(salvo.readAll(), dourado.readAll());
}

// "Ferramentas": a new layout (a name already there refused), renamed,
// an import of an existing name refused, and a deletion that says so only
// when made, on the kind's own file.
TEST_F(EtiquetasForm, FerramentasNovoRenomearImportarExcluir) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Escrever("outro.ini", "[Tipos]\r\nGONDOLA=\r\nCabide=\r\n[Cabide]\r\ngNumEtiLin=3\r\n");
  const auto comando = [](tRelEtiMer& f, const QString& nome) {
    for (QAction* a : f.findChild<QMenu*>("mFerramentas")->actions())
      if (a->text() == nome) return a->trigger();
    ADD_FAILURE() << nome.toStdString();
  };
  const auto escolherNoPainel = [this](const QString& titulo, const QString& nome, int resultado) {
    dialogos.EsperarModal("fEscLay", [titulo, nome, resultado](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), titulo);
      auto* lista = w.findChild<QComboBox*>("cbLay");
      lista->setCurrentIndex(lista->findText(nome));
      return resultado;
    });
  };
  Abrir([&](tRelEtiMer& f) {
    dialogos.EsperarValor("Nome Layout", 1, "Prateleira");
    f.findChild<QToolButton*>("bNovLay")->click();
    dialogos.EsperarValor("Nome Layout", 1, "gondola");
    dialogos.EsperarMensagem("Layout já existe", 1);
    comando(f, "Novo Layout");
    EXPECT_EQ(f.cbTipEti->count(), 2);
    EXPECT_EQ(f.cbTipEti->currentText(), "Gondola");
    dialogos.EsperarValor("Novo nome", 1, "Balcao");
    comando(f, "Renomear Layout");
    EXPECT_EQ(f.cbTipEti->currentText(), "Balcao");
    EXPECT_EQ(f.findChild<QLineEdit*>("gDisHor")->text(), "50,0");
    dialogos.EsperarArquivo("", {pasta->Arquivo("outro.ini")});
    escolherNoPainel("Importando Layout", "GONDOLA", QDialog::Accepted);
    comando(f, "Importar Layout");   // no conflict any more after the rename
    EXPECT_EQ(f.cbTipEti->currentText(), "GONDOLA");
    dialogos.EsperarArquivo("", {pasta->Arquivo("outro.ini")});
    escolherNoPainel("Importando Layout", "GONDOLA", QDialog::Accepted);
    dialogos.EsperarMensagem("Não pode importar layout já existente", 1);
    comando(f, "Importar Layout");
    escolherNoPainel("Excluindo Layout", "Prateleira", QDialog::Rejected);
    comando(f, "Excluir Layout");
    escolherNoPainel("Excluindo Layout", "Prateleira", QDialog::Accepted);
    dialogos.EsperarMensagem("Exclusão concluída", 1);
    comando(f, "Excluir Layout");
  });
  EXPECT_EQ(TIni(QStringLiteral("\\ini\\EtiMer.ini")).ReadSection("Tipos"),
            (QStringList{"Balcao", "*Prateleira", "GONDOLA"}));
}

TEST_F(EtiquetasForm, TresCodigosDeBarraDepoisDeDoisDeixamTresAbas) {
  Escrever("ini/EtiMer.ini", "[Tipos]\r\nDois=\r\nTres=\r\n[geral]\r\nAltDisVerHor=ok\r\n[Dois]\r\nNumCodigoBarra=2\r\n"
                             "[Tres]\r\nNumCodigoBarra=3\r\ncCodigoBarra_2=7\r\ngLarBar=33\r\n");
  Abrir([&](tRelEtiMer& f) {
    auto* abas = f.findChild<QTabWidget*>("pcBar");
    EXPECT_EQ(abas->count(), 2);
    f.cbTipEti->setCurrentIndex(1);
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(2), "Codbarra3");
    EXPECT_EQ(f.findChild<QLineEdit*>("cCodigoBarra_2")->text(), "7");
    EXPECT_EQ(f.findChild<QLineEdit*>("gLarBar_2")->text(), "33");
    EXPECT_EQ(f.Designer()->NumCodigoBarra(), 3);
  });
}

// With "PPLA" and rotation 3 the preview is mirrored; a destination that
// cannot take the stream is emptied with the reason when the preview is drawn.
// The preview's barcode placeholder is as wide as the barcode control (the
// line's barcode drawn with the layout's narrow bar) and 20 pixels more:
// bars twice as wide take twice the room, the 20 pixels stay.
TEST_F(EtiquetasForm, MarcadorDoCodigoDeBarrasTemALarguraDoControleMais20) {
  int larguras[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    Escrever("ini/EtiMer.ini", LayoutGondola(i == 0 ? "gLarBar=40\r\n" : "gLarBar=80\r\n"));
    Abrir([&](tRelEtiMer& f) {
      Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t");
      f.pc->setCurrentWidget(f.tsCon);
      QCoreApplication::processEvents();
      auto* barras = f.findChild<QWidget*>("pPre")->findChild<QWidget*>("visCodigoBarra");
      ASSERT_NE(barras, nullptr);
      larguras[i] = barras->width();
    });
  }
  EXPECT_GT(larguras[0], 40);
  EXPECT_NEAR(larguras[1] - 20, 2 * (larguras[0] - 20), 1);
}

TEST_F(EtiquetasForm, PreviaEspelhadaNaPPLAEDestinoInvalidoEsvaziado) {
  Escrever("ini/EtiMer.ini", LayoutGondola("RadioButton1=0\r\ncbPadPPLA=1\r\ngRot=3\r\n"
                                           "cmer=30\r\nlmer=20\r\neArqImp=/pasta-que-nao-existe/saida.prn\r\n"));
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t");
    dialogos.EsperarMensagem("A pasta /pasta-que-nao-existe/saida.prn está inválida.", 1);
    f.pc->setCurrentWidget(f.tsCon);
    QCoreApplication::processEvents();
    auto* previa = f.findChild<QWidget*>("pPre");
    EXPECT_EQ(previa->size(), QSize(500, 300));   // tenths of a millimetre at scale 1
    auto* campo = previa->findChild<QWidget*>("vismer");
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->pos(), QPoint(500 - 30, 20));
    EXPECT_TRUE(f.eArqImp->text().isEmpty());
    EXPECT_EQ(f.pcCon->currentWidget()->objectName(), "tsOpc");
  });
}

// The label printers' streams through the form: the layout's output and
// destination decide; the printed lines are unticked.  The layout's font is
// one every language has (the gondola's font 8 is PPLA's alone), and each
// stream passes the checker of its language.
TEST_F(EtiquetasForm, SaidasDeImpressoraDeEtiquetasGravamOArquivo) {
  using Verificador = QStringList (*)(const QByteArray&);
  struct Caso {
    const char* saida;
    const char* trecho;
    Verificador verificar;
  } casos[] = {{"cbPadPPLA", "000001", verificador_etiquetas::VerificarPPLA},
               {"cbPadPPLA2", "000001", verificador_etiquetas::VerificarPPLA},
               {"cbPadPPLB", "\"000001\"", verificador_etiquetas::VerificarPPLB},
               {"cbPadEPL2", "B", verificador_etiquetas::VerificarEPL2}};
  for (const Caso& c : casos) {
    const QString destino = pasta->Arquivo(QStringLiteral("saida_%1.prn").arg(QString::fromLatin1(c.saida)));
    Escrever("ini/EtiMer.ini", LayoutGondola("RadioButton1=0\r\ntmer=3\r\n" + QByteArray(c.saida) +
                                                "=1\r\neArqImp=" + destino.toUtf8() + "\r\n"));
    Abrir([&](tRelEtiMer& f) {
      Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t");
      f.Button4->click();
      EXPECT_EQ(f.lbMer->count() == 0 || f.lbMer->item(0)->checkState() == Qt::Unchecked, true) << c.saida;
    });
    QFile arquivo(destino);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << c.saida;
    const QByteArray bytes = arquivo.readAll();
    EXPECT_TRUE(bytes.contains(c.trecho)) << c.saida;
    EXPECT_EQ(c.verificar(bytes).join('\n').toStdString(), "") << c.saida;
  }
}

// "Mala Direta": the document kept with the layout, and "&Gerar Arquivo"
// writing the file and starting the editor with the document last.
TEST_F(EtiquetasForm, MalaDiretaGuardaODocumentoEGeraOArquivo) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  const QString temporarios = PastaArquivosTemporarios, editor = EditorTextos;
  PastaArquivosTemporarios = pasta->Caminho();
  const QString registro = pasta->Arquivo("argumentos.txt"), programa = pasta->Arquivo("editor falso");
  ASSERT_TRUE(EscreverProgramaFalso(programa, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + registro.toUtf8() +
                                                  ".tmp\"\nmv \"" + registro.toUtf8() + ".tmp\" \"" +
                                                  registro.toUtf8() + "\"\n"));
  EditorTextos = "\"" + programa + "\"";
  Abrir([&](tRelEtiMer& f) {
    EXPECT_TRUE(f.Button1->isVisibleTo(f.tsMal));
    f.eDoc->setText("/docs/mala.odt");
    f.BitBtn3->click();
    Acrescentar(f.lbMer, "1\t2\tCAM\tCamisa \"Polo\"\tUN\t");
    f.Button1->click();
  });
  EXPECT_EQ(TIni(QStringLiteral("\\ini\\EtiMer.ini")).ReadString("Gondola", "eDoc"), "/docs/mala.odt");
  QDeadlineTimer prazo(10000);
  while (!QFile::exists(registro) && !prazo.hasExpired()) QThread::msleep(20);
  QFile argumentos(registro);
  ASSERT_TRUE(argumentos.open(QIODevice::ReadOnly));
  EXPECT_EQ(argumentos.readAll(), "/docs/mala.odt\n");
  QFile csv(pasta->Arquivo("EtiquetaMercadoria.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().count("1;2;CAM;Camisa Polo;UN;"), 2);
  PastaArquivosTemporarios = temporarios;
  EditorTextos = editor;
}

// Labels on a printer's pages, written as a PDF by the replaceable printer.
class EtiquetasImpressas : public EtiquetasForm {
protected:
  void SetUp() override {
    EtiquetasForm::SetUp();
    if (HasFatalFailure()) return;
    impressao.Adicionar("Laser");
    impressao.Adicionar("Etiquetas");
    pdf = pasta->Arquivo("etiquetas.pdf");
    anterior = InstalarFabricaSaidaGrafica([this](const PedidoSaidaGrafica& p) {
      pedidos.push_back(p);
      PedidoSaidaGrafica emPdf = p;
      if (emPdf.arquivoPdf.isEmpty()) emPdf.arquivoPdf = pdf;
      emPdf.resolucao = 300;
      return AbrirSaidaGraficaPadrao(emPdf);
    });
  }
  void TearDown() override {
    InstalarFabricaSaidaGrafica(anterior);
    EtiquetasForm::TearDown();
  }
  // The barcodes a scanner reads on every page, in page order.
  QStringList Lidos() {
    QProcess raster;
    raster.start("pdftoppm", {"-r", "300", "-gray", "-png", pdf, pasta->Arquivo("pagina")});
    EXPECT_TRUE(raster.waitForFinished(60000));
    QStringList lidos;
    const QStringList paginas = QDir(pasta->Caminho()).entryList({"pagina*.png"}, QDir::Files, QDir::Name);
    for (const QString& p : paginas) {
      QProcess zbar;
      zbar.start("zbarimg", {"--quiet", "--raw", pasta->Arquivo(p)});
      zbar.waitForFinished(60000);
      QStringList pagina = QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
      pagina.sort();
      lidos << pagina.join(u'+');
    }
    return lidos;
  }
  QString TextoPdf() {
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    texto.waitForFinished(60000);
    return QString::fromUtf8(texto.readAllStandardOutput());
  }
  void Escolher(const QString& impressora) {
    dialogos.EsperarModal("PrintDialog1", [impressora](QWidget& w) {
      auto* lista = w.findChild<QComboBox*>("cbImpressora");
      lista->setCurrentIndex(lista->findText(impressora));
      return int(QDialog::Accepted);
    });
  }
  ImpressaoFalsa impressao;
  QString pdf;
  std::vector<PedidoSaidaGrafica> pedidos;
  FabricaSaidaGrafica anterior;
};

TEST_F(EtiquetasImpressas, CadaEtiquetaComSeuCodigoEPaginasPelaGrade) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t2\tCAM\tCamisa Polo\tUN\t");
    Acrescentar(f.lbMer, "2\t1\tCAM\tCamisa G\tUN\t", false);
    Acrescentar(f.lbMer, "X1\t1\tBAD\tSem codigo\tUN\t", false);
    Acrescentar(f.lbMer, "12\t1\tSAI\tSaia\tUN\t");
    f.eIniEti->setText("2");
    Escolher("Etiquetas");
    f.Button4->click();
    // Start label 2 of two across, one row: one label on page 1, two on page 2.
    EXPECT_EQ(Lidos(), (QStringList{"000001", "000001+000012"}));
    EXPECT_TRUE(TextoPdf().contains("Camisa Polo"));
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].impressora, "Etiquetas");
    EXPECT_EQ(pedidos[0].pageSize, 256);
    EXPECT_EQ(pedidos[0].larguraDecimos, 1250);   // 500 x 2 + 250
    EXPECT_EQ(pedidos[0].alturaDecimos, 300);
    EXPECT_TRUE(pedidos[0].aplicarPapel);
    for (int i = 0; i < f.lbMer->count(); ++i) EXPECT_EQ(f.lbMer->item(i)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.eIniEti->text(), "1");
    EXPECT_EQ(TIni(QStringLiteral("\\ini\\RelEtiMer.ini")).ReadString("geral", "Impressora.0.CAIXA1"), "1");
  });
  // Every listed product is marked, ticked or not; "X1" is left out.
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from mercador where proexp = 1"), "1,2,12");
}

TEST_F(EtiquetasImpressas, DialogoCanceladoNaoImprimeNemDesmarca) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t");
    dialogos.EsperarModal("PrintDialog1", [](QWidget&) { return int(QDialog::Rejected); });
    f.Button4->click();
    EXPECT_TRUE(pedidos.empty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(f.lbMer->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(TIni(QStringLiteral("\\ini\\RelEtiMer.ini")).ReadString("geral", "Impressora.0.CAIXA1").isEmpty());
  });
}

TEST_F(EtiquetasImpressas, SimbologiasEOrientacoesLidasNoPapel) {
  struct Caso {
    const char* chaves;
    const char* lido;
  } casos[] = {
      {"cbEan13=1\r\nfCodigoBarra=codean\r\nrCodigoBarra=0\r\n", "7891000000014"},
      {"cbEan13=2\r\nrCodigoBarra=1\r\ngDisVer=80\r\nlCodigoBarra=0\r\n", "000001"},
      {"cbEan13=0\r\nrCodigoBarra=3\r\ncbVisNum=1\r\ngDisVer=80\r\nlCodigoBarra=0\r\n", "000001"},
  };
  for (const Caso& c : casos) {
    QFile::remove(pdf);
    for (const QString& p : QDir(pasta->Caminho()).entryList({"pagina*.png"})) QFile::remove(pasta->Arquivo(p));
    Escrever("ini/EtiMer.ini", LayoutGondola(QByteArray("gNumEtiLin=1\r\ngLarBar=33\r\ngAltBar=8\r\n") + c.chaves));
    Abrir([&](tRelEtiMer& f) {
      Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t\t\t\t\t\t\t\t\t\t\t\t7891000000014\t");
      Escolher("Etiquetas");
      f.Button4->click();
    });
    EXPECT_EQ(Lidos(), QStringList{QString::fromLatin1(c.lido)}) << c.chaves;
  }
}

TEST_F(EtiquetasImpressas, FuncionarioEmCode128ECopia16Impressa) {
  Escrever("ini/EtiFun.ini",
           "[Tipos]\r\nCracha=\r\n[geral]\r\nAltDisVerHor=ok\r\n[Cracha]\r\ngNumEtiLin=1\r\ngNumLinFol=1\r\ngDisHor=60\r\n"
           "gDisVer=40\r\ncbEan13=0\r\ngLarBar=33\r\ngAltBar=10\r\nvCodigoBarra=1\r\nlCodigoBarra=15\r\nvFun=1\r\ntFun=9\r\n"
           "vFun_16=1\r\ntFun_16=9\r\nlFun_16=8\r\n");
  dialogos.EsperarModal("RelEtiMer", [&](QWidget& w) {
    auto& f = static_cast<tRelEtiMer&>(w);
    Escolher("Etiquetas");
    f.Button6->click();
    return int(mrCancel);
  });
  EXPECT_TRUE(MostrarEtiquetasFuncionarios({"42\t42\tANA COSTA\t1\t\t\t\t"}));
  EXPECT_EQ(Lidos(), QStringList{"00000042"});
  EXPECT_EQ(TextoPdf().count("ANA COSTA"), 2);
}

// The product register's "Etiq. Avulsa" prints one label at once without
// showing the form: every field of the line at its own place.
TEST_F(EtiquetasImpressas, EtiquetaAvulsaImprimeCadaCampoNoSeuLugar) {
  QByteArray layout = "[Tipos]\r\nGondola=\r\nCabide=\r\n[geral]\r\nAltDisVerHor=ok\r\n[Cabide]\r\ngNumEtiLin=1\r\n"
                      "gNumLinFol=1\r\ngDisHor=150,0\r\ngDisVer=200,0\r\nvCodigoBarra=1\r\ngLarBar=33\r\ngAltBar=8\r\n"
                      "cCodigoBarra=90\r\nlCodigoBarra=0\r\n";
  const QList<CampoLayoutEtiqueta>& campos = CamposLayoutEtiqueta(kEtiquetaProdutos);
  for (int i = 0; i < campos.size(); ++i)
    layout += QStringLiteral("v%1=1\r\nt%1=7\r\nc%1=2\r\nl%1=%2\r\ne%1=F%3\r\n").arg(campos[i].chave).arg(2 + 7 * i).arg(i).toUtf8();
  Escrever("ini/EtiMer.ini", layout);
  ValoresLinhaProduto v;
  v.cod = "1", v.quantidade = "1", v.CodBar = "REFX", v.Mer = "MERX", v.Uni = "UNX", v.ValVen = "     12,34";
  v.CodSecMer = "001", v.SecMer = "SECX", v.CodSubSec = "SSCX", v.SubSecMer = "SUBX", v.CodColMer = "CCOX";
  v.ColMer = "COLX", v.CodPad = "PADX", v.PadMer = "NPAX", v.CodTam = "TAMX", v.Mar = "MARX", v.CodEan = "EANX";
  v.Tam = "TAMSX", v.Pad = "PADSX", v.DesFor = "DESX", v.CodPro = "9", v.NumOrdPro = "ORDX";
  Escolher("Etiquetas");
  ASSERT_TRUE(ImprimirEtiquetaAvulsa({"Gondola", "Cabide"}, 1, MontarLinhaProduto(v)));
  EXPECT_EQ(Lidos(), QStringList{"000001"});
  QStringList linhas = TextoPdf().split(u'\n', Qt::SkipEmptyParts);
  for (QString& l : linhas) l = l.trimmed();
  linhas.removeAll(QString());
  const QStringList esperado{"REFX", "MERX", "UNX", "PADX", "NPAX", "TAMX", "12,34", "MARX", "TAMSX", "PADSX", "DESX",
                             "20,00", "22,00", "1", "SECX", "SSCX", "SUBX", "CCOX", "COLX", "ORDX", "F20", "F21"};
  EXPECT_EQ(linhas, esperado);
  EXPECT_EQ(Texto("select proexp from mercador where cod = 1"), "1");
}

TEST_F(EtiquetasImpressas, ReguaNumaPaginaEDialogoCanceladoNaoImprime) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Abrir([&](tRelEtiMer& f) {
    dialogos.EsperarModal("PrintDialog1", [](QWidget&) { return int(QDialog::Rejected); });
    f.bReg->click();
    EXPECT_TRUE(pedidos.empty());
    Escolher("Laser");
    f.bReg->click();
  });
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].impressora, "Laser");
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished(60000);
  EXPECT_TRUE(QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
  const QString texto = TextoPdf();
  for (const char* numero : {"1", "9", "20", "29"}) EXPECT_TRUE(texto.contains(QLatin1String(numero))) << numero;
}

// With AtiPdfEtiPro "1" and a print folder the labels land in its s.pdf,
// the old file replaced, without the print dialog.
TEST_F(EtiquetasImpressas, PastaDeImpressaoRecebeOPdfSemDialogo) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Preparar("insert into config (con, val) values ('AtiPdfEtiPro', '1')");
  const QString pastaAnterior = PastaImpressao;
  ASSERT_TRUE(QDir(pasta->Caminho()).mkpath("impressao"));
  PastaImpressao = pasta->Arquivo("impressao");
  Escrever("impressao/s.pdf", "antigo");
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t3\tCAM\tCamisa Polo\tUN\t");
    f.Button4->click();
    EXPECT_EQ(f.lbMer->item(0)->checkState(), Qt::Unchecked);
  });
  PastaImpressao = pastaAnterior;
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].arquivoPdf, pasta->Arquivo("impressao/s.pdf"));
  QProcess info;
  info.start("pdfinfo", {pasta->Arquivo("impressao/s.pdf")});
  info.waitForFinished(60000);
  EXPECT_TRUE(QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
}

// The designer's "&Imprimir": saved, printed, every line ticked again.
TEST_F(EtiquetasImpressas, ImprimirDaConfiguracaoSalvaImprimeEMarcaTudo) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  Abrir([&](tRelEtiMer& f) {
    Acrescentar(f.lbMer, "1\t1\tCAM\tCamisa Polo\tUN\t");
    Acrescentar(f.lbMer, "2\t1\tCAM\tCamisa G\tUN\t", false);
    f.findChild<QLineEdit*>("cmer")->setText("7");
    Escolher("Etiquetas");
    f.BitBtn1->click();
    EXPECT_EQ(f.lbMer->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f.lbMer->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f.eTotEti->text(), "2");
  });
  EXPECT_EQ(TIni(QStringLiteral("\\ini\\EtiMer.ini")).ReadString("Gondola", "cmer"), "7");
  EXPECT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(Lidos(), QStringList{"000001"});
}

// A production form's protocol: the kind set to stages, its lines appended
// and ticked, the total summed, the form shown; one label per line, the
// Code 128 C text made of the order, product, detail and quantity.
TEST_F(EtiquetasImpressas, EtapasDeProducaoPeloProtocoloDoChamador) {
  Escrever("ini/EtiDetEta.ini",
           "[Tipos]\r\nEtapa=\r\n[geral]\r\nAltDisVerHor=ok\r\n[Etapa]\r\ngNumEtiLin=1\r\ngNumLinFol=1\r\n"
           "gDisHor=80\r\ngDisVer=40\r\ncbEan13=2\r\ngLarBar=30\r\ngAltBar=10\r\nvCodigoBarra=1\r\nlCodigoBarra=15\r\n"
           "vDetEta=1\r\ntDetEta=9\r\nvCodPedPro=1\r\ntCodPedPro=9\r\ncCodPedPro=40\r\n");
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelEtiMer")));
  ASSERT_NE(f, nullptr);
  f->setProperty("vTipEti", 1);
  auto& etiquetas = static_cast<tRelEtiMer&>(*f);
  Acrescentar(etiquetas.lbEta, "12\t345\t5\t6789\tCOSTURA\tCAM\tCamisa\tUN\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t");
  Acrescentar(etiquetas.lbEta, "13\t345\t1\t6790\tCORTE\tCAM\tCamisa\tUN\t", false);
  QMetaObject::invokeMethod(f.get(), "SomarQtdeEtiqueta");
  EXPECT_EQ(etiquetas.eTotEtiEta->text(), "1");
  dialogos.EsperarModal("RelEtiMer", [&](QWidget&) {
    EXPECT_TRUE(etiquetas.pc->isTabVisible(etiquetas.pc->indexOf(etiquetas.tsEta)));
    Escolher("Etiquetas");
    etiquetas.Button5->click();
    EXPECT_EQ(etiquetas.lbEta->item(0)->checkState(), Qt::Unchecked);
    return int(mrCancel);
  });
  f->ShowModal();
  EXPECT_EQ(Lidos(), QStringList{"00120003450006789005"});
  const QString texto = TextoPdf();
  EXPECT_TRUE(texto.contains("COSTURA"));
  EXPECT_TRUE(texto.contains("12"));
  EXPECT_FALSE(texto.contains("CORTE"));
}

// A list handed over by a caller marks its products as labelled as soon as
// the form shows, though nothing is printed.
TEST_F(EtiquetasForm, ListaRecebidaMarcaOsProdutosAoMostrar) {
  Escrever("ini/EtiMer.ini", kLayoutGondola);
  dialogos.EsperarModal("RelEtiMer", [](QWidget&) { return int(mrCancel); });
  EXPECT_TRUE(MostrarEtiquetasMercadorias({"1\t1\tCAM\t", "abc\t1\tX\t", "4\t0\tCAL\t"}));
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from mercador where proexp = 1"), "1,4");
}

}  // namespace
