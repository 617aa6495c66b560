#include "foundation/extenso/extenso.h"

#include <stdexcept>

namespace {
const char* const UnidadesM[] = {"UM", "DOIS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
const char* const UnidadesF[] = {"UMA", "DUAS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
const char* const CentenasM[] = {"CENTO",        "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS", "QUINHENTOS",
                                 "SEISCENTOS",   "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
const char* const CentenasF[] = {"CENTO",        "DUZENTAS",   "TREZENTAS",  "QUATROCENTAS", "QUINHENTAS",
                                 "SEISCENTAS",   "SETECENTAS", "OITOCENTAS", "NOVECENTAS"};
const char* const Dezenas[] = {"VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
const char* const DezADezenove[] = {"DEZ",    "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                    "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};

// What sets the two forms apart.
struct Forma {
  bool feminino = false;
  bool cheque = false;   // no accents, "HUM", commas

  QString Palavra(const char* acentuada, const char* plana) const {
    return QString::fromUtf8(cheque ? plana : acentuada);
  }
  QString Um() const { return cheque ? QStringLiteral("HUM") : QStringLiteral("UM"); }
  QString Unidade(int u, bool feminina) const {
    if (u == 3) return Palavra("TRÊS", "TRES");
    return QString::fromUtf8((feminina ? UnidadesF : UnidadesM)[u - 1]);
  }
};

// Tens and units of 0-99, each word followed by a blank; "E " between a
// tens word and a units digit, and after a hundreds word (comE true).
QString DezenaUnidade(int valor, bool comE, bool feminina, const Forma& f) {
  const int d = valor / 10, u = valor % 10;
  if (d == 1) return QString::fromUtf8(DezADezenove[u]) + u' ';
  QString r;
  if (d >= 2) r += QString::fromUtf8(Dezenas[d - 2]) + u' ';
  if ((comE || d != 0) && u != 0) r += QStringLiteral("E ");
  if (u != 0) r += f.Unidade(u, feminina) + u' ';
  return r;
}

// One group of three digits in words, ending in a blank.
QString Grupo(int g, bool feminino, const Forma& f) {
  if (g == 100) return QStringLiteral("CEM ");
  const int c = g / 100, resto = g % 100;
  QString r;
  if (c > 0) {
    r += QString::fromUtf8((feminino ? CentenasF : CentenasM)[c - 1]) + u' ';
    if (resto / 10 != 0) r += QStringLiteral("E ");
  }
  return r + DezenaUnidade(resto, c != 0, feminino, f);
}

// A group that "E" joins to the scale word before it.
bool JuntaComE(int g) { return g < 100 || g % 100 == 0; }

struct Unidades {
  QString singular, plural, centavoSingular, centavoPlural;
};

class Escritor {
public:
  Escritor(const Forma& f, const Unidades& u) : f_(f), u_(u) {}

  QString Escrever(Decimal valor) {
    const std::int64_t bruto = valor.Arredondar(2).Bruto();
    const std::int64_t centesimos = (bruto < 0 ? -bruto : bruto) / 100;
    const std::int64_t inteiro = centesimos / 100;
    if (inteiro > 999'999'999'999LL)
      throw std::out_of_range("Valor grande demais para ser escrito por extenso");
    b_ = static_cast<int>(inteiro / 1'000'000'000);
    m_ = static_cast<int>(inteiro / 1'000'000 % 1000);
    t_ = static_cast<int>(inteiro / 1000 % 1000);
    un_ = static_cast<int>(inteiro % 1000);
    c_ = static_cast<int>(centesimos % 100);
    inteiro_ = inteiro;
    n_ = (m_ != 0) + (t_ != 0) + (un_ != 0) + (c_ != 0);
    if (b_) Bilhoes();
    if (m_) Milhoes();
    if (t_) Milhares();
    if (un_) Unidades_();
    if (!r_.isEmpty() && !r_.contains(u_.plural) && !r_.contains(u_.singular)) r_ += u_.plural;
    if (c_) Centavos();
    return r_.trimmed();
  }

private:
  // The scale word just written is followed by "E ", or in the cheque form
  // by a comma when a non-zero group follows.
  void JuntarSeguinte(bool comE, bool seguinteNaoZero) {
    if (comE)
      r_ += QStringLiteral("E ");
    else if (f_.cheque && seguinteNaoZero)
      r_ = r_.chopped(1) + QStringLiteral(", ");
  }

  void Bilhoes() {
    if (b_ == 1)
      r_ = f_.Um() + u' ' + f_.Palavra("BILHÃO ", "BILHAO ");
    else
      r_ += Grupo(b_, false, f_) + f_.Palavra("BILHÕES ", "BILHOES ");
    if (n_ == 0)
      r_ += QStringLiteral("DE ");
    else
      JuntarSeguinte(n_ == 1 && m_ != 0 && JuntaComE(m_), m_ || t_ || un_);
  }

  void Milhoes() {
    --n_;
    if (m_ == 1) {
      r_ += f_.Um() + u' ' + f_.Palavra("MILHÃO ", "MILHAO ");
      if (b_) --n_;
    } else {
      r_ += Grupo(m_, false, f_) + f_.Palavra("MILHÕES ", "MILHOES ");
    }
    if (t_ == 0 && un_ == 0)
      r_ += QStringLiteral("DE ");
    else
      JuntarSeguinte(t_ != 0 && n_ <= 1 && JuntaComE(t_), un_ != 0);
  }

  void Milhares() {
    --n_;
    if (t_ == 1)
      r_ += f_.Um() + QStringLiteral(" MIL ");
    else
      r_ += Grupo(t_, f_.feminino, f_) + QStringLiteral("MIL ");
    JuntarSeguinte((n_ == 0 || n_ == 1) && un_ != 0 && JuntaComE(un_), un_ != 0);
  }

  void Unidades_() {
    if (inteiro_ == 1)
      r_ = (f_.cheque ? f_.Um() : f_.Unidade(1, f_.feminino)) + u' ' + u_.singular;
    else
      r_ += Grupo(un_, f_.feminino, f_) + u_.plural;
  }

  void Centavos() {
    if (inteiro_ != 0) r_ += r_.endsWith(u' ') ? QStringLiteral("E ") : QStringLiteral(" E ");
    r_ += DezenaUnidade(c_, false, f_.feminino, f_);
    r_ += c_ == 1 ? u_.centavoSingular : u_.centavoPlural;
  }

  const Forma f_;
  const Unidades u_;
  QString r_;
  int b_ = 0, m_ = 0, t_ = 0, un_ = 0, c_ = 0, n_ = 0;
  std::int64_t inteiro_ = 0;
};
}  // namespace

QString NumeroPorExtenso(Decimal valor, const QString& unidadeSingular, const QString& unidadePlural,
                         const QString& centavoSingular, const QString& centavoPlural, const QString& genero) {
  Forma f;
  f.feminino = genero == QLatin1String("F");
  return Escritor(f, {unidadeSingular, unidadePlural, centavoSingular, centavoPlural}).Escrever(valor);
}

QString ValorPorExtenso(Decimal valor) {
  Forma f;
  f.cheque = true;
  return Escritor(f, {QStringLiteral("REAL"), QStringLiteral("REAIS"), QStringLiteral("CENTAVO"),
                      QStringLiteral("CENTAVOS")})
      .Escrever(valor);
}
