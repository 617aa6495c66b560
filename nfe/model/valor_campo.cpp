#include "nfe/model/valor_campo.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>

#include "foundation/erros.h"
#include "nfe/model/datas_xml.h"

namespace {
bool TextoDecimalSimples(const QString& t) {
  qsizetype i = t.startsWith(u'-') ? 1 : 0;
  const qsizetype ponto = t.indexOf(u'.');
  if (i >= t.size() || ponto == i || ponto == t.size() - 1) return false;
  for (; i < t.size(); ++i)
    if (!(t[i].isDigit() && t[i].unicode() < 128) && i != ponto) return false;
  return true;
}

QString DoubleMaisCurto(double v) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return r.ec == std::errc() ? QString::fromLatin1(buf, r.ptr - buf) : QStringLiteral("0");
}

// Adds one to the last digit of a run of digits, carrying to the left.
QString SomarUmNosDigitos(QString digitos) {
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    if (digitos[i] != u'9') {
      digitos[i] = QChar(digitos[i].unicode() + 1);
      return digitos;
    }
    digitos[i] = u'0';
  }
  return u'1' + digitos;
}

struct ValorParaTextoVisitante {
  QString operator()(const QString& v) const { return v; }
  QString operator()(qint64 v) const { return QString::number(v); }
  QString operator()(double v) const {
    QString t = DoubleMaisCurto(v);
    if (t.contains(u'.'))
      while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
  }
  QString operator()(const Decimal& v) const { return v.TextoSimples(); }
  QString operator()(const QDateTime& v) const { return FormatarDataHoraXml(v); }
  QString operator()(bool v) const { return v ? QStringLiteral("true") : QStringLiteral("false"); }
};

qint64 DoubleParaInteiroCampo(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) return 0;
  return std::llround(v);
}

struct ValorParaInteiroVisitante {
  qint64 operator()(const QString& v) const {
    bool ok = false;
    const qint64 r = v.trimmed().toLongLong(&ok);
    return ok ? r : 0;
  }
  qint64 operator()(qint64 v) const { return v; }
  qint64 operator()(double v) const { return DoubleParaInteiroCampo(v); }
  qint64 operator()(const Decimal& v) const { return v.Arredondar(0).Bruto() / Decimal::Escala; }
  qint64 operator()(const QDateTime&) const { return 0; }
  qint64 operator()(bool v) const { return v ? 1 : 0; }
};
}  // namespace

QString ValorCampoParaTexto(const TValorCampo& valor) { return std::visit(ValorParaTextoVisitante{}, valor); }

qint64 ValorCampoParaInteiro(const TValorCampo& valor) { return std::visit(ValorParaInteiroVisitante{}, valor); }

double ValorCampoParaDouble(const TValorCampo& valor) {
  if (const double* d = std::get_if<double>(&valor)) return *d;
  return ValorCampoDecimalExato(valor).toDouble();
}

QDateTime ValorCampoParaDataHora(const TValorCampo& valor) {
  const QDateTime* d = std::get_if<QDateTime>(&valor);
  return d ? *d : QDateTime();
}

QString ValorCampoDecimalExato(const TValorCampo& valor) {
  if (const QString* t = std::get_if<QString>(&valor)) {
    QString s = t->trimmed();
    if (!s.contains(u'.')) s.replace(u',', u'.');
    return TextoDecimalSimples(s) ? s : QStringLiteral("0");
  }
  if (const double* d = std::get_if<double>(&valor)) return DoubleMaisCurto(*d);
  if (const Decimal* d = std::get_if<Decimal>(&valor)) return d->TextoSimples();
  if (const qint64* i = std::get_if<qint64>(&valor)) return QString::number(*i);
  if (const bool* b = std::get_if<bool>(&valor)) return *b ? QStringLiteral("1") : QStringLiteral("0");
  return QStringLiteral("0");
}

QString ArredondarTextoDecimal(const QString& exato, int casas) {
  casas = std::max(casas, 0);
  const bool negativo = exato.startsWith(u'-');
  const QString semSinal = negativo ? exato.mid(1) : exato;
  const qsizetype ponto = semSinal.indexOf(u'.');
  QString inteiros = ponto < 0 ? semSinal : semSinal.left(ponto);
  QString fracao = ponto < 0 ? QString() : semSinal.mid(ponto + 1);
  if (inteiros.isEmpty()) inteiros = QStringLiteral("0");
  const bool sobe = fracao.size() > casas && fracao[casas] >= u'5';
  fracao = fracao.left(casas).leftJustified(casas, u'0');
  QString digitos = inteiros + fracao;
  if (sobe) digitos = SomarUmNosDigitos(digitos);
  inteiros = digitos.left(digitos.size() - casas);
  fracao = digitos.right(casas);
  while (inteiros.size() > 1 && inteiros.startsWith(u'0')) inteiros.remove(0, 1);
  const bool zero = std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0'; });
  QString r = (negativo && !zero ? QStringLiteral("-") : QString()) + inteiros;
  if (casas > 0) r += u'.' + fracao;
  return r;
}

qint64 TextoParaInteiroEstrito(const QString& texto) {
  bool ok = false;
  const qint64 v = texto.toLongLong(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), texto,
                        ValorEsperado::Inteiro);
  return v;
}
