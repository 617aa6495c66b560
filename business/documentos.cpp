#include "business/documentos.h"

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"

namespace {
// The code of the latest movement of the customer on that day; 0 when none.
int UltimoMovimento(const QString& tabela, const QDate& data, const QString& codCli, const QString& entSai) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from ") + Identificador(tabela)
        << QStringLiteral("where dat = :dat and upper(trim(cast(codcli as text))) = upper(:codcli)");
  if (!entSai.isEmpty()) q.SQL << QStringLiteral("and upper(trim(cast(entsai as text))) = upper(:entsai)");
  q.SQL << QStringLiteral("order by cod desc limit 1");
  q.SetParam(QStringLiteral("dat"), data);
  q.SetParam(QStringLiteral("codcli"), codCli.trimmed());
  if (!entSai.isEmpty()) q.SetParam(QStringLiteral("entsai"), entSai.trimmed());
  q.Open();
  return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("cod"))->AsInteger();
}
}  // namespace

int VerificarMovimentoDuplicado(const QString& Data, const QString& CodCli, const QString& Tabela,
                                const QString& EntSai) {
  const QString generico = LerTabelaConfig(QStringLiteral("CodCliDup"), QString());
  if (generico.isEmpty() || generico == QLatin1String("-1") || generico.compare(CodCli, Qt::CaseInsensitive) == 0)
    return 0;
  QDate data;
  const int codigo = LerData(Data.trimmed(), data) ? UltimoMovimento(Tabela, data, CodCli, EntSai) : 0;
  if (codigo == 0) return 0;
  const int resposta = ExibirMensagem(
      QStringLiteral("Movimento Duplicado"),
      QStringLiteral("Já existe um movimento nesse dia para esse cliente. Deseja inserir um novo assim mesmo?"), 2, 3);
  return resposta == 1 ? 0 : codigo;
}

bool VerificarDataUltimaNota(const QString&, int, const QDate&) { return false; }

void NotificarParcelaGerada(const QString&, const QString&, const QString&) {}
