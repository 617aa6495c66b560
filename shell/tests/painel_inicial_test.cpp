// test-label: gui
// The start panel behind the child windows, the side panel's pictures and
// the shortcuts drawn again at log-in and log-off.
#include "shell/painel_inicial.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "shell/atalhos.h"
#include "shell/etapas_inicio.h"
#include "testsupport/pasta_teste.h"

namespace {
class PainelInicialTeste : public ::testing::Test {
protected:
  void SetUp() override {
    area = new QMdiArea;
    janela.setCentralWidget(area);
    janela.resize(900, 600);
    CriarPainelInicial(janela);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  }
  QLabel* Figura(const char* nome) { return janela.findChild<QLabel*>(QLatin1String(nome)); }
  int Botoes() {
    int n = 0;
    for (QToolButton* b : janela.findChildren<QToolButton*>()) n += b->isVisible();
    return n;
  }

  PastaTeste pasta;
  QMainWindow janela;
  QMdiArea* area = nullptr;
};

TEST_F(PainelInicialTeste, OcupaAAreaInteiraAtrasDasJanelasFilhas) {
  QWidget* painel = PainelInicial(janela);
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->geometry(), area->viewport()->rect());
  janela.resize(1100, 750);
  QTest::qWait(20);
  EXPECT_EQ(painel->geometry(), area->viewport()->rect());
  EXPECT_EQ(janela.findChild<QWidget*>("pMen")->height(), painel->height());

  auto* filha = area->addSubWindow(new QLabel("formulário"));
  filha->show();
  const auto irmaos = area->viewport()->children();
  EXPECT_LT(irmaos.indexOf(painel), irmaos.indexOf(filha));   // painted first: behind
  EXPECT_EQ(CriarPainelInicial(janela), painel);   // one per window
}

TEST_F(PainelInicialTeste, FigurasDaPastaDoProgramaOuAsDoFundo) {
  CarregarFigurasMenu(janela);
  EXPECT_TRUE(Figura("iMenTop")->pixmap().isNull());   // no picture of its own: the background's

  const struct {
    const char* arquivo;
    Qt::GlobalColor cor;
  } figuras[] = {{"menutopo.bmp", Qt::red}, {"menubase.bmp", Qt::green}, {"menumeio.bmp", Qt::blue}};
  for (const auto& f : figuras) {
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(f.cor);
    ASSERT_TRUE(imagem.save(pasta.Arquivo(f.arquivo), "BMP"));
  }
  CarregarFigurasMenu(janela);
  EXPECT_EQ(QColor(Figura("iMenTop")->pixmap().toImage().pixel(0, 0)), QColor(Qt::red));
  EXPECT_EQ(QColor(Figura("iMenBas")->pixmap().toImage().pixel(0, 0)), QColor(Qt::green));
  EXPECT_EQ(QColor(Figura("iMenMei")->pixmap().toImage().pixel(0, 0)), QColor(Qt::blue));
}

TEST_F(PainelInicialTeste, AtalhosRedesenhadosAoEntrarESairSemUsuarioNenhum) {
  {
    TPerfil ini(QStringLiteral("\\ini\\Atalhos.ini"));
    ini.WriteString("atalhos.5", "Clientes", "");
    ini.WriteString("atalhos.5.Clientes", "Item", "Clientes1");
    ini.WriteString("atalhos.5.Clientes", "Caption", "Clientes");
  }
  InstalarEtapasPainelInicial();
  const QString antes = Pg.gCodUsuario;
  Pg.gCodUsuario = "5";
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, janela);
  EXPECT_EQ(Botoes(), 1);
  Pg.gCodUsuario.clear();
  ExecutarEtapa(EtapasInicioAtuais().AposLogoff, janela);
  QTest::qWait(10);
  EXPECT_EQ(Botoes(), 0);
  Pg.gCodUsuario = antes;
  EtapasInicioAtuais() = EtapasInicio{};
}
}  // namespace
