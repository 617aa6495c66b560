#include "platform/inscricao_uf.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace {
using Regra = bool (*)(std::string_view d);

int Dig(std::string_view d, std::size_t i) { return d[i] - '0'; }

bool SoDigitos(std::string_view d) {
  return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Sum of the first pesos.size() digits (from inicio) times their weights.
int Soma(std::string_view d, std::initializer_list<int> pesos, std::size_t inicio = 0) {
  int s = 0;
  for (int p : pesos) s += Dig(d, inicio++) * p;
  return s;
}

// Weights n+1 down to 2 over the first n digits.
int SomaDecrescente(std::string_view d, std::size_t n) {
  int s = 0;
  for (std::size_t i = 0; i < n; ++i) s += Dig(d, i) * static_cast<int>(n + 1 - i);
  return s;
}

// 11 - remainder; 0 when the remainder is 0 or 1.
int Modulo11(int soma) {
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

// 11 - remainder, less 10 when that gives 10 or 11.
int Modulo11Menos10(int soma) {
  const int d = 11 - soma % 11;
  return d >= 10 ? d - 10 : d;
}

bool Confere(std::string_view d, std::size_t pos, int digito) { return Dig(d, pos) == digito; }

bool Comeca(std::string_view d, std::initializer_list<std::string_view> prefixos) {
  return std::any_of(prefixos.begin(), prefixos.end(), [d](std::string_view p) { return d.starts_with(p); });
}

int Numero(std::string_view d, std::size_t n) { return std::stoi(std::string(d.substr(0, n))); }

// Nine digits, the last over the eight before it with weights 9..2.
bool NoveDigitos(std::string_view d) { return d.size() == 9 && Confere(d, 8, Modulo11(SomaDecrescente(d, 8))); }

// Thirteen digits with two check digits (Acre, Distrito Federal).
bool TrezeDigitos(std::string_view d) {
  return d.size() == 13 && Confere(d, 11, Modulo11(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))) &&
         Confere(d, 12, Modulo11(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool AC(std::string_view d) { return Comeca(d, {"01"}) && TrezeDigitos(d); }
bool DF(std::string_view d) { return Comeca(d, {"07", "08"}) && TrezeDigitos(d); }
bool AL(std::string_view d) { return Comeca(d, {"24"}) && NoveDigitos(d); }
bool MA(std::string_view d) { return Comeca(d, {"12"}) && NoveDigitos(d); }
bool MS(std::string_view d) { return Comeca(d, {"28", "50"}) && NoveDigitos(d); }
bool PA(std::string_view d) { return Comeca(d, {"15"}) && NoveDigitos(d); }

// Amapá: the sum starts from a constant that depends on the number's range.
bool AP(std::string_view d) {
  if (d.size() != 9 || !Comeca(d, {"03"})) return false;
  const int n = Numero(d, 8);
  const int p = n <= 3017000 ? 5 : (n <= 3019022 ? 9 : 0);
  const int seOnze = (n > 3017000 && n <= 3019022) ? 1 : 0;
  const int dv = 11 - (p + SomaDecrescente(d, 8)) % 11;
  return Confere(d, 8, dv == 10 ? 0 : (dv == 11 ? seOnze : dv));
}

// Amazonas: a sum below 11 gives 11 - sum.
bool AM(std::string_view d) {
  if (d.size() != 9) return false;
  const int s = SomaDecrescente(d, 8);
  return Confere(d, 8, s < 11 ? 11 - s : Modulo11(s));
}

// Bahia: 8 or 9 digits, the last check digit computed first; modulo 10 or 11
// by the first digit (8 digits) or the second (9 digits).
bool BA(std::string_view d) {
  if (d.size() != 8 && d.size() != 9) return false;
  const std::size_t n = d.size();
  const char teste = n == 8 ? d[0] : d[1];
  const bool onze = teste == '6' || teste == '7' || teste == '9';
  auto digito = [onze](int soma) {
    if (onze) return Modulo11(soma);
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
  };
  const int d2 = digito(SomaDecrescente(d, n - 2));
  // The first check digit weighs the core digits n..3 and the second digit 2.
  int s1 = 0;
  for (std::size_t i = 0; i < n - 2; ++i) s1 += Dig(d, i) * static_cast<int>(n - i);
  s1 += d2 * 2;
  return Confere(d, n - 1, d2) && Confere(d, n - 2, digito(s1));
}

// Goiás: remainder 1 gives 1 inside one old range of numbers, else 0.
bool GO(std::string_view d) {
  if (d.size() != 9 || !Comeca(d, {"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}))
    return false;
  const int n = Numero(d, 8);
  if (n == 11094402) return Dig(d, 8) == 0 || Dig(d, 8) == 1;
  const int r = SomaDecrescente(d, 8) % 11;
  const int dv = r == 0 ? 0 : (r == 1 ? (n >= 10103105 && n <= 10119997 ? 1 : 0) : 11 - r);
  return Confere(d, 8, dv);
}

// Minas Gerais: the first check digit by the sum of the digits of alternate
// products (a 0 inserted after the municipality code), the second modulo 11.
bool MG(std::string_view d) {
  if (d.size() != 13) return false;
  const std::string base = std::string(d.substr(0, 3)) + '0' + std::string(d.substr(3, 8));
  int s = 0;
  for (std::size_t i = 0; i < base.size(); ++i) {
    const int p = Dig(base, i) * (i % 2 == 0 ? 1 : 2);
    s += p / 10 + p % 10;
  }
  const int d1 = (10 - s % 10) % 10;
  return Confere(d, 11, d1) && Confere(d, 12, Modulo11(Soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// Mato Grosso: eleven digits, shorter numbers padded with zeros on the left.
bool MT(std::string_view numero) {
  if (numero.size() > 11) return false;
  const std::string d = std::string(11 - numero.size(), '0') + std::string(numero);
  return Confere(d, 10, Modulo11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool PR(std::string_view d) {
  return d.size() == 10 && Confere(d, 8, Modulo11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2}))) &&
         Confere(d, 9, Modulo11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

// Pernambuco: the current nine-digit form or the former fourteen-digit one.
bool PE(std::string_view d) {
  if (d.size() == 9) return Confere(d, 7, Modulo11(SomaDecrescente(d, 7))) && NoveDigitos(d);
  return d.size() == 14 && Confere(d, 13, Modulo11Menos10(Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RJ(std::string_view d) { return d.size() == 8 && Confere(d, 7, Modulo11(Soma(d, {2, 7, 6, 5, 4, 3, 2}))); }

bool RN(std::string_view d) {
  if (!Comeca(d, {"20"})) return false;
  if (d.size() == 10) return Confere(d, 9, Modulo11(SomaDecrescente(d, 9)));
  return NoveDigitos(d);
}

bool RS(std::string_view d) {
  return d.size() == 10 && Confere(d, 9, Modulo11(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// Rondônia: fourteen digits, or the former nine (3 of municipality + 5 + 1).
bool RO(std::string_view d) {
  if (d.size() == 9) return Confere(d, 8, Modulo11Menos10(Soma(d, {6, 5, 4, 3, 2}, 3)));
  return d.size() == 14 && Confere(d, 13, Modulo11Menos10(Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RR(std::string_view d) {
  return d.size() == 9 && Comeca(d, {"24"}) && Confere(d, 8, Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

// São Paulo: twelve digits with check digits at the 9th and 12th places, or a
// rural producer "P" + 8 digits + check digit + 3 digits.
bool SP(std::string_view d) {
  auto primeiro = [](std::string_view x) { return Soma(x, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10; };
  if (d.size() == 13 && d[0] == 'P') {
    const std::string_view r = d.substr(1);
    return SoDigitos(r) && Confere(r, 8, primeiro(r));
  }
  return d.size() == 12 && SoDigitos(d) && Confere(d, 8, primeiro(d)) &&
         Confere(d, 11, Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

// Tocantins: nine digits, or the former eleven with a type code ("01", "02",
// "03", "99") in the 3rd and 4th places that the check leaves out.
bool TO(std::string_view d) {
  if (d.size() == 11) {
    const std::string_view tipo = d.substr(2, 2);
    if (tipo != "01" && tipo != "02" && tipo != "03" && tipo != "99") return false;
    return NoveDigitos(std::string(d.substr(0, 2)) + std::string(d.substr(4)));
  }
  return NoveDigitos(d);
}

constexpr std::pair<std::string_view, Regra> Regras[] = {
    {"AC", AC}, {"AL", AL}, {"AP", AP}, {"AM", AM}, {"BA", BA}, {"CE", NoveDigitos}, {"DF", DF},
    {"ES", NoveDigitos}, {"GO", GO}, {"MA", MA}, {"MT", MT}, {"MS", MS}, {"MG", MG}, {"PA", PA},
    {"PB", NoveDigitos}, {"PR", PR}, {"PE", PE}, {"PI", NoveDigitos}, {"RJ", RJ}, {"RN", RN},
    {"RS", RS}, {"RO", RO}, {"RR", RR}, {"SC", NoveDigitos}, {"SP", SP}, {"SE", NoveDigitos}, {"TO", TO},
};
}  // namespace

std::optional<bool> InscricaoValidaNaUf(std::string_view uf, std::string_view numero) {
  const auto r = std::find_if(std::begin(Regras), std::end(Regras), [uf](const auto& x) { return x.first == uf; });
  if (r == std::end(Regras)) return std::nullopt;
  if (numero.empty() || (uf != "SP" && !SoDigitos(numero))) return false;
  return r->second(numero);
}
