// test-label: db
// The first run of a fresh installation: an empty database and a program
// folder laid out as run.sh lays it, the main window assembled with every
// start-up step of the shell, and the first login.  Nothing asks or warns;
// the invoice-request monitor finds its folder and the Num Lock step of the
// tick acts for the user who keeps it on.
#include <gtest/gtest.h>

#include <QTimer>

#include "shell/monitor_requisicoes.h"
#include "shell/temporizadores.h"
#include "shell/tique.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class PrimeiraExecucao : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    DefinirNumLock([this] { ++numLock; });
  }
  void TearDown() override {
    DefinirNumLock({});
    JanelaPrograma::TearDown();
  }
  int numLock = 0;
};

TEST_F(PrimeiraExecucao, ChegaAJanelaPrincipalSemMensagem) {
  DialogosRoteiro dialogos;   // nothing may ask or warn
  EXPECT_TRUE(Iniciar());
  for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << p.titulo.toStdString() << ": " << p.texto.toStdString();
  EXPECT_TRUE(ControlarAcesso);
  // The invoice-request monitor is a right a fresh user does not hold.
  EXPECT_FALSE(MonitorRequisicoesLigado(janela));
  Encerrar();
  Conceder(1, "MonReqFat");
  loginsAceitos = 2;
  EXPECT_TRUE(Iniciar());
  EXPECT_TRUE(MonitorRequisicoesLigado(janela));
  ASSERT_NE(TemporizadoresDe(janela), nullptr);
  TemporizadoresDe(janela)->Timer1Timer();
  EXPECT_EQ(numLock, 1);   // the right TraNumLoc, granted by default
}

TEST_F(PrimeiraExecucao, MonitorRespondeARequisicaoNoTique) {
  DialogosRoteiro dialogos;
  Conceder(1, "MonReqFat");
  ASSERT_TRUE(Iniciar());
  auto* monitor = janela.findChild<QTimer*>("tMonReqFat");
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->interval(), 15000);
  Conexao->ExecSQL("insert into pedsai (cod, valbru, valliq, notfisimp) values (5, 12.5, 10, 0)");
  QFile pedido(PastaMonitorada() + "/Req.prn");
  ASSERT_TRUE(pedido.open(QIODevice::WriteOnly));
  pedido.write("5\r\n");
  pedido.close();
  ExecutarMonitorRequisicoes();   // the timer's next tick
  QFile resposta(PastaMonitorada() + "/Req.res");
  ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
  EXPECT_TRUE(resposta.readAll().contains("PedSai=ValBru=12,5\tValLiq=10\r\n"));
  EXPECT_FALSE(QFile::exists(PastaMonitorada() + "/Req.prn"));
  EXPECT_EQ(Texto("select notfisimp from pedsai where cod = 5"), "1");
}

}  // namespace
