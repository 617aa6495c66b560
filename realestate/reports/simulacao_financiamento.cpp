#include "realestate/reports/simulacao_financiamento.h"

#include <QString>

#include "foundation/texto/numeros.h"
#include "realestate/common/imobiliaria.h"

SimulacaoFinanciamento SimularFinanciamento(Decimal valor, Decimal entrada, int quantidade, Decimal taxa) {
  SimulacaoFinanciamento s;
  Decimal saldo = valor - entrada;
  s.parcela = CalcularValorParcela(quantidade, QStringLiteral("PRICE"), saldo, taxa);
  for (int mes = 1; mes <= quantidade; ++mes) {
    const Decimal juros = taxa * saldo / Decimal(100);
    Decimal amortizacao = ArredondarValor(s.parcela - juros);
    if (amortizacao > saldo) amortizacao = saldo;
    MesSimulacao m{mes, s.parcela, ArredondarValor(juros), amortizacao, {}};
    s.totJur += m.ValJur;
    s.totAmo += amortizacao;
    saldo -= amortizacao;
    if (mes == quantidade) saldo = Decimal();
    m.ValSalDev = saldo;
    s.meses.push_back(m);
  }
  s.totPre = Decimal(quantidade) * s.parcela;
  s.totSalDev = s.totPre - (s.totJur + s.totAmo);
  return s;
}
