#include "sales/reports/commissions/somas_vendedor.h"

#include <QTableWidget>
#include <algorithm>

#include "foundation/texto/formato_n.h"

namespace {
struct SomaVendedorGrade {
  QString codigo, nome;
  Decimal venda, comissao, custo;
};
}  // namespace

void PreencherSomasVendedor(QTableWidget& sg, const QList<LinhaComissao>& linhas, int larguraVenda,
                            bool semVendedorComoZero) {
  QList<SomaVendedorGrade> somas;
  SomaVendedorGrade total{QStringLiteral("Total"), QString(), {}, {}, {}};
  for (const LinhaComissao& l : linhas) {
    const QString codigo = l.CodVen.isNull() && !semVendedorComoZero
                               ? QString()
                               : QString::number(l.CodVen.toInt()).rightJustified(3, u'0');
    auto s = std::find_if(somas.begin(), somas.end(), [&](const SomaVendedorGrade& g) { return g.codigo == codigo; });
    if (s == somas.end()) {
      somas << SomaVendedorGrade{codigo, l.Ven, {}, {}, {}};
      s = somas.end() - 1;
    }
    for (SomaVendedorGrade* g : {&*s, &total}) {
      g->venda += l.ValLiqPedSai;
      g->comissao += l.ValCom;
      g->custo += l.ValCusPed;
    }
  }
  if (!somas.isEmpty()) somas << total;
  sg.setRowCount(int(somas.size()));
  for (int i = 0; i < somas.size(); ++i) {
    const SomaVendedorGrade& s = somas[i];
    const QString celulas[] = {s.codigo, s.nome, FormatoNDecimal(s.venda, larguraVenda),
                               FormatoNDecimal(s.comissao, 9), FormatoNDecimal(s.custo, 9)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(celulas[c]);
      if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      sg.setItem(i, c, item);
    }
  }
}
