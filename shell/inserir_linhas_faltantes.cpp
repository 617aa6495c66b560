#include "shell/inserir_linhas_faltantes.h"

#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"

namespace {
void PreencherLinhaFaltante(Tabela& t, const QStringList& itens, int ultimo, int primeiro) {
  t.Append();
  for (int coluna = primeiro, item = 0; coluna < ultimo && coluna < t.FieldCount() && item < itens.size();
       ++coluna, ++item) {
    TField& campo = *t.Fields()[coluna];
    const QString valor = campo.Size() > 0 ? itens[item].left(campo.Size()) : itens[item];
    campo.SetAsString(valor);
  }
  t.Post();
}

// One line: looked up, and inserted when missing.  A key that cannot be
// looked up or a row that cannot be posted cancels the line (and, inside a
// transaction, rolls back to the savepoint taken before it).
void InserirLinhaFaltante(Tabela& t, const QString& chave, const QStringList& itens, int ultimo, int primeiro) {
  const bool emTransacao = Conexao->InTransaction();
  if (emTransacao) Conexao->ExecSQL(QStringLiteral("savepoint inserir_linha_faltante"));
  try {
    if (!t.Locate(chave, itens.first())) PreencherLinhaFaltante(t, itens, ultimo, primeiro);
  } catch (const std::exception&) {
    t.Cancel();
    if (emTransacao) Conexao->ExecSQL(QStringLiteral("rollback to savepoint inserir_linha_faltante"));
    return;
  }
  if (emTransacao) Conexao->ExecSQL(QStringLiteral("release savepoint inserir_linha_faltante"));
}
}  // namespace

void InserirLinhasFaltantes(const QString& tabela, QStringList& linhas, int ultimo, const QString& indice,
                            int primeiro) {
  std::unique_ptr<Tabela> t(AbrirTabela(tabela));
  if (!indice.isEmpty()) t->SetIndexFieldNames(indice);
  if (!t->Active()) t->Open();
  const QString chave = indice.isEmpty() ? t->Fields()[primeiro]->FieldName() : indice;
  for (const QString& linha : linhas) {
    const QStringList itens = linha.split(QLatin1Char(';'));
    if (!itens.first().isEmpty()) InserirLinhaFaltante(*t, chave, itens, ultimo, primeiro);
  }
  linhas.clear();
}
