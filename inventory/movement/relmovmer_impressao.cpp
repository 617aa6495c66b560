// The goods movement report's text: page header with the filters and the
// column captions, one line per summary row (with its detail lines), the
// totals and the stock value at current cost.
#include <QCheckBox>

#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "inventory/movement/linha_texto.h"
#include "inventory/movement/relmovmer.h"
#include "inventory/movement/relmovmer_totais.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraMovMer = 135;
constexpr int kColunaEstoqueMovMer = 26;

QString BrancosMovMer(int n) { return QString(n, u' '); }

}  // namespace

bool trelMovMer::PeriodoTerminaHoje() const {
  return ultimoFiltro_ && ultimoFiltro_->final.isValid() && ultimoFiltro_->final == Relogio::Hoje();
}

void trelMovMer::CabecalhoPagina() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 114, 129);
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'-'));
  const std::pair<tEditFind*, const char*> filtros[] = {{eCodSecMer, "Seção......: "}, {eCodSubSecMer, "Sub Seção..: "},
                                                        {eCodMar, "Marca......: "},     {eCodMer, "Mercadoria.: "},
                                                        {eCodCat, "Categoria..: "},     {eDat, "Data Venda.: "}};
  for (const auto& [campo, legenda] : filtros)
    if (!campo->Descricao().trimmed().isEmpty() && !campo->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda) + campo->Descricao());
  if (cbImpDet->isChecked()) r.ImprimeTexto(1, ++linha, QStringLiteral("Imprimir Detalhes"));
  const bool cliente = ultimoFiltro_ && !ultimoFiltro_->clientes.empty();
  if (cliente) {
    r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente....: ") + eCodCli->Descricao());
    r.ImprimeTexto(1, ++linha, QStringLiteral("Opção cliente escolhida, listando apenas venda e devolução"));
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'='));
  const bool hoje = totais_->hoje;
  const auto agr = AgrupamentoMovimento(std::max(0, rgAgr->ItemIndex()));
  {
    LinhaSeguidaTexto l(r, ++linha, 1);
    l << BrancosMovMer(10) << BrancosMovMer(14) << (hoje ? QStringLiteral("Estoq") : BrancosMovMer(5))
      << QStringLiteral("  ----venda-----") << QStringLiteral("  --dev.venda---");
    if (!cliente)
      l << QStringLiteral("  ----compra----") << QStringLiteral("  --dev.compra--") << QStringLiteral("Consi")
        << QStringLiteral("Difer") << QStringLiteral("Requi") << QStringLiteral("Prod") << QStringLiteral("Estoq");
  }
  {
    LinhaSeguidaTexto l(r, ++linha, 1);
    if (agr == AgrupamentoMovimento::Secao)
      l << QStringLiteral("Cod.Seç.  ") << QStringLiteral("Seção");
    else
      l << QStringLiteral("Referên.  ");
    if (agr == AgrupamentoMovimento::Produto)
      l.Largura(QStringLiteral("Cor"), 9).Largura(QStringLiteral("Tam"), 4);
    else
      l << BrancosMovMer(13);
    l << (hoje ? QStringLiteral("Anter") : BrancosMovMer(5)) << QStringLiteral("  Qtd") << QStringLiteral("       Vlr")
      << QStringLiteral("  Qtd") << QStringLiteral("       Vlr");
    if (!cliente)
      l << QStringLiteral("  Qtd") << QStringLiteral("       Vlr") << QStringLiteral("  Qtd")
        << QStringLiteral("       Vlr") << BrancosMovMer(16) << BrancosMovMer(5) << QStringLiteral("Atual");
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'-'));
}

namespace {

// The columns from the previous stock on, for a row and for the totals.
void ColunasMovMer(LinhaSeguidaTexto& l, const std::array<Decimal, kTiposMovimento>& q,
                   const std::array<Decimal, kTiposMovimento>& v, const Decimal& estAnt, const Decimal& estEst,
                   bool anterior, bool atual, bool cliente) {
  l << (anterior ? NumeroTextoMovimento("%5.0f", estAnt) : BrancosMovMer(5));
  l << NumeroTextoMovimento("%5.0f", -q[tmVenda]) << NumeroTextoMovimento("%10n", v[tmVenda]);
  l << NumeroTextoMovimento("%5.0f", q[tmTrocaDevolucao]) << NumeroTextoMovimento("%10n", v[tmTrocaDevolucao]);
  if (cliente) return;
  l << NumeroTextoMovimento("%5.0f", q[tmCompra]) << NumeroTextoMovimento("%10n", v[tmCompra]);
  l << NumeroTextoMovimento("%5.0f", -q[tmDevolucaoCompra]) << NumeroTextoMovimento("%10n", v[tmDevolucaoCompra]);
  l << NumeroTextoMovimento("%5.0f", q[tmConsignadoEntrada] - q[tmConsignadoSaida]);
  l << NumeroTextoMovimento("%5.0f", q[tmDiferencaEntrada] - q[tmDiferencaSaida]);
  l << NumeroTextoMovimento("%5.0f", q[tmRequisicaoEntrada] - q[tmRequisicaoSaida]);
  l << NumeroTextoMovimento("%5.0f", q[tmProducao]);
  l << (atual ? NumeroTextoMovimento("%5.0f", estEst) : BrancosMovMer(5));
}

}  // namespace

void trelMovMer::ImprimirLinhaResumo(const LinhaMovimentacao& m) {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  const auto agr = AgrupamentoMovimento(std::max(0, rgAgr->ItemIndex()));
  const bool cliente = !ultimoFiltro_->clientes.empty(), produto = agr == AgrupamentoMovimento::Produto;
  if (agr != AgrupamentoMovimento::Secao && cbExiDesMer->isChecked()) {
    linha += 2;
    r.ImprimeTexto(1, linha, m.mer.left(100));
  }
  LinhaSeguidaTexto l(r, ++linha, 1);
  l.Largura(agr == AgrupamentoMovimento::Secao ? QString::number(m.codSecMer) : m.codbar, 10);
  if (produto) l.Largura(m.cor, 9).Largura(m.codtam, 3);
  else l << BrancosMovMer(13);
  ColunasMovMer(l, m.qua, m.val, m.estAnt, m.estEst, produto && totais_->hoje, produto, cliente);
  Totais& t = *totais_;
  for (int k = 0; k < kTiposMovimento; ++k) t.qua[k] += m.qua[k], t.val[k] += m.val[k];
  // Only the rows of single products show their previous stock.
  if (produto) t.estAnt += m.estAnt;
  t.estEst += m.estEst;
  t.valorAnterior += m.estAnt * m.valCus, t.valorAtual += m.estEst * m.valCus;
  t.linhas = true;
  if (cbImpDet->isChecked()) ImprimirDetalhes(m);
}

void trelMovMer::CabecalhoDetalhes() {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Detalhes dos Movimentos"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'-'));
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Data"},         {14, "Movimento"}, {36, "Código"},
                                                 {47, "Complemento"}, {67, " Entrada"}, {81, " Saída"},
                                                 {94, "   Saldo"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'-'));
}

void trelMovMer::ImprimirDetalhes(const LinhaMovimentacao& m) {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  const ResultadoMovimentacao chave{{}, {}, CampoAgrup, ordem, false};
  const QString valor = chave.Chave(m);
  CabecalhoDetalhes();
  Decimal saldo = m.estAnt, entradas, saidas;
  static const std::vector<const DetalheMovimentacao*> nenhuma;
  const auto encontradas = totais_->detalhes.constFind(valor);
  const auto& linhas = encontradas == totais_->detalhes.cend() ? nenhuma : *encontradas;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const DetalheMovimentacao& d = *linhas[i];
    saldo += d.quaEnt - d.quaSai, entradas += d.quaEnt, saidas += d.quaSai;
    ++linha;
    // The date alone first: the engine tells a full page by the line the
    // text before it was on.
    r.ImprimeTexto(1, linha, DataTextoMovimento(d.dat));
    LinhaEmColunasTexto(14)
        .Em(14, d.desMov.left(20))
        .Em(36, QString::number(d.codMov))
        .Em(47, d.obs.left(20))
        .Em(67, NumeroTextoMovimento("%8.3f", d.quaEnt))
        .Em(81, NumeroTextoMovimento("%6.3f", d.quaSai))
        .Em(94, NumeroTextoMovimento("%6.3f", saldo))
        .Imprimir(r, linha);
    if (r.texto.EjetarPagina && i + 1 < linhas.size()) {
      r.EjectTexto();
      linha = -1;   // the detail header alone, from the page's first line
      CabecalhoDetalhes();
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  r.ImprimeTexto(67, linha, NumeroTextoMovimento("%7.0f", entradas));
  r.ImprimeTexto(81, linha, NumeroTextoMovimento("%5.0f", saidas));
  r.ImprimeTexto(94, linha, NumeroTextoMovimento("%5.0f", saldo));
  r.ImprimeTexto(1, ++linha, QString(kLarguraMovMer, u'='));
}

void trelMovMer::ImprimirFim() {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  const Totais& t = *totais_;
  linha += 2;
  if (!t.linhas) {
    r.ImprimeTexto(1, linha, QStringLiteral("Não existe movimentação que satisfaça as opções de filtragem."));
    return;
  }
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  LinhaSeguidaTexto l(r, linha, kColunaEstoqueMovMer);
  ColunasMovMer(l, t.qua, t.val, t.estAnt, t.estEst, t.hoje, true, !ultimoFiltro_->clientes.empty());
  if (AgrupamentoMovimento(std::max(0, rgAgr->ItemIndex())) != AgrupamentoMovimento::Produto) return;
  if (r.texto.EjetarPagina) {
    r.EjectTexto();
    CabecalhoPagina();
  }
  linha += 2;
  LinhaSeguidaTexto(r, linha, 1) << QStringLiteral("Valor em estoque baseado no custo atual>> ")
                                  << QStringLiteral("Valor Anterior: ") + NumeroTextoMovimento("%10n", t.valorAnterior)
                                  << QStringLiteral("    Valor Atual: ") + NumeroTextoMovimento("%10n", t.valorAtual);
}

void trelMovMer::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  r.IniciaImpressaoDireta(8, kLarguraMovMer);
  r.ImprimeCabecalho(vCodMer == 0, {}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
  *totais_ = Totais();
  totais_->hoje = PeriodoTerminaHoje();
  CabecalhoPagina();
  for (const DetalheMovimentacao& d : tDetMov) totais_->detalhes[d.chave].push_back(&d);
  for (size_t i = 0; i < cds1.size(); ++i) {
    ImprimirLinhaResumo(cds1[i]);
    if (r.texto.EjetarPagina && i + 1 < cds1.size()) {
      r.EjectTexto();
      CabecalhoPagina();
    }
  }
  ImprimirFim();
  r.finalizar(true);
}
