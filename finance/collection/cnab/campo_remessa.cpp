#include "finance/collection/cnab/campo_remessa.h"

#include "foundation/erros.h"
#include "foundation/texto/filtros.h"

namespace {

template <class... F>
struct VisitaCampoRemessa : F... {
  using F::operator()...;
};
template <class... F>
VisitaCampoRemessa(F...) -> VisitaCampoRemessa<F...>;

[[noreturn]] void RecusarValorRemessa(const QString& oque, const ValorRemessa& valor) {
  throw EConvertError(QStringLiteral("'%1' não é %2 válido para o arquivo de remessa")
                          .arg(TextoValorRemessa(valor), oque),
                      TextoValorRemessa(valor));
}

bool VazioRemessa(const ValorRemessa& valor) {
  if (std::holds_alternative<std::monostate>(valor)) return true;
  if (const auto* t = std::get_if<QString>(&valor)) return t->trimmed().isEmpty();
  if (const auto* d = std::get_if<QDate>(&valor)) return d->isNull();
  if (const auto* dh = std::get_if<QDateTime>(&valor)) return dh->isNull();
  if (const auto* h = std::get_if<QTime>(&valor)) return h->isNull();
  return false;
}

QDate DataRemessa(const ValorRemessa& valor) {
  if (const auto* d = std::get_if<QDate>(&valor)) return *d;
  if (const auto* dh = std::get_if<QDateTime>(&valor)) return dh->date();
  if (const auto* t = std::get_if<QString>(&valor)) {
    const QString s = t->trimmed();
    for (const char* f : {"dd/MM/yyyy", "yyyy-MM-dd", "dd/MM/yy"}) {
      QDate d = QDate::fromString(s, QLatin1String(f));
      if (d.isValid()) {
        if (d.year() < 1990 && QLatin1String(f) == QLatin1String("dd/MM/yy")) d = d.addYears(100);
        return d;
      }
    }
  }
  RecusarValorRemessa(QStringLiteral("uma data"), valor);
}

QTime HoraRemessa(const ValorRemessa& valor) {
  if (const auto* h = std::get_if<QTime>(&valor)) return *h;
  if (const auto* dh = std::get_if<QDateTime>(&valor)) return dh->time();
  if (const auto* t = std::get_if<QString>(&valor)) {
    for (const char* f : {"hh:mm:ss", "hh:mm"}) {
      const QTime h = QTime::fromString(t->trimmed(), QLatin1String(f));
      if (h.isValid()) return h;
    }
  }
  RecusarValorRemessa(QStringLiteral("uma hora"), valor);
}

Decimal DinheiroRemessa(const ValorRemessa& valor) {
  if (const auto* d = std::get_if<Decimal>(&valor)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&valor)) return Decimal::DeBruto(*i * Decimal::Escala);
  if (const auto* f = std::get_if<double>(&valor)) return Decimal::DeDouble(*f);
  if (std::holds_alternative<std::monostate>(valor)) return Decimal();
  if (const auto* t = std::get_if<QString>(&valor)) {
    if (t->trimmed().isEmpty()) return Decimal();
    if (auto d = Decimal::LerSimples(t->trimmed())) return *d;
    if (auto d = Decimal::Ler(t->trimmed())) return *d;
  }
  RecusarValorRemessa(QStringLiteral("um valor"), valor);
}

QString FormatarDinheiroRemessa(const ValorRemessa& valor, int largura) {
  const Decimal v = DinheiroRemessa(valor).Arredondar(2);
  if (v < Decimal()) RecusarValorRemessa(QStringLiteral("um valor positivo"), valor);
  const QString digitos = QString::number(v.Bruto() / 100);
  return digitos.size() >= largura ? digitos : QString(largura - digitos.size(), u'0') + digitos;
}

QString FormatarTextoRemessa(const ValorRemessa& valor, int largura) {
  QString t = TextoValorRemessa(valor);
  if (t.size() < largura) t += QString(largura - t.size(), u' ');
  t = RemoverAcentos(t.left(largura));
  for (QChar& c : t)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return t;
}

QString FormatarNumeroRemessa(const ValorRemessa& valor, int largura) {
  const QString t = SomenteLetrasNumeros(TextoValorRemessa(valor)).left(largura);
  return QString(largura - t.size(), u'0') + t;
}

QString FormatarDataRemessa(const ValorRemessa& valor, int largura, const char* formato) {
  if (VazioRemessa(valor)) return QString(largura, u'0');
  return DataRemessa(valor).toString(QLatin1String(formato));
}

}  // namespace

QString TextoValorRemessa(const ValorRemessa& valor) {
  return std::visit(VisitaCampoRemessa{
                        [](std::monostate) { return QString(); },
                        [](const QString& t) { return t; },
                        [](std::int64_t i) { return QString::number(i); },
                        [](const Decimal& d) { return d.TextoSimples(); },
                        [](double f) { return QString::number(f, 'f', 2); },
                        [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); },
                        [](const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); },
                        [](const QTime& h) { return h.toString(QStringLiteral("hh:mm:ss")); },
                    },
                    valor);
}

QString FormatarCampoRemessa(const ValorRemessa& valor, std::uint16_t largura, int tipo) {
  switch (tipo) {
    case CampoText: return FormatarTextoRemessa(valor, largura);
    case CampoDate:
      if (largura == 6) return FormatarDataRemessa(valor, 6, "ddMMyy");
      if (largura == 8) return FormatarDataRemessa(valor, 8, "ddMMyyyy");
      return QString();
    case CampoMoney: return FormatarDinheiroRemessa(valor, largura);
    case CampoNumber: return FormatarNumeroRemessa(valor, largura);
    case CampoTime:
      if (VazioRemessa(valor)) return QStringLiteral("000000");
      return HoraRemessa(valor).toString(QStringLiteral("hhmmss"));
    case CampoYyyymmdd: return FormatarDataRemessa(valor, 8, "yyyyMMdd");
    default: return TextoValorRemessa(valor);
  }
}
