// The items-by-seller listing: the page header with the filters, a block
// per seller (by code) with its items and "Total do vendedor:", then the
// summary of the seller totals grid and the grand totals.
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/relitevenven.h"

namespace {

constexpr int kLarguraIteVenVen = 132;

struct TotaisIteVenVen {
  Decimal quantidade, diferenca, total;
  void Somar(const Decimal& q, const Decimal& d, const Decimal& t) { quantidade += q, diferenca += d, total += t; }
};

QString RegraIteVenVen(char16_t c) { return QString(kLarguraIteVenVen, c); }

}  // namespace

void trelIteVenVen::CabecalhoPagina() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), kLarguraIteVenVen - 21, kLarguraIteVenVen - 6);
  r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'='));
  const std::pair<tEditFind*, const char*> filtros[] = {{eCodMer, "Referência.....:"},
                                                        {eDatVen, "Data da Venda..:"},
                                                        {eCodVen, "Vendedor......:"},
                                                        {eCodCat, "Categoria.....:"}};
  for (const auto& [campo, legenda] : filtros) {
    if (!campo->IsValid()) continue;
    r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda));
    r.ImprimeTexto(18, linha, campo->Descricao());
  }
  r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'='));
  ++linha;
  const std::pair<int, const char*> titulos[] = {
      {1, "Referência"},       {15, "Produto"},          {36, "Tam"},      {41, "Cor"},
      {45, "Qua.Ven"},         {53, "     Vlr.Uni."},    {67, "  %Dif"},   {72, "      Vlr.Dif"},
      {86, "      Vlr.Tot"},   {100, "   Data"},         {111, "Cliente"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'-'));
}

void trelIteVenVen::ConferirPagina() {
  tRelSof1& r = *relatorio_;
  if (!r.texto.EjetarPagina) return;
  r.EjectTexto();
  CabecalhoPagina();
}

void trelIteVenVen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  CabecalhoPagina();
  int& linha = r.texto.LinhaAtualTexto;
  TotaisIteVenVen vendedor, geral;
  QString anterior;
  const int linhas = sg->rowCount();
  for (int l = 0; l < linhas; ++l) {
    const QString codVen = Celula(sg, l, 13);
    if (codVen != anterior && !codVen.isEmpty()) {
      if (l > 0) ++linha;
      ConferirPagina();
      r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor: ") + codVen + QStringLiteral(" - ") + Celula(sg, l, 1));
      ConferirPagina();
      ++linha;
      ConferirPagina();
      vendedor = {};
    }
    anterior = codVen;
    ++linha;
    const std::pair<int, QString> colunas[] = {
        {1, Celula(sg, l, 14)},          {15, Celula(sg, l, 2).left(20)}, {36, Celula(sg, l, 3).left(5)},
        {41, Celula(sg, l, 4).left(4)},  {45, Celula(sg, l, 5)},          {53, Celula(sg, l, 6)},
        {67, Celula(sg, l, 7)},          {72, Celula(sg, l, 8)},          {86, Celula(sg, l, 9)},
        {100, Celula(sg, l, 10)},        {111, Celula(sg, l, 11).left(22)}};
    for (const auto& [coluna, texto] : colunas) r.ImprimeTexto(coluna, linha, texto);
    const Decimal q = ConverterMoeda(Celula(sg, l, 5)), d = ConverterMoeda(Celula(sg, l, 8)),
                  t = ConverterMoeda(Celula(sg, l, 9));
    vendedor.Somar(q, d, t);
    geral.Somar(q, d, t);
    if (l + 1 == linhas || Celula(sg, l + 1, 13) != codVen) {
      r.ImprimeTexto(1, ++linha, QStringLiteral("Total do vendedor:"));
      r.ImprimeTexto(45, linha, FormatarValorItem(QStringLiteral("%7n"), vendedor.quantidade));
      r.ImprimeTexto(72, linha, FormatarValorItem(QStringLiteral("%13n"), vendedor.diferenca));
      r.ImprimeTexto(86, linha, FormatarValorItem(QStringLiteral("%13n"), vendedor.total));
      ConferirPagina();
      r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'-'));
      ConferirPagina();
    }
    ConferirPagina();
  }
  r.ImprimeTexto(1, ++linha, QStringLiteral("TOTAIS:"));
  ConferirPagina();
  r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'-'));
  ConferirPagina();
  // Each line is written left to right.
  r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor"));
  r.ImprimeTexto(45, linha, QStringLiteral("Qua.Ven."));
  r.ImprimeTexto(86, linha, QStringLiteral("    Vlr.Venda"));
  r.ImprimeTexto(1, ++linha, RegraIteVenVen(u'-'));
  ConferirPagina();
  for (int l = 0; l < sgSom->rowCount(); ++l) {
    r.ImprimeTexto(1, ++linha, Celula(sgSom, l, 1).left(20));
    r.ImprimeTexto(45, linha, Celula(sgSom, l, 3));
    r.ImprimeTexto(86, linha, Celula(sgSom, l, 2));
    ConferirPagina();
  }
  r.ImprimeTexto(45, ++linha, FormatarValorItem(QStringLiteral("%7n"), geral.quantidade));
  ConferirPagina();
  r.ImprimeTexto(86, linha, FormatarValorItem(QStringLiteral("%13n"), geral.total));
  r.finalizar(true);
}
