#include "sales/documents/impressao_consignado.h"

#include <QTableWidget>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/motor_consignado.h"

namespace {

constexpr int kColTamanhosConsignado = 30;

QString CelulaConsignado(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}

void PorCelulaConsignado(QTableWidget* g, int l, int c, const QString& texto) {
  if (c >= g->columnCount()) g->setColumnCount(c + 1);
  g->setItem(l, c, new QTableWidgetItem(texto));
}

QString Direita5Consignado(const QString& t) { return QString(qMax(0, 5 - int(t.size())), QLatin1Char(' ')) + t; }

// The size titles of row 0 of sg2, each in 5 characters.
QString TitulosTamanhosConsignado(const QTableWidget* g) {
  QString s;
  for (int c = kColTamanhosConsignado; c < g->columnCount(); ++c) s += Direita5Consignado(g->horizontalHeaderItem(c) ? g->horizontalHeaderItem(c)->text() : QString());
  return s;
}

// The per-size quantities of a row in whole pieces, zero left blank.
QString TamanhosLinhaConsignado(const QTableWidget* g, int l) {
  QString s;
  for (int c = kColTamanhosConsignado; c < g->columnCount(); ++c) {
    const Decimal q = ConverterMoeda(CelulaConsignado(g, l, c)).Arredondar(0);
    s += Direita5Consignado(q == Decimal(0) ? QString() : q.TextoSimples());
  }
  return s;
}

// "Uni001", "TotUni001", "Uni003", ... : the quantity of every line of the
// party's movements per unit of measure.
void TotaisPorUnidadeConsignado(const DadosImpressaoConsignado& d, QStringList& nomes, QStringList& valores) {
  QString empresa;
  QList<int> codigos;
  if (d.empresaVisivel && !d.motor->eCodCat.trimmed().isEmpty()) {
    if (!ListaInteirosConsignado(d.motor->eCodCat, codigos)) return;
    QStringList c;
    for (int n : codigos) c << QString::number(n);
    empresa = QStringLiteral(" and codcat in (%1)").arg(c.join(QLatin1Char(',')));
  }
  bool ok = false;
  const int parte = d.motor->eCodCli.trimmed().toInt(&ok);
  if (!ok) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(sum(qua), 0), coalesce(uni, '') from itevenco left join vencon on "
                     "itevenco.codvencon = vencon.cod left join mercador on codmer = mercador.cod where codcli = $1%1 "
                     "group by uni order by uni")
          .arg(empresa),
      {parte});
  for (int k = 1; k <= r.Linhas(); ++k) {
    const QString n = QString::number(2 * k - 1).rightJustified(3, QLatin1Char('0'));
    nomes << QStringLiteral("Uni") + n << QStringLiteral("TotUni") + n;
    valores << TextoEm(r, k - 1, 1) << FormatoNDecimal(DecimalEm(r, k - 1, 0));
  }
}

}  // namespace

void MontarGradesImpressaoConsignado(const DadosImpressaoConsignado& d) {
  QTableWidget* sg1 = d.sg1;
  sg1->clear();
  sg1->setColumnCount(18);
  sg1->setRowCount(static_cast<int>(d.motor->cIteCon.size()) + 1);
  std::vector<Decimal> valores;
  int l = 1;
  for (const ProdutoConsignado& p : d.motor->cIteCon) {
    PorCelulaConsignado(sg1, l, 2, QString::number(p.codmer));
    PorCelulaConsignado(sg1, l, 3, p.codbar);
    PorCelulaConsignado(sg1, l, 4, p.mer);
    PorCelulaConsignado(sg1, l, 15, p.codtam);
    PorCelulaConsignado(sg1, l, 16, p.codpad);
    PorCelulaConsignado(sg1, l, 17, p.pad);
    PorCelulaConsignado(sg1, l, 6, FormatoNDecimal(p.QuaVen(), 6));
    PorCelulaConsignado(sg1, l, 7, FormatoNDecimal(p.valuni, 8));
    PorCelulaConsignado(sg1, l, 8, FormatoNDecimal(p.QuaVen() * p.valuni, 9));
    valores.push_back(p.valuni);
    ++l;
  }
  // The fixed row is not an item.
  sg1->removeRow(0);
  // The totals multiply the whole unit value, as the sale charges.
  GerarGradeTamanhosValoresInteiros(sg1, valores, {}, d.sg2, false, 3, 16, kColTamanhosConsignado, 15, 6, 7, 10, 8,
                                    11);
}

void ImprimirAcertoConsignado(tRelSof1& relatorio, const DadosImpressaoConsignado& d, bool visualizar) {
  const QTableWidget* g = d.sg2;
  const TotaisConsignado& t = d.motor->Totais;
  relatorio.ImprimeCabecalho(visualizar, {}, {QStringLiteral("Tamanhos"), QStringLiteral("CodCli")},
                             {TitulosTamanhosConsignado(g), d.parte});
  for (int l = 0; l < g->rowCount(); ++l) {
    if (ConverterMoeda(CelulaConsignado(g, l, 6)) == Decimal(0)) continue;
    relatorio.ImpArray({QStringLiteral("codBar"), QStringLiteral("Mer"), QStringLiteral("QuaVen"), QStringLiteral("ValVen"),
                        QStringLiteral("ValTot"), QStringLiteral("CodPad"), QStringLiteral("tamanhos")},
                       {CelulaConsignado(g, l, 3), CelulaConsignado(g, l, 4), CelulaConsignado(g, l, 6),
                        CelulaConsignado(g, l, 7), CelulaConsignado(g, l, 8), CelulaConsignado(g, l, 16),
                        TamanhosLinhaConsignado(g, l)},
                       relatorio.pNiv1);
  }
  relatorio.ImpArray({}, {}, relatorio.pNiv2);
  QStringList nomes, valores;
  TotaisPorUnidadeConsignado(d, nomes, valores);
  nomes << QStringLiteral("TotQua") << QStringLiteral("ValLiq") << QStringLiteral("QuaRet") << QStringLiteral("QuaDev")
        << QStringLiteral("QuaTot") << QStringLiteral("PorEfi") << QStringLiteral("ValRet") << QStringLiteral("ValDev")
        << QStringLiteral("ValTot") << QStringLiteral("ValEfi");
  valores << t.eQuaTot << t.eTotRet << t.eQuaRet << t.eQuaDev << t.eQuaTot << t.ePorEfi << t.eValRet << t.eValDev
          << t.eValTot << t.eValEfi;
  // Every pair goes: a party with many units loses none of them.
  relatorio.ImpArray(nomes, valores, relatorio.pFinRel);
  relatorio.finalizar(true);
}
