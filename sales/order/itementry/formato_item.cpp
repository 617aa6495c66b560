#include "sales/order/itementry/formato_item.h"

#include <QHash>

#include "foundation/sessao/sessao.h"

namespace {
// The Brazilian text of Decimal::Formatar in the session's separators.
QString SeparadoresDaSessaoItem(const QString& brasileiro) {
  QString r;
  r.reserve(brasileiro.size());
  for (QChar c : brasileiro) {
    if (c == QLatin1Char(','))
      r += SeparadorDecimal;
    else if (c == QLatin1Char('.')) {
      if (!SeparadorMilhar.isNull()) r += SeparadorMilhar;
    } else
      r += c;
  }
  return r;
}
}  // namespace

namespace {
// A format as "%-12.2n": the number's place in the text, its width, places
// and thousands separator.  Reports format thousands of values with a few
// formats, so each is read once.
struct FormatoItemLido {
  bool valido = false;
  bool esquerda = false;
  bool milhar = false;
  int largura = 0;
  int casas = 2;
  qsizetype inicio = 0, fim = 0;   // the "%...f" part
};

bool DigitoFormato(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The first "%[-][width][.places](f|F|n|N)" of the text.
FormatoItemLido LerFormatoItem(const QString& formato) {
  for (qsizetype p = formato.indexOf(u'%'); p >= 0; p = formato.indexOf(u'%', p + 1)) {
    FormatoItemLido f;
    qsizetype i = p + 1;
    const qsizetype n = formato.size();
    if (i < n && formato[i] == QLatin1Char('-')) {
      f.esquerda = true;
      ++i;
    }
    const qsizetype inicioLargura = i;
    while (i < n && DigitoFormato(formato[i])) ++i;
    f.largura = formato.mid(inicioLargura, i - inicioLargura).toInt();
    if (i + 1 < n && formato[i] == QLatin1Char('.') && DigitoFormato(formato[i + 1])) {
      const qsizetype inicioCasas = ++i;
      while (i < n && DigitoFormato(formato[i])) ++i;
      f.casas = qBound(0, formato.mid(inicioCasas, i - inicioCasas).toInt(), 4);
    }
    if (i >= n) continue;
    const QChar tipo = formato[i].toLower();
    if (tipo != QLatin1Char('f') && tipo != QLatin1Char('n')) continue;
    f.milhar = tipo == QLatin1Char('n');
    f.valido = true;
    f.inicio = p;
    f.fim = i + 1;
    return f;
  }
  return {};
}

const FormatoItemLido& FormatoItemEmCache(const QString& formato) {
  thread_local QHash<QString, FormatoItemLido> lidos;
  auto it = lidos.constFind(formato);
  if (it == lidos.cend()) {
    if (lidos.size() > 256) lidos.clear();
    it = lidos.insert(formato, LerFormatoItem(formato));
  }
  return *it;
}
}  // namespace

QString FormatarValorItem(const QString& formato, const Decimal& valor) {
  const FormatoItemLido& f = FormatoItemEmCache(formato);
  if (!f.valido) return valor.TextoSimples();
  QString numero = SeparadoresDaSessaoItem(valor.Arredondar(f.casas).Formatar(f.casas, f.milhar));
  if (numero.size() < f.largura)
    numero = f.esquerda ? numero.leftJustified(f.largura) : numero.rightJustified(f.largura);
  if (f.inicio == 0 && f.fim == formato.size()) return numero;
  return formato.left(f.inicio) + numero + formato.mid(f.fim);
}

// The width of the first "%[-]width." of the text; 0 when there is none.
int LarguraFormatoItem(const QString& formato) {
  for (qsizetype p = formato.indexOf(u'%'); p >= 0; p = formato.indexOf(u'%', p + 1)) {
    qsizetype i = p + 1;
    if (i < formato.size() && formato[i] == QLatin1Char('-')) ++i;
    const qsizetype inicio = i;
    while (i < formato.size() && DigitoFormato(formato[i])) ++i;
    if (i > inicio && i < formato.size() && formato[i] == QLatin1Char('.')) return formato.mid(inicio, i - inicio).toInt();
  }
  return 0;
}
