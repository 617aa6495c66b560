#include "foundation/internet/download.h"

#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/internet/transferencias.h"
#include "foundation/texto/formato_n.h"

namespace {
constexpr qsizetype kBlocoDownload = 1025;
constexpr qint64 kPassoRotulo = 13;

bool PaginaDeErro(const QByteArray& primeiroBloco) {
  return primeiroBloco.startsWith("<") && (primeiroBloco.left(6).compare("<HTML>", Qt::CaseInsensitive) == 0 ||
                                           primeiroBloco.left(9).compare("<!DOCTYPE", Qt::CaseInsensitive) == 0);
}

// The "_" file being written, block by block.
class Download {
public:
  Download(const QString& parcial, const std::function<void(const QString&)>& rotulo)
      : arquivo_(parcial), rotulo_(rotulo) {}

  // Takes a piece of the body; false stops the transfer.
  bool Receber(const QByteArray& pedaco) {
    pendente_ += pedaco;
    while (pendente_.size() >= kBlocoDownload) {
      if (!Bloco(pendente_.left(kBlocoDownload))) return false;
      pendente_.remove(0, kBlocoDownload);
    }
    return true;
  }

  // The last, shorter block; false when the body was an error page or a
  // write failed.
  bool Concluir() {
    if (!pendente_.isEmpty() && !Bloco(pendente_)) return false;
    if (!arquivo_.isOpen() && !arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return arquivo_.flush() && !recusado_;
  }

  // Deletes the "_" file.
  void Descartar() {
    arquivo_.close();
    QFile::remove(arquivo_.fileName());
  }
  void Fechar() { arquivo_.close(); }

private:
  bool Bloco(const QByteArray& bloco) {
    if (total_ == 0 && PaginaDeErro(bloco)) {
      recusado_ = true;
      return false;
    }
    if (!arquivo_.isOpen() && !arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (arquivo_.write(bloco) != bloco.size()) return false;
    total_ += bloco.size();
    if (rotulo_ && total_ % kPassoRotulo == 0)
      rotulo_(QStringLiteral("Download de Arquivo: ") + FormatoN(total_ / 1024.0L) + QStringLiteral(" kb"));
    return true;
  }

  QFile arquivo_;
  const std::function<void(const QString&)>& rotulo_;
  QByteArray pendente_;
  qint64 total_ = 0;
  bool recusado_ = false;
};
}  // namespace

bool BaixarArquivo(const QString& url, const QString& alvo, const std::function<void(const QString&)>& rotulo) {
  const QString destino = ResolverCaminho(alvo);
  Download download(destino + u'_', rotulo);
  PedidoHttp pedido;
  pedido.url = url;
  pedido.agente = QStringLiteral("MyApp");
  pedido.cabecalhos << QStringLiteral("Cache-Control: no-cache");
  const RespostaHttp r =
      TransferenciasAtuais().Http(pedido, [&download](const QByteArray& pedaco) { return download.Receber(pedaco); });
  if (!r.ok || !download.Concluir()) {
    download.Descartar();
    return false;
  }
  download.Fechar();
  QFile::remove(destino);
  const bool renomeado = QFile::rename(destino + u'_', destino);
  if (rotulo) rotulo(QStringLiteral("Download concluído, arquivo ") + alvo);
  return renomeado;
}

void LimparCacheInternet() {}
