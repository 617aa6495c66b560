#include "reports/engine/arel_condicoes.h"

#include <QRegularExpression>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"

namespace {

QString ParteCondicao(const QString& entrada, int i) { return entrada.section(u'|', i, i); }

QString SemAspasSimples(const QString& v) {
  const QString t = v.trimmed();
  return t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'') ? t.mid(1, t.size() - 2) : v;
}

bool TipoNumerico(const QString& tipo) {
  static const QRegularExpression numerico(
      QStringLiteral("^(integer|smallint|bigint|autoinc|numeric|double|real|float|serial|int)"));
  return numerico.match(tipo).hasMatch();
}

[[noreturn]] void ValorInvalido(const QString& rotulo, const QString& valor) {
  throw tMeuErro(QStringLiteral("Valor inválido na condição de %1: %2").arg(rotulo, valor));
}

// A value as SQL by the field's type word.
QString ValorSql(const QString& valor, const QString& tipo, const QString& rotulo, const TConexao& conexao) {
  const QString v = SemAspasSimples(valor);
  if (TipoNumerico(tipo)) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    if (!numero.match(v.trimmed()).hasMatch()) ValorInvalido(rotulo, v);
    return v.trimmed().replace(u',', u'.');
  }
  if (tipo.startsWith(QLatin1String("date"))) {
    if (!ValidarData(v.trimmed())) ValorInvalido(rotulo, v);
    return FormatarDataSql(v.trimmed(), 1);
  }
  if (tipo.startsWith(QLatin1String("boolean"))) {
    const QString b = v.trimmed().toUpper();
    if (b == QLatin1String("TRUE") || b == QLatin1String("1")) return QStringLiteral("TRUE");
    if (b == QLatin1String("FALSE") || b == QLatin1String("0")) return QStringLiteral("FALSE");
    ValorInvalido(rotulo, v);
  }
  return conexao.EscaparLiteral(v);
}

// The next blank-separated word, taken off the front of the text.
QString TirarPalavra(QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == u' ') ++i;
  qsizetype fim = texto.indexOf(u' ', i);
  if (fim < 0) fim = texto.size();
  const QString palavra = texto.mid(i, fim - i);
  texto = texto.mid(fim + 1);
  return palavra;
}

}  // namespace

QString IdentificadorSql(const QString& id) {
  return Identificador(id.section(u'.', 0, 0)) + QLatin1Char('.') + Identificador(id.section(u'.', 1));
}

QString SqlCondicao(const QString& entrada, const QString& valor, const TConexao& conexao) {
  const QString rotulo = ParteCondicao(entrada, 0), id = ParteCondicao(entrada, 1);
  const QString tipo = ParteCondicao(entrada, 2).toLower();
  if (tipo.isEmpty() || valor.isEmpty()) return {};
  const QChar op = valor[0];
  const QString v1 = ParteCondicao(valor, 1), v2 = ParteCondicao(valor, 2);
  const QString campo = IdentificadorSql(id);
  switch (op.unicode()) {
    case 'c': return QStringLiteral("Upper(%1) like %2 ").arg(campo, conexao.EscaparLiteral(QLatin1Char('%') + SemAspasSimples(v1) + QLatin1Char('%')));
    case 'i': return QStringLiteral("Upper(%1) like %2 ").arg(campo, conexao.EscaparLiteral(SemAspasSimples(v1) + QLatin1Char('%')));
    case 'e':
      return QStringLiteral("%1 between %2 and %3")
          .arg(campo, ValorSql(v1, tipo, rotulo, conexao), ValorSql(v2, tipo, rotulo, conexao));
    case 'n': return campo + QStringLiteral(" is null ");
    case '=':
    case '>':
    case '<':
      if (SemAspasSimples(v1).trimmed().toUpper() == QLatin1String("TRUE"))
        return QStringLiteral("(%1 %2 %3 or %1 is null) ").arg(campo, QString(op), ValorSql(v1, tipo, rotulo, conexao));
      return QStringLiteral("%1 %2 %3").arg(campo, QString(op), ValorSql(v1, tipo, rotulo, conexao));
    default: return {};
  }
}

std::vector<CondicaoLida> LerCondicoesWhere(const QString& where) {
  std::vector<CondicaoLida> lidas;
  QString resto = QString(where).remove(u'"');
  // Every condition takes at least three words, so this bounds the loop.
  for (qsizetype guarda = resto.size() + 1; guarda > 0; --guarda) {
    CondicaoLida c;
    QString campo = TirarPalavra(resto);
    const QString palavra = TirarPalavra(resto).toLower();
    c.valor1 = TirarPalavra(resto);
    if (c.valor1.toUpper() == QLatin1String("TRUE")) {
      campo.remove(u'(');
      const qsizetype nulo = resto.indexOf(QLatin1String("null"), 0, Qt::CaseInsensitive);
      if (nulo >= 0) resto = resto.mid(nulo + 5);
    }
    if (palavra == QLatin1String("like")) {
      campo.remove(QStringLiteral("UPPER("), Qt::CaseInsensitive).remove(u')');
      c.operador = c.valor1.startsWith(u'%') ? u'c' : u'i';
    } else if (palavra == QLatin1String("between")) {
      TirarPalavra(resto);
      c.valor2 = TirarPalavra(resto);
      c.operador = u'e';
    } else if (palavra == QLatin1String("is")) {
      c.operador = u'n';
      c.valor1 = QStringLiteral(".");
    } else {
      c.operador = palavra.isEmpty() ? QChar() : palavra[0];
    }
    c.valor1.remove(u'%');
    c.campo = QLatin1Char('|') + campo.toUpper() + QLatin1Char('|');
    if (c.campo == QLatin1String("||")) break;
    lidas.push_back(c);
    const qsizetype e = resto.indexOf(QLatin1String("and "));
    if (e < 0) break;
    resto = resto.mid(e + 4).left(450);
  }
  return lidas;
}
