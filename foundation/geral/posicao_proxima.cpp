#include "foundation/geral/posicao_proxima.h"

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
}  // namespace

void IrParaMaisProximo(Tabela& t, const QString& valor) {
  if (!t.Active()) return;
  const QStringList indice = QString(t.IndexFieldNames()).replace(u',', u';').split(u';', Qt::SkipEmptyParts);
  const QString campo = indice.value(0).trimmed();
  if (campo.isEmpty() || valor.isEmpty()) {
    t.First();
    return;
  }
  const TField* f = t.FieldByName(campo);
  if (CampoDeTexto(f->DataType()) && t.Locate(campo, valor, loCaseInsensitive | loPartialKey)) return;
  Valor v;
  try {
    v = ValorParaCampo(*f, valor);
  } catch (const EDatabaseError&) {
    return;   // a value the field cannot hold has no place in its order
  }
  const QStringList chave = ChavePrimaria(t);
  if (!v || chave.isEmpty()) return;
  ComandoSql cmd;
  const QString coluna = Identificador(campo);
  QStringList colunasChave, ordem;
  for (const QString& c : chave) colunasChave << Identificador(c);
  for (const QString& c : indice + chave) ordem << Identificador(c.trimmed()) + QStringLiteral(" asc nulls last");
  const QString condicao = coluna + QStringLiteral(" >= ") + cmd.Param(v) + CondicaoFiltro(t, cmd);
  cmd.texto = QStringLiteral("select ") + colunasChave.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
              Identificador(t.TableName()) + QStringLiteral(" where ") + condicao + QStringLiteral(" order by ") +
              ordem.join(QStringLiteral(", ")) + QStringLiteral(" limit 1");
  ResultadoPg r = ExecutarPg(*t.Connection(), cmd.texto, cmd.params);
  if (r.Linhas() == 0) {
    t.Last();
    return;
  }
  QVariantList valores;
  for (int i = 0; i < chave.size(); ++i) valores << r.Texto(0, i);
  t.Locate(chave.join(u';'), valores);
}
