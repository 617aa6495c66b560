// test-label: gui
// The housekeeping tick with the program's clock moved by the test, and the
// start-up hooks that bring the timers in.
#include "shell/temporizadores.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/recados.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
class Temporizadores : public ::testing::Test {
protected:
  void SetUp() override {
    etapasAnteriores = EtapasInicioAtuais();
    EstadoJanela() = EstadoJanelaPrincipal{};
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 7), QTime(22, 30, 15)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora(nullptr);
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    EtapasInicioAtuais() = etapasAnteriores;
    EstadoJanela() = EstadoJanelaPrincipal{};
  }
  QString Texto(const char* rotulo) {
    auto* l = janela.findChild<QLabel*>(rotulo);
    return l ? l->text() : QString("<sem rótulo>");
  }

  PastaTeste pasta;
  EtapasInicio etapasAnteriores;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;
};

TEST_F(Temporizadores, TiqueMostraHoraEDataDoRelogio) {
  TemporizadoresJanela t(janela);
  EXPECT_TRUE(t.Timer1->isActive());
  EXPECT_EQ(t.Timer1->interval(), 1000);
  t.Timer1Timer();
  EXPECT_EQ(Texto("lhora"), "22:30");
  EXPECT_EQ(Texto("ldata"), "07-03-2026");
}

TEST_F(Temporizadores, TiqueDevolveMenuEPainelSemFilhas) {
  auto* painel = new QWidget(&janela);
  painel->setObjectName("Panel2");
  janela.show();
  janela.menuBar()->hide();  // something took it away
  TemporizadoresJanela t(janela);
  TForm filha;
  filha.ShowMdi(area);
  t.Timer1Timer();
  EXPECT_TRUE(painel->isHidden());
  EXPECT_TRUE(janela.menuBar()->isHidden());
  filha.Close();
  t.Timer1Timer();
  EXPECT_FALSE(painel->isHidden());
  EXPECT_FALSE(janela.menuBar()->isHidden());
}

TEST_F(Temporizadores, InicioRecusadoParaOTique) {
  TemporizadoresJanela t(janela);
  EstadoJanela().FechouAoEntrar = true;
  t.Timer1Timer();
  EXPECT_FALSE(t.Timer1->isActive());
  EXPECT_EQ(Texto("lhora"), "<sem rótulo>");  // nothing else ran
}

TEST_F(Temporizadores, PrimeiraExibicaoAgendaConferenciaDeEstoqueComVendas) {
  ModulosTeste modulos;
  for (bool vendas : {false, true}) {
    QMainWindow outra;
    modulos->Vendas = vendas;
    TemporizadoresJanela t(outra);
    EXPECT_FALSE(t.TimerConEst->isActive());
    outra.show();
    EXPECT_EQ(t.TimerConEst->isActive(), vendas);
    t.Parar();
  }
}

TEST_F(Temporizadores, EtapasDoInicioLigamOsTemporizadores) {
  InstalarEtapasTemporizadores();
  const EtapasInicio& e = EtapasInicioAtuais();
  ExecutarEtapa(e.TemporizadorInicial, janela);
  TemporizadoresJanela* t = TemporizadoresDe(janela);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(RecadosDe(janela), nullptr);
  EXPECT_EQ(Texto("lhora"), "22:30");
  EXPECT_FALSE(t->tUsuEnvRec->isActive());
  ExecutarEtapa(e.MensagensUsuarios, janela);
  EXPECT_TRUE(t->tUsuEnvRec->isActive());
  EXPECT_EQ(t->tUsuEnvRec->interval(), 600000);

  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  ExecutarEtapa(e.ParametrosModulos, janela);  // inactivity close off: no watch
  QApplication::sendEvent(&janela, &tecla);
  EXPECT_FALSE(t->tFecTel->isActive());

  GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "FecharInativo", "1");
  ExecutarEtapa(e.ParametrosModulos, janela);
  QApplication::sendEvent(&janela, &tecla);
  EXPECT_TRUE(t->tFecTel->isActive());
  t->Parar();
}
}  // namespace
