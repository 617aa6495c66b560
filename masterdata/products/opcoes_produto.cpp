#include "masterdata/products/opcoes_produto.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

bool UsaCodEanProprio() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("CodEanProprio"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

bool OpcaoInstalacaoProduto(const QString& chave) {
  return TextoInstalacaoProduto(chave) == QLatin1String("1");
}

QString TextoInstalacaoProduto(const QString& chave) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     chave, QString())
      .trimmed();
}
