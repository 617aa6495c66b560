#pragma once
// The daily cash closing assistant without its panel: four steps asking
// what was counted (cash now, opening balance, money in, money out), each
// compared with what the cash book of the day computed, and a last
// plausibility check over the typed values alone.  It writes nothing; the
// panel only shows the steps' state and the messages this answers.
#include <QString>
#include <array>
#include <optional>

#include "foundation/decimal.h"

// What the cash book of the shown account and day computed.
struct ValoresLivroCaixa {
  Decimal SaldoAnt;     // every earlier entry of the account
  Decimal SomaEntDin;   // cash in
  Decimal SomaSaiDin;   // cash out
  Decimal ValDinCai;    // cash that must be in the box
  QString Data;         // the report date, "dd/mm/yyyy"
};

struct MensagemFechamento {
  QString titulo;
  QString texto;
  bool informacao = false;   // otherwise a stop
};

class AssistenteFechamento {
public:
  static constexpr int Passos = 4;
  static constexpr int Concluido = Passos + 1;

  explicit AssistenteFechamento(ValoresLivroCaixa valores);

  // "Próximo": checks the current step with the value typed in it.  A
  // difference keeps the step and answers its message; a match passes it.
  // The last match closes the assistant and answers the plausibility
  // verdict.
  std::optional<MensagemFechamento> Proximo(const Decimal& digitado);

  int PassoAtual() const { return atual_; }
  bool Visivel(int passo) const { return passo <= atual_; }
  bool Habilitado(int passo) const { return passo == atual_; }
  // "→" on the current step, "✓" on a passed one, empty otherwise.
  QString Marca(int passo) const;

  // The step's field caption and explanatory text.
  static QString Legenda(int passo);
  static QString Explicacao(int passo);

private:
  std::optional<MensagemFechamento> Diferenca(const Decimal& digitado) const;
  MensagemFechamento Veredito() const;

  ValoresLivroCaixa valores_;
  int atual_ = 1;
  std::array<Decimal, Passos> digitados_{};
};
