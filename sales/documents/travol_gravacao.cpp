#include "sales/documents/travol_gravacao.h"

#include <QStringList>
#include <QVariantList>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"

QString RetratoDasLinhas(const LinhasDoDocumento& d, bool travar) {
  const QString sql =
      QStringLiteral("select coalesce(string_agg(r, '|' order by r), '') from (select t::text as r from %1 t where %2 = $1%3) s")
          .arg(Identificador(d.tabela), Identificador(d.chave), travar ? QStringLiteral(" for update") : QString());
  const ResultadoPg r = ExecutarMeu(sql, {d.codigo});
  return TextoEm(r, 0, 0);
}

namespace {
void InserirLinhaDoDocumento(const QString& tabela, const TDataSet& linhas) {
  QStringList colunas, marcas;
  QVariantList valores;
  for (const auto& f : linhas.Fields()) {
    if (f->Calculated() || f->IsNull()) continue;
    colunas << Identificador(f->FieldName());
    valores << f->Value();
    marcas << QStringLiteral("$%1").arg(valores.size());
  }
  if (colunas.isEmpty()) return;
  ExecutarMeu(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(u','), marcas.join(u',')),
              valores);
}
}  // namespace

void RegravarLinhas(const LinhasDoDocumento& d, TDataSet& linhas) {
  const QString tabela = Identificador(d.tabela);
  ExecutarMeu(QStringLiteral("delete from %1 where %2 = $1").arg(tabela, Identificador(d.chave)), {d.codigo});
  // The grid keeps still while the rows are walked, even when one fails.
  struct Quieto {
    TDataSet& ds;
    explicit Quieto(TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~Quieto() { ds.EnableControls(); }
  } quieto(linhas);
  for (linhas.First(); !linhas.Eof(); linhas.Next()) InserirLinhaDoDocumento(tabela, linhas);
}
