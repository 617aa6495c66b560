#include "masterdata/products/fotos_produto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "foundation/relogio.h"
#include "foundation/ui/imagens.h"

QString NomeFotoProduto(const QString& referencia, QChar letra) {
  return referencia + u'_' + letra + QStringLiteral(".jpg");
}

QStringList FotosProduto(const QString& pasta, const QString& referencia) {
  return QDir(pasta).entryList({referencia + QStringLiteral("_*.jpg")}, QDir::Files, QDir::Name);
}

QString ArmazenarFotoProduto(const QString& pasta, const QString& referencia, const QString& origem) {
  QDir().mkpath(pasta);
  const QDir dir(pasta);
  for (char16_t letra = u'a'; letra <= u'z'; ++letra) {
    const QString destino = dir.filePath(NomeFotoProduto(referencia, QChar(letra)));
    if (!QFile::copy(origem, destino)) continue;   // the name is taken (copy never overwrites)
    if (QFileInfo(destino).size() > 500000) ComprimirJpeg(40, destino, destino);
    return destino;
  }
  return {};
}

std::vector<QPoint> PosicoesMiniaturas(int larguraPainel, int quantidade) {
  std::vector<QPoint> posicoes;
  int x = 10, y = 4;
  for (int n = 0; n < quantidade; ++n) {
    if (x + 128 >= larguraPainel && x > 10) {
      x = 10;
      y += 106;
    }
    posicoes.emplace_back(x, y);
    x += 138;
  }
  return posicoes;
}

void RestaurarFotoPrincipal(const QString& pasta, const QString& referencia) {
  const QDir dir(pasta);
  const QString principal = dir.filePath(NomeFotoProduto(referencia, u'a'));
  if (QFile::exists(principal)) return;
  for (char16_t letra = u'b'; letra <= u'k'; ++letra) {
    const QString outra = dir.filePath(NomeFotoProduto(referencia, QChar(letra)));
    if (QFile::exists(outra)) {
      QFile::rename(outra, principal);
      return;
    }
  }
}

void TornarFotoPrincipal(const QString& pasta, const QString& referencia, const QString& foto) {
  const QDir dir(pasta);
  const QString principal = dir.filePath(NomeFotoProduto(referencia, u'a'));
  const QString provisoria = dir.filePath(referencia + QStringLiteral("_a2.jpg"));
  const QString apontada = dir.filePath(QFileInfo(foto).fileName());
  if (QFile::exists(principal)) QFile::rename(principal, provisoria);
  QFile::rename(apontada, principal);
  QFile::rename(provisoria, apontada);
  Relogio::Dormir(1000);
  RestaurarFotoPrincipal(pasta, referencia);
}

bool GuardarFotoDanificada(const QString& arquivo) {
  QImageReader leitor(arquivo, "jpeg");
  if (!leitor.read().isNull()) return false;
  const QString copia = arquivo + QStringLiteral("_bkp");
  QFile::remove(copia);
  QFile::copy(arquivo, copia);
  return true;
}
