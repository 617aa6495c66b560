#include "masterdata/prices/reajuste_valores.h"

Decimal MultiplicarReajuste(const Decimal& a, const Decimal& b) {
  const __int128 produto = static_cast<__int128>(a.Bruto()) * b.Bruto();
  const __int128 escala = Decimal::Escala;
  __int128 q = produto / escala;
  const __int128 resto = produto % escala;
  const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
  if (dobro > escala || (dobro == escala && (q % 2 != 0))) q += produto < 0 ? -1 : 1;
  return Decimal::DeBruto(static_cast<std::int64_t>(q));
}

namespace {
Decimal FatorReajuste(const Decimal& percentual) {
  return (Decimal(1) + percentual / Decimal(100)).Arredondar(4);
}
}  // namespace

Decimal NovoValorReajuste(RegraReajuste regra, const Decimal& percentual, const Decimal& fixo,
                          const ProdutoReajuste& p) {
  const Decimal f = FatorReajuste(percentual);
  switch (regra) {
    case RegraReajuste::Custo: return MultiplicarReajuste(p.ValCus, f);
    case RegraReajuste::MargemMaisCusto:
      return MultiplicarReajuste(MultiplicarReajuste(p.ValCus, f), FatorReajuste(p.MarLuc));
    case RegraReajuste::VendaAtual: return MultiplicarReajuste(p.vendaAtual, f);
    case RegraReajuste::OutraTabela:
      if (!p.temTabelaBase) return MultiplicarReajuste(p.vendaProduto, f);
      return p.naTabelaBase ? MultiplicarReajuste(p.vendaBase, f) : Decimal();
    case RegraReajuste::ValorFixo: return fixo;
  }
  return Decimal();
}

Decimal PesoDescricaoFornecedor(const QString& descricao, const QString& separadorMilhar,
                                const QString& separadorDecimal) {
  const QString texto = descricao.toUpper();
  qsizetype fim = texto.indexOf(QLatin1String("FT"));
  if (fim < 0) fim = texto.indexOf(QLatin1String("GR"));
  if (fim < 0) return Decimal();
  QString numero = texto.left(fim).trimmed();
  if (numero.isEmpty()) return Decimal();
  const QString decimal = separadorDecimal.isEmpty() ? QStringLiteral(",") : separadorDecimal;
  if (!separadorMilhar.isEmpty()) {
    const qsizetype i = numero.indexOf(separadorMilhar);
    if (i >= 0) numero.replace(i, separadorMilhar.size(), decimal);
  }
  numero.replace(decimal, QStringLiteral("."));
  const auto valor = Decimal::LerSimples(numero);
  return valor ? *valor : Decimal();
}

QString ValorGravadoReajuste(const Decimal& v) {
  return v.Arredondar(2).Formatar(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
}
