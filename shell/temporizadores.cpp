#include "shell/temporizadores.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/geral/transacao_aberta.h"
#include "shell/atualizacao_programa.h"
#include "shell/cadastro_pedido.h"
#include "foundation/sessao/sessao.h"
#include "business/devedores.h"
#include "shell/estoque_agendado.h"
#include "shell/estoque_negativo.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/exportacao_noturna.h"
#include "shell/fechar_terminais.h"
#include "shell/inatividade.h"
#include "shell/monitor_requisicoes.h"
#include "shell/opcoes_temporizadores.h"
#include "shell/recados.h"
#include "shell/recalculo_valores.h"
#include "shell/teclas_globais.h"
#include "shell/tique.h"

namespace {
QTimer* Temporizador(QObject* dono, const QString& nome, int intervalo) {
  auto* t = new QTimer(dono);
  t->setObjectName(nome);
  t->setInterval(intervalo);
  return t;
}

}  // namespace

TemporizadoresJanela::TemporizadoresJanela(QMainWindow& janela) : QObject(&janela), janela_(janela) {
  setObjectName(QStringLiteral("Temporizadores"));
  Timer1 = Temporizador(this, QStringLiteral("Timer1"), 1000);
  tFecTel = Temporizador(this, QStringLiteral("tFecTel"), 60000);
  tUsuEnvRec = Temporizador(this, QStringLiteral("tUsuEnvRec"), 600000);
  TimerConEst = Temporizador(this, QStringLiteral("TimerConEst"), 1000);
  VerificarMessagem = Temporizador(this, QStringLiteral("VerificarMessagem"), 1000);
  connect(VerificarMessagem, &QTimer::timeout, this, [this] { mostrarMensagem(janela_); });
  connect(TimerConEst, &QTimer::timeout, this, [this] {
    if (TransacaoAbertaNaConexao()) return;   // once, on a tick without a form's work open
    TimerConEst->stop();
    vBalCon = ConferirEstoqueNegativo();
  });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(tFecTel, &QTimer::timeout, this, [this] { tFecTelTimer(janela_); });
  connect(tUsuEnvRec, &QTimer::timeout, this, [this] {
    if (TransacaoAbertaNaConexao()) return;
    if (RecadosUsuarios* r = RecadosDe(janela_)) r->tUsuEnvRecTimer(*tUsuEnvRec);
  });
  janela.installEventFilter(this);
  Timer1->start();
  VerificarMessagem->start();
}

TemporizadoresJanela::~TemporizadoresJanela() { Parar(); }

void TemporizadoresJanela::Timer1Timer() {
  // A run the start-up refused is stopped in order by the start-up itself
  // (app/inicio); the tick only stops doing anything.
  if (EstadoJanela().FechouAoEntrar) {
    Timer1->stop();
    return;
  }
  DevolverPainelInicial(janela_);
  AtualizarRodapeTemporizador(janela_);
  ManterNumLock();
  AtualizarContadorRecalculo(janela_);
  // The duties that write or open a register wait for a tick without a
  // form's transaction open.
  if (TransacaoAbertaNaConexao()) return;
  if (conferenciaAgendada_) ConferirEstoqueAgendado(VerificouEstoque);
  AbrirCadastroPedido(janela_);
  PedFecTodTer(janela_);
}

void TemporizadoresJanela::LigarGancho() {
  if (gancho_) return;
  gancho_ = true;
  qApp->installEventFilter(this);
}

void TemporizadoresJanela::LigarTeclasGlobais() { LigarGancho(); }

void TemporizadoresJanela::LigarVigiaInatividade() {
  vigiando_ = true;
  LigarGancho();
}

void TemporizadoresJanela::LigarExportacaoNoturna() {
  exportando_ = true;
  LigarGancho();
}

void TemporizadoresJanela::Parar() {
  for (QTimer* t : {Timer1, tFecTel, tUsuEnvRec, TimerConEst, VerificarMessagem}) t->stop();
  if (gancho_) qApp->removeEventFilter(this);
  gancho_ = vigiando_ = exportando_ = false;
}

bool TemporizadoresJanela::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == &janela_ && evento->type() == QEvent::Show && !mostrada_) {
    mostrada_ = true;
    if (Conexao) AbrirListaClienteDevedor();
    if (RegCli.Cadastro[EmpresaAtual].Vendas) TimerConEst->start();
  }
  // A key reaches the program's window first (then its focused control):
  // the global keys are handled there, once (Qt may show the same event
  // to the filters more than once on its way).
  if (evento->type() == QEvent::KeyRelease && objeto->isWindowType()) {
    if (evento == teclaTratada_) return false;
    teclaTratada_ = evento;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (!tecla->isAutoRepeat()) {
      const bool engolida = TratarTeclaGlobal(tecla->key(), tecla->modifiers());
      // A window the key opened took keys of its own meanwhile; this one
      // goes on to the focused control and must not open it again.
      teclaTratada_ = evento;
      if (engolida) return true;
    }
  } else if (evento->type() == QEvent::KeyPress) {
    teclaTratada_ = nullptr;  // a new key
  }
  if (vigiando_ && ContaComoAtividade(evento->type())) tFecTel->start();  // start() restarts a running timer
  if (exportando_) ExportarCaixaNoHorario();
  return QObject::eventFilter(objeto, evento);
}

TemporizadoresJanela* TemporizadoresDe(QMainWindow& janela) {
  return janela.findChild<TemporizadoresJanela*>(QStringLiteral("Temporizadores"), Qt::FindDirectChildrenOnly);
}

void InstalarEtapasTemporizadores() {
  EtapasInicio& e = EtapasInicioAtuais();
  // The first tick runs in the middle of the start-up: it only shows
  // things; the requests and the close order wait for the timer.
  Encadear(e.TemporizadorInicial, [](QMainWindow& janela) {
    if (!TemporizadoresDe(janela)) new TemporizadoresJanela(janela);
    if (!RecadosDe(janela)) new RecadosUsuarios(janela);
    InstalarCadastroDaPesquisa(janela);
    DevolverPainelInicial(janela);
    AtualizarRodapeTemporizador(janela);
  });
  Encadear(e.MensagensUsuarios, [](QMainWindow& janela) {
    if (auto* t = TemporizadoresDe(janela)) t->tUsuEnvRec->start();
  });
  Encadear(e.MonitorRequisicoes, LigarMonitorRequisicoes);
  Encadear(e.ParametrosModulos, [](QMainWindow&) { CriarRecalculoValores(); });
  Encadear(e.ParametrosModulos, [](QMainWindow& janela) {
    auto* t = TemporizadoresDe(janela);
    if (!t) return;
    t->LigarTeclasGlobais();
    const OpcoesTemporizadores opcoes = LerOpcoesTemporizadores();
    if (opcoes.FecharInativo) t->LigarVigiaInatividade();
    if (opcoes.ExportarCaixaNoturno) t->LigarExportacaoNoturna();
    if (opcoes.ConferirEstoqueAgendado) t->LigarConferenciaAgendada();
  });
}
