#include "masterdata/prices/preco.h"

#include "foundation/geral/banco.h"

Decimal PrecoEfetivoTabela(const Decimal& ValVen, const Decimal& ValPro, const Decimal& PorRea) {
  const Decimal base = ValPro > Decimal() ? ValPro : ValVen;
  if (PorRea == Decimal()) return base;
  const Decimal fator = Decimal(1) + PorRea / Decimal(100);
  return base * fator;
}

std::optional<Decimal> PrecoPeloCusto(const Decimal& ValCus, const Decimal& PorLuc, int LucSobValVen) {
  if (ValCus <= Decimal() || PorLuc <= Decimal()) return std::nullopt;
  if (LucSobValVen == 1) {
    const Decimal divisor = (Decimal(100) - PorLuc) / Decimal(100);
    if (divisor <= Decimal()) return std::nullopt;
    return ValCus / divisor;
  }
  return ValCus * (PorLuc / Decimal(100) + Decimal(1));
}

int ModoLucroSobreVenda() {
  bool ok = false;
  const int modo = LerTabelaConfig(QStringLiteral("LucSobValVen"), QStringLiteral("0")).trimmed().toInt(&ok);
  return ok ? modo : 0;
}

std::optional<Decimal> ValorVendaPeloCusto(const Decimal& ValCus, const Decimal& MarLuc, int LucSobValVen) {
  if (LucSobValVen == 1) {
    if (MarLuc >= Decimal(100)) return std::nullopt;
    return ValCus / (Decimal(1) - MarLuc / Decimal(100));
  }
  return ValCus * (Decimal(1) + MarLuc / Decimal(100));
}
