#include "masterdata/taxes/duplicar_regras.h"

#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

bool DuplicarRegrasImposto(const std::vector<int>& regras, const QString& classeDestino,
                           const QString& codigoImposto) {
  int imposto = 0;
  if (!LerInteiro(codigoImposto.trimmed(), imposto) ||
      ExecutarMeu(QStringLiteral("select 1 from imposto where cod = $1"), {imposto}).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Duplicar Configuração"),
                   QStringLiteral("Código Imposto: informe o código de um imposto cadastrado"), 1, 1);
    return false;
  }
  if (regras.empty()) return true;
  QStringList codigos;
  for (int r : regras) codigos << QString::number(r);
  ExecutarMeu(QStringLiteral("insert into conimp (codcfo, codimp, codclafis, coduf, codtipclifat, ali, porval, pordif, "
                             "poriva, codtriicm, alides) "
                             "select codcfo, $2, $3, coduf, codtipclifat, ali, porval, pordif, poriva, codtriicm, alides "
                             "from conimp where cod = any($1::integer[]) order by cod"),
              {u'{' + codigos.join(u',') + u'}', imposto, classeDestino});
  return true;
}
