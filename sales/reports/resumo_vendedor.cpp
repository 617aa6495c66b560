#include "sales/reports/resumo_vendedor.h"

#include <QHeaderView>
#include <algorithm>
#include <QTableWidget>

#include "foundation/ui/grades.h"
#include "sales/reports/frame/formulario_relatorio.h"
#include "sales/order/itementry/formato_item.h"

namespace {
enum ColunaResumoVendedor {
  kCodRV, kVenRV, kTotVendaRV, kPorComRV, kComissaoRV, kNVendaRV, kTotVistaRV, kNVistaRV, kTotPrazoRV, kNPrazoRV,
  kQtdeRV, kCustoRV, kPorVendedorRV, kLucroRV, kColunasRV
};

QString FormatoRV(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }
QString InteiroRV(const char* formato, int n) { return QString::asprintf(formato, n); }
}  // namespace

void ResumoVendedor::MontarColunas(QTableWidget* sgSom, const OpcoesResumoVendedor& opcoes) {
  static const char* const titulos[kColunasRV] = {
      "Cód",    "Vendedor",   "  TotVenda", " %Com",  "VlrComiss", "NVenda",     "  TotVista",
      "NVista", "  TotPrazo", "NPrazo",     " Qtde",  " TotCusto", " %Vendedor", " TotLucro"};
  sgSom->clear();
  sgSom->setColumnCount(kColunasRV);
  sgSom->setRowCount(1);
  sgSom->setProperty("FixedRows", 1);
  sgSom->horizontalHeader()->hide();
  sgSom->verticalHeader()->hide();
  const int m = sgSom->fontMetrics().horizontalAdvance(u'M');
  for (int c = 0; c < kColunasRV; ++c) {
    sgSom->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(titulos[c])));
    int largura = 10 * m + 6;
    if (c == kCodRV) largura = 3 * m + 6;
    else if (c == kVenRV) largura = sgSom->fontMetrics().horizontalAdvance(QStringLiteral("Vendedor") + QString(10, u' ')) + 4;
    else if (c == kTotVendaRV || c == kComissaoRV || c == kTotVistaRV || c == kTotPrazoRV || c == kLucroRV)
      largura = 13 * m + 6;
    else if (c == kPorVendedorRV) largura = 5 * m + 6;
    sgSom->setColumnWidth(c, largura);
  }
  TitularGradeImpressa(sgSom, {QStringLiteral("Cód"), QStringLiteral("Vendedor"), QStringLiteral("Total Vendas"),
                               QStringLiteral("%Com"), QStringLiteral("Comissão"), QStringLiteral("Nº Vendas"),
                               QStringLiteral("Total à Vista"), QStringLiteral("Nº à Vista"),
                               QStringLiteral("Total a Prazo"), QStringLiteral("Nº a Prazo"), QStringLiteral("Qtde"),
                               QStringLiteral("Custo"), QStringLiteral("%Vendedor"), QStringLiteral("Lucro")});
  sgSom->setColumnHidden(kCustoRV, !opcoes.visCus);
  sgSom->setColumnHidden(kLucroRV, !opcoes.visLuc);
}

QString ResumoVendedor::PercentualLucro(const Decimal& lucro, const Decimal& venda, const Decimal& custo) const {
  const Decimal base = opcoes_.lucroSobreVenda ? venda : custo;
  if (base == Decimal()) return {};
  return FormatoRV("%5n", lucro * Decimal(100) / base);
}

void ResumoVendedor::Somar(const VendaRelatorio& v) {
  auto linha = std::find_if(linhas_.begin(), linhas_.end(), [&v](const Linha& l) { return l.ven == v.ven; });
  if (linha == linhas_.end()) {
    linhas_.push_back({});
    linha = std::prev(linhas_.end());
    linha->codVen = v.codVen;
    linha->ven = v.ven;
  }
  Linha& l = *linha;
  l.totVenda += v.valLiq;
  ++l.nVenda;
  l.comissao += v.comissao;
  if (v.prazo) {
    l.totPrazo += v.valLiq;
    ++l.nPrazo;
  } else {
    l.totVista += v.valLiq;
    ++l.nVista;
  }
  l.quantidade += v.quantidade;
  if (opcoes_.visCus) l.custo += v.custo;
  if (opcoes_.visLuc) {
    l.lucro += v.valLiq - v.custo;
    const QString p = PercentualLucro(l.lucro, l.totVenda, l.custo);
    if (!p.isEmpty()) l.porVendedor = p;
  }
}

void ResumoVendedor::Preencher(QTableWidget* sgSom) const {
  const auto escrever = [sgSom](int linha, const QStringList& textos) {
    for (int c = 0; c < kColunasRV; ++c) sgSom->setItem(linha, c, new QTableWidgetItem(textos.value(c)));
  };
  sgSom->setRowCount(1 + static_cast<int>(linhas_.size()));
  Decimal totVenda, quantidade, custo, lucro;
  int nVenda = 0;
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const Linha& l = linhas_[i];
    const bool nova = l.nVenda == 1;   // a row made by one sale keeps the widths it was made with
    QStringList t(kColunasRV);
    t[kCodRV] = QString::number(l.codVen);
    t[kVenRV] = l.ven;
    t[kTotVendaRV] = FormatoRV("%13n", l.totVenda);
    t[kPorComRV] = FormatoRV("%9n", l.totVenda == Decimal() ? Decimal() : l.comissao * Decimal(100) / l.totVenda);
    t[kComissaoRV] = FormatoRV(nova ? "%13n" : "%10n", l.comissao);
    t[kNVendaRV] = InteiroRV(nova ? "%4d" : "%6d", l.nVenda);
    if (l.nVista > 0) {
      t[kTotVistaRV] = FormatoRV("%13n", l.totVista);
      t[kNVistaRV] = InteiroRV("%4d", l.nVista);
    }
    if (l.nPrazo > 0) {
      t[kTotPrazoRV] = FormatoRV("%13n", l.totPrazo);
      t[kNPrazoRV] = InteiroRV("%4d", l.nPrazo);
    }
    t[kQtdeRV] = FormatoRV("%6.0f", l.quantidade);
    if (opcoes_.visCus) t[kCustoRV] = FormatoRV("%10n", l.custo);
    if (opcoes_.visLuc) {
      t[kPorVendedorRV] = l.porVendedor;
      t[kLucroRV] = FormatoRV("%13n", l.lucro);
    }
    escrever(static_cast<int>(i) + 1, t);
    totVenda += l.totVenda;
    nVenda += l.nVenda;
    quantidade += l.quantidade;
    custo += l.custo;
    lucro += l.lucro;
  }
  OrdenarGrade(sgSom, {kTotVendaRV}, 1);
  QStringList t(kColunasRV);
  t[kCodRV] = QStringLiteral("XXX");
  t[kVenRV] = QStringLiteral("Soma");
  t[kTotVendaRV] = FormatoRV("%13n", totVenda);
  t[kNVendaRV] = InteiroRV("%6d", nVenda);
  t[kQtdeRV] = FormatoRV("%6.0f", quantidade);
  if (opcoes_.visCus) t[kCustoRV] = FormatoRV("%10n", custo);
  if (opcoes_.visLuc) {
    t[kPorVendedorRV] = PercentualLucro(lucro, totVenda, custo);
    t[kLucroRV] = FormatoRV("%13n", lucro);
  }
  const int totais = sgSom->rowCount();
  sgSom->setRowCount(totais + 1);
  escrever(totais, t);
  sgSom->setCurrentCell(totais, 0);
}
