#include "finance/collection/cnab/campo_remessa.h"

#include <algorithm>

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

// The fast paths below write straight into the record: a remittance of many
// thousand titles formats some fifty fields each, and a text per field cost
// more than all the rest.  Each gives exactly what FormatarCampoRemessa gives
// and declines (false) whatever it does not cover.

// Room for largura more characters at the end of destino, to be filled.
char16_t* EspacoRemessa(QString& destino, int largura) {
  const qsizetype inicio = destino.size();
  destino.resize(inicio + largura);
  return reinterpret_cast<char16_t*>(destino.data()) + inicio;
}

// The decimal text of v (as QString::number gives it) in buffer, read
// backwards from its end; returns where it starts.
char16_t* TextoInteiroRemessa(std::int64_t v, char16_t (&buffer)[21]) {
  char16_t* p = buffer + 21;
  std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  do *--p = static_cast<char16_t>(u'0' + m % 10);
  while ((m /= 10) != 0);
  if (v < 0) *--p = u'-';
  return p;
}

bool AcrescentarTextoAsciiRemessa(QString& destino, const ValorRemessa& valor, int largura) {
  const QString* t = std::get_if<QString>(&valor);
  const std::int64_t* inteiro = std::get_if<std::int64_t>(&valor);
  if (!t && !inteiro && !std::holds_alternative<std::monostate>(valor)) return false;
  char16_t buffer[21];
  const char16_t* origem = nullptr;
  qsizetype n = 0;
  if (t) {
    origem = reinterpret_cast<const char16_t*>(t->constData());
    n = std::min<qsizetype>(t->size(), largura);
  } else if (inteiro) {
    origem = TextoInteiroRemessa(*inteiro, buffer);
    n = std::min<qsizetype>(buffer + 21 - origem, largura);
  }
  for (qsizetype i = 0; i < n; ++i)
    if (origem[i] >= 0x80) return false;   // accents: the full rule
  char16_t* p = EspacoRemessa(destino, largura);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = origem[i];
    p[i] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
  }
  std::fill(p + n, p + largura, u' ');
  return true;
}

bool LetraOuDigitoRemessa(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool AcrescentarNumeroRemessa(QString& destino, const ValorRemessa& valor, int largura) {
  const QString* t = std::get_if<QString>(&valor);
  if (const auto* i = std::get_if<std::int64_t>(&valor)) {
    // Digits of the magnitude (the sign is no digit), the first width of
    // them when wider, as a text is cut below.
    char16_t digitos[20];
    int n = 0;
    std::uint64_t v = *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
    do digitos[n++] = static_cast<char16_t>(u'0' + v % 10);
    while ((v /= 10) != 0);
    const int usados = std::min(n, largura);
    char16_t* p = EspacoRemessa(destino, largura);
    std::fill(p, p + largura - usados, u'0');
    for (int j = 0; j < usados; ++j) p[largura - usados + j] = digitos[n - 1 - j];
    return true;
  }
  if (!t && !std::holds_alternative<std::monostate>(valor)) return false;
  int mantidos = 0;
  if (t)
    for (QChar c : *t)
      if (LetraOuDigitoRemessa(c) && ++mantidos == largura) break;
  char16_t* p = EspacoRemessa(destino, largura);
  std::fill(p, p + largura - mantidos, u'0');
  p += largura - mantidos;
  if (t)
    for (QChar c : *t) {
      if (mantidos == 0) break;
      if (LetraOuDigitoRemessa(c)) {
        *p++ = c.unicode();
        --mantidos;
      }
    }
  return true;
}

// v in decimal, zeros on the left up to minimo digits, never cut.
void AcrescentarDigitosRemessa(QString& destino, std::uint64_t v, int minimo) {
  char16_t digitos[20];
  int n = 0;
  do digitos[n++] = static_cast<char16_t>(u'0' + v % 10);
  while ((v /= 10) != 0);
  const int zeros = std::max(minimo - n, 0);
  char16_t* p = EspacoRemessa(destino, zeros + n);
  std::fill(p, p + zeros, u'0');
  for (int i = zeros; n > 0; ++i) p[i] = digitos[--n];
}

bool AcrescentarDinheiroRemessa(QString& destino, const ValorRemessa& valor, int largura) {
  const auto* d = std::get_if<Decimal>(&valor);
  if (!d) return false;
  const Decimal v = d->Arredondar(2);
  if (v < Decimal()) return false;   // the full rule refuses it
  AcrescentarDigitosRemessa(destino, static_cast<std::uint64_t>(v.Bruto() / 100), largura);
  return true;
}

bool AcrescentarDataRemessa(QString& destino, const ValorRemessa& valor, int largura, int tipo) {
  const auto* d = std::get_if<QDate>(&valor);
  if (!d || !d->isValid() || d->year() < 1 || d->year() > 9999) return false;
  int a = 0, m = 0, di = 0;
  d->getDate(&a, &m, &di);
  const auto ano = static_cast<std::uint64_t>(a);
  const auto mes = static_cast<std::uint64_t>(m), dia = static_cast<std::uint64_t>(di);
  if (tipo == CampoYyyymmdd) {
    AcrescentarDigitosRemessa(destino, ano * 10000 + mes * 100 + dia, 8);
    return true;
  }
  if (largura == 6) {
    AcrescentarDigitosRemessa(destino, dia * 10000 + mes * 100 + ano % 100, 6);
    return true;
  }
  if (largura == 8) {
    AcrescentarDigitosRemessa(destino, dia * 1000000 + mes * 10000 + ano, 8);
    return true;
  }
  return false;
}

}  // namespace

void AcrescentarCampoRemessa(QString& destino, const ValorRemessa& valor, std::uint16_t largura, int tipo) {
  if (tipo == CampoText && AcrescentarTextoAsciiRemessa(destino, valor, largura)) return;
  if (tipo == CampoNumber && AcrescentarNumeroRemessa(destino, valor, largura)) return;
  if (tipo == CampoMoney && AcrescentarDinheiroRemessa(destino, valor, largura)) return;
  if ((tipo == CampoDate || tipo == CampoYyyymmdd) && AcrescentarDataRemessa(destino, valor, largura, tipo)) return;
  destino += FormatarCampoRemessa(valor, largura, tipo);
}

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
