// The work-site report's text: five sections, each with its heading, its
// rows and "Total Geral:"; the accumulations of sections 3 to 5 are made
// from the requisition and purchase rows on every run.
#include <QDate>
#include <functional>

#include "production/planning/relitereqmatout.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

using CampoObra = std::pair<int, QString>;  // column, text

struct SecaoObra {
  QString titulo;
  std::vector<CampoObra> colunas;
  int colunaTotal;
  std::vector<std::pair<std::vector<CampoObra>, Decimal>> linhas;  // texts and the row's quantity
};

struct Acumulado {
  QString cli, cenCus, mer, uni;
  Decimal qua;
};

QString QtdeObra(const Decimal& q) { return FormatarValorItem(QStringLiteral("%9n"), q); }

// The row of the keys given, found or appended in order of first appearance.
Acumulado& Acumular(std::vector<Acumulado>& lista, const std::function<bool(const Acumulado&)>& mesma) {
  for (Acumulado& a : lista)
    if (mesma(a)) return a;
  lista.push_back({});
  return lista.back();
}

void CabecalhoSecaoObra(tRelSof1& r, const QString& titulo, const SecaoObra& s) {
  int& linha = r.texto.LinhaAtualTexto;
  // At the top of a page the section starts with the page heading.
  if (linha < 3) CabecalhoPaginaRequisicao(r, titulo);
  r.ImprimeTexto(1, ++linha, RegraDuplaRequisicao());
  r.ImprimeTexto(1, ++linha, s.titulo);
  ++linha;
  for (const auto& [coluna, texto] : s.colunas) r.ImprimeTexto(coluna, linha, texto);
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
}

void ImprimirSecaoObra(tRelSof1& r, const QString& titulo, const SecaoObra& s, bool semLinhas) {
  if (s.linhas.empty() && !semLinhas) return;
  CabecalhoSecaoObra(r, titulo, s);
  if (s.linhas.empty()) return;
  int& linha = r.texto.LinhaAtualTexto;
  Decimal total;
  for (size_t i = 0; i < s.linhas.size(); ++i) {
    ++linha;
    for (const auto& [coluna, texto] : s.linhas[i].first) r.ImprimeTexto(coluna, linha, texto);
    total += s.linhas[i].second;
    if (r.texto.EjetarPagina && i + 1 < s.linhas.size()) {
      r.EjectTexto();
      CabecalhoSecaoObra(r, titulo, s);
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(s.colunaTotal, linha, FormatarValorItem(QStringLiteral("%10.2f"), total));
  linha += 4;
}

}  // namespace

void TRelIteReqMatOut::ImprimeSofReqMat() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kColunasRequisicao, nullptr);
  const QString titulo = windowTitle();
  const auto dataCurta = [](const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate).toString(QStringLiteral("dd/MM/yy"));
  };
  SecaoObra saida{QStringLiteral("Controle de Saída"),
                  {{1, QStringLiteral("Codigo")}, {8, QStringLiteral("Origem")}, {25, QStringLiteral("Centro Custo")}, {81, QStringLiteral("Data")}, {90, QStringLiteral("Operação")},
                   {99, QStringLiteral("Produto")}, {113, QStringLiteral("Uni")}, {121, QStringLiteral("     Qtde")}},
                  64, {}};
  std::vector<Acumulado> porObra, porProduto, porCliente;
  for (const Linha& l : requisicoes_) {
    saida.linhas.push_back({{{1, QString::number(l.cod).rightJustified(6)}, {8, l.cat.left(16)},
                             {25, l.cenCus.left(55)}, {81, dataCurta(l.dat)}, {99, l.mer.left(13)}, {113, l.uni},
                             {121, QtdeObra(l.qua)}},
                            l.qua});
    Acumulado& o = Acumular(porObra, [&l](const Acumulado& a) { return a.cenCus == l.cenCus && a.mer == l.mer; });
    o.cli = l.cli, o.cenCus = l.cenCus, o.mer = l.mer, o.uni = l.uni, o.qua += l.qua;
    Acumulado& p = Acumular(porProduto, [&l](const Acumulado& a) { return a.mer == l.mer; });
    p.mer = l.mer, p.uni = l.uni, p.qua += l.qua;
  }
  SecaoObra entrada{QStringLiteral("Controle de Entrada"),
                    {{1, QStringLiteral("Código")}, {8, QStringLiteral("Destino")}, {25, QStringLiteral("Doc")}, {54, QStringLiteral("Cliente")}, {81, QStringLiteral("Fornecedor")},
                     {99, QStringLiteral("Produto")}, {113, QStringLiteral("Uni")}, {121, QStringLiteral("     Qtde")}},
                    64, {}};
  for (const Linha& l : compras_) {
    entrada.linhas.push_back({{{1, QString::number(l.cod).rightJustified(6)}, {8, l.cat.left(16)},
                               {25, l.numNot.left(28)}, {54, l.cli.left(26)}, {81, l.for1.left(17)},
                               {99, l.mer.left(13)}, {113, l.uni}, {121, QtdeObra(l.qua)}},
                              l.qua});
    Acumulado& c = Acumular(porCliente, [&l](const Acumulado& a) {
      return a.cli == l.cli && a.cenCus == l.for1 && a.mer == l.mer;
    });
    c.cli = l.cli, c.cenCus = l.for1, c.mer = l.mer, c.uni = l.uni, c.qua += l.qua;
  }
  SecaoObra obra{QStringLiteral("Saída acumulada por obra"),
                 {{1, QStringLiteral("Cliente")}, {30, QStringLiteral("Centro Custo")}, {75, QStringLiteral("Produto")}, {115, QStringLiteral("Uni")}, {120, QStringLiteral("     Qtde")}},
                 120, {}};
  for (const Acumulado& a : porObra)
    obra.linhas.push_back({{{1, a.cli.left(28)}, {30, a.cenCus.left(44)}, {75, a.mer.left(39)}, {115, a.uni.left(4)},
                            {120, QtdeObra(a.qua)}},
                           a.qua});
  SecaoObra cliente{QStringLiteral("Entrada Acumulada por Cliente"),
                    {{1, QStringLiteral("Cliente")}, {30, QStringLiteral("Fornecedor")}, {60, QStringLiteral("Produto")}, {90, QStringLiteral("Uni")}, {95, QStringLiteral("     Qtde")}},
                    95, {}};
  for (const Acumulado& a : porCliente)
    cliente.linhas.push_back({{{1, a.cli.left(28)}, {30, a.cenCus.left(29)}, {60, a.mer.left(29)}, {90, a.uni.left(4)},
                               {95, QtdeObra(a.qua)}},
                              a.qua});
  SecaoObra produto{QStringLiteral("Total por produto"), {{1, QStringLiteral("Produto")}, {30, QStringLiteral("Uni")}, {35, QStringLiteral("     Qtde")}}, 64, {}};
  for (const Acumulado& a : porProduto)
    produto.linhas.push_back({{{1, a.mer.left(28)}, {30, a.uni.left(4)}, {35, QtdeObra(a.qua)}}, a.qua});
  ImprimirSecaoObra(r, titulo, saida, true);
  ImprimirSecaoObra(r, titulo, entrada, false);
  ImprimirSecaoObra(r, titulo, obra, true);
  ImprimirSecaoObra(r, titulo, cliente, false);
  ImprimirSecaoObra(r, titulo, produto, false);
  r.finalizar(true);
}
