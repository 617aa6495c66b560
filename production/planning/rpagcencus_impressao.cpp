// The payments by cost centre report's text: the page heading with the
// period filters and the column titles, one line per transfer and
// reference, the group totals and the grand total of the valued lines.
#include "foundation/geral/edit_find.h"
#include "production/planning/rpagcencus.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

QString PecasPagCenCus(const Decimal& q) {
  return QStringLiteral("%1").arg(static_cast<qlonglong>(q.Arredondar(0).ParaDouble()), 6);
}

// The valued lines of a group or of the whole report.
struct SomaPagCenCus {
  int linhas = 0;
  Decimal qua, valor;
  void Somar(const Decimal& q, const Decimal& v) { ++linhas, qua += q, valor += v; }
  void Imprimir(tRelSof1& r, int linha, const QString& legenda) const {
    r.ImprimeTexto(1, linha, legenda);
    r.ImprimeTexto(8, linha, QStringLiteral("%1").arg(linhas, 8));
    r.ImprimeTexto(107, linha, PecasPagCenCus(qua));
    r.ImprimeTexto(123, linha, FormatarValorItem(QStringLiteral("%10n"), valor));
  }
};

}  // namespace

void TRelPagCenCus::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  if (!eTra->Descricao().isEmpty()) r.ImprimeTexto(1, ++linha, QStringLiteral("Transfer.: ") + eTra->Descricao());
  if (!ePag->Descricao().isEmpty()) r.ImprimeTexto(1, ++linha, QStringLiteral("Pagamento: ") + ePag->Descricao());
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  const std::pair<int, const char*> titulos[] = {{3, "O.P."},       {8, "Data"},     {20, "C. Custo"},
                                                 {45, "Referência"}, {60, "Produto"}, {108, "Quant"},
                                                 {115, "VlrUnit"},   {125, "VlrTotal"}};
  ++linha;
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
}

void TRelPagCenCus::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kColunasRequisicao, nullptr);
  Cabecalho();
  int& linha = r.texto.LinhaAtualTexto;
  SomaPagCenCus grupo, geral;
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const Linha& x = linhas_[i];
    r.ImprimeTexto(1, ++linha, x.codPedPro.rightJustified(6));
    r.ImprimeTexto(8, linha, x.dat);
    r.ImprimeTexto(20, linha, x.codCelOri + u' ' + x.cenCus.left(20));
    r.ImprimeTexto(45, linha, x.codBar);
    r.ImprimeTexto(60, linha, x.mer.left(47));
    r.ImprimeTexto(107, linha, PecasPagCenCus(x.qua));
    if (x.valorado) {
      const Decimal valor = x.qua * x.unitario;
      r.ImprimeTexto(116, linha, FormatarValorItem(QStringLiteral("%6n"), x.unitario));
      r.ImprimeTexto(123, linha, FormatarValorItem(QStringLiteral("%10n"), valor));
      grupo.Somar(x.qua, valor);
      geral.Somar(x.qua, valor);
    }
    if (i + 1 == linhas_.size() || linhas_[i + 1].quebra != x.quebra) {
      if (grupo.linhas >= 2)
        grupo.Imprimir(r, ++linha, QStringLiteral("Totais:"));
      else
        r.ImprimeTexto(1, ++linha, QString());
      grupo = {};
    }
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  if (geral.linhas > 0) {
    linha += 2;
    geral.Imprimir(r, linha, QStringLiteral("Total Geral:"));
  }
  r.finalizar(true);
}
