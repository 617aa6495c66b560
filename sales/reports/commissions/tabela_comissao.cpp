#include "sales/reports/commissions/tabela_comissao.h"

#include "foundation/db/tabela_memoria.h"

QList<LinhaComissao> LinhasDaTabelaComissao(const TabelaMemoria& t, bool soMarcadas) {
  QList<LinhaComissao> linhas;
  for (int i = 1; i <= t.RecordCount(); ++i) {
    const auto valor = [&](const char* n) {
      TField* campo = t.FindField(QLatin1String(n));
      return campo ? t.ValorNaLinha(i, campo) : QVariant();
    };
    const auto dinheiro = [&](const char* n) {
      const QVariant v = valor(n);
      return v.isNull() ? Decimal() : Decimal::LerSimples(v.toString()).value_or(Decimal());
    };
    LinhaComissao l;
    l.Sel = valor("Sel").toBool();
    if (soMarcadas && !l.Sel) continue;
    l.CodVen = valor("CodVen");
    l.Ven = valor("Ven").toString();
    l.CodPedSai = valor("CodPedSai").toInt();
    l.DatPedSai = valor("DatPedSai").toDate();
    l.Cli = valor("Cli").toString();
    l.ValCom = dinheiro("ValCom");
    l.Bai = valor("Bai").toInt();
    l.CodCom = valor("CodCom").toInt();
    l.ValLiqPedSai = dinheiro("ValLiqPedSai");
    l.VisPra = valor("VisPra").toString();
    l.ValCusPed = dinheiro("ValCusPed");
    l.PorCom = dinheiro("PorCom");
    l.CodVenVen = valor("CodVenVen").toInt();
    l.CodParRec = valor("CodParRec").toInt();
    l.DatVen = valor("DatVen").toDate();
    l.NumPar = valor("NumPar").toString();
    l.DatPag = valor("DatPag").toDate();
    l.PlaVei = valor("PlaVei").toString();
    linhas << l;
  }
  return linhas;
}
