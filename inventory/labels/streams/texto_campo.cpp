#include "inventory/labels/streams/texto_campo.h"

#include <algorithm>

#include "foundation/texto/numeros.h"

namespace {
constexpr int kRestoMaximo = 1000;

QString RestoDepois(const QString& texto, qsizetype posicao) { return texto.mid(posicao + 1, kRestoMaximo); }
}  // namespace

QString TomarLinhaEtiqueta(QString& texto, int tamanho, bool quebraEmCR) {
  if (quebraEmCR) {
    const qsizetype cr = texto.indexOf(QLatin1Char('\r'));
    if (cr >= 0 && cr <= tamanho) {
      const QString linha = texto.left(cr);
      texto = RestoDepois(texto, cr);
      return linha;
    }
  }
  QString linha;
  int palavras = 0;
  while (!texto.isEmpty()) {
    const qsizetype branco = texto.indexOf(QLatin1Char(' '));
    const QString palavra = branco < 0 ? texto : texto.left(branco);
    if (palavras > 0 && linha.size() + palavra.size() >= tamanho) break;
    if (!linha.isEmpty()) linha += QLatin1Char(' ');
    linha += palavra;
    texto = branco < 0 ? QString() : RestoDepois(texto, branco);
    ++palavras;
  }
  return linha;
}

QString AplicarOpcoesCampo(QString texto, bool inteiro, bool digitos, bool inverter) {
  if (inteiro) {
    const Decimal valor = ConverterMoeda(texto);
    if (valor > Decimal(0)) texto = QString::number(valor.Bruto() / Decimal::Escala);
  }
  if (digitos) {
    texto.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    if (inverter) std::reverse(texto.begin(), texto.end());
  }
  return texto;
}
