#include "foundation/ini/formato_ini.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "foundation/erros.h"
#include "foundation/ini/cp1252.h"

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);
const QByteArray kBomUtf16LE("\xFF\xFE", 2);
const QByteArray kBomUtf16BE("\xFE\xFF", 2);

bool TemMultibyte(const QByteArray& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// Decodes strictly: false when the bytes are not valid in the encoding.
bool DecodificarEstrito(QStringConverter::Encoding enc, const QByteArray& bytes, QString& texto) {
  QStringDecoder dec(enc, QStringConverter::Flag::Stateless);
  texto = dec.decode(bytes);
  return !dec.hasError();
}

QString Decodificar(const QByteArray& bytes, CodificacaoIni& cod) {
  QString texto;
  if (bytes.startsWith(kBomUtf8)) {
    cod = CodificacaoIni::Utf8Bom;
    return QStringDecoder(QStringConverter::Utf8).decode(bytes.mid(3));
  }
  if (bytes.startsWith(kBomUtf16LE)) {
    cod = CodificacaoIni::Utf16LE;
    return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
  }
  if (bytes.startsWith(kBomUtf16BE)) {
    cod = CodificacaoIni::Utf16BE;
    return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
  }
  if (TemMultibyte(bytes) && DecodificarEstrito(QStringConverter::Utf8, bytes, texto)) {
    cod = CodificacaoIni::Utf8;
    return texto;
  }
  cod = CodificacaoIni::Ansi;
  return Cp1252::Decodificar(bytes);
}

QStringList SepararLinhas(const QString& texto) {
  QStringList linhas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    linhas.append(texto.mid(inicio, i - inicio));
    if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) ++i;
    inicio = i + 1;
  }
  if (inicio < n) linhas.append(texto.mid(inicio));
  return linhas;
}

}  // namespace

TextoIni DecodificarIni(const QByteArray& bytes) {
  TextoIni t;
  t.linhas = SepararLinhas(Decodificar(bytes, t.codificacao));
  return t;
}

QByteArray CodificarIni(const QStringList& linhas, CodificacaoIni& codificacao) {
  QString texto;
  for (const QString& l : linhas) {
    texto += l;
    texto += QLatin1String("\r\n");
  }
  switch (codificacao) {
    case CodificacaoIni::Ansi: {
      QByteArray bytes;
      if (Cp1252::Codificar(texto, bytes)) return bytes;
      codificacao = CodificacaoIni::Utf8Bom;  // rather than losing characters
      return kBomUtf8 + texto.toUtf8();
    }
    case CodificacaoIni::Utf8:
      return texto.toUtf8();
    case CodificacaoIni::Utf8Bom:
      return kBomUtf8 + texto.toUtf8();
    case CodificacaoIni::Utf16LE:
      return kBomUtf16LE + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(texto));
    case CodificacaoIni::Utf16BE:
      return kBomUtf16BE + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(texto));
  }
  return {};
}

LeituraIni LerArquivoIni(const QString& caminho, QByteArray& bytes) {
  QFileInfo info(caminho);
  if (!info.exists()) return LeituraIni::Inexistente;
  QFile f(caminho);
  if (info.isDir() || !f.open(QIODevice::ReadOnly)) return LeituraIni::Falhou;
  bytes = f.readAll();
  return f.error() == QFileDevice::NoError ? LeituraIni::Lido : LeituraIni::Falhou;
}

void GravarArquivoIni(const QString& caminho, const QByteArray& bytes, ModoArquivo modo) {
  QSaveFile f(caminho);
  // The temporary file takes the mode before it holds anything, and the
  // rename keeps it.
  const bool aberto = f.open(QIODevice::WriteOnly) &&
                      (modo == ModoArquivo::Comum ||
                       f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  if (!aberto || f.write(bytes) != bytes.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                       f.errorString(),
                   caminho);
}
