#include "nfe/model/texto_xml.h"

#include <algorithm>

#include "foundation/erros.h"
#include "foundation/texto/aparar.h"
#include "foundation/texto/filtros.h"
#include "nfe/model/rotinas_texto.h"

namespace {
struct EntidadeXml {
  const char16_t* entidade;
  char16_t caractere;
};
// Decoding runs in this order: "&amp;" first, so "&amp;lt;" ends as "<".
constexpr EntidadeXml EntidadesXml[] = {
    {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&#39;", u'\''}};

QString EscaparXml(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    const auto e = std::find_if(std::begin(EntidadesXml), std::end(EntidadesXml),
                                [c](const EntidadeXml& x) { return x.caractere == c.unicode(); });
    if (e != std::end(EntidadesXml))
      r += QString::fromUtf16(e->entidade);
    else
      r += c;
  }
  return r;
}

// The character of the hexadecimal entity "&#x...;" (or "&#x..." at the end).
QString CaractereDaEntidade(const QString& entidade) {
  QString digitos = entidade.mid(3);
  if (digitos.endsWith(u';')) digitos.chop(1);
  bool ok = !digitos.isEmpty();
  for (QChar c : digitos) ok = ok && QStringLiteral("0123456789abcdefABCDEF").contains(c);
  const uint codigo = ok ? digitos.toUInt(&ok, 16) : 0;
  if (!ok || codigo > 0x10FFFF)
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(entidade), entidade,
                        ValorEsperado::Inteiro);
  const char32_t ponto = codigo;
  return QString::fromUcs4(&ponto, 1);
}


// Text every step below would give back unchanged: ASCII with no XML
// character, no line break, no blank at either end and, when runs of blanks
// are made one, no two blanks in a row.  Most fields are such, and are
// taken as they are, with no copy.
bool TextoXmlPronto(const QString& texto, bool retirarEspacos) {
  if (texto.isEmpty()) return true;
  if (texto.front().unicode() <= u' ' || texto.back().unicode() <= u' ') return false;
  char16_t anterior = 0;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u >= 0x80 || u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'' || u == u'\r' || u == u'\n' ||
        (retirarEspacos && u == u' ' && anterior == u' '))
      return false;
    anterior = u;
  }
  return true;
}
}  // namespace

QString PrepararTextoXml(bool retirarEspacos, const QString& texto, bool retirarAcentos, bool substituirQuebras,
                         const QString& quebraDeLinha) {
  if (TextoXmlPronto(texto, retirarEspacos)) return texto;
  QString r = EscaparXml(retirarAcentos ? RemoverAcentos(texto) : texto);
  if (retirarEspacos)
    while (r.contains(u"  ")) r.replace(QStringLiteral("  "), QStringLiteral(" "));
  if (substituirQuebras && !r.trimmed().isEmpty()) r = TrocarQuebraLinha(r, quebraDeLinha);
  return RemoverEspacos(r);
}

QString DecodificarTextoXml(const QString& texto) {
  // Every reference begins with "&": most texts have none.
  if (!texto.contains(u'&')) return RemoverEspacos(texto);
  QString r = texto;
  for (const EntidadeXml& e : EntidadesXml) r.replace(QString::fromUtf16(e.entidade), QString(QChar(e.caractere)));
  for (qsizetype i = r.indexOf(u"&#x"); i >= 0; i = r.indexOf(u"&#x")) {
    const qsizetype fim = r.indexOf(u';', i);
    const QString entidade = fim < 0 ? r.mid(i) : r.mid(i, fim - i + 1);
    r.replace(entidade, CaractereDaEntidade(entidade));
  }
  return RemoverEspacos(r);
}

QString AjustarNumeroEndereco(bool ajustar, const QString& numero) {
  const QString n = numero.trimmed();
  const bool curto = !n.isEmpty() && n.size() <= 2 && SomenteNumeros(n) == n;
  return ajustar && curto ? n.rightJustified(3, u'0') : n;
}

bool VerificarTagNaLista(const QString& tag, const QString& lista) {
  // Every group the writer opens asks: the list is walked in place.
  for (const QStringView item : QStringView(lista).tokenize(u'|', Qt::SkipEmptyParts))
    if (tag.startsWith(item)) return true;
  return false;
}

int LocalizarAPartir(const QString& procurado, const QString& texto, int inicio) {
  if (procurado.isEmpty() || inicio < 1) return 0;
  return static_cast<int>(texto.indexOf(procurado, inicio - 1)) + 1;
}
