#include "foundation/texto/numeros.h"

#include <QLocale>
#include <cmath>

#include "foundation/erros.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/separadores.h"

namespace {

// Skips a run of digits from i; answers how many there were.
int PularDigitos(const QString& t, int& i) {
  int inicio = i;
  while (i < t.size() && DigitoAscii(t[i])) ++i;
  return i - inicio;
}

// The text as the user typed it, without blanks and thousands separators;
// "0" when nothing is left.
QString LimparNumero(const QString& texto) {
  QString t = texto;
  t.remove(u' ');
  const QString milhar = SeparadorMilharAtual();
  if (!milhar.isEmpty()) t.remove(milhar);
  return t.isEmpty() ? QStringLiteral("0") : t;
}

// The text with the decimal separator turned into "." (for the C readers);
// empty when a "." or "," other than the separator is left in it.
QString ParaNotacaoSimples(const QString& t, const QString& separadorDecimal) {
  QString r;
  r.reserve(t.size());
  for (int i = 0; i < t.size(); ++i) {
    if (!separadorDecimal.isEmpty() && t.mid(i, separadorDecimal.size()) == separadorDecimal) {
      r += u'.';
      i += static_cast<int>(separadorDecimal.size()) - 1;
    } else if (t[i] == u'.' || t[i] == u',') {
      return {};
    } else {
      r += t[i];
    }
  }
  return r;
}
}  // namespace

bool LerInteiro(const QString& texto, int& valor) {
  int i = 0;
  if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) ++i;
  if (PularDigitos(texto, i) == 0 || i != texto.size()) return false;
  bool ok = false;
  const int v = texto.toInt(&ok, 10);
  if (ok) valor = v;
  return ok;
}

bool LerReal(const QString& texto, const QString& separadorDecimal, double& valor) {
  const QString t = ParaNotacaoSimples(texto, separadorDecimal);
  int i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  int mantissa = PularDigitos(t, i);
  if (i < t.size() && t[i] == u'.') {
    ++i;
    mantissa += PularDigitos(t, i);
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (PularDigitos(t, i) == 0) return false;
  }
  if (i != t.size()) return false;
  bool ok = false;
  double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

int ConverterInteiro(const QString& texto) {
  int v = 0;
  return LerInteiro(texto.trimmed(), v) ? v : 0;
}

double ConverterReal(const QString& texto) {
  double v = 0;
  return LerReal(LimparNumero(texto), SeparadorDecimalAtual(), v) ? v : 0.0;
}

Decimal ConverterMoeda(const QString& texto) {
  const QString simples = ParaNotacaoSimples(LimparNumero(texto), SeparadorDecimalAtual());
  if (simples.isEmpty()) return Decimal();
  return Decimal::LerSimples(simples).value_or(Decimal());
}

Decimal ArredondarValor(Decimal valor) { return valor.Arredondar(2); }

double ValorAbsoluto(double valor) { return std::fabs(valor); }

bool VerificarInteiro(const QString& texto) {
  int v = 0;
  return LerInteiro(texto, v);
}

bool VerificarNumero(const QString& texto) {
  QString t = texto.trimmed();
  const QString milhar = SeparadorMilharAtual();
  const QString decimal = SeparadorDecimalAtual();
  if (!milhar.isEmpty() && t.contains(milhar) && t.contains(decimal)) t.remove(milhar);
  if (t.isEmpty()) return false;
  const QChar c = t[0];
  if (!(c == u'+' || c == u',' || c == u'-' || c == u'.' || DigitoAscii(c))) return false;
  double v = 0;
  return LerReal(t, decimal, v);
}

QString MontarMascaraNumero(const QString& declaracao) {
  const qsizetype ponto = declaracao.indexOf(u'.');
  bool okTamanho = false, okDecimais = false;
  const int tamanho = ponto < 0 ? 0 : declaracao.left(ponto).trimmed().toInt(&okTamanho);
  const int decimais = ponto < 0 ? 0 : declaracao.mid(ponto + 1).trimmed().toInt(&okDecimais);
  if (!okTamanho || !okDecimais)
    throw EConvertError(QStringLiteral("'%1' não é uma declaração numérica válida").arg(declaracao));
  const QString mascara = QStringLiteral("###,###,###,##0.") + QString(qMax(decimais, 0), u'0');
  return tamanho >= mascara.size() ? mascara : mascara.right(qMax(tamanho, 0));
}

QString SegundosParaHora(int segundos) {
  const bool negativo = segundos < 0;
  const long long total = negativo ? -static_cast<long long>(segundos) : segundos;
  const QString horas = AgruparMilhares(QString::number(total / 3600).rightJustified(2, u'0'));
  const QString minutos = QString::number(total % 3600 / 60).rightJustified(2, u'0');
  const QString segs = QString::number(total % 60).rightJustified(2, u'0');
  return (negativo ? QStringLiteral("-") : QString()) + horas + u':' + minutos + u':' + segs;
}
