#include "sales/documents/correcao_pedido.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"

void CorrigirTabelaPedido() {
  if (ExisteColuna(QStringLiteral("ped"), QStringLiteral("valliq"))) {
    TransacaoGuarda transacao;
    ExecutarMeu(QStringLiteral("update ped set valbru = valliq"));
    ExecutarMeu(QStringLiteral("alter table ped drop valliq"));
    transacao.Confirmar();
    TIni telas(QStringLiteral("\\ini\\telas.ini"));
    telas.EraseSection(QStringLiteral("cadPed.layout"));
  }
  if (!ExisteColuna(QStringLiteral("ped"), QStringLiteral("codcat")))
    ExecutarMeu(QStringLiteral("alter table ped add CodCat integer"));
}
