#include "foundation/dicionario/rotulos.h"

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"

namespace {
QString NomeTabelaDoConjunto(const TDataSet* ds) {
  const auto* t = qobject_cast<const Tabela*>(ds);
  const QString nome = t ? t->TableName() : QString();
  const qsizetype ponto = nome.indexOf(u'.');
  return ponto < 0 ? nome : nome.left(ponto);
}
}  // namespace

void CarregarRotulosCampos(TDataSet* tabela) {
  const QString nome = NomeTabelaDoConjunto(tabela);
  if (nome.isEmpty()) return;
  const TIni dicionario(QStringLiteral("\\ini\\tabelas.ini"));
  const QString secao = nome + QStringLiteral(".displaylabel");
  for (const auto& campo : tabela->Fields()) {
    const QString rotulo = dicionario.ReadString(secao, campo->FieldName());
    const bool semRotulo = campo->DisplayLabel.isEmpty() ||
                           campo->DisplayLabel.compare(campo->FieldName(), Qt::CaseInsensitive) == 0;
    if (!rotulo.isEmpty() && semRotulo) campo->DisplayLabel = rotulo;
  }
}
