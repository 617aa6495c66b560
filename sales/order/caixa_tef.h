#pragma once
// The cash register with card payment (TEF) as the sales order sees it:
// created by class name, it reads and judges the fiscal printer's state,
// then runs a sale's payment.  While no registered form implements it,
// "Gerar TEF" stays hidden.
class CaixaTef {
public:
  virtual ~CaixaTef() = default;
  // The fiscal printer's state as the cash register reads, analyses and
  // checks it: 0 or less, the printer cannot be used.
  virtual int EstadoImpressora() = 0;
  // The operation started from the sale (operation code "2") and run.
  virtual void EfetuarVenda(int codPedSai) = 0;
};

inline constexpr const char* ClasseCaixaTef = "tMovCaiTef";
