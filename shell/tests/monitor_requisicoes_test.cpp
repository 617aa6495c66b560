// test-label: gui
// The invoice-request monitor starts only with a processor installed, for a
// user who may monitor, over a print folder that can be written.
#include "shell/monitor_requisicoes.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/sessao/sessao.h"
#include "shell/estado_janela.h"

namespace {
class MonitorRequisicoes : public ::testing::Test {
protected:
  void SetUp() override {
    pgAnterior = Pg;
    pastaAnterior = PastaImpressao;
    Pg.gCodUsuario = "1";  // access control off: the right is granted
    PastaImpressao = pasta.path();
  }
  void TearDown() override {
    DefinirProcessadorRequisicaoNota(nullptr);
    PastaImpressao = pastaAnterior;
    Pg = pgAnterior;
    EstadoJanela() = EstadoJanelaPrincipal{};
  }
  QTemporaryDir pasta;
  tPg pgAnterior;
  QString pastaAnterior;
  QMainWindow janela;
};

TEST_F(MonitorRequisicoes, LigaEProcessaComOIndicadorLocal) {
  std::vector<bool> chamadas;
  DefinirProcessadorRequisicaoNota([&](bool local) { chamadas.push_back(local); });
  LigarMonitorRequisicoes(janela);
  ASSERT_TRUE(MonitorRequisicoesLigado(janela));
  EXPECT_EQ(janela.findChild<QTimer*>("tMonReqFat")->interval(), 15000);
  EstadoJanela().vUsaNfeLoc = true;
  emit janela.findChild<QTimer*>("tMonReqFat")->timeout({});
  ExecutarMonitorRequisicoes();  // a form that wrote a request runs it once itself
  EXPECT_EQ(chamadas, (std::vector<bool>{true, true}));
}

TEST_F(MonitorRequisicoes, NaoLiga) {
  LigarMonitorRequisicoes(janela);  // no processor
  EXPECT_FALSE(MonitorRequisicoesLigado(janela));
  DefinirProcessadorRequisicaoNota([](bool) {});
  PastaImpressao = pasta.filePath("nao-existe");
  LigarMonitorRequisicoes(janela);
  EXPECT_FALSE(MonitorRequisicoesLigado(janela));
  PastaImpressao = pasta.path();
  Pg.gCodUsuario.clear();  // nobody logged in
  LigarMonitorRequisicoes(janela);
  EXPECT_FALSE(MonitorRequisicoesLigado(janela));
}
}  // namespace
