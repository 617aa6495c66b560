#include <QString>

#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "shell/impostos_inicio.h"
#include "shell/utilitarios_menu.h"

void AlterarAliquotaAproveitamentoICMS1Click() {
  if (!VerificarPermissao(QStringLiteral("ConAliAprIcm"), QStringLiteral("CadNotFis"), QStringLiteral("Acesso negado")))
    return;
  int codigo = 0;
  QString valor;
  PerguntarValor(QStringLiteral("Alterar alíquota"), QStringLiteral("Nova Alíquota"), Impostos().AliAprIcm, 2, codigo,
                 valor);
  if (codigo != 1) return;
  Impostos().AliAprIcm = GravarTabelaConfig(QStringLiteral("AliAprIcm"), valor);
}
