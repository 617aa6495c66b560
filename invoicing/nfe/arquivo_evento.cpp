#include "invoicing/nfe/arquivo_evento.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool GravarArquivoEvento(const QString& arquivo, const QString& xml, QString& erro) {
  const QString pasta = QFileInfo(arquivo).absolutePath();
  if (!QDir().mkpath(pasta)) {
    erro = QStringLiteral("Não foi possível criar a pasta ") + pasta;
    return false;
  }
  QSaveFile saida(arquivo);
  const QByteArray dados = xml.toUtf8();
  if (saida.open(QIODevice::WriteOnly) && saida.write(dados) == dados.size() && saida.commit()) return true;
  erro = saida.errorString();
  return false;
}
