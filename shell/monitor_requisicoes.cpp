#include "shell/monitor_requisicoes.h"

#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include "business/requisicao_nota.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao_aberta.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "shell/estado_janela.h"

namespace {
ProcessadorRequisicaoNota& Processador() {
  static ProcessadorRequisicaoNota p;
  return p;
}

const QString kNome = QStringLiteral("tMonReqFat");
}  // namespace

ProcessadorRequisicaoNota DefinirProcessadorRequisicaoNota(ProcessadorRequisicaoNota processador) {
  ProcessadorRequisicaoNota anterior = std::move(Processador());
  Processador() = std::move(processador);
  return anterior;
}

QString PastaMonitorada() { return PastaRequisicaoNota(true, EstadoJanela().vUsaNfeLoc); }

void InstalarProcessadorRequisicaoNota() {
  DefinirProcessadorRequisicaoNota([](bool vUsaNfeLoc) {
    static QObject monitor;   // the monitor's tick is the sender
    ProcessarRequisicaoNota(&monitor, vUsaNfeLoc);
  });
  DefinirMonitorRequisicaoNota([] { ExecutarMonitorRequisicoes(); });
}

namespace {
bool PastaGravavel(const QString& pasta) {
  QFile teste(pasta + QStringLiteral("/TestaPasta.Txt"));
  if (!teste.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return teste.write("TestaPasta") > 0;
}
}  // namespace

void LigarMonitorRequisicoes(QMainWindow& janela) {
  if (Pg.gCodUsuario.isEmpty() || !VerificarAcesso(QStringLiteral("MonReqFat"), false)) return;
  const QString pasta = PastaMonitorada();
  if (!PastaGravavel(pasta)) {
    ExibirMensagem(QStringLiteral("Erro ao monitorar NFe"),
                   QStringLiteral("O programa está configurado para monitorar requisições de NFe, porém a pasta ") +
                       pasta +
                       QStringLiteral(" não está acessível. Favor criar essa pasta na máquina local e ao conectar "
                                      "no servidor dar permissão para acessar o c: em recursos locais"),
                   4, 1);
    return;
  }
  auto* t = janela.findChild<QTimer*>(kNome);
  if (!t) {
    t = new QTimer(&janela);
    t->setObjectName(kNome);
    t->setInterval(15000);
    QObject::connect(t, &QTimer::timeout, t, &ExecutarMonitorRequisicoes);
  }
  t->start();
  MonitoraReqFat = true;
}

bool MonitorRequisicoesLigado(QMainWindow& janela) {
  auto* t = janela.findChild<QTimer*>(kNome);
  return t && t->isActive();
}

void ExecutarMonitorRequisicoes() {
  if (TransacaoAbertaNaConexao()) return;   // the next tick, without a form's work open
  if (Processador()) Processador()(EstadoJanela().vUsaNfeLoc);
}
