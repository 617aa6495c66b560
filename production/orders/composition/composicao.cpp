#include "production/orders/composition/composicao.h"

#include <cmath>
#include <cstdint>

#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"

namespace composicao {

namespace {
const Decimal SegundosPorHora(3600);

// Rounds to n decimals, halves away from zero.
double ArredondarCasas(double valor, int casas) {
  const double escala = std::pow(10.0, casas);
  return std::round(valor * escala) / escala;
}

int ParteTempo(const QStringList& partes, int i) {
  if (i >= partes.size()) return 0;
  bool ok = false;
  const int v = partes[i].trimmed().toInt(&ok);
  return ok ? v : 0;
}
}  // namespace

Decimal DivisorReferencia(const Decimal& quaRef) { return quaRef > Decimal() ? quaRef : Decimal(1); }

double QuantidadePorUnidade(double receita, const Decimal& quaRef) {
  const double bruto = receita / DivisorReferencia(quaRef).ParaDouble();
  if (bruto == 0 || !std::isfinite(bruto)) return 0;
  // Six significant digits first, then no more than six decimals.
  const int inteiros = static_cast<int>(std::floor(std::log10(std::fabs(bruto)))) + 1;
  const double significativo = ArredondarCasas(bruto, 6 - inteiros);
  return ArredondarCasas(significativo, 6);
}

QString TextoQuantidade(double quantidade) {
  QString texto = QString::number(quantidade, 'f', 6);
  while (texto.endsWith(u'0')) texto.chop(1);
  if (texto.endsWith(u'.')) texto.chop(1);
  return texto == QStringLiteral("-0") ? QStringLiteral("0") : texto;
}

Decimal CustoUnitarioInsumo(bool temComposicao, const Decimal& valCus, const Decimal& valCusCal) {
  return temComposicao ? valCusCal : valCus;
}

Decimal CustoLinha(double quantidade, const Decimal& custoUnitario) {
  // The quantity has six decimals: multiply as integers so that a half at
  // the fifth decimal rounds away from zero, as money does.
  const __int128 produto = static_cast<__int128>(std::llround(quantidade * 1e6)) * custoUnitario.Bruto();
  const __int128 metade = produto >= 0 ? 500000 : -500000;
  return Decimal::DeBruto(static_cast<std::int64_t>((produto + metade) / 1000000));
}

Decimal CustoOperacao(const Decimal& tem, const Decimal& efi, const Decimal& valHor, const Decimal& valUni) {
  const Decimal eficiencia = efi == Decimal() ? Decimal(1) : efi;
  // Multiplying before dividing keeps the four decimals of the result exact.
  return tem * valHor / eficiencia + valUni;
}

Decimal CustoMedio(const std::vector<LinhaCusto>& linhas) {
  double quantidades = 0;
  Decimal custos;
  for (const LinhaCusto& l : linhas) {
    quantidades += l.quantidade;
    custos += l.custoTotal;
  }
  if (std::fabs(quantidades) < 1e-9) return custos;
  return Decimal::DeDouble(custos.ParaDouble() / quantidades);
}

QString SegundosToTime(int segundos) { return SegundosParaHora(segundos); }

QString DuracaoDeHoras(const Decimal& horas) {
  const Decimal segundos = ArredondarValor(horas * SegundosPorHora);
  return SegundosToTime(static_cast<int>(std::llround(segundos.ParaDouble())));
}

Decimal HorasDeTempo(const QTime& tempo) {
  if (!tempo.isValid()) return Decimal();
  return Decimal(tempo.hour() * 3600 + tempo.minute() * 60 + tempo.second()) / SegundosPorHora;
}

Decimal LerTempoDigitado(const QString& texto) {
  if (!texto.contains(u':')) return ConverterMoeda(texto);
  const QStringList partes = texto.split(u':');
  const int total = ParteTempo(partes, 0) * 3600 + ParteTempo(partes, 1) * 60 + ParteTempo(partes, 2);
  return Decimal(total) / SegundosPorHora;
}

QString TextoTempoAlteracao(const Decimal& horas, bool horaMinutoSegundo) {
  if (!horaMinutoSegundo) return horas.Formatar(4, false);
  const double total = horas.ParaDouble();
  const long long inteiras = static_cast<long long>(total);
  const double minutosReais = (total - inteiras) * 60;
  const long long minutos = static_cast<long long>(minutosReais);
  long long segundos = std::llround((minutosReais - minutos) * 60);
  auto dois = [](long long v) { return QString::number(v).rightJustified(2, u'0'); };
  return dois(inteiras) + u':' + dois(minutos) + u':' + dois(segundos);
}

Decimal TempoArmazenado(const Decimal& digitado, const Decimal& quaRef, bool porLote) {
  return porLote ? digitado : digitado / DivisorReferencia(quaRef);
}

Decimal TempoDigitavel(const Decimal& armazenado, const Decimal& quaRef, bool porLote) {
  return porLote ? armazenado : armazenado * DivisorReferencia(quaRef);
}

Decimal AplicarTolerancia(const Decimal& tempo, const Decimal& perTol) {
  if (perTol <= Decimal()) return tempo;
  return tempo + tempo * perTol / Decimal(100);
}

QTime MediaDeTempoDoDetalhe(const std::vector<QTime>& medicoes) {
  long long soma = 0;
  int validas = 0;
  for (const QTime& t : medicoes) {
    if (!t.isValid()) continue;
    soma += t.msecsSinceStartOfDay();
    ++validas;
  }
  if (!validas) return {};
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::llround(static_cast<double>(soma) / validas)));
}

Decimal TempoDoEstudo(const std::vector<std::vector<QTime>>& elementos) {
  Decimal total;
  for (const std::vector<QTime>& medicoes : elementos) {
    if (medicoes.empty()) continue;
    Decimal soma;
    for (const QTime& t : medicoes) soma += HorasDeTempo(t);
    total += soma / Decimal(static_cast<int>(medicoes.size()));
  }
  return total;
}

Decimal QuantidadeDasDimensoes(const std::vector<Dimensao>& linhas) {
  Decimal total;
  for (const Dimensao& d : linhas) total += d.alt * d.lar * d.qua;
  return total;
}

GradeCusto MontarGradeCusto(const std::vector<VarianteCusto>& variantes) {
  GradeCusto grade;
  for (const VarianteCusto& v : variantes) {
    if (!grade.tamanhos.contains(v.tamanho)) grade.tamanhos << v.tamanho;
    if (!grade.cores.contains(v.cor)) grade.cores << v.cor;
    grade.celulas[{static_cast<int>(grade.cores.indexOf(v.cor)), static_cast<int>(grade.tamanhos.indexOf(v.tamanho))}] =
        v.valCus;
  }
  return grade;
}

}  // namespace composicao
