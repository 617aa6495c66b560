#include "sales/order/troca_impressao_venda.h"

#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/decimal.h"
#include "sales/order/itementry/formato_item.h"

namespace {
constexpr int kColunasTrocaDocumento = 21;
}  // namespace

void MontarGradeTrocaDocumento(long long codTroDev, QTableWidget* grade) {
  grade->clear();
  grade->setColumnCount(kColunasTrocaDocumento);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codbar, ''), coalesce(m.mer, ''), coalesce(m.uni, ''), coalesce(i.qua, 0), "
                     "coalesce(i.val, 0), coalesce(i.valcus, 0), coalesce(m.pesliq, 0), coalesce(m.pesbru, 0), "
                     "coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), coalesce(d.padmer, ''), i.codmer, i.cod "
                     "from itetrode i left join mercador m on m.cod = i.codmer "
                     "left join padmer d on d.cod = m.codpad where i.codtrodev = $1 order by i.cod"),
      {codTroDev});
  grade->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal qua = DecimalEm(r, l, 3), val = DecimalEm(r, l, 4), cus = DecimalEm(r, l, 5);
    const std::pair<int, QString> celulas[] = {
        {0, TextoEm(r, l, 12).rightJustified(10, u'0')},
        {2, TextoEm(r, l, 11)},
        {3, TextoEm(r, l, 0)},
        {4, TextoEm(r, l, 1)},
        {5, TextoEm(r, l, 2)},
        {6, FormatarValorItem(QStringLiteral("%6n"), qua)},
        {7, FormatarValorItem(QStringLiteral("%8n"), val)},
        {8, FormatarValorItem(QStringLiteral("%9n"), qua * val)},
        {10, FormatarValorItem(QStringLiteral("%8n"), cus)},
        {11, FormatarValorItem(QStringLiteral("%9n"), qua * cus)},
        {13, DecimalEm(r, l, 6).TextoSimples()},
        {14, DecimalEm(r, l, 7).TextoSimples()},
        {15, TextoEm(r, l, 8)},
        {16, TextoEm(r, l, 9)},
        {17, TextoEm(r, l, 10)},
    };
    for (const auto& [coluna, texto] : celulas) DefinirCelula(grade, l, coluna, texto);
  }
}
