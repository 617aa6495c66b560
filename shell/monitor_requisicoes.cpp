#include "shell/monitor_requisicoes.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>

#include "foundation/geral/permissoes.h"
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

void LigarMonitorRequisicoes(QMainWindow& janela) {
  if (!Processador() || Pg.gCodUsuario.isEmpty()) return;
  if (!VerificarPermissao(QStringLiteral("MonReqFat"))) return;
  const QFileInfo pasta(PastaImpressao);
  if (!pasta.isDir() || !pasta.isWritable()) return;
  auto* t = janela.findChild<QTimer*>(kNome);
  if (!t) {
    t = new QTimer(&janela);
    t->setObjectName(kNome);
    t->setInterval(15000);
    QObject::connect(t, &QTimer::timeout, t, &ExecutarMonitorRequisicoes);
  }
  t->start();
}

bool MonitorRequisicoesLigado(QMainWindow& janela) {
  auto* t = janela.findChild<QTimer*>(kNome);
  return t && t->isActive();
}

void ExecutarMonitorRequisicoes() {
  if (Processador()) Processador()(EstadoJanela().vUsaNfeLoc);
}
