#include "foundation/db/campo_tipo.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <limits>

#include "foundation/erros.h"

namespace {
using T = TFieldType;

// Server type oids (pg_type), stable across versions.
enum : unsigned {
  oidBool = 16, oidBytea = 17, oidChar = 18, oidName = 19, oidInt8 = 20, oidInt2 = 21, oidInt4 = 23,
  oidText = 25, oidOid = 26, oidFloat4 = 700, oidFloat8 = 701, oidBpchar = 1042, oidVarchar = 1043,
  oidDate = 1082, oidTime = 1083, oidTimestamp = 1114, oidTimestamptz = 1184, oidNumeric = 1700
};

bool EhInteiro(T t) { return t == T::ftSmallint || t == T::ftInteger || t == T::ftAutoInc || t == T::ftLargeint; }

using E = ValorEsperado;

[[noreturn]] void ErroConversao(const TField& f, const QString& texto, const QString& oQue, E esperado) {
  EDatabaseError e(EDatabaseError::Tipo::Conversao,
                   QStringLiteral("'%1' não é %2 válido para o campo %3").arg(texto, oQue, f.FieldName()),
                   QString(), f.FieldName());
  e.Valor = texto;
  e.Esperado = esperado;
  throw e;
}

// The limits of an integer field, or of a numeric one with a declared
// precision: ±(10^(p-s) - 10^-s), written with the field's scale.
void LimitesDoCampo(const TField& f, QString& minimo, QString& maximo) {
  switch (f.DataType()) {
    case T::ftSmallint: minimo = QStringLiteral("-32768"); maximo = QStringLiteral("32767"); return;
    case T::ftInteger: case T::ftAutoInc:
      minimo = QStringLiteral("-2147483648"); maximo = QStringLiteral("2147483647"); return;
    case T::ftLargeint:
      minimo = QString::number(std::numeric_limits<long long>::min());
      maximo = QString::number(std::numeric_limits<long long>::max());
      return;
    case T::ftNumeric:
      if (f.Precision() > 0) {
        const int s = f.Scale(), inteiros = f.Precision() - s;
        maximo = (inteiros > 0 ? QString(inteiros, u'9') : QStringLiteral("0")) +
                 (s > 0 ? QLatin1Char('.') + QString(s, u'9') : QString());
        minimo = u'-' + maximo;
      }
      return;
    default: return;
  }
}

[[noreturn]] void ErroFaixa(const TField& f, const QString& texto) {
  EDatabaseError e(EDatabaseError::Tipo::ForaDeFaixa,
                   QStringLiteral("O valor %1 está fora da faixa do campo '%2'").arg(texto, f.FieldName()),
                   QString(), f.FieldName());
  e.Valor = texto;
  LimitesDoCampo(f, e.Minimo, e.Maximo);
  throw e;
}

[[noreturn]] void ErroLeitura(const QString& texto, const QString& oQue, E esperado) {
  EDatabaseError e(EDatabaseError::Tipo::Conversao, QStringLiteral("'%1' não é %2 válido").arg(texto, oQue));
  e.Valor = texto;
  e.Esperado = esperado;
  throw e;
}

// A number typed the Brazilian way ("1.234,56", "-0,5") or plainly
// ("1234.5678"), as sign + digits [+ "." + digits]; nullopt when not a number.
// "1.234" reads as a thousand; a single dot that does not separate thousands
// ("1.5") is a decimal point.
struct Numero {
  bool negativo = false;
  QString inteiros, fracao;
  QString Texto() const {
    QString r = negativo ? QStringLiteral("-") : QString();
    r += inteiros.isEmpty() ? QStringLiteral("0") : inteiros;
    if (!fracao.isEmpty()) r += u'.' + fracao;
    return r;
  }
};

bool SoDigitos(QStringView s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool MilharesValidos(QStringView s) {
  const auto g = s.split(u'.');
  for (qsizetype i = 0; i < g.size(); ++i) {
    qsizetype n = g[i].size();
    if (!SoDigitos(g[i]) || (i == 0 && (n < 1 || n > 3)) || (i > 0 && n != 3)) return false;
  }
  return true;
}

// simples: the program's own plain form ("1234.5678"), where a dot is
// always the decimal point.
std::optional<Numero> LerNumero(QStringView texto, bool simples = false) {
  QStringView t = texto.trimmed();
  Numero n;
  if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
    n.negativo = t[0] == u'-';
    t = t.mid(1);
  }
  QStringView inteiros = t, fracao;
  qsizetype virgula = simples ? -1 : t.indexOf(u',');
  if (simples) {
    if (qsizetype p = t.indexOf(u'.'); p >= 0) {
      inteiros = t.left(p);
      fracao = t.mid(p + 1);
    }
  } else if (virgula >= 0) {
    inteiros = t.left(virgula);
    fracao = t.mid(virgula + 1);
    if (inteiros.contains(u'.') && !MilharesValidos(inteiros)) return std::nullopt;
  } else if (t.count(u'.') > 1 || (t.contains(u'.') && MilharesValidos(t))) {
    if (!MilharesValidos(t)) return std::nullopt;
  } else if (qsizetype p = t.indexOf(u'.'); p >= 0) {
    inteiros = t.left(p);
    fracao = t.mid(p + 1);
  }
  QString digitos = inteiros.toString().remove(u'.');
  if (!SoDigitos(digitos) || !SoDigitos(fracao) || (digitos.isEmpty() && fracao.isEmpty())) return std::nullopt;
  while (digitos.size() > 1 && digitos.startsWith(u'0')) digitos.remove(0, 1);
  n.inteiros = digitos;
  n.fracao = fracao.toString();
  if (n.inteiros.isEmpty() || n.inteiros == QStringLiteral("0")) {
    bool zero = true;
    for (QChar c : n.fracao) zero = zero && c == u'0';
    if (zero) n.negativo = false;
  }
  return n;
}

// Plain decimal texts compared exactly ("-1.50" < "2", "10" > "9.999").
int CompararNumeros(const QString& a, const QString& b) {
  auto na = LerNumero(a, true), nb = LerNumero(b, true);
  if (!na || !nb) return QString::compare(a, b);
  auto sem = [](QString s) { while (s.endsWith(u'0')) s.chop(1); return s; };
  auto ia = na->inteiros == QStringLiteral("0") ? QString() : na->inteiros, ib = nb->inteiros == QStringLiteral("0") ? QString() : nb->inteiros;
  auto fa = sem(na->fracao), fb = sem(nb->fracao);
  bool zeroA = ia.isEmpty() && fa.isEmpty(), zeroB = ib.isEmpty() && fb.isEmpty();
  int sa = zeroA ? 0 : (na->negativo ? -1 : 1), sb = zeroB ? 0 : (nb->negativo ? -1 : 1);
  if (sa != sb) return sa < sb ? -1 : 1;
  int mag = 0;
  if (ia.size() != ib.size()) mag = ia.size() < ib.size() ? -1 : 1;
  else if (int c = QString::compare(ia, ib)) mag = c < 0 ? -1 : 1;
  else {
    qsizetype n = std::max(fa.size(), fb.size());
    int f = QString::compare(fa.leftJustified(n, u'0'), fb.leftJustified(n, u'0'));
    mag = f < 0 ? -1 : (f > 0 ? 1 : 0);
  }
  return sa < 0 ? -mag : mag;
}

// Two-digit years: 00..89 are 2000..2089, 90..99 are 1990..1999.
int Ano(const QString& s) {
  int a = s.toInt();
  if (s.size() <= 2) a += a < 90 ? 2000 : 1900;
  return a;
}

// "yyyy-mm-dd", the form the server sends, read without a pattern: the
// data-set layer reads it for every date of every row.  nullopt when the
// text has another shape (the patterns below then decide).
std::optional<QDate> LerDataIsoCampo(QStringView s) {
  if (s.size() != 10 || s[4] != u'-' || s[7] != u'-') return std::nullopt;
  int partes[3] = {0, 0, 0};
  const int inicio[3] = {0, 5, 8}, fim[3] = {4, 7, 10};
  for (int p = 0; p < 3; ++p)
    for (int i = inicio[p]; i < fim[p]; ++i) {
      const char16_t c = s[i].unicode();
      if (c < u'0' || c > u'9') return std::nullopt;
      partes[p] = partes[p] * 10 + (c - u'0');
    }
  return QDate(partes[0], partes[1], partes[2]);
}

std::optional<QDate> LerData(const QString& s) {
  static const QRegularExpression br(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  QDate d;
  if (auto rapida = LerDataIsoCampo(s)) d = *rapida;
  else if (auto m = br.match(s); m.hasMatch()) d = QDate(Ano(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
  else if (auto m2 = iso.match(s); m2.hasMatch())
    d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

std::optional<QTime> LerHora(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,6}))?)?$"));
  auto m = re.match(s);
  if (!m.hasMatch()) return std::nullopt;
  int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, u'0').left(3).toInt();
  QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), ms);
  if (!t.isValid()) return std::nullopt;
  return t;
}

// A date and a time of day as written, before any time zone: a wall-clock
// time the local zone skips (the night a summer time begins) is still the
// date and time the text says.
struct DataHoraCampo {
  QDate data;
  QTime hora;
};

std::optional<DataHoraCampo> LerDataEHora(const QString& texto) {
  if (auto rapida = LerDataIsoCampo(texto)) {
    if (!rapida->isValid()) return std::nullopt;
    return DataHoraCampo{*rapida, QTime(0, 0)};
  }
  QString s = texto.simplified().replace(u'T', u' ');
  qsizetype espaco = s.indexOf(u' ');
  auto d = LerData(espaco < 0 ? s : s.left(espaco));
  if (!d) return std::nullopt;
  QTime h(0, 0);
  if (espaco >= 0) {
    QString hora = s.mid(espaco + 1);
    static const QRegularExpression fuso(QStringLiteral("[+-]\\d{2}(:?\\d{2})?$"));
    hora.remove(fuso);
    auto t = LerHora(hora);
    if (!t) return std::nullopt;
    h = *t;
  }
  return DataHoraCampo{*d, h};
}

std::optional<QDateTime> LerDataHora(const QString& texto) {
  const auto d = LerDataEHora(texto);
  if (!d) return std::nullopt;
  return QDateTime(d->data, d->hora);
}

// Digits of v, zeros on the left up to largura.
void AcrescentarDigitosCampo(QString& destino, int v, int largura) {
  char16_t d[10];
  int n = 0;
  do d[n++] = static_cast<char16_t>(u'0' + v % 10);
  while ((v /= 10) != 0);
  for (int i = n; i < largura; ++i) destino += u'0';
  while (n > 0) destino += QChar(d[--n]);
}

QString TextoData(const QDate& d) {
  if (!d.isValid() || d.year() < 1 || d.year() > 9999) return d.toString(QStringLiteral("yyyy-MM-dd"));
  QString r;
  r.reserve(10);
  AcrescentarDigitosCampo(r, d.year(), 4);
  r += u'-';
  AcrescentarDigitosCampo(r, d.month(), 2);
  r += u'-';
  AcrescentarDigitosCampo(r, d.day(), 2);
  return r;
}
QString TextoHora(const QTime& t) {
  QString r = t.toString(QStringLiteral("HH:mm:ss"));
  if (t.msec()) {
    QString ms = QString::number(t.msec()).rightJustified(3, u'0');
    while (ms.endsWith(u'0')) ms.chop(1);
    r += u'.' + ms;
  }
  return r;
}
QString TextoDataHora(const DataHoraCampo& d) { return TextoData(d.data) + u' ' + TextoHora(d.hora); }

// Days since 30/12/1899, as the program's date arithmetic counts them.
const QDate diaZero(1899, 12, 30);
double DiasDe(const QDateTime& dt) {
  return diaZero.daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}
QDateTime DataHoraDeDias(double dias) {
  double inteiro = std::floor(dias);
  QDateTime r(diaZero.addDays(static_cast<qint64>(inteiro)), QTime(0, 0));
  return r.addMSecs(static_cast<qint64>(std::llround((dias - inteiro) * 86400000.0)));
}

bool TextoVerdadeiro(const QString& s, bool& ok) {
  static const QStringList sim{"t", "true", "1", "s", "sim", "y", "yes", "verdadeiro"};
  static const QStringList nao{"f", "false", "0", "n", "não", "nao", "no", "falso"};
  QString l = s.trimmed().toLower();
  ok = sim.contains(l) || nao.contains(l);
  return sim.contains(l);
}

// Checks an integer text against the field's range.
QString InteiroNaFaixa(const TField& f, const Numero& n, const QString& original) {
  for (QChar c : n.fracao)
    if (c != u'0') ErroConversao(f, original, QStringLiteral("um inteiro"), E::Inteiro);
  bool ok = false;
  long long v = (n.negativo ? u'-' + n.inteiros : n.inteiros).toLongLong(&ok);
  long long lim = f.DataType() == T::ftSmallint ? 32767 : f.DataType() == T::ftLargeint
                                                            ? std::numeric_limits<long long>::max()
                                                            : 2147483647LL;
  if (!ok || v > lim || v < -lim - 1) ErroFaixa(f, original);
  return QString::number(v);
}

QString NumeroParaCampo(const TField& f, const QString& texto, bool simples = false) {
  auto n = LerNumero(texto, simples);
  if (!n && f.DataType() == T::ftFloat) {
    bool ok = false;
    double d = texto.trimmed().toDouble(&ok);   // "1e+20" from code
    if (ok && std::isfinite(d)) return QString::number(d, 'g', QLocale::FloatingPointShortest);
  }
  if (!n) {
    if (EhInteiro(f.DataType())) ErroConversao(f, texto, QStringLiteral("um inteiro"), E::Inteiro);
    ErroConversao(f, texto, QStringLiteral("um número"), E::Real);
  }
  if (EhInteiro(f.DataType())) return InteiroNaFaixa(f, *n, texto);
  if (f.DataType() == T::ftFloat) {
    if (!std::isfinite(n->Texto().toDouble())) ErroFaixa(f, texto);
    return n->Texto();
  }
  int p = f.Precision(), s = f.Scale();
  if (p > 0 && n->inteiros != QStringLiteral("0") && n->inteiros.size() > p - s) ErroFaixa(f, texto);
  return n->Texto();
}

QString TextoParaCampo(const TField& f, const QString& texto) {
  switch (f.DataType()) {
    case T::ftString: return f.Size() > 0 ? texto.left(f.Size()) : texto;
    case T::ftMemo: case T::ftUnknown: return texto;
    case T::ftBlob: return QStringLiteral("\\x") + QString::fromLatin1(texto.toUtf8().toHex());
    case T::ftBoolean: {
      bool ok = false;
      bool v = TextoVerdadeiro(texto, ok);
      if (!ok) ErroConversao(f, texto, QStringLiteral("um valor lógico"), E::Outro);
      return v ? QStringLiteral("t") : QStringLiteral("f");
    }
    case T::ftDate: {
      auto d = LerDataEHora(texto);
      if (!d) ErroConversao(f, texto, QStringLiteral("uma data"), E::Data);
      return TextoData(d->data);
    }
    case T::ftTime: {
      auto h = LerHora(texto.trimmed());
      if (!h) ErroConversao(f, texto, QStringLiteral("uma hora"), E::Outro);
      return TextoHora(*h);
    }
    case T::ftDateTime: {
      auto d = LerDataEHora(texto);
      if (!d) ErroConversao(f, texto, QStringLiteral("uma data e hora"), E::Data);
      return TextoDataHora(*d);
    }
    default: return NumeroParaCampo(f, texto);
  }
}

// An empty mask ("  /  /    ", " : ") counts as no value.
bool TextoVazio(const QString& s) {
  for (QChar c : s)
    if (!c.isSpace() && c != u'/' && c != u':') return false;
  return true;
}
}  // namespace

bool CampoDeTexto(TFieldType t) { return t == T::ftString || t == T::ftMemo || t == T::ftUnknown; }
bool CampoNumerico(TFieldType t) { return EhInteiro(t) || t == T::ftNumeric || t == T::ftFloat; }

TFieldType TipoDoOid(unsigned oid) {
  switch (oid) {
    case oidBool: return T::ftBoolean;
    case oidBytea: return T::ftBlob;
    case oidText: return T::ftMemo;
    case oidChar: case oidName: case oidBpchar: case oidVarchar: return T::ftString;
    case oidInt2: return T::ftSmallint;
    case oidInt4: case oidOid: return T::ftInteger;
    case oidInt8: return T::ftLargeint;
    case oidNumeric: return T::ftNumeric;
    case oidFloat4: case oidFloat8: return T::ftFloat;
    case oidDate: return T::ftDate;
    case oidTime: return T::ftTime;
    case oidTimestamp: case oidTimestamptz: return T::ftDateTime;
    default: return T::ftString;   // anything else is shown in its text form
  }
}

int TamanhoDoTypmod(unsigned oid, int typmod) {
  if ((oid == oidBpchar || oid == oidVarchar) && typmod > 4) return typmod - 4;
  return 0;
}

void PrecisaoDoTypmod(unsigned oid, int typmod, int& precisao, int& escala) {
  precisao = escala = 0;
  if (oid != oidNumeric || typmod < 4) return;
  precisao = ((typmod - 4) >> 16) & 0xffff;
  escala = (typmod - 4) & 0xffff;
}

bool ApararDireita(unsigned oid) { return oid == oidBpchar; }

QString TextoDoValor(TFieldType t, const QString& s) {
  switch (t) {
    case T::ftNumeric: case T::ftFloat: return QString(s).replace(u'.', u',');
    case T::ftBoolean: return s == QStringLiteral("t") ? QStringLiteral("True") : QStringLiteral("False");
    case T::ftDate: {
      auto d = LerData(s);
      return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : s;
    }
    case T::ftTime: return s.left(8);
    case T::ftDateTime: {
      auto d = LerDataEHora(s);
      return d ? d->data.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + d->hora.toString(QStringLiteral("HH:mm:ss"))
               : s;
    }
    case T::ftBlob: return s.startsWith(QStringLiteral("\\x")) ? QString::fromUtf8(QByteArray::fromHex(s.mid(2).toLatin1())) : s;
    default: return s;
  }
}

double DoubleDoValor(TFieldType t, const QString& s) {
  if (CampoNumerico(t)) return s.toDouble();
  switch (t) {
    case T::ftBoolean: return s == QStringLiteral("t") ? 1 : 0;
    case T::ftDate: case T::ftDateTime: case T::ftTime: return DiasDe(DataHoraDoValor(t, s));
    default: {
      auto n = LerNumero(s);
      if (!n) ErroLeitura(s, QStringLiteral("um número"), E::Real);
      return n->Texto().toDouble();
    }
  }
}

long long InteiroDoValor(TFieldType t, const QString& s) {
  if (EhInteiro(t)) return s.toLongLong();
  if (t == T::ftBoolean) return s == QStringLiteral("t") ? 1 : 0;
  if (t == T::ftNumeric || t == T::ftFloat) {
    double d = s.toDouble();
    return static_cast<long long>(std::round(d));   // halves away from zero
  }
  auto n = LerNumero(s);
  bool ok = false;
  long long v = n && n->fracao.isEmpty() ? n->Texto().toLongLong(&ok) : 0;
  if (!ok) ErroLeitura(s, QStringLiteral("um inteiro"), E::Inteiro);
  return v;
}

Decimal DecimalDoValor(TFieldType t, const QString& s) {
  if (t == T::ftFloat) return Decimal::DeDouble(s.toDouble());
  if (t == T::ftBoolean) return Decimal(s == QStringLiteral("t") ? 1 : 0);
  auto n = LerNumero(s, CampoNumerico(t));
  if (!n) ErroLeitura(s, QStringLiteral("um valor monetário"), E::Real);
  auto d = Decimal::LerSimples(n->Texto());
  if (!d) throw EDatabaseError(EDatabaseError::Tipo::ForaDeFaixa, QStringLiteral("O valor %1 excede a faixa monetária").arg(s));
  return *d;
}

bool BooleanoDoValor(TFieldType t, const QString& s) {
  if (t == T::ftBoolean) return s == QStringLiteral("t");
  if (CampoNumerico(t)) return CompararNumeros(s, QStringLiteral("0")) != 0;
  bool ok = false;
  return TextoVerdadeiro(s, ok);
}

QDateTime DataHoraDoValor(TFieldType t, const QString& s) {
  if (t == T::ftTime) {
    auto h = LerHora(s);
    return h ? QDateTime(diaZero, *h) : QDateTime();
  }
  if (CampoNumerico(t)) return DataHoraDeDias(s.toDouble());
  auto d = LerDataHora(s);
  if (!d) {
    if (t == T::ftDate || t == T::ftDateTime) return {};
    ErroLeitura(s, QStringLiteral("uma data"), E::Data);
  }
  return *d;
}

QDate DataDoValor(TFieldType t, const QString& s) {
  if (t == T::ftTime) return LerHora(s) ? diaZero : QDate();
  if (CampoNumerico(t)) return DataHoraDeDias(s.toDouble()).date();
  auto d = LerDataEHora(s);
  if (!d) {
    if (t == T::ftDate || t == T::ftDateTime) return {};
    ErroLeitura(s, QStringLiteral("uma data"), E::Data);
  }
  return d->data;
}

QVariant VariantDoValor(TFieldType t, const QString& s) {
  switch (t) {
    case T::ftSmallint: case T::ftInteger: case T::ftAutoInc: return s.toInt();
    case T::ftLargeint: return s.toLongLong();
    case T::ftNumeric: case T::ftFloat: return s.toDouble();
    case T::ftBoolean: return s == QStringLiteral("t");
    case T::ftDate: return DataDoValor(t, s);
    case T::ftTime: return DataHoraDoValor(t, s).time();
    case T::ftDateTime: return DataHoraDoValor(t, s);
    case T::ftBlob: return s.startsWith(QStringLiteral("\\x")) ? QByteArray::fromHex(s.mid(2).toLatin1()) : s.toUtf8();
    default: return s;
  }
}

namespace {
// A date, a time or a date-time given by the program, as its parts: a day
// or a time of day is taken as it is, whatever the local zone does at that
// hour (a day whose midnight the zone skips is still that day).
std::optional<DataHoraCampo> DataHoraDeVariant(const QVariant& v) {
  const int id = v.metaType().id();
  if (id == QMetaType::QDate) {
    if (!v.toDate().isValid()) return std::nullopt;
    return DataHoraCampo{v.toDate(), QTime(0, 0)};
  }
  if (id == QMetaType::QTime) {
    if (!v.toTime().isValid()) return std::nullopt;
    return DataHoraCampo{diaZero, v.toTime()};
  }
  const QDateTime dt = id == QMetaType::QDateTime ? v.toDateTime() : DataHoraDeDias(v.toDouble());
  if (!dt.isValid()) return std::nullopt;
  return DataHoraCampo{dt.date(), dt.time()};
}
}  // namespace

Valor ValorParaCampo(const TField& f, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  const T t = f.DataType();
  const int id = v.metaType().id();
  if (id == QMetaType::QString) {
    QString s = v.toString();
    if (!CampoDeTexto(t) && t != T::ftBlob && TextoVazio(s)) return std::nullopt;
    return TextoParaCampo(f, s);
  }
  if (CampoDeTexto(t)) return TextoParaCampo(f, TextoDoValor(t, ValorDeVariant(v).value_or(QString())));
  switch (t) {
    case T::ftDate: case T::ftDateTime: case T::ftTime: {
      const std::optional<DataHoraCampo> d = DataHoraDeVariant(v);
      if (!d) return std::nullopt;
      return t == T::ftDate ? TextoData(d->data) : t == T::ftTime ? TextoHora(d->hora) : TextoDataHora(*d);
    }
    case T::ftBoolean:
      if (id == QMetaType::Bool) return v.toBool() ? QStringLiteral("t") : QStringLiteral("f");
      return TextoParaCampo(f, ValorDeVariant(v).value_or(QString()));
    case T::ftBlob: return ValorDeVariant(v.metaType().id() == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8()));
    default:   // numbers
      if (id == QMetaType::Bool) return QString(v.toBool() ? u'1' : u'0');
      if ((id == QMetaType::Double || id == QMetaType::Float) && !std::isfinite(v.toDouble()))
        ErroFaixa(f, v.toString());
      return NumeroParaCampo(f, ValorDeVariant(v).value_or(QString()), true);
  }
}

int CompararValores(TFieldType t, const QString& a, const QString& b) {
  if (t == T::ftFloat) {
    double x = a.toDouble(), y = b.toDouble();
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) - std::isnan(y);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (CampoNumerico(t)) return CompararNumeros(a, b);
  int c = QString::compare(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool TextoCasa(const QString& valor, const QString& procurado, bool semCaixa, bool parcial) {
  auto cs = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
  return parcial ? valor.startsWith(procurado, cs) : valor.compare(procurado, cs) == 0;
}

QString FormatarNumero(const QString& formato, TFieldType t, const QString& s) {
  QString secao = formato.section(u';', 0, 0);
  qsizetype ini = secao.indexOf(QRegularExpression(QStringLiteral("[#0,.]")));
  qsizetype fim = secao.lastIndexOf(QRegularExpression(QStringLiteral("[#0,.]")));
  if (ini < 0) return secao;
  QString padrao = secao.mid(ini, fim - ini + 1);
  qsizetype ponto = padrao.indexOf(u'.');
  QString frac = ponto < 0 ? QString() : padrao.mid(ponto + 1);
  int maxCasas = frac.count(u'0') + frac.count(u'#'), minCasas = frac.count(u'0');
  bool milhar = padrao.left(ponto < 0 ? padrao.size() : ponto).contains(u',');
  QString corpo;
  if (maxCasas <= 4) {
    Decimal d = t == T::ftFloat ? Decimal::DeDouble(s.toDouble()) : DecimalDoValor(t, s);
    corpo = d.Formatar(maxCasas, milhar);
  } else {
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (!milhar) br.setNumberOptions(QLocale::OmitGroupSeparator);
    corpo = br.toString(s.toDouble(), 'f', maxCasas);
  }
  if (maxCasas > minCasas && corpo.contains(u',')) {
    int tirar = maxCasas - minCasas;
    while (tirar-- > 0 && corpo.endsWith(u'0')) corpo.chop(1);
    if (corpo.endsWith(u',')) corpo.chop(1);
  }
  // The zeros before the point are the least number of whole digits ("000": 007).
  const qsizetype minInteiros = padrao.left(ponto < 0 ? padrao.size() : ponto).count(u'0');
  if (!milhar) {
    const bool negativo = corpo.startsWith(u'-');
    const qsizetype virgula = corpo.indexOf(u',');
    const qsizetype inteiros = (virgula < 0 ? corpo.size() : virgula) - (negativo ? 1 : 0);
    if (inteiros < minInteiros) corpo.insert(negativo ? 1 : 0, QString(minInteiros - inteiros, u'0'));
  }
  return secao.left(ini) + corpo + secao.mid(fim + 1);
}
