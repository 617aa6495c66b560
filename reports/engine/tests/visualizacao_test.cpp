// test-label: gui
// The preview window: paging, the keys, the "Layout" button, "Fechar" and
// Escape, the closing after a cancelled layout choice, printing with the set-up's printer and the
// e-mail of the report as PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/ui/registro.h"
#include "reports/engine/saidas.h"
#include "reports/engine/tests/relatorio_teste.h"
#include "testsupport/impressao_falsa.h"

namespace {

// Pages of 1123 preview pixels: 301.1 mm at 3.73 pixels per millimetre.
QString LayoutPaginas(const QString& extra = {}) {
  return "[Configuracao]\nVersao=2\n[Configuracoes]\n" + extra +
         "\nWidth=2100\nHeight=3011\nPageSize=256\nImpressora.ESTACAO=Jato\n"
         "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=20\n[pNiv1]\nHeight=20\n[pRodPag]\nHeight=20\n"
         "[Label_001]\nCaption=<<Nome>>\nParent=pNiv1\nFont.Name=Arial\nFont.Size=8\n";
}

// The e-mail form of the fiscal subsystem as the preview sees it.
TForm* CriarEmailFalso(QWidget* dono) {
  auto* f = new TForm(dono);
  f->setObjectName("formEnvEmailNFE");
  auto* paginas = new QTabWidget(f);
  paginas->setObjectName("PageControl1");
  for (const char* nome : {"tsEnvCon", "tsEnvSim", "tsEnvAne"}) {
    auto* aba = new QWidget;
    aba->setObjectName(nome);
    paginas->addTab(aba, nome);
  }
  for (const char* nome : {"ediAnexo", "eMesAno", "eMail"}) {
    auto* e = new QLineEdit("antes", f);
    e->setObjectName(nome);
  }
  return f;
}

class Visualizacao : public RelatorioTeste {
protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    pgAnterior = Pg;
    Pg.gNomeComputador = "ESTACAO";
    impressao.Adicionar("Jato");
    impressao.Adicionar("Laser");
    impressao.DefinirPadrao("Laser");
  }
  void TearDown() override {
    RelatorioTeste::TearDown();
    Pg = pgAnterior;
  }
  // Loads the layout and runs the report to the preview: linhas rows.
  tRelSof1& Visualizar(const QString& layout, int linhas = 150) {
    EscreverLayout("Prev.ini", layout);
    tRelSof1& r = Carregar("Prev.ini");
    r.Proc = [&r, linhas, this] {
      ++execucoes;
      r.ImprimeCabecalho(true, {}, {}, {});
      for (int i = 0; i < linhas; ++i) r.ImpArray({"Nome"}, {QString("Linha %1").arg(i)}, r.pNiv1);
      r.finalizar(true);
    };
    r.Proc();
    return r;
  }
  // Shows the preview modally; acao works on the open window.
  int Mostrar(tRelSof1& r, std::function<void()> acao) {
    dialogos.EsperarModal("RelSof1", [acao](QWidget&) {
      QApplication::processEvents();
      acao();
      return int(mrOk);
    });
    return r.ShowModal();
  }
  static int Rolagem(tRelSof1& r) { return r.ScrollBox1->verticalScrollBar()->value(); }
  static void Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, tecla, m);
    QApplication::sendEvent(alvo, &e);
  }

  ImpressaoFalsa impressao;
  tPg pgAnterior;
  int execucoes = 0;
};

TEST_F(Visualizacao, IrParaUmaPaginaRolaPelaAlturaDasPaginas) {
  tRelSof1& r = Visualizar(LayoutPaginas());
  ASSERT_EQ(r.AlturaPagina(), 1123);
  ASSERT_GE(r.UpDown1->maximum(), 3);
  ASSERT_NE(r.ScrollBox1->widget()->findChild<QWidget*>("ImagemSaida3"), nullptr);
  Mostrar(r, [&] {
    EXPECT_EQ(r.eNumPag->text(), "1");
    EXPECT_EQ(Rolagem(r), 0);
    r.bPgProx->click();
    r.bPgProx->click();
    EXPECT_EQ(r.UpDown1->value(), 3);
    EXPECT_EQ(Rolagem(r), 2256);
    r.UpDown1->setValue(1);
    EXPECT_EQ(Rolagem(r), 0);
  });
  const QWidget* fundo = r.ScrollBox1->widget()->findChild<QWidget*>("PaginaFundo3");
  ASSERT_NE(fundo, nullptr);
  EXPECT_EQ(fundo->y(), 2 * (1123 + 5) + 5);
  EXPECT_NE(fundo->findChild<QWidget*>("Pagina3"), nullptr);
}

TEST_F(Visualizacao, AnteriorEProximaFicamNosLimites) {
  tRelSof1& r = Visualizar(LayoutPaginas());
  const int ultima = r.UpDown1->maximum();
  Mostrar(r, [&] {
    r.bPgAnt->click();
    EXPECT_EQ(r.UpDown1->value(), 1);
    EXPECT_EQ(Rolagem(r), 0);
    r.UpDown1->setValue(ultima);
    r.bPgProx->click();
    EXPECT_EQ(r.UpDown1->value(), ultima);
  });
}

TEST_F(Visualizacao, CtrlSetasRolamEPSozinhoNaoImprime) {
  tRelSof1& r = Visualizar(LayoutPaginas());
  Mostrar(r, [&] {
    Tecla(r.eNumPag, Qt::Key_Down, Qt::ControlModifier);
    Tecla(r.eNumPag, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Rolagem(r), 70);
    Tecla(r.eNumPag, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Rolagem(r), 35);
    EXPECT_EQ(r.UpDown1->value(), 1);   // the page counter did not take the arrows
    Tecla(r.eNumPag, Qt::Key_P, Qt::NoModifier);
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  });
  EXPECT_EQ(execucoes, 1);
}

// Ctrl+P after choosing another printer in the set-up: the report runs
// again, to that printer.
TEST_F(Visualizacao, CtrlPImprimeNaImpressoraDaConfiguracao) {
  tRelSof1& r = Visualizar(LayoutPaginas(), 10);
  Mostrar(r, [&] {
    dialogos.EsperarModal("ConfigurarImpressora", [](QWidget& w) {
      auto* lista = w.findChild<QComboBox*>("cbLis");
      EXPECT_EQ(lista->currentData().toString(), "Jato");
      lista->setCurrentIndex(lista->findData("Laser"));
      w.findChild<QPushButton*>("bOk")->click();
      return int(mrOk);
    });
    r.SpeedButton4->click();
    EXPECT_EQ(execucoes, 2);   // OK redrew the preview
    Tecla(r.eNumPag, Qt::Key_P, Qt::ControlModifier);
  });
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos()[0].pedido.impressora, "Laser");
  EXPECT_TRUE(gravadas.Trabalhos()[0].terminado);
  rel.reset();
  EXPECT_TRUE(LerArquivo("ini/Prev.ini").contains("Impressora.ESTACAO=Laser"));
}

TEST_F(Visualizacao, BotaoLayoutSoEmRelatorioDeTextoDireto) {
  tRelSof1& grafico = Visualizar(LayoutPaginas(), 3);
  Mostrar(grafico, [&] { EXPECT_FALSE(grafico.bConfigLayout->isVisible()); });
  EXPECT_FALSE(grafico.bNovLay->isVisible());

  EscreverLayout("Texto.ini", LayoutPaginas());
  tRelSof1& texto = Carregar("Texto.ini");
  texto.Proc = [&texto] {
    texto.IniciaImpressaoDireta(8, 80);
    texto.ImprimeCabecalho(true, {}, {""}, {""});
    texto.ImprimeTexto(1, 1, "Linha");
    texto.finalizar(true);
  };
  texto.Proc();
  Mostrar(texto, [&] { EXPECT_TRUE(texto.bConfigLayout->isVisible()); });
}

// A text report's page is painted when shown, as its page picture draws it:
// the text, the shaded even rows and a band drawn among them.
TEST_F(Visualizacao, PaginaDeTextoMostradaComoASuaFigura) {
  EscreverLayout("Texto.ini", LayoutPaginas("Matricial=1"));
  tRelSof1& r = Carregar("Texto.ini");
  r.Proc = [&r] {
    r.IniciaImpressaoDireta(12, 80);
    r.ImprimeCabecalho(true, {}, {""}, {""});
    for (int linha = 1; linha <= 80; ++linha) {
      r.ImprimeTexto(1, linha, QString("%1 Descrição da linha").arg(linha, 4));
      r.ImprimeTexto(40, linha, QString("%1,50").arg(linha * 7));
      if (r.texto.EjetarPagina) r.EjectTexto();
    }
    r.finalizar(true);
  };
  r.Proc();
  ASSERT_GE(r.Paginas().size(), 2u);
  ASSERT_GE(Com(SaidasGravadas::Ler(r.Paginas()[0]), "texto").size(), 40);
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    auto* imagem = r.ScrollBox1->widget()->findChild<QWidget*>(QString("ImagemSaida%1").arg(n));
    ASSERT_NE(imagem, nullptr);
    const QImage mostrada = imagem->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage figura(mostrada.size(), QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter p(&figura);
    p.drawPicture(0, 0, r.Paginas()[size_t(n - 1)]);
    p.end();
    EXPECT_TRUE(mostrada == figura);
  }
}

// A maximised preview may show no title bar: its own "Fechar" and Escape
// leave it.
TEST_F(Visualizacao, FecharOuEscDeixamAVisualizacao) {
  for (bool pelaTecla : {false, true}) {
    tRelSof1& r = Visualizar(LayoutPaginas(), 3);
    dialogos.EsperarModal("RelSof1", [&r, pelaTecla](QWidget&) {
      QApplication::processEvents();
      auto* fechar = r.findChild<QPushButton*>("bFec");
      if (!fechar) {
        ADD_FAILURE() << "sem o botão Fechar";
        return int(mrCancel);
      }
      EXPECT_TRUE(fechar->isVisible());
      EXPECT_EQ(fechar->text(), "&Fechar");
      if (pelaTecla)
        Tecla(r.eNumPag, Qt::Key_Escape, Qt::NoModifier);
      else
        fechar->click();
      EXPECT_FALSE(r.isVisible()) << pelaTecla;
      return int(mrOk);
    });
    EXPECT_EQ(r.ShowModal(), int(mrCancel)) << pelaTecla;
  }
}

TEST_F(Visualizacao, EscolhaDeLayoutCanceladaFechaAVisualizacao) {
  EscreverLayout("Prev-A.ini", LayoutPaginas());
  dialogos.EsperarModal("EscolhaLayout", [](QWidget&) { return int(mrCancel); });
  tRelSof1& r = Visualizar("[Configuracao]\nVersao=2\n[Layouts]\nA=\n", 3);
  EXPECT_TRUE(r.Fechar);
  dialogos.EsperarModal("RelSof1", [&r](QWidget&) {
    QElapsedTimer relogio;
    relogio.start();
    while (r.isVisible() && relogio.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(r.isVisible());
    return int(mrOk);
  });
  EXPECT_EQ(r.ShowModal(), int(mrCancel));
}

TEST_F(Visualizacao, EmailSemFormularioFicaOculto) {
  tRelSof1& r = Visualizar(LayoutPaginas(), 3);
  if (FormularioRegistrado(tRelSof1::kFormularioEmail)) GTEST_SKIP() << "registered by another test";
  Mostrar(r, [&] { EXPECT_FALSE(r.SpeedButton7->isVisible()); });
}

class VisualizacaoEmail : public Visualizacao {
protected:
  void SetUp() override {
    Visualizacao::SetUp();
    RegistrarFormulario(tRelSof1::kFormularioEmail, CriarEmailFalso);
    tmpAnterior = PastaArquivosTemporarios;
    PastaArquivosTemporarios = pasta.Arquivo("tmp");
    QDir().mkpath(PastaArquivosTemporarios);
  }
  void TearDown() override {
    PastaArquivosTemporarios = tmpAnterior;
    Visualizacao::TearDown();
  }
  // What the e-mail form held when it was shown.
  struct Preenchido {
    QString anexo, mesAno, email, responder, assunto;
    bool conOculta = false, simOculta = false, anexoAtiva = false;
  };
  void EsperarEmail(Preenchido& p) {
    dialogos.EsperarModal("formEnvEmailNFE", [&p](QWidget& w) {
      auto* abas = w.findChild<QTabWidget*>("PageControl1");
      p.conOculta = !abas->isTabVisible(0);
      p.simOculta = !abas->isTabVisible(1);
      p.anexoAtiva = abas->currentWidget()->objectName() == "tsEnvAne";
      p.anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
      p.mesAno = w.findChild<QLineEdit*>("eMesAno")->text();
      p.email = w.findChild<QLineEdit*>("eMail")->text();
      p.responder = w.property("vEmaRes").toString();
      p.assunto = w.property("vAssEma").toString();
      return int(mrOk);
    });
  }
  QString tmpAnterior;
};

TEST_F(VisualizacaoEmail, EnviaOPdfDeUmaCopiaSemMudarOLayout) {
  const QString layout = LayoutPaginas("QuantidadeCopias=3\nMatricial=0\nArquivo=0");
  tRelSof1& r = Visualizar(layout, 120);
  const int paginas = r.UpDown1->maximum();
  const QByteArray antes = LerArquivo("ini/Prev.ini");
  r.vEma = "cliente@exemplo.com.br";
  r.vEmaRes = "vendas@exemplo.com.br";
  r.vAssEma = "Romaneio";
  Preenchido p;
  Mostrar(r, [&] {
    EXPECT_TRUE(r.SpeedButton7->isVisible());
    EsperarEmail(p);
    r.SpeedButton7->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(p.anexo, CaminhoPdfEmail());
  EXPECT_EQ(p.email, "cliente@exemplo.com.br");
  EXPECT_EQ(p.responder, "vendas@exemplo.com.br");
  EXPECT_EQ(p.assunto, "Romaneio");
  EXPECT_EQ(p.mesAno, "");
  EXPECT_TRUE(p.conOculta && p.simOculta && p.anexoAtiva);
  EXPECT_EQ(execucoes, 2);   // the preview, then one copy to the PDF
  EXPECT_FALSE(r.EnvEma);
  // Nothing went to a printer.
  for (const TrabalhoGravado& t : gravadas.Trabalhos()) EXPECT_EQ(t.tipo, TrabalhoGravado::Pdf);
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {CaminhoPdfEmail()});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000));
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  EXPECT_EQ(m.captured(1).toInt(), paginas);
  rel.reset();   // the engine writes its layout file back, if it changed
  EXPECT_EQ(LerArquivo("ini/Prev.ini"), antes);
}

TEST_F(VisualizacaoEmail, PdfNaoGeradoAvisaENaoAbreOFormulario) {
  tRelSof1& r = Visualizar(LayoutPaginas(), 3);
  SaidasGravadas semArquivo(true);   // the PDF is recorded, not written
  Mostrar(r, [&] {
    dialogos.EsperarMensagem("Falha ao enviar por email", 1);
    r.SpeedButton7->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains(CaminhoPdfEmail()));
}

}  // namespace
