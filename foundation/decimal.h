#pragma once
// Money and quantities: a 64-bit integer scaled by 10,000 (four decimals).
// Never compare money as doubles.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

class Decimal {
public:
  static constexpr std::int64_t Escala = 10000;

  constexpr Decimal() = default;
  constexpr Decimal(int inteiro) : bruto_(static_cast<std::int64_t>(inteiro) * Escala) {}
  static constexpr Decimal DeBruto(std::int64_t bruto) { Decimal d; d.bruto_ = bruto; return d; }
  constexpr std::int64_t Bruto() const { return bruto_; }

  // Brazilian notation ("1.234,5678", "-0,5"): thousands separators allowed.
  static std::optional<Decimal> Ler(QStringView texto);
  // Plain notation as the server and files write it ("1234.5678", "-0.5").
  static std::optional<Decimal> LerSimples(QStringView texto);
  // Halves away from zero when more than four decimals are given.
  static Decimal DeDouble(double v);
  double ParaDouble() const { return static_cast<double>(bruto_) / Escala; }

  // "1.234,56": casas decimals (0..4), thousands separator when pedido.
  QString Formatar(int casas = 2, bool milhar = true) const;
  // "1234.5678" with trailing zeros of the decimals removed ("12.5", "3").
  QString TextoSimples() const;

  // Rounds halves away from zero to casas decimals (0..4).
  Decimal Arredondar(int casas) const;
  // Drops the decimals beyond casas (towards zero).
  Decimal Truncar(int casas) const;

  // Overflow raises std::overflow_error instead of wrapping.
  constexpr Decimal operator-() const { return DeBruto(Verificado(0, bruto_, true)); }
  constexpr Decimal operator+(Decimal o) const { return DeBruto(Verificado(bruto_, o.bruto_, false)); }
  constexpr Decimal operator-(Decimal o) const { return DeBruto(Verificado(bruto_, o.bruto_, true)); }
  Decimal operator*(Decimal o) const;   // result rounded half away to 4 decimals
  Decimal operator/(Decimal o) const;   // result rounded half away; raises on zero
  Decimal& operator+=(Decimal o) { return *this = *this + o; }
  Decimal& operator-=(Decimal o) { return *this = *this - o; }
  Decimal& operator*=(Decimal o) { return *this = *this * o; }
  Decimal& operator/=(Decimal o) { return *this = *this / o; }
  constexpr auto operator<=>(const Decimal&) const = default;
  constexpr bool operator==(const Decimal&) const = default;

private:
  static constexpr std::int64_t Verificado(std::int64_t a, std::int64_t b, bool subtrair) {
    std::int64_t r = 0;
    if (subtrair ? __builtin_sub_overflow(a, b, &r) : __builtin_add_overflow(a, b, &r))
      throw std::overflow_error("Valor fora da faixa do tipo monetário");
    return r;
  }
  std::int64_t bruto_ = 0;
};
