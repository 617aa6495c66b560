#include "finance/receivables/geracao_parcelas.h"

#include <QStringList>

namespace {

const Decimal UmCentavoGeracao = Decimal::DeBruto(100);

// The share of each instalment and the remainder the first one takes.
std::pair<Decimal, Decimal> ValoresSerieGeracao(const PedidoGeracaoParcelas& p) {
  if (!p.valorTotal) return {p.valor, Decimal()};
  const Decimal n(p.quantidade);
  Decimal q = (p.valor / n).Arredondar(2);
  if (n * q > p.valor) q -= UmCentavoGeracao;
  return {q, p.valor - n * q};
}

QDate PrimeiroVencimentoGeracao(const PedidoGeracaoParcelas& p) {
  if (p.intervalo == IntervaloParcelas::Padrao && !p.padrao.empty()) return p.vencimento.addDays(p.padrao.front());
  return p.vencimento;
}

QDate ProximoVencimentoGeracao(const PedidoGeracaoParcelas& p, const QDate& anterior, int k) {
  switch (p.intervalo) {
    case IntervaloParcelas::Especifico:
      return anterior.addDays(p.dias);
    case IntervaloParcelas::Mensal:
      return p.vencimento.addMonths(k + 1);
    case IntervaloParcelas::Anual:
      // Counted from the first date: from 29/02 the common years take the 28th.
      return p.vencimento.addYears(k + 1);
    case IntervaloParcelas::Padrao:
      if (static_cast<std::size_t>(k + 1) < p.padrao.size()) return p.vencimento.addDays(p.padrao[k + 1]);
      return anterior;
  }
  return anterior;
}

}  // namespace

int PrimeiroNumeroParcela(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok && n != 0 ? n : 1;
}

std::optional<int> QuantidadeParcelasValida(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 500) return std::nullopt;
  return n;
}

std::vector<int> OffsetsPadraoParcelas(const QString& padrao) {
  std::vector<int> offsets;
  if (padrao.isEmpty()) return offsets;
  for (const QString& item : padrao.split(u' ')) offsets.push_back(item.toInt());
  return offsets;
}

std::vector<ParcelaGerada> GerarSerieParcelas(const PedidoGeracaoParcelas& p) {
  std::vector<ParcelaGerada> serie;
  if (p.quantidade < 1) return serie;
  const auto [q, r] = ValoresSerieGeracao(p);
  QDate data = PrimeiroVencimentoGeracao(p);
  for (int k = 0; k < p.quantidade; ++k) {
    serie.push_back({p.primeiroNumero + k, data, k == 0 ? q + r : q});
    data = ProximoVencimentoGeracao(p, data, k);
  }
  return serie;
}

Decimal TotalDividaParcelas(const PedidoGeracaoParcelas& p) {
  return p.valorTotal ? p.valor : p.valor * Decimal(p.quantidade);
}

bool ParcelasConferem(Decimal divida, Decimal somaParcelas) {
  const Decimal d = divida - somaParcelas;
  return (d < Decimal() ? -d : d) <= UmCentavoGeracao;
}
