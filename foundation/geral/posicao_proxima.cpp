#include "foundation/geral/posicao_proxima.h"

#include <optional>
#include <utility>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/comando_sql.h"
#include "foundation/db/dataset.h"
#include "foundation/db/filtro.h"
#include "foundation/db/identificador.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

namespace {
QStringList ChavePrimaria(const Tabela& t) {
  for (const auto& i : t.IndexDefs())
    if (i.Primary) return i.Fields.split(u';', Qt::SkipEmptyParts);
  return {};
}

// " and (<filter>)" over the table's columns, its values bound in cmd.
QString CondicaoFiltro(const Tabela& t, ComandoSql& cmd) {
  if (!t.Filtered() || t.Filter().trimmed().isEmpty()) return {};
  const Filtro f = Filtro::Compilar(t.Filter(), [&](const QString& nome) -> const TField* {
    const TField* c = t.FindField(nome);
    return c && !c->Calculated() ? c : nullptr;
  });
  if (f.Vazio()) return {};
  return QStringLiteral(" and (") + f.Sql(cmd, [&](int i) { return Identificador(t.Fields()[i]->FieldName()); }) +
         u')';
}

// The key and the indexed value of the first row, in the table's order,
// whose first index field is at or after v (the index serves it).
std::optional<std::pair<QVariantList, QString>> PrimeiroAPartirDe(const Tabela& t, const QStringList& indice,
                                                                   const QStringList& chave, const Valor& v) {
  ComandoSql cmd;
  const QString coluna = Identificador(indice.front());
  QStringList colunasChave, ordem;
  for (const QString& c : chave) colunasChave << Identificador(c);
  for (const QString& c : indice + chave) ordem << Identificador(c.trimmed()) + QStringLiteral(" asc nulls last");
  const QString condicao = coluna + QStringLiteral(" >= ") + cmd.Param(v) + CondicaoFiltro(t, cmd);
  cmd.texto = QStringLiteral("select ") + coluna + QStringLiteral("::text as \"proximo?\", ") +
              colunasChave.join(QStringLiteral(", ")) + QStringLiteral(" from ") + Identificador(t.TableName()) + QStringLiteral(" where ") + condicao +
              QStringLiteral(" order by ") + ordem.join(QStringLiteral(", ")) + QStringLiteral(" limit 1");
  ResultadoPg r = ExecutarPg(*t.Connection(), cmd.texto, cmd.params);
  if (r.Linhas() == 0) return std::nullopt;
  QVariantList valores;
  for (int i = 0; i < chave.size(); ++i) valores << r.Texto(0, i + 1);
  return std::make_pair(valores, r.Texto(0, 0));
}
}  // namespace

void IrParaMaisProximo(Tabela& t, const QString& valor) {
  if (!t.Active()) return;
  QStringList indice;
  for (const QString& c : QString(t.IndexFieldNames()).replace(u',', u';').split(u';', Qt::SkipEmptyParts))
    indice << c.trimmed();
  if (indice.isEmpty() || valor.isEmpty()) {
    t.First();
    return;
  }
  const TField* f = t.FieldByName(indice.front());
  const bool texto = CampoDeTexto(f->DataType());
  const QStringList chave = ChavePrimaria(t);
  Valor v;
  try {
    v = ValorParaCampo(*f, valor);
  } catch (const EDatabaseError&) {
    return;   // a value the field cannot hold has no place in its order
  }
  if (!v) return;
  if (chave.isEmpty()) {   // no key to go to: the prefix only
    if (texto) t.Locate(indice.front(), valor, loCaseInsensitive | loPartialKey);
    return;
  }
  const auto seguinte = PrimeiroAPartirDe(t, indice, chave, v);
  // The row at or after the text usually begins with it; otherwise a row
  // that begins with it in another case comes first.
  if (texto && !(seguinte && seguinte->second.startsWith(valor, Qt::CaseInsensitive)) &&
      t.Locate(indice.front(), valor, loCaseInsensitive | loPartialKey))
    return;
  if (!seguinte) {
    t.Last();
    return;
  }
  t.Locate(chave.join(u';'), seguinte->first);
}
