#include "production/orders/composition/texto_relatorio.h"

#include <QRegularExpression>

#include "business/sql_meu.h"
#include "reports/engine/formatos.h"

namespace composicao {

QString NumeroTexto(const char* formato, double valor) {
  bool ok = false;
  return FormatarNumeroFormato(QString::fromLatin1(formato), valor, ok);
}

QString DiasTexto(int dias) { return QString::number(dias).rightJustified(4); }

QStringList ObservacoesProduto(int cod) {
  const bool temCampo = ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_schema ="
                                                   " current_schema() and table_name = 'mercador' and column_name = 'obs'"))
                            .Linhas();
  if (!temCampo) return {};
  const QString obs = TextoEm(ExecutarMeu(QStringLiteral("select obs from mercador where cod = $1"), {cod}), 0, 0);
  QStringList linhas = obs.split(QRegularExpression(QStringLiteral("\r?\n")));
  while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

}  // namespace composicao
