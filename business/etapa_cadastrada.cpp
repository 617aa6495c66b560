#include "business/etapa_cadastrada.h"

#include <QLineEdit>

#include "business/sql_meu.h"
#include "foundation/mensagem.h"

bool EtapaCadastrada(QLineEdit& campo, const QString& tabela, const QString& documento) {
  const QString digitada = campo.text().trimmed();
  bool inteiro = false;
  const int etapa = digitada.toInt(&inteiro);
  const bool existe = inteiro && etapa > 0 &&
                      ExecutarMeu(QStringLiteral("select 1 from %1 where cod = $1").arg(tabela), {etapa}).Linhas() > 0;
  if (existe) return true;
  const QString onde = QStringLiteral("||F3 pesquisa as etapas, onde também podem ser cadastradas.");
  if (digitada.isEmpty())
    ExibirMensagem(QStringLiteral("Etapa não informada"), QStringLiteral("Informe a etapa ") + documento + u'.' + onde, 1, 1);
  else
    ExibirMensagem(QStringLiteral("Etapa não encontrada"),
                   QStringLiteral("A etapa ") + digitada + QStringLiteral(" não está cadastrada.") + onde, 1, 1);
  campo.setFocus();
  campo.selectAll();
  return false;
}
