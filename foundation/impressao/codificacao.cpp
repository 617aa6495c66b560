#include "foundation/impressao/codificacao.h"

#include <iconv.h>

#include <cerrno>

namespace {

// One conversion descriptor per code page and thread, opened on first use.
class Conversor {
public:
  explicit Conversor(const char* destino) : cd_(iconv_open(destino, "UTF-8")) {}
  ~Conversor() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Conversor(const Conversor&) = delete;
  Conversor& operator=(const Conversor&) = delete;

  QByteArray Converter(const QString& texto) const {
    QByteArray entrada = texto.toUtf8();
    QByteArray saida(entrada.size(), Qt::Uninitialized);
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return Substituir(entrada);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = entrada.data();
    size_t inRestante = static_cast<size_t>(entrada.size());
    char* out = saida.data();
    size_t outRestante = static_cast<size_t>(saida.size());
    while (inRestante > 0) {
      if (iconv(cd_, &in, &inRestante, &out, &outRestante) != static_cast<size_t>(-1)) break;
      if (errno != EILSEQ && errno != EINVAL) break;
      // A character the code page lacks: "?" in its place, then go on after it.
      *out++ = '?';
      --outRestante;
      size_t tamanho = TamanhoUtf8(static_cast<unsigned char>(*in));
      if (tamanho > inRestante) tamanho = inRestante;
      in += tamanho;
      inRestante -= tamanho;
    }
    saida.truncate(static_cast<qsizetype>(out - saida.data()));
    return saida;
  }

private:
  static size_t TamanhoUtf8(unsigned char primeiro) {
    if (primeiro < 0xC0) return 1;
    if (primeiro < 0xE0) return 2;
    if (primeiro < 0xF0) return 3;
    return 4;
  }
  // Without the conversion module only ASCII goes through.
  static QByteArray Substituir(const QByteArray& utf8) {
    QByteArray r;
    for (qsizetype i = 0; i < utf8.size();) {
      unsigned char c = static_cast<unsigned char>(utf8[i]);
      r += c < 0x80 ? static_cast<char>(c) : '?';
      i += static_cast<qsizetype>(TamanhoUtf8(c));
    }
    return r;
  }
  iconv_t cd_;
};

bool SomenteAscii(const QString& texto) {
  for (QChar c : texto)
    if (c.unicode() >= 0x80) return false;
  return true;
}

}  // namespace

// Each output byte needs at least one input byte of UTF-8, so the output
// buffer of the input's size is always large enough.
QByteArray CodificarCp850(const QString& texto) {
  if (SomenteAscii(texto)) return texto.toLatin1();
  thread_local Conversor conversor("CP850");
  return conversor.Converter(texto);
}

QByteArray CodificarCp1252(const QString& texto) {
  if (SomenteAscii(texto)) return texto.toLatin1();
  thread_local Conversor conversor("CP1252");
  return conversor.Converter(texto);
}
