// test-label: gui
// The invoice-request monitor starts for a user who may monitor, exactly when
// the watched folder takes the test file; a folder that does not says so.
#include "shell/monitor_requisicoes.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "shell/estado_janela.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class MonitorRequisicoes : public ::testing::Test {
protected:
  void SetUp() override {
    pgAnterior = Pg;
    impressaoAnterior = PastaImpressao;
    Pg.gCodUsuario = "1";  // access control off: the right is granted
    cliente = pasta.Arquivo("PastaDeImpressaoCliente");
    QDir().mkpath(cliente);
    PastaImpressao = pasta.Arquivo("impressao");
  }
  void TearDown() override {
    DefinirProcessadorRequisicaoNota(nullptr);
    PastaImpressao = impressaoAnterior;
    Pg = pgAnterior;
    EstadoJanela() = EstadoJanelaPrincipal{};
  }
  bool Ligado() { return MonitorRequisicoesLigado(janela); }

  PastaTeste pasta;
  QString cliente;
  tPg pgAnterior;
  QString impressaoAnterior;
  QMainWindow janela;
};

TEST_F(MonitorRequisicoes, LigaSobreAPastaDoClienteEProcessaComOIndicadorLocal) {
  std::vector<bool> chamadas;
  DefinirProcessadorRequisicaoNota([&](bool local) { chamadas.push_back(local); });
  LigarMonitorRequisicoes(janela);
  ASSERT_TRUE(Ligado());
  EXPECT_TRUE(QFile::exists(cliente + "/TestaPasta.Txt"));
  EXPECT_EQ(janela.findChild<QTimer*>("tMonReqFat")->interval(), 15000);
  EstadoJanela().vUsaNfeLoc = true;
  emit janela.findChild<QTimer*>("tMonReqFat")->timeout({});
  ExecutarMonitorRequisicoes();  // a form that wrote a request runs it once itself
  EXPECT_EQ(chamadas, (std::vector<bool>{true, true}));
}

TEST_F(MonitorRequisicoes, SemProcessadorOTiqueNaoFazNada) {
  LigarMonitorRequisicoes(janela);
  EXPECT_TRUE(Ligado());
  ExecutarMonitorRequisicoes();
}

TEST_F(MonitorRequisicoes, PastaInacessivelAvisaENaoLiga) {
  QDir(cliente).removeRecursively();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("a pasta " + cliente + " não está acessível", 1);
  LigarMonitorRequisicoes(janela);
  EXPECT_FALSE(Ligado());
}

TEST_F(MonitorRequisicoes, PastaLocalEConfiguracao) {
  EstadoJanela().vUsaNfeLoc = true;   // the own print folder
  EXPECT_EQ(PastaMonitorada(), PastaImpressao);
  EstadoJanela().vUsaNfeLoc = false;
  EXPECT_EQ(PastaMonitorada(), cliente);
  TPerfil("\\ini\\config.ini").WriteString("geral", "PastaImpressaoCliente", pasta.Arquivo("outra"));
  EXPECT_EQ(PastaMonitorada(), pasta.Arquivo("outra"));
}

TEST_F(MonitorRequisicoes, SemUsuarioNaoLiga) {
  Pg.gCodUsuario.clear();
  LigarMonitorRequisicoes(janela);
  EXPECT_FALSE(Ligado());
}
}  // namespace
