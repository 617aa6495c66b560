#pragma once
// The series of the instalment generator (TgerParcelas), without widgets:
// the value of each instalment, the due dates of the chosen interval and
// the rule that lets the review be confirmed.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

enum class IntervaloParcelas { Mensal, Anual, Especifico, Padrao };

struct PedidoGeracaoParcelas {
  Decimal valor;               // T
  bool valorTotal = true;      // "Valor Total da Dívida"; false: value of each instalment
  int quantidade = 1;          // n
  int primeiroNumero = 1;      // s
  QDate vencimento;            // D0
  IntervaloParcelas intervalo = IntervaloParcelas::Mensal;
  int dias = 0;                // "Específico"
  std::vector<int> padrao;     // "Padrão": the day offsets
};

struct ParcelaGerada {
  int numero = 0;
  QDate vencimento;
  Decimal valor;
};

// The instalment number typed: 1 when it is not a whole number or is 0.
int PrimeiroNumeroParcela(const QString& texto);
// The number of instalments: a whole number from 1 to 500.
std::optional<int> QuantidadeParcelasValida(const QString& texto);
// The offsets of a pattern text separated by blanks (an empty item counts,
// as 0 days) and their count.
std::vector<int> OffsetsPadraoParcelas(const QString& padrao);

std::vector<ParcelaGerada> GerarSerieParcelas(const PedidoGeracaoParcelas& p);
// The debt the review compares with ("Total da Dívida").
Decimal TotalDividaParcelas(const PedidoGeracaoParcelas& p);
// "Concluir" is allowed: the instalments differ from the debt by 0,01 at most.
bool ParcelasConferem(Decimal divida, Decimal somaParcelas);
