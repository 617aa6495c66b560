#include "shell/filtro_vencimentos.h"

#include "foundation/datas/datas.h"

namespace {
const QString Marcador = QStringLiteral("/*w*/");

QString DataSql(const QDate& d) { return FormatarDataSql(d.toString(QStringLiteral("dd/MM/yyyy")), 1); }
}  // namespace

QStringList ItensFiltroVencimento() {
  return {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("Vence Hoje"),
          QStringLiteral("Vence Amanhã"), QStringLiteral("Até")};
}

QString CondicaoVencimento(int item, const QString& campo, const QDate& hoje, const QDate& ate) {
  const QString e = QStringLiteral("and ") + campo;
  switch (item) {
    case fvVencidas: return e + QStringLiteral(" < ") + DataSql(hoje);
    case fvVenceHoje: return e + QStringLiteral(" = ") + DataSql(hoje);
    case fvVenceAmanha: return e + QStringLiteral(" = ") + DataSql(hoje.addDays(1));
    case fvAte: return e + QStringLiteral(" <= ") + DataSql(ate);
    default: return {};
  }
}

QDate DataAte(const QString& texto, const QDate& hoje) {
  return ValidarData(texto) ? ConverterData(texto) : hoje;
}

QString LegendaAte(const QDate& data) {
  return QStringLiteral("Até ") + data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString InserirCondicao(const QString& sql, const QString& condicao) {
  const qsizetype i = sql.indexOf(Marcador);
  if (i < 0) return sql;
  return QString(sql).replace(i, Marcador.size(), condicao);
}
