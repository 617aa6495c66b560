// test-label: gui
// The scheduled stock check at the main window's tick: once per run, inside
// 12:45-12:48, on the workstation that shares the program folder, only with
// the installation's option on and the program at work.
#include "shell/estoque_agendado.h"

#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/temporizadores.h"
#include "testsupport/pasta_teste.h"

namespace {
class tcadMerConferencia : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
  static inline int conferencias = 0;
public slots:
  void Conferir1Click(QObject* Sender = nullptr) {
    Q_UNUSED(Sender);
    ++conferencias;
  }
};

class EstoqueAgendado : public ::testing::Test {
public:  // the cases of the table change the situation through the fixture
  static void SetUpTestSuite() { RegistrarFormulario<tcadMerConferencia>("tcadMer"); }
  void SetUp() override {
    pgAnterior = Pg;
    pastaAnterior = PastaSistema;
    conexaoAnterior = Conexao;
    EstadoJanela() = EstadoJanelaPrincipal{};
    Preparar();
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    dataSets.clear();
    Conexao = conexaoAnterior;
    PastaSistema = pastaAnterior;
    Pg = pgAnterior;
    Relogio::DefinirAgora(nullptr);
  }
  // A fresh window's timers in the situation where the check runs; each
  // case then changes one thing.
  void Preparar() {
    delete t;
    t = new TemporizadoresJanela(janela);
    t->Timer1->stop();  // the test ticks itself
    t->LigarConferenciaAgendada();
    tcadMerConferencia::conferencias = 0;
    Conexao = &conexao;
    Hora(12, 46);
    DataSets(2);
    Pg.gNomeComputador = "Estacao1";
    PastaSistema = "//ESTACAO1/sistema";
  }
  // Timers of a window whose installation has the check off.
  void SemOpcao() {
    delete t;
    t = new TemporizadoresJanela(janela);
    t->Timer1->stop();
  }
  void Hora(int h, int m, int s = 0, int ms = 0) {
    const QDateTime quando(QDate(2026, 5, 4), QTime(h, m, s, ms));
    Relogio::DefinirAgora([quando] { return quando; });
  }
  void DataSets(size_t n) {
    dataSets.clear();
    while (dataSets.size() < n) {
      dataSets.push_back(std::make_unique<Tabela>());
      dataSets.back()->SetConnection(&conexao);
    }
  }

  tPg pgAnterior;
  QString pastaAnterior;
  TConexao* conexaoAnterior = nullptr;
  TConexao conexao;  // never opened: the check only counts its data sets
  std::vector<std::unique_ptr<Tabela>> dataSets;
  QMainWindow janela;
  TemporizadoresJanela* t = nullptr;
};

TEST_F(EstoqueAgendado, SoQuandoTudoConfere) {
  struct Caso {
    const char* nome;
    std::function<void(EstoqueAgendado&)> preparar;
    bool confere;
  };
  const Caso casos[] = {
      {"tudo confere", [](EstoqueAgendado&) {}, true},
      {"12:45 em ponto", [](EstoqueAgendado& e) { e.Hora(12, 45); }, false},
      {"12:45 e um milésimo", [](EstoqueAgendado& e) { e.Hora(12, 45, 0, 1); }, true},
      {"12:47:59", [](EstoqueAgendado& e) { e.Hora(12, 47, 59); }, true},
      {"12:48 em ponto", [](EstoqueAgendado& e) { e.Hora(12, 48); }, false},
      {"00:46", [](EstoqueAgendado& e) { e.Hora(0, 46); }, false},
      {"um só conjunto de dados", [](EstoqueAgendado& e) { e.DataSets(1); }, false},
      {"sem conexão", [](EstoqueAgendado&) { Conexao = nullptr; }, false},
      {"pasta de outro computador", [](EstoqueAgendado&) { PastaSistema = "//SERVIDOR/sistema"; }, false},
      {"nome que só começa igual", [](EstoqueAgendado&) { Pg.gNomeComputador = "Estacao"; }, false},
      {"pasta local", [](EstoqueAgendado&) { PastaSistema = "/opt/sistema"; }, false},
      {"minúsculas e barras invertidas", [](EstoqueAgendado&) { PastaSistema = "\\\\estacao1\\sistema"; }, true},
      {"opção da instalação desligada", [](EstoqueAgendado& e) { e.SemOpcao(); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar();
    c.preparar(*this);
    t->Timer1Timer();
    EXPECT_EQ(tcadMerConferencia::conferencias, c.confere ? 1 : 0);
    EXPECT_EQ(t->VerificouEstoque, c.confere);
  }
}

TEST_F(EstoqueAgendado, JaConferidoNaoConfereDeNovo) {
  t->VerificouEstoque = true;
  t->Timer1Timer();
  EXPECT_EQ(tcadMerConferencia::conferencias, 0);
}

TEST_F(EstoqueAgendado, UmaVezPorExecucao) {
  t->Timer1Timer();
  Hora(12, 47);
  t->Timer1Timer();
  EXPECT_EQ(tcadMerConferencia::conferencias, 1);
  EXPECT_TRUE(t->VerificouEstoque);
}

TEST_F(EstoqueAgendado, OpcaoDaInstalacaoLigaNoInicio) {
  const EtapasInicio anteriores = EtapasInicioAtuais();
  InstalarEtapasTemporizadores();
  for (const char* opcao : {"0", "1"}) {
    SCOPED_TRACE(opcao);
    QMainWindow outra;
    auto* temporizadores = new TemporizadoresJanela(outra);
    temporizadores->Timer1->stop();
    {
      PastaTeste pasta;  // the option is read from config.ini at the start-up step
      GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "ConEstAgendado", opcao);
      ExecutarEtapa(EtapasInicioAtuais().ParametrosModulos, outra);
    }
    tcadMerConferencia::conferencias = 0;
    temporizadores->Timer1Timer();
    EXPECT_EQ(tcadMerConferencia::conferencias, QString(opcao) == "1" ? 1 : 0);
    temporizadores->Parar();
  }
  EtapasInicioAtuais() = anteriores;
}
}  // namespace

#include "estoque_agendado_test.moc"
