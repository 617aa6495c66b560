#include "business/intercambio_formato.h"

#include <QDate>
#include <QDateTime>

#include "business/valor_campo.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/decimal.h"
#include "foundation/ini/cp1252.h"

namespace {
std::optional<QString> NumeroDoIntercambio(TFieldType tipo, QString t) {
  t = t.trimmed();
  t.replace(u',', u'.');
  if (tipo == TFieldType::ftFloat) {
    bool ok = false;
    t.toDouble(&ok);
    return ok ? std::optional<QString>(t) : std::nullopt;
  }
  const auto d = Decimal::LerSimples(t);
  if (!d) return std::nullopt;
  const bool inteiro = tipo != TFieldType::ftNumeric;
  if (inteiro && t.contains(u'.')) return std::nullopt;
  return t;
}

std::optional<QString> DataDoIntercambio(TFieldType tipo, const QString& t) {
  if (tipo == TFieldType::ftDate) {
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QString>(d.toString(Qt::ISODate)) : std::nullopt;
  }
  if (tipo == TFieldType::ftTime) {
    const QTime h = QTime::fromString(t.trimmed(), QStringLiteral("HH:mm:ss"));
    return h.isValid() ? std::optional<QString>(h.toString(QStringLiteral("HH:mm:ss"))) : std::nullopt;
  }
  QDateTime dh = QDateTime::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  if (!dh.isValid()) dh = QDateTime(QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
  return dh.isValid() ? std::optional<QString>(dh.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : std::nullopt;
}
}  // namespace

QString TextoIntercambio(TFieldType tipo, const Valor& valor) { return TextoValorCampo(tipo, valor, u','); }

QString ValorNaLinhaIntercambio(const QString& texto) {
  QString t;
  t.reserve(texto.size());
  for (const QChar c : texto) {
    if (c == u'\n') continue;
    t += c == u'\r' ? QChar(1) : c == u'\t' ? QChar(u' ') : c;
  }
  return t;
}

QByteArray EscreverLinhaIntercambio(const QString& tabela, const std::vector<ItemIntercambio>& itens) {
  QString linha = tabela + u'=';
  for (const auto& [coluna, valor] : itens) linha += coluna + u'=' + ValorNaLinhaIntercambio(valor) + u'\t';
  return Cp1252::CodificarSubstituindo(linha) + "\r\n";
}

std::vector<ItemIntercambio> ItensDaLinha(const QString& tabela, const std::vector<QString>& colunas,
                                          const std::vector<TFieldType>& tipos, const Linha& valores,
                                          const QHash<QString, QString>* cidades) {
  const bool cliente = cidades && tabela.compare(QStringLiteral("cliente"), Qt::CaseInsensitive) == 0;
  std::vector<ItemIntercambio> itens;
  itens.reserve(colunas.size());
  for (size_t i = 0; i < colunas.size(); ++i) {
    if (cliente && colunas[i].compare(QStringLiteral("codcid"), Qt::CaseInsensitive) == 0) {
      itens.emplace_back(QStringLiteral("CODIBG"), valores[i] ? cidades->value(valores[i]->trimmed()) : QString());
      continue;
    }
    itens.emplace_back(colunas[i], TextoIntercambio(tipos[i], valores[i]));
  }
  return itens;
}

LinhaIntercambio LerLinhaIntercambio(const QByteArray& bytes) {
  QString texto = Cp1252::Decodificar(bytes.endsWith('\r') ? bytes.chopped(1) : bytes);
  LinhaIntercambio linha;
  const qsizetype igual = texto.indexOf(u'=');
  if (igual < 0) return linha;
  linha.tabela = texto.left(igual).toUpper();
  QString resto = texto.mid(igual + 1, 100000);
  resto.replace(QChar(1), QStringLiteral("\r\n"));
  for (const QString& item : resto.split(u'\t', Qt::SkipEmptyParts)) {
    const qsizetype i = item.indexOf(u'=');
    if (i < 0) linha.itens.emplace_back(item, QString());
    else linha.itens.emplace_back(item.left(i), item.mid(i + 1));
  }
  return linha;
}

Valor ValorDoTextoIntercambio(TFieldType tipo, const QString& texto, bool& ok) {
  ok = true;
  if (CampoDeTexto(tipo)) return texto;
  if (texto.trimmed().isEmpty()) return std::nullopt;
  std::optional<QString> v;
  switch (tipo) {
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: v = DataDoIntercambio(tipo, texto); break;
    case TFieldType::ftBoolean: {
      const QString t = texto.trimmed().toLower();
      if (t == QStringLiteral("true") || t == QStringLiteral("1")) v = QStringLiteral("true");
      else if (t == QStringLiteral("false") || t == QStringLiteral("0")) v = QStringLiteral("false");
      break;
    }
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftNumeric:
    case TFieldType::ftFloat: v = NumeroDoIntercambio(tipo, texto); break;
    default: v = texto; break;
  }
  ok = v.has_value();
  return v;
}
