// test-label: db
// The product register's photo tab as a person uses it: pictures stored
// under the first free letter from "Inserir" and from the camera program,
// only JPEG files, the backup reminder, the main photo swapped from the
// popup, the main photo deleted and taken over, a damaged file kept as
// "_bkp", the viewer panel, and the stand-alone viewer trelvisfot.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/fotos_produto.h"
#include "masterdata/products/relvisfot.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class CadMerFotos : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    imagensAnterior = PastaImagens;
    PastaImagens = pasta->Arquivo("img");
    pastaAtual = QDir::currentPath();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(10, 0)); });
    Relogio::DefinirDormir([this](int ms) { esperado += ms; });
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    CarregarSecoes();
    Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) values (1, '123', 'Camisa', 1, 1, 0)");
    Exec("insert into config (con, val) values ('DatUltBacIma', '01/06/2026')");
  }
  void TearDown() override {
    QDir::setCurrent(pastaAtual);
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    PastaImagens = imagensAnterior;
    RegistroProdutosTeste::TearDown();
  }
  // A picture of one colour, so each stored photo can be told apart.
  QString Jpeg(const char* nome, Qt::GlobalColor cor, const char* formato = "JPG") {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(cor);
    const QString caminho = pasta->Arquivo(QString::fromLatin1(nome));
    EXPECT_TRUE(img.save(caminho, formato));
    return caminho;
  }
  static QRgb Cor(const QString& arquivo) { return QImage(arquivo).pixel(20, 15); }
  QString Foto(const char* nome) { return QDir(PastaImagens).filePath(QString::fromLatin1(nome)); }
  QStringList Fotos() { return FotosProduto(PastaImagens, "123"); }
  tcadMer& AbaFotos() {
    tcadMer& f = AbrirRegistro();
    // The size the register has in the main window: the thumbnails flow
    // over the photo tab's width.
    f.resize(1024, 700);
    QCoreApplication::processEvents();
    f.findChild<QAction*>("Fotos1")->trigger();
    EXPECT_EQ(f.findChild<QTabWidget*>("pc")->currentWidget()->objectName(), "tsFot");
    return f;
  }
  void Inserir(tcadMer& f, const QString& arquivo) {
    dialogos.EsperarArquivo("", {arquivo});
    f.findChild<QPushButton*>("bInsFot")->click();
  }
  QLabel* Miniatura(tcadMer& f, int n) { return f.findChild<QLabel*>(QStringLiteral("Imagem%1").arg(n)); }
  // The right button points at a thumbnail, as before its popup menu.
  void Apontar(tcadMer& f, int n) { QTest::mousePress(Miniatura(f, n), Qt::RightButton); }

  QString imagensAnterior, pastaAtual;
  int esperado = 0;
};

TEST_F(CadMerFotos, InserirGuardaNasLetrasLivresESoJpeg) {
  tcadMer& f = AbaFotos();
  Inserir(f, Jpeg("um.jpg", Qt::red));
  Inserir(f, Jpeg("dois.JPG", Qt::green));
  Inserir(f, Jpeg("tres.jpg", Qt::blue));
  dialogos.EsperarArquivo("", {Jpeg("quatro.png", Qt::black, "PNG")});
  dialogos.EsperarMensagem("Favor Inserir Imagens com a Extensão .jpg (tipo fotos)", 1);
  f.findChild<QPushButton*>("bInsFot")->click();
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_b.jpg", "123_c.jpg"}));
  EXPECT_EQ(f.vTotFot, 2);
  ASSERT_NE(Miniatura(f, 2), nullptr);
  EXPECT_EQ(Miniatura(f, 1)->geometry(), QRect(148, 4, 128, 96));
  EXPECT_EQ(Miniatura(f, 2)->toolTip(), Foto("123_c.jpg"));
}

TEST_F(CadMerFotos, BackupAntigoPerguntaDepoisDeInserir) {
  Exec("update config set val = '20/05/2026' where con = 'DatUltBacIma'");
  tcadMer& f = AbaFotos();
  dialogos.EsperarArquivo("", {Jpeg("um.jpg", Qt::red)});
  dialogos.EsperarMensagem("Faz mas de 20 dias que não é feito backup", 2);
  f.findChild<QPushButton*>("bInsFot")->click();
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg"}));
}

TEST_F(CadMerFotos, ImagemPrincipalTrocaComAPrimeira) {
  tcadMer& f = AbaFotos();
  for (auto [nome, cor] : {std::pair{"um.jpg", Qt::red}, std::pair{"dois.jpg", Qt::green}, std::pair{"tres.jpg", Qt::blue}})
    Inserir(f, Jpeg(nome, cor));
  const QRgb vermelho = Cor(Foto("123_a.jpg")), azul = Cor(Foto("123_c.jpg"));
  Apontar(f, 0);
  dialogos.EsperarMensagem("Esta já é a foto principal", 1);
  f.findChild<QAction*>("ImagemPrincipal1")->trigger();
  Apontar(f, 2);
  EXPECT_EQ(f.ArqFot, "123_c.jpg");
  dialogos.EsperarMensagem("Mudar esta foto para ser a principal", 1);
  f.findChild<QAction*>("ImagemPrincipal1")->trigger();
  EXPECT_EQ(Cor(Foto("123_a.jpg")), azul);
  EXPECT_EQ(Cor(Foto("123_c.jpg")), vermelho);
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_b.jpg", "123_c.jpg"}));
}

TEST_F(CadMerFotos, ExcluirAPrincipalPassaParaAProximaLetra) {
  tcadMer& f = AbaFotos();
  for (auto [nome, cor] : {std::pair{"um.jpg", Qt::red}, std::pair{"dois.jpg", Qt::green}, std::pair{"tres.jpg", Qt::blue},
                           std::pair{"quatro.jpg", Qt::yellow}})
    Inserir(f, Jpeg(nome, cor));
  QFile::remove(Foto("123_c.jpg"));
  const QRgb verde = Cor(Foto("123_b.jpg"));
  f.findChild<QAction*>("Fotos1")->trigger();   // off and on again: the thumbnails reload
  f.findChild<QAction*>("Fotos1")->trigger();
  Apontar(f, 0);
  dialogos.EsperarMensagem("Confirma Exclusão", 1);
  f.findChild<QAction*>("ExcluirImagem1")->trigger();
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_d.jpg"}));
  EXPECT_EQ(Cor(Foto("123_a.jpg")), verde) << "b became the main photo";
  EXPECT_GE(esperado, 1000) << "after one second";
}

TEST_F(CadMerFotos, ArquivoDanificadoViraBkpESaiDaPasta) {
  QDir().mkpath(PastaImagens);
  QFile ruim(Foto("123_a.jpg"));
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write("nao e jpeg");
  ruim.close();
  QFile::copy(Jpeg("bom.jpg", Qt::green), Foto("123_b.jpg"));
  tcadMer& f = AbaFotos();
  EXPECT_TRUE(QFile::exists(Foto("123_a.jpg_bkp")));
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg"})) << "the damaged one deleted, b took its place";
  EXPECT_EQ(f.vTotFot, 0);
}

TEST_F(CadMerFotos, CliqueMostraNoPainelEAnteriorProxima) {
  tcadMer& f = AbaFotos();
  Inserir(f, Jpeg("um.jpg", Qt::red));
  Inserir(f, Jpeg("dois.jpg", Qt::green));
  dialogos.EsperarModal("fVisFot", [](QWidget& w) {
    auto* anterior = w.findChild<QPushButton*>("bAntFot");
    auto* proxima = w.findChild<QPushButton*>("bProFot");
    EXPECT_FALSE(anterior->isEnabled());
    EXPECT_TRUE(proxima->isEnabled());
    proxima->click();
    EXPECT_TRUE(anterior->isEnabled());
    EXPECT_FALSE(proxima->isEnabled());
    return int(mrCancel);
  });
  QTest::mouseClick(Miniatura(f, 0), Qt::LeftButton);
  EXPECT_EQ(f.vNumIma, 1);
  EXPECT_EQ(f.vNomFotVis, Foto("123_b.jpg"));
}

TEST_F(CadMerFotos, CameraGuardaACapturaDaPastaDoPrograma) {
  const QString origem = Jpeg("capturada.jpg", Qt::blue);
  const QString programa = pasta->Arquivo("DemoWebCam");
  QFile script(programa);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\ncp '%1' ImagemCapturada.jpg\n").arg(origem).toUtf8());
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  tcadMer& f = AbaFotos();
  f.findChild<QPushButton*>("bCamFot")->click();
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg"}));
  EXPECT_EQ(Cor(Foto("123_a.jpg")), Cor(origem));
  EXPECT_TRUE(QFile::exists(pasta->Arquivo("ImagemCapturada.jpg"))) << "the capture stays in place";
}

TEST_F(CadMerFotos, CameraAusenteNaoFazNada) {
  tcadMer& f = AbaFotos();
  f.findChild<QPushButton*>("bCamFot")->click();
  EXPECT_TRUE(Fotos().isEmpty());
}

TEST_F(CadMerFotos, VisualizadorPercorreAsFotosDaReferencia) {
  QDir().mkpath(PastaImagens);
  QFile::copy(Jpeg("um.jpg", Qt::red), Foto("123_a.jpg"));
  QFile::copy(Jpeg("dois.jpg", Qt::green), Foto("123_b.jpg"));
  QFile::copy(Jpeg("tres.jpg", Qt::blue), Foto("124_a.jpg"));
  std::unique_ptr<TForm> form(CriarFormulario("trelvisfot"));
  auto* v = qobject_cast<trelvisfot*>(form.get());
  ASSERT_NE(v, nullptr);
  v->CarregarFoto(Foto("123_a.jpg"));
  dialogos.EsperarModal("trelvisfot", [](QWidget& w) {
    auto& vis = static_cast<trelvisfot&>(w);
    EXPECT_EQ(vis.vTotFot, 1) << "only the reference's photos";
    EXPECT_FALSE(vis.bAnt->isEnabled());
    vis.bPro->click();
    EXPECT_EQ(vis.iFot->toolTip(), QDir(PastaImagens).filePath("123_b.jpg"));
    EXPECT_FALSE(vis.bPro->isEnabled());
    return int(mrOk);
  });
  v->ShowModal();
}

// The "Fotos" tick is the user's: left on, the next opening shows the photo
// tab again; another user's register opens without it.
TEST_F(CadMerFotos, MarcaFotosLembradaPorUsuario) {
  const QString usuario = Pg.gCodUsuario;
  AbaFotos().Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  struct Caso { const char* usuario; bool marcado; };
  const Caso casos[] = {{"", true}, {"77", false}};
  for (const Caso& c : casos) {
    Pg.gCodUsuario = *c.usuario ? QString::fromLatin1(c.usuario) : usuario;
    tcadMer& f = AbrirRegistro();
    auto* abas = f.findChild<QTabWidget*>("pc");
    EXPECT_EQ(f.findChild<QAction*>("Fotos1")->isChecked(), c.marcado) << c.usuario;
    EXPECT_EQ(abas->indexOf(f.findChild<QWidget*>("tsFot")) >= 0, c.marcado) << c.usuario;
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Pg.gCodUsuario = usuario;
}

// A double click on the viewer's large picture puts the panel away.
TEST_F(CadMerFotos, DuploCliqueNaFotoGrandeFechaOPainel) {
  tcadMer& f = AbaFotos();
  Inserir(f, Jpeg("um.jpg", Qt::red));
  int resultado = -1;
  dialogos.EsperarModal("fVisFot", [&resultado](QWidget& w) {
    auto* foto = w.findChild<QLabel*>("iFotGra");
    EXPECT_NE(foto, nullptr);
    if (foto) QTest::mouseDClick(foto, Qt::LeftButton);
    EXPECT_TRUE(w.findChild<QWidget*>("pVisFot")->isHidden());
    resultado = static_cast<TForm&>(w).ModalResult();
    return resultado;
  });
  QTest::mouseClick(Miniatura(f, 0), Qt::LeftButton);
  EXPECT_EQ(resultado, int(mrCancel));
  EXPECT_TRUE(f.findChild<QWidget*>("pVisFot")->isHidden());
}

}  // namespace
