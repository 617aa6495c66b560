// Text outputs: a file written whole, a printer device, or a raw print job.
#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <utility>

#include "foundation/erros.h"
#include "foundation/impressao/impressoras.h"
#include "platform/destino_impressao.h"
#include "reports/engine/saidas.h"

SaidaTexto::~SaidaTexto() = default;

namespace {

FabricaSaidaTexto& fabricaTextoInstalada() {
  static FabricaSaidaTexto f;
  return f;
}

[[noreturn]] void Falhar(const QString& acao, const QString& caminho, const QString& motivo) {
  throw EArquivo(QStringLiteral("Não foi possível %1 %2: %3").arg(acao, caminho, motivo), caminho);
}

// A file takes its contents only when the output is closed.
class SaidaArquivo : public SaidaTexto {
public:
  explicit SaidaArquivo(const QString& caminho) : arquivo_(caminho) {
    if (!arquivo_.open(QIODevice::WriteOnly)) Falhar(QStringLiteral("criar"), caminho, arquivo_.errorString());
  }
  QIODevice& Dispositivo() override { return arquivo_; }
  void Fechar() override {
    if (!arquivo_.isOpen()) return;
    if (!arquivo_.commit()) Falhar(QStringLiteral("gravar"), arquivo_.fileName(), arquivo_.errorString());
  }
  QString Destino() const override { return arquivo_.fileName(); }

private:
  QSaveFile arquivo_;
};

// A printer device gets every write at once.
class SaidaDispositivo : public SaidaTexto {
public:
  explicit SaidaDispositivo(const QString& caminho) : arquivo_(caminho) {
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
      Falhar(QStringLiteral("abrir"), caminho, arquivo_.errorString());
  }
  QIODevice& Dispositivo() override { return arquivo_; }
  void Fechar() override { arquivo_.close(); }
  QString Destino() const override { return arquivo_.fileName(); }

private:
  QFile arquivo_;
};

// A print queue gets one raw job when the output is closed.
class SaidaFila : public SaidaTexto {
public:
  explicit SaidaFila(QString fila) : fila_(std::move(fila)) { buffer_.open(QIODevice::WriteOnly); }
  QIODevice& Dispositivo() override { return buffer_; }
  void Fechar() override {
    if (!buffer_.isOpen()) return;
    buffer_.close();
    QString erro;
    if (!SistemaImpressaoAtual().EnviarBruto(fila_, buffer_.data(), QStringLiteral("Zel.Kor Sistemas"), erro))
      Falhar(QStringLiteral("imprimir na impressora"), fila_, erro);
  }
  QString Destino() const override { return fila_; }

private:
  QString fila_;
  QBuffer buffer_;
};

}  // namespace

std::unique_ptr<SaidaTexto> AbrirSaidaTextoPadrao(const QString& destino) {
  if (destino.trimmed().isEmpty())
    throw EArquivo(QStringLiteral("Nenhuma impressora instalada e nenhum arquivo de saída informado"), destino);
  const DestinoImpressao d = ResolverDestinoImpressao(destino);
  switch (d.tipo) {
    case DestinoImpressao::Fila: return std::make_unique<SaidaFila>(d.caminho);
    case DestinoImpressao::Dispositivo: return std::make_unique<SaidaDispositivo>(d.caminho);
    case DestinoImpressao::Arquivo: break;
  }
  return std::make_unique<SaidaArquivo>(d.caminho);
}

std::unique_ptr<SaidaTexto> AbrirSaidaTexto(const QString& destino) {
  return fabricaTextoInstalada() ? fabricaTextoInstalada()(destino) : AbrirSaidaTextoPadrao(destino);
}

FabricaSaidaTexto InstalarFabricaSaidaTexto(FabricaSaidaTexto fabrica) {
  return std::exchange(fabricaTextoInstalada(), std::move(fabrica));
}
