#include "nfe/model/numeros_comercio_exterior.h"

#include "foundation/relogio.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/validacoes_campos.h"

namespace {
// Two digits from position de (1-based) within the window around this year.
bool AnoNaJanelaComercioExterior(const QString& digitos, int de, int janela) {
  bool ok = false;
  const int ano = digitos.mid(de - 1, 2).toInt(&ok);
  const int atual = Relogio::Hoje().year() % 100;
  return ok && ano >= atual - janela && ano <= atual + janela;
}

bool UltimoDigitoConfere(const QString& digitos, int pesoInicial, int pesoFinal) {
  return CalcularDigitoModulo11(digitos.chopped(1), pesoInicial, pesoFinal) == digitos.back().unicode() - u'0';
}

bool SoDigitosComTamanho(const QString& texto, qsizetype tamanho) {
  return texto.size() == tamanho && VerificarNumerico(texto);
}
}  // namespace

bool ValidarDI(const QString& numero) {
  return SoDigitosComTamanho(numero, 12) && AnoNaJanelaComercioExterior(numero, 1, 1);
}

bool ValidarDIComDigito(const QString& numero) {
  const QString d = ExtrairDigitos(numero);
  return (d.size() == 11 || d.size() == 12) && (d[0] == u'2' || d[0] == u'4') &&
         AnoNaJanelaComercioExterior(d, 2, 1) && UltimoDigitoConfere(d, 2, 9);
}

bool ValidarRegistroExportacao(const QString& numero) {
  if (!SoDigitosComTamanho(numero, 12) || !AnoNaJanelaComercioExterior(numero, 1, 1)) return false;
  const int sequencia = numero.mid(9, 3).toInt();
  return sequencia >= 1 && sequencia <= 999;
}

bool ValidarDrawback(const QString& numero) {
  QString d = ExtrairDigitos(numero);
  if (d.size() == 11) d = d.mid(2);
  return d.size() == 9 && AnoNaJanelaComercioExterior(d, 1, 2) && UltimoDigitoConfere(d, 2, 9);
}

bool ValidarRECOPI(const QString& numero) {
  const QString d = ExtrairDigitos(numero);
  return d.size() == 20 && UltimoDigitoConfere(d.left(19), 1, 18) && UltimoDigitoConfere(d, 1, 19);
}

bool ValidarNVE(const QString& nve) {
  if (nve.size() != 6) return false;
  for (int i = 0; i < 2; ++i)
    if (!((nve[i] >= u'A' && nve[i] <= u'Z') || (nve[i] >= u'a' && nve[i] <= u'z'))) return false;
  return VerificarNumerico(nve.mid(2));
}
