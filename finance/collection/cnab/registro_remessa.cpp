#include "finance/collection/cnab/registro_remessa.h"

#include <QSaveFile>
#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "foundation/erros.h"
#include "foundation/ini/cp1252.h"

namespace {

QString PosicoesRemessa(int de, int ate) {
  return de == ate ? QStringLiteral("posição %1").arg(de) : QStringLiteral("posições %1-%2").arg(de).arg(ate);
}

}  // namespace

void MontadorRegistroRemessa::Adicionar(const CampoMontadoRemessa& campo) {
  const int largura = campo.ate - campo.de + 1;
  if (campo.de != texto_.size() + 1 || largura <= 0)
    throw ErroRegistroRemessa(QStringLiteral("%1: o leiaute salta ou repete posições (%2 depois da posição %3).")
                                  .arg(quem_.Texto(), PosicoesRemessa(campo.de, campo.ate))
                                  .arg(texto_.size()));
  const qsizetype antes = texto_.size();
  try {
    if (campo.tipo == CampoLiteral)
      texto_ += std::get<QString>(campo.valor);
    else
      AcrescentarCampoRemessa(texto_, campo.valor, static_cast<std::uint16_t>(largura), campo.tipo);
  } catch (const EConvertError& e) {
    throw ErroRegistroRemessa(QStringLiteral("%1, %2: %3").arg(quem_.Texto(), PosicoesRemessa(campo.de, campo.ate),
                                                               e.Mensagem()));
  }
  if (texto_.size() - antes != largura) {
    const QString texto = texto_.mid(antes);
    throw ErroRegistroRemessa(QStringLiteral("%1, %2: o valor \"%3\" tem %4 caracteres e o campo %5.")
                                  .arg(quem_.Texto(), PosicoesRemessa(campo.de, campo.ate), texto)
                                  .arg(texto.size())
                                  .arg(largura));
  }
}

QString MontadorRegistroRemessa::Concluir() const {
  if (texto_.size() != largura_)
    throw ErroRegistroRemessa(QStringLiteral("%1: o registro tem %2 posições e o leiaute %3.")
                                  .arg(quem_.Texto())
                                  .arg(texto_.size())
                                  .arg(largura_));
  return texto_;
}

QByteArray CodificarTextoRemessa(const QString& texto) {
  QByteArray bytes;
  AcrescentarTextoCodificadoRemessa(bytes, texto);
  return bytes;
}

void AcrescentarTextoCodificadoRemessa(QByteArray& bytes, const QString& texto) {
  const qsizetype inicio = bytes.size();
  const qsizetype n = texto.size();
  bytes.resize(inicio + n);
  char* p = bytes.data() + inicio;
  const char16_t* s = reinterpret_cast<const char16_t*>(texto.constData());
  qsizetype i = 0;
#ifdef __SSE2__
  // Records are nearly always plain ASCII: eight characters at a time while
  // they are.
  const __m128i alto = _mm_set1_epi16(static_cast<short>(0xFF80));
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, alto), _mm_setzero_si128())) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(v, v));
  }
#endif
  for (; i < n; ++i) {
    if (s[i] < 0x80) {
      p[i] = static_cast<char>(s[i]);
      continue;
    }
    QByteArray um;
    p[i] = (Cp1252::Codificar(QString(QChar(s[i])), um) && um.size() == 1) ? um.at(0) : ' ';
  }
}

void ArquivoRemessa::Reservar(qsizetype registros) {
  if (registros > 0) bytes_.reserve(bytes_.size() + registros * (largura_ + 2));
}

void ArquivoRemessa::EncerrarRegistro(const QuemRegistroRemessa& quem) {
  const QString registro = std::move(registro_);
  registro_.clear();
  EscreverRegistro(registro, quem);
}

void ArquivoRemessa::EscreverRegistro(const QString& registro, const QuemRegistroRemessa& quem) {
  if (registro.size() != largura_)
    throw ErroRegistroRemessa(QStringLiteral("%1: o registro tem %2 posições e o leiaute %3.")
                                  .arg(quem.Texto())
                                  .arg(registro.size())
                                  .arg(largura_));
  // Grown by doubling: a remittance of many thousand records would
  // otherwise be copied again at every few records.
  const qsizetype precisa = bytes_.size() + registro.size() + 2;
  if (bytes_.capacity() < precisa) bytes_.reserve(std::max<qsizetype>(precisa, 2 * bytes_.capacity()));
  AcrescentarTextoCodificadoRemessa(bytes_, registro);
  bytes_ += "\r\n";
  ++registros_;
}

void ArquivoRemessa::Gravar(const QString& caminho) const {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes_) != bytes_.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo de remessa: ") + f.errorString(), caminho);
}

void EscreverCampoRemessa(ArquivoRemessa& arquivo, const ValorRemessa& valor, std::uint16_t largura, int tipo) {
  arquivo.Escrever(FormatarCampoRemessa(valor, largura, tipo));
}
