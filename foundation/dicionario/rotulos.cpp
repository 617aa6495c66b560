#include "foundation/dicionario/rotulos.h"

#include <QRegularExpression>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"

namespace {
QString TabelaSemSufixo(const QString& nome) {
  const qsizetype ponto = nome.indexOf(u'.');
  return ponto < 0 ? nome : nome.left(ponto);
}

// The dictionary tables a data set shows: a table's own; for a query, the
// tables named after "from" and "join", in the order written.
QStringList TabelasDoConjunto(const TDataSet* ds) {
  if (const auto* t = qobject_cast<const Tabela*>(ds)) {
    const QString nome = TabelaSemSufixo(t->TableName());
    return nome.isEmpty() ? QStringList{} : QStringList{nome};
  }
  const auto* q = qobject_cast<const Consulta*>(ds);
  if (!q) return {};
  static const QRegularExpression tabela(QStringLiteral("\\b(?:from|join)\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
  QStringList nomes;
  auto it = tabela.globalMatch(q->SQL.join(u' '));
  while (it.hasNext()) {
    const QString nome = it.next().captured(1);
    if (!nomes.contains(nome, Qt::CaseInsensitive)) nomes << nome;
  }
  return nomes;
}
}  // namespace

void CarregarRotulosCampos(TDataSet* tabela) {
  const TIni dicionario(QStringLiteral("\\ini\\tabelas.ini"));
  CarregarRotulosCampos(tabela, dicionario);
}

void CarregarRotulosCampos(TDataSet* conjunto, const TIni& dicionario) {
  const QStringList tabelas = TabelasDoConjunto(conjunto);
  if (tabelas.isEmpty()) return;
  for (const auto& campo : conjunto->Fields()) {
    const bool semRotulo = campo->DisplayLabel.isEmpty() ||
                           campo->DisplayLabel.compare(campo->FieldName(), Qt::CaseInsensitive) == 0;
    if (!semRotulo) continue;
    for (const QString& t : tabelas) {
      const QString rotulo = dicionario.ReadString(t + QStringLiteral(".displaylabel"), campo->FieldName());
      if (rotulo.isEmpty()) continue;
      campo->DisplayLabel = rotulo;
      break;
    }
  }
}
