#include "foundation/decimal.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
using i128 = __int128;
constexpr int Casas = 4;

[[noreturn]] void Estouro() { throw std::overflow_error("Valor fora da faixa do tipo monetário"); }

std::int64_t Estreitar(i128 v) {
  if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
    Estouro();
  return static_cast<std::int64_t>(v);
}

// n / d rounded half away from zero (d != 0).
i128 DividirArredondando(i128 n, i128 d) {
  i128 q = n / d, r = n % d;
  if (r < 0) r = -r;
  i128 da = d < 0 ? -d : d;
  if (2 * r >= da) q += ((n < 0) != (d < 0)) ? -1 : 1;
  return q;
}

std::int64_t Potencia10(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

int CasasValidas(int casas) { return casas < 0 ? 0 : (casas > Casas ? Casas : casas); }

// Digits of the integer part, the fraction and the sign, already split by the
// caller's notation; the fraction may be longer than four digits (rounded).
std::optional<Decimal> Montar(bool negativo, QStringView inteiros, QStringView fracao) {
  if (inteiros.isEmpty() && fracao.isEmpty()) return std::nullopt;
  i128 valor = 0;
  for (QChar c : inteiros) {
    if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    valor = valor * 10 + (c.unicode() - '0');
    if (valor > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  }
  valor *= Decimal::Escala;
  i128 escala = Decimal::Escala;
  for (int i = 0; i < fracao.size(); ++i) {
    QChar c = fracao[i];
    if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    int dig = c.unicode() - '0';
    if (i < Casas) {
      escala /= 10;
      valor += dig * escala;
    } else if (i == Casas) {
      if (dig >= 5) valor += 1;   // half away from zero: the sign comes later
    }
  }
  if (negativo) valor = -valor;
  if (valor > std::numeric_limits<std::int64_t>::max() || valor < std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  return Decimal::DeBruto(static_cast<std::int64_t>(valor));
}

// Splits an optional leading sign off.
bool TirarSinal(QStringView& t) {
  if (t.isEmpty()) return false;
  if (t[0] == u'-') { t = t.mid(1); return true; }
  if (t[0] == u'+') t = t.mid(1);
  return false;
}

// "1.234.567" -> "1234567"; groups after a dot must have exactly three digits.
std::optional<QString> TirarMilhares(QStringView inteiros) {
  if (!inteiros.contains(u'.')) return inteiros.toString();
  const auto grupos = inteiros.split(u'.');
  QString r;
  for (qsizetype i = 0; i < grupos.size(); ++i) {
    qsizetype n = grupos[i].size();
    if ((i == 0 && (n < 1 || n > 3)) || (i > 0 && n != 3)) return std::nullopt;
    r += grupos[i];
  }
  return r;
}
}  // namespace

std::optional<Decimal> Decimal::Ler(QStringView texto) {
  QStringView t = texto.trimmed();
  bool negativo = TirarSinal(t);
  qsizetype virgula = t.indexOf(u',');
  QStringView inteiros = virgula < 0 ? t : t.left(virgula);
  QStringView fracao = virgula < 0 ? QStringView() : t.mid(virgula + 1);
  auto semMilhar = TirarMilhares(inteiros);
  if (!semMilhar) return std::nullopt;
  return Montar(negativo, *semMilhar, fracao);
}

std::optional<Decimal> Decimal::LerSimples(QStringView texto) {
  QStringView t = texto.trimmed();
  bool negativo = TirarSinal(t);
  qsizetype ponto = t.indexOf(u'.');
  QStringView inteiros = ponto < 0 ? t : t.left(ponto);
  QStringView fracao = ponto < 0 ? QStringView() : t.mid(ponto + 1);
  return Montar(negativo, inteiros, fracao);
}

Decimal Decimal::DeDouble(double v) {
  if (!std::isfinite(v)) Estouro();
  // The shortest text that reads back as v, so 1.00005 rounds as written.
  auto d = LerSimples(QString::number(v, 'f', QLocale::FloatingPointShortest));
  if (!d) Estouro();
  return *d;
}

Decimal Decimal::Arredondar(int casas) const {
  std::int64_t f = Potencia10(Casas - CasasValidas(casas));
  return DeBruto(Estreitar(DividirArredondando(bruto_, f) * f));
}

Decimal Decimal::Truncar(int casas) const {
  std::int64_t f = Potencia10(Casas - CasasValidas(casas));
  return DeBruto(bruto_ / f * f);
}

Decimal Decimal::operator*(Decimal o) const {
  return DeBruto(Estreitar(DividirArredondando(static_cast<i128>(bruto_) * o.bruto_, Escala)));
}

Decimal Decimal::operator/(Decimal o) const {
  if (o.bruto_ == 0) throw std::domain_error("Divisão por zero");
  return DeBruto(Estreitar(DividirArredondando(static_cast<i128>(bruto_) * Escala, o.bruto_)));
}

QString Decimal::Formatar(int casas, bool milhar) const {
  casas = CasasValidas(casas);
  std::int64_t arred = Arredondar(casas).bruto_;
  bool negativo = arred < 0;
  // Work on the magnitude as unsigned: the minimum value has no positive twin.
  std::uint64_t abs = negativo ? 0 - static_cast<std::uint64_t>(arred) : static_cast<std::uint64_t>(arred);
  QString inteiros = QString::number(abs / Escala);
  if (milhar)
    for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3) inteiros.insert(i, u'.');
  QString r = negativo ? QStringLiteral("-") + inteiros : inteiros;
  if (casas > 0) {
    QString frac = QString::number(abs % Escala).rightJustified(Casas, u'0');
    r += u',' + frac.left(casas);
  }
  return r;
}

QString Decimal::TextoSimples() const {
  // Written into one buffer: the writers of the fiscal files call it for
  // every value.
  const bool negativo = bruto_ < 0;
  const std::uint64_t abs = negativo ? 0 - static_cast<std::uint64_t>(bruto_) : static_cast<std::uint64_t>(bruto_);
  char texto[32];
  char* fim = texto;
  if (negativo) *fim++ = '-';
  fim = std::to_chars(fim, texto + sizeof texto, abs / Escala).ptr;
  std::uint64_t fracao = abs % Escala;
  if (fracao != 0) {
    char digitos[Casas];
    for (int i = Casas - 1; i >= 0; --i, fracao /= 10) digitos[i] = static_cast<char>('0' + fracao % 10);
    int n = Casas;
    while (digitos[n - 1] == '0') --n;
    *fim++ = '.';
    fim = std::copy(digitos, digitos + n, fim);
  }
  return QString::fromLatin1(texto, fim - texto);
}
