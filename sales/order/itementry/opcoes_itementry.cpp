#include "sales/order/itementry/opcoes_itementry.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace {
bool OpcaoInstalacaoItem(const char* chave) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QLatin1String(chave), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}
}  // namespace

bool UsaListaTabelasPreco() { return OpcaoInstalacaoItem("ListaPrecosTabelas"); }
bool UsaEtiquetaPeso() { return OpcaoInstalacaoItem("EtiquetaPeso"); }
