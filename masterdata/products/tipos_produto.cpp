#include "masterdata/products/tipos_produto.h"

#include <QStringList>

QString LegendaTipoProduto(int tip) {
  static const QStringList legendas = {"Produto Final", "Matéria Prima", "Mão-de-Obra",
                                       "Serviço Terceiro", "Bem", "Materiais de Consumo",
                                       "Produto Intermediário", "Máquinas", "Produto Adquirido 3ºs"};
  return legendas.value(tip);
}

QString NomeTipoSecao(int tip) {
  if (tip == 9) return QStringLiteral("Prestação de Serviços");
  return LegendaTipoProduto(tip);
}

QString LegendaEscolhaTipoSecao(int tip) {
  switch (tip) {
    case 3: return QStringLiteral("Serviço Terceiros");
    case 4: return QStringLiteral("Móveis/Imóveis/Veículos...");
    case 9: return QStringLiteral("Prest.Serviço");
    case 10: return QStringLiteral("Produto Montado na Venda");
    default: return LegendaTipoProduto(tip);
  }
}

QString CondicaoVarianteVisivel(const QString& tabela) {
  const QString campo = tabela.isEmpty() ? QStringLiteral("filtro") : tabela + QStringLiteral(".filtro");
  return u'(' + campo + QStringLiteral(" = 0 or ") + campo + QStringLiteral(" is null)");
}
