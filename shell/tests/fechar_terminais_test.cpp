// test-label: gui
// The close order: the terminal that writes \ini\FECHAR.TXT goes on; every
// other terminal tells the user and stops in order at its next tick.
#include "shell/fechar_terminais.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "shell/temporizadores.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
int paradasTerminais = 0;
void Parar(QWidget*) { ++paradasTerminais; }

class FecharTerminais : public ::testing::Test {
protected:
  void SetUp() override { paradasTerminais = 0; }
  void TearDown() override { RemoverOrdemFechamento(); }
  QString Arquivo() const { return pasta.Arquivo("ini/FECHAR.TXT"); }
  // Another terminal wrote the order.
  void OrdemDeOutroTerminal() {
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  PastaTeste pasta;
  QMainWindow janela;
};

TEST_F(FecharTerminais, OrdemCriaArquivoVazioSubstituindo) {
  {
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
  }
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Os outros terminais serão fechados para manutenção.", 1);
    FecharTodosTerminais1Click();
  }
  EXPECT_EQ(QFileInfo(Arquivo()).size(), 0);
  {
    DialogosRoteiro dialogos;   // this terminal ordered it: nothing is shown
    EXPECT_FALSE(PedFecTodTer(janela, Parar));
  }
  RemoverOrdemFechamento();
  EXPECT_FALSE(QFile::exists(Arquivo()));
}

TEST_F(FecharTerminais, QuemOrdenouContinua) {
  {
    DialogosRoteiro aviso;
    aviso.EsperarMensagem("Fechar Todos Terminais", 1);
    FecharTodosTerminais1Click();
  }
  DialogosRoteiro dialogos;  // nothing is shown
  EXPECT_FALSE(PedFecTodTer(janela, Parar));
  EXPECT_EQ(paradasTerminais, 0);
}

TEST_F(FecharTerminais, SemArquivoNadaAcontece) {
  DialogosRoteiro dialogos;
  EXPECT_FALSE(PedFecTodTer(janela, Parar));
  EXPECT_EQ(paradasTerminais, 0);
}

TEST_F(FecharTerminais, OutroTerminalAvisaEPara) {
  OrdemDeOutroTerminal();
  TemporizadoresJanela t(janela);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema em Manutenção", 1);
  EXPECT_TRUE(PedFecTodTer(janela, Parar));
  EXPECT_EQ(paradasTerminais, 1);
  EXPECT_FALSE(t.Timer1->isActive());
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Sistema em manutençao, nao pode abrir, aguarde...");
  EXPECT_EQ(dialogos.Pedidos()[0].legendas, QStringList{"Ok, vou aguardar"});
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
}

TEST_F(FecharTerminais, ArquivoQueNaoPodeSerCriadoAvisa) {
  PastaSistema = pasta.Arquivo("nao/existe");
  EXPECT_THROW(FecharTodosTerminais1Click(), tMeuErro);
  PastaSistema = pasta.Caminho();
  // The order that failed is not this terminal's: another's stays in force.
  OrdemDeOutroTerminal();
  RemoverOrdemFechamento();
  EXPECT_TRUE(QFile::exists(Arquivo()));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema em Manutenção", 1);
  EXPECT_TRUE(PedFecTodTer(janela, Parar));
}
}  // namespace
