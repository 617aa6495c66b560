#include "shell/pasta_trabalho.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
bool TemConfiguracao() {
  return QFileInfo(ResolverCaminho(QStringLiteral("\\ini\\config.ini"))).isFile();
}
}  // namespace

bool VerificarPastaTrabalho() {
  if (!PastaSistema.isEmpty() && TemConfiguracao()) return true;
  const QString anterior = PastaSistema;
  PastaSistema = QCoreApplication::applicationDirPath();
  if (TemConfiguracao()) {
    QDir::setCurrent(PastaSistema);
    return true;
  }
  PastaSistema = anterior;
  ExibirMensagem(QStringLiteral("Erro ao inicializar o sistema"),
                 QStringLiteral("O programa não pode encontrar a pasta de trabalho, favor recriar o atalho"), 4, 1);
  return false;
}
