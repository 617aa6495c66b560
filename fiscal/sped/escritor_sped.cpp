#include "fiscal/sped/escritor_sped.h"

#include <QSaveFile>

#include "fiscal/sped/formato_sped.h"

void EscritorSped::Linha(const QString& registro, const QStringList& campos) {
  QString linha = u'|' + registro + u'|';
  for (const QString& campo : campos) linha += TextoSped(campo) + u'|';
  linha += QStringLiteral("\r\n");
  // toLatin1 turns every character it cannot hold into "?".
  conteudo_ += linha.toLatin1();
  ++porRegistro_[registro];
  if (!registro.isEmpty()) ++porBloco_[registro.at(0)];
  ++total_;
}

void EscritorSped::Reiniciar() {
  conteudo_.clear();
  porRegistro_.clear();
  porBloco_.clear();
  total_ = 0;
}

bool GravarArquivoSped(const QString& caminho, const QByteArray& conteudo, QString& erro) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
    erro = arquivo.errorString();
    arquivo.cancelWriting();
    return false;
  }
  return true;
}
