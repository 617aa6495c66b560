#include "inventory/labels/streams/saida_etiquetas.h"

#include <QFile>
#include <QSaveFile>

#include "foundation/erros.h"
#include "foundation/impressao/impressoras.h"

SaidaEtiquetas::SaidaEtiquetas(DestinoImpressao destino, QString titulo)
    : destino_(std::move(destino)), titulo_(std::move(titulo)) {}

void SaidaEtiquetas::Folha(const QByteArray& bytes) {
  switch (destino_.tipo) {
    case DestinoImpressao::Arquivo: arquivo_ += bytes; return;
    case DestinoImpressao::Fila: {
      QString erro;
      if (!SistemaImpressaoAtual().EnviarBruto(destino_.caminho, bytes, titulo_, erro))
        throw EArquivo(QStringLiteral("A impressora ") + destino_.caminho +
                           QStringLiteral(" não aceitou as etiquetas: ") + erro,
                       destino_.caminho);
      return;
    }
    case DestinoImpressao::Dispositivo: {
      QFile dispositivo(destino_.caminho);
      // A device is never created: a missing port is an error, not a file.
      if (!dispositivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) || dispositivo.write(bytes) != bytes.size() ||
          !dispositivo.flush())
        throw EArquivo(QStringLiteral("Não foi possível escrever em ") + destino_.caminho +
                           QStringLiteral(": ") + dispositivo.errorString(),
                       destino_.caminho);
      return;
    }
  }
}

void SaidaEtiquetas::Concluir() {
  if (destino_.tipo != DestinoImpressao::Arquivo) return;
  QSaveFile arquivo(destino_.caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(arquivo_) != arquivo_.size() || !arquivo.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo ") + destino_.caminho +
                       QStringLiteral(": ") + arquivo.errorString(),
                   destino_.caminho);
}
