#include "platform/impressora_recibo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/impressao/codificacao.h"
#include "foundation/impressao/impressoras.h"
#include "platform/destino_impressao.h"

namespace {

bool Alcancavel(const DestinoImpressao& d) {
  switch (d.tipo) {
    case DestinoImpressao::Fila: return true;
    case DestinoImpressao::Dispositivo: return QFileInfo(d.caminho).isWritable();
    case DestinoImpressao::Arquivo: return QFileInfo(d.caminho).absoluteDir().exists();
  }
  return false;
}

bool AcrescentarArquivo(const QString& caminho, const QByteArray& bytes) {
  QByteArray conteudo;
  QFile atual(caminho);
  if (atual.exists()) {
    if (!atual.open(QIODevice::ReadOnly)) return false;
    conteudo = atual.readAll();
  }
  QSaveFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(conteudo + bytes) == conteudo.size() + bytes.size() &&
         f.commit();
}

bool EscreverDispositivo(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
         f.write(bytes) == bytes.size();
}

}  // namespace

int ImpressoraRecibo::ConfiguraModeloImpressora(int /*modelo*/) { return 1; }

int ImpressoraRecibo::IniciaPorta(const QString& destino) {
  if (!Alcancavel(ResolverDestinoImpressao(destino))) return 0;
  destino_ = destino;
  pendente_.clear();
  aberta_ = true;
  return 1;
}

int ImpressoraRecibo::BematechTX(const QString& texto) { return ComandoTX(CodificarCp850(texto)); }

int ImpressoraRecibo::ComandoTX(const QByteArray& comando) {
  if (!aberta_) return 0;
  pendente_ += comando;
  return 1;
}

QByteArray ImpressoraRecibo::ComandoCorte(int modo) {
  // GS V m n: feed to the cutter, then cut (65 full, 66 partial).
  QByteArray c("\x1D\x56", 2);
  c += static_cast<char>(modo == 1 ? 65 : 66);
  c += '\0';
  return c;
}

int ImpressoraRecibo::AcionaGuilhotina(int modo) { return ComandoTX(ComandoCorte(modo)); }

int ImpressoraRecibo::FechaPorta() {
  if (!aberta_) return 0;
  aberta_ = false;
  const DestinoImpressao d = ResolverDestinoImpressao(destino_);
  bool ok = false;
  switch (d.tipo) {
    case DestinoImpressao::Fila: {
      QString erro;
      ok = SistemaImpressaoAtual().EnviarBruto(d.caminho, pendente_, QStringLiteral("Recibo"), erro);
      break;
    }
    case DestinoImpressao::Dispositivo: ok = EscreverDispositivo(d.caminho, pendente_); break;
    case DestinoImpressao::Arquivo: ok = AcrescentarArquivo(d.caminho, pendente_); break;
  }
  pendente_.clear();
  return ok ? 1 : 0;
}
