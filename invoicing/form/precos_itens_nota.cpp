#include "invoicing/form/precos_itens_nota.h"

#include <QString>
#include <cmath>

#include "foundation/texto/numeros.h"

Decimal ValorComDesconto(const Decimal& valVen, const Decimal& p) {
  return ArredondarValor(valVen - valVen * p / Decimal(100));
}

std::optional<Decimal> PercentualDescontoValor(const std::vector<ItemPrecoNota>& itens, const Decimal& bruto,
                                               const Decimal& valor) {
  if (bruto == Decimal()) return std::nullopt;
  const Decimal passo = Decimal::DeBruto(100);   // 0.01
  for (Decimal p = valor * Decimal(100) / bruto; p > Decimal(); p -= passo) {
    Decimal soma;
    for (const ItemPrecoNota& i : itens)
      soma += ArredondarValor(i.qua * (i.valVen - ArredondarValor(i.valVen * p / Decimal(100))));
    if (ArredondarValor(bruto - bruto * p / Decimal(100)) <= soma) return p;
  }
  return std::nullopt;
}

bool TerminaEmMeioCentavo(double valor) {
  const double quatro = std::round(valor * 10000.0) / 10000.0;
  const QString texto = QString::number(quatro, 'f', 4);
  QString decimais = texto.mid(texto.indexOf(u'.') + 1);
  while (decimais.endsWith(u'0')) decimais.chop(1);
  return decimais.size() == 3 && decimais.endsWith(u'5');
}
