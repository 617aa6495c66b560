// test-label: db
// The printed transfer as a person gets it from "Produção > Transferências"
// (Ctrl+P, the tool bar's button) and as other forms get it through the
// form's print interface: items of two references apart, the order item's
// accessories, each operation with its materials and details, the totals;
// the size pivot with its per-size materials by the installation option.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "masterdata/products/registro.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/formularios_producao_teste.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/impressao_transferencia.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/registro.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class ImpressaoTra : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCadastroProducao(QStringLiteral("tcadTraPro"));
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    Preparar("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    // The register's own right is the administrator's to give.
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = 'cadtrapro'");
    LiberarConsultasPermissao();
    // Reference AAA goes through cutting (1) and sewing (2): cutting uses
    // two of material BBB and lists a detail; sewing one, and per size P
    // three.  The order item of the first line carries one accessory.
    Preparar(
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, ativo) values (9, 'BOT', 'Botão', 'PC', 1, 'P', 1);"
        "insert into opeprome (cod, codmerpro, codopepro, ord) values (101, 1, 1, 1), (102, 1, 2, 2);"
        "insert into commer (codmermas, codmersla, qua, codopepromer) values (1, 3, 2, 1), (1, 9, 1, 2);"
        "insert into commertam (codmermas, codmersla, qua, codopepromer) values (1, 9, 3, 2);"
        "insert into detope (codopepromer, detope) values (101, 'Conferir o risco');"
        "insert into ped (cod, codcli) values (55, null);"
        "insert into iteped (cod, codped, codmer, qua) values (500, 55, 1, 4), (501, 55, 9, 0.5)");
    conexao->ExecSQL("update iteped set coditeped = 500 where cod = 501");
    cod_ = Transferencia(7, 1, 0, 0, QStringLiteral("3:1@20 1:2@10 2:3@10"), 10, 20);
    Preparar(QStringLiteral("update transfer set codpedsai = 55 where cod = %1;"
                            "update itetra set coditepedpro = 500 where codtra = %1 and codmer = 1")
                 .arg(cod_));
    QFile arquivo(pasta->Arquivo("ini/ImpTra.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(LayoutPedidoTeste(
        {{"pCabPag", {"Tamanhos"}},
         {"pNiv1", {"codBar", "Mer", "Uni", "QuaVen", "ValVen", "ValTot", "Tam", "tamanhos", "CodSecMer", "SecMer"}},
         {"pNiv2", {"Des", "CodOpePro", "OpePro"}},
         {"pNiv3", {"tam", "codbar", "mer", "uni", "qua", "CodDetOpe", "DetOpe"}},
         {"pFinRel", {"TotQua", "ValBru"}},
         {"pRodPag", {}}},
        QStringLiteral("transferencia.txt")));
  }
  void TearDown() override {
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }
  void Abrir(const std::function<void(tcadTraPro&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", "Transferências"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadTraPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->nav->Last();
      QCoreApplication::processEvents();
      // Transfers written after the fixture's come last; the printed one is the fixture's.
      if (f->CodigoAtual() != cod_) f->PosicionarTransferencia(cod_);
      ASSERT_EQ(f->CodigoAtual(), cod_);
      acao(*f);
    });
  }
  QByteArray Texto() const {
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto += t.bytes;
    return texto;
  }
  void Opcao(const char* chave, bool ligada) {
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                   QString::fromLatin1(chave), ligada ? QStringLiteral("1") : QStringLiteral("0"));
  }

  int cod_ = 0;
  SaidasGravadas gravadas;
  decltype(Pg) pgAnterior_;
};

TEST_F(ImpressaoTra, CtrlPPrintsTheTransferAtOnceWithMaterialsOperationsAndAccessories) {
  Abrir([&](tcadTraPro& f) {
    EXPECT_EQ(f.Pedido1->text(), "Transferência");
    EXPECT_EQ(f.Pedido1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Pedido1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  CompararComDourado(Texto(), "production/orders/transfers/tests/dados/transferencia.txt");
}

// Reference AAA's unit value 9,9975 prints 10,00; its line total is
// 2 x 9,9975 + 3 x 9,9975 = 20,00 + 29,99 = 49,99, as the transfer's own
// lines, not 5 x 10,00.
TEST_F(ImpressaoTra, TheSizeOptionPrintsThePivotAndEachSizesMaterials) {
  Preparar(QStringLiteral("update itetra set val = 9.9975 where codtra = %1 and codmer in (1, 2)").arg(cod_));
  Opcao("ImprimirGradeTamanhosTransferencia", true);
  Abrir([&](tcadTraPro& f) {
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.bImp->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  CompararComDourado(Texto(), "production/orders/transfers/tests/dados/transferencia_tamanhos.txt");

  // AAA's pieces only in its third size (G): the pivot prints them under G
  // (M, without pieces, has no column; P only BBB's), and the materials of G
  // alone, times its pieces.
  const qsizetype antes = Texto().size();
  Preparar(QStringLiteral("insert into tamanho (tam, ord) values ('G', 3);"
                          "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, ativo) values "
                          "(4, 'AAA', 'Camisa', 'UN', 1, 'G', 1);"
                          "insert into commertam (codmermas, codmersla, qua, codopepromer) values (4, 9, 2, 2);"
                          "delete from itetra where codtra = %1 and codmer in (1, 2);"
                          "insert into itetra (codtra, codmer, qua, val) values (%1, 4, 4, 10)")
               .arg(cod_));
  Abrir([&](tcadTraPro& f) {
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.bImp->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  CompararComDourado(Texto().mid(antes), "production/orders/transfers/tests/dados/transferencia_terceiro_tamanho.txt");
}

// Without an order the accessories are not read.
TEST_F(ImpressaoTra, ATransferWithoutOrderPrintsNoAccessories) {
  Preparar(QStringLiteral("update transfer set codpedsai = null where cod = %1").arg(cod_));
  Abrir([&](tcadTraPro& f) {
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Pedido1->trigger();
  });
  const QByteArray texto = Texto();
  EXPECT_FALSE(texto.contains("ACESSORIOS"));
  EXPECT_TRUE(texto.contains("Conferir o risco"));
}

// What the sales order's production send and the other callers do: the
// form created by name, positioned on the transfer, printed at once.
TEST_F(ImpressaoTra, OtherFormsPrintThroughTheTransferInterface) {
  std::unique_ptr<QWidget> formulario(CriarFormulario(QStringLiteral("tcadTraPro")));
  auto* t = dynamic_cast<TransferenciaProducao*>(formulario.get());
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->PosicionarTransferencia(cod_ + 100));
  ASSERT_TRUE(t->PosicionarTransferencia(cod_));
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  t->ImprimirTransferencia(false);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  CompararComDourado(Texto(), "production/orders/transfers/tests/dados/transferencia.txt");
}

// "Imprimir > Várias": the day's transfers listed unticked; the ticked
// ones print in one run, or the last of the list when none is ticked.
TEST_F(ImpressaoTra, SeveralPrintsTheTickedTransfersOfTheDayInOneRun) {
  const int segunda = Transferencia(8, 0, 0, 0, QStringLiteral("3:5"));
  const int terceira = Transferencia(9, 0, 0, 0, QStringLiteral("3:7"));
  Preparar("insert into transfer (codpedpro, dat, codceldes, sitdes, sta) values (10, '2026-03-02', 10, 0, 0)");
  struct Caso {
    std::vector<int> marcadas;   // rows of the list
    int itens;   // item bands, the two between the first transfer's references included
    const char* quantidade;
  };
  for (const Caso& c : {Caso{{0, 1, 2}, 7, "5,00"}, Caso{{}, 1, "7,00"}}) {
    SCOPED_TRACE(c.itens);
    gravadas.Limpar();
    Abrir([&](tcadTraPro& f) {
      ASSERT_NE(f.Varias1, nullptr);
      dialogos.EsperarModal("fImpVar", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Imprimindo Transferências");
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.height(), 768);
        auto* lista = w.findChild<QTableWidget*>(QStringLiteral("tImpVar"));
        EXPECT_EQ(lista->rowCount(), 3);
        QStringList linhas;
        for (int l = 0; l < lista->rowCount(); ++l) {
          linhas << lista->item(l, 0)->text() + " " + lista->item(l, 1)->text() + " " + lista->item(l, 2)->text();
          EXPECT_EQ(lista->item(l, 3)->checkState(), Qt::Unchecked);
        }
        EXPECT_EQ(linhas, (QStringList{QString("%1 7 Costura").arg(cod_, 3, 10, QChar('0')),
                                       QString("%1 8 Corte").arg(segunda, 3, 10, QChar('0')),
                                       QString("%1 9 Corte").arg(terceira, 3, 10, QChar('0'))}));
        for (int l : c.marcadas) lista->item(l, 3)->setCheckState(Qt::Checked);
        return int(mrOk);
      });
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      f.Varias1->trigger();
      EXPECT_EQ(f.CodigoAtual(), cod_);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    const QByteArray texto = Texto();
    EXPECT_EQ(texto.count("pNiv1.codBar:"), c.itens);
    EXPECT_TRUE(texto.contains(c.quantidade));
    EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
  }
}

// The photos of the references under the printed transfer: the longer
// side takes the layout's height, four to a row; none in text mode.
TEST_F(ImpressaoTra, ThePhotosAreDrawnWhereTheLayoutPutsThemAndNotInTextMode) {
  const QString imagensAntes = PastaImagens;
  PastaImagens = pasta->Arquivo("imagens");
  QDir().mkpath(PastaImagens);
  for (const auto& [ref, cor] : {std::pair{"AAA", Qt::red}, std::pair{"BBB", Qt::blue}}) {
    QImage foto(20, 10, QImage::Format_RGB32);
    foto.fill(cor);
    ASSERT_TRUE(foto.save(PastaImagens + "/" + ref + "_a.jpg", "PNG"));
  }
  struct Caso {
    const char* imagem;   // the layout's Image_001 section, empty for none
    bool texto;
    QPoint vermelho, azul;   // a point inside each photo; (-1, -1): none drawn
  };
  const Caso casos[] = {{"", false, {10, 10}, {165, 10}},
                        {"[Image_001]\r\nLeft=20\r\nTop=30\r\nHeight=60\r\nWidth=40\r\n", false, {30, 35}, {95, 35}},
                        {"", true, {-1, -1}, {-1, -1}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.imagem);
    QFile layout(pasta->Arquivo("ini/fotos.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write(QByteArray(c.imagem));
    layout.close();
    tRelSof1 motor;
    motor.Arquivo = layout.fileName();
    QImage pagina(400, 300, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    motor.saida = &pintor;
    motor.ciVisualizar = !c.texto;
    motor.ModoTexto = c.texto;
    DesenharFotosTransferencia(motor, cod_, 96);
    pintor.end();
    motor.saida = nullptr;
    if (c.vermelho.x() < 0) {
      EXPECT_EQ(pagina.pixelColor(10, 10), QColor(Qt::white));
      continue;
    }
    EXPECT_EQ(pagina.pixelColor(c.vermelho), QColor(Qt::red));
    EXPECT_EQ(pagina.pixelColor(c.azul), QColor(Qt::blue));
  }
  PastaImagens = imagensAntes;
}

TEST(PosicoesFotosTra, FourToARowThenDownByTheWidth) {
  struct Caso {
    int esquerda, topo;
    std::vector<QPointF> esperadas;
  };
  const Caso casos[] = {
      {0, 0, {{5, 0}, {160, 0}, {315, 0}, {470, 0}, {5, 165}}},
      {20, 10, {{25, 10}, {180, 10}, {335, 10}, {490, 10}, {25, 175}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esquerda);
    EXPECT_EQ(PosicoesFotosTransferencia(5, c.esquerda, c.topo, 150, 150), c.esperadas);
  }
}

TEST(LarguraDescricaoTra, TakesTheNumberAfterSilabaOfTheFirstDesCaption) {
  struct Caso {
    QStringList legendas;
    int largura;
  };
  const Caso casos[] = {{{"<<DES SILABA 40,1>>"}, 40},
                        {{"<<des silaba 25,0>>", "<<DES SILABA 40,1>>"}, 25},
                        {{"<<Mer>>", "Des SILABA 5,"}, 10000},
                        {{}, 10000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legendas.join(u'|').toStdString());
    QTemporaryFile arquivo;
    ASSERT_TRUE(arquivo.open());
    QString s;
    for (int i = 0; i < c.legendas.size(); ++i) s += QString("[Label_%1]\r\nCaption=%2\r\n\r\n").arg(i + 1).arg(c.legendas[i]);
    arquivo.write(s.toUtf8());
    arquivo.close();
    EXPECT_EQ(LarguraDescricaoTransferencia(TIni(arquivo.fileName())), c.largura);
  }
}

}  // namespace
