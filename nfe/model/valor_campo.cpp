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

// Adds one to the last digit of a decimal text, carrying to the left over
// the point; the text starts with a "0" that takes the last carry.
void SomarUmNoTextoDecimal(QString& texto) {
  for (qsizetype i = texto.size() - 1; i >= 0; --i) {
    if (texto[i] == u'.') continue;
    if (texto[i] != u'9') {
      texto[i] = QChar(texto[i].unicode() + 1);
      return;
    }
    texto[i] = u'0';
  }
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
  QStringView semSinal(exato);
  const bool negativo = semSinal.startsWith(u'-');
  if (negativo) semSinal = semSinal.mid(1);
  const qsizetype ponto = semSinal.indexOf(u'.');
  QStringView inteiros = ponto < 0 ? semSinal : semSinal.left(ponto);
  const QStringView fracao = ponto < 0 ? QStringView() : semSinal.mid(ponto + 1);
  while (inteiros.size() > 1 && inteiros.front() == u'0') inteiros = inteiros.mid(1);
  // One buffer: a place for a carry, the integral digits, the point and the
  // fraction cut or filled to casas; the sign goes before at the end.
  QString r;
  r.reserve(inteiros.size() + casas + 3);
  r.append(u'0');
  const qsizetype primeiro = r.size();
  r.append(inteiros.isEmpty() ? QStringView(u"0") : inteiros);
  const qsizetype ultimoInteiro = r.size() - 1;
  if (casas > 0) r.append(u'.').append(fracao.left(casas)).resize(ultimoInteiro + 2 + casas, u'0');
  if (fracao.size() > casas && fracao[casas] >= u'5') SomarUmNoTextoDecimal(r);
  const bool carregou = r.front() != u'0';
  const bool zero = std::all_of(r.cbegin(), r.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
  if (!carregou) r.remove(0, primeiro);
  if (negativo && !zero) r.prepend(u'-');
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
