#pragma once
// The stage-transfer form of production as the sales order uses it: the
// sales order creates it by class name and prints the production document
// of a transfer it has just written.  Without a registered form the
// document is not printed.
inline constexpr char ClasseTransferenciaProducao[] = "tcadTraPro";

class TransferenciaProducao {
public:
  virtual ~TransferenciaProducao() = default;
  // Positions the form's table on the transfer; false when it is not found.
  virtual bool PosicionarTransferencia(int codTra) = 0;
  // The print operation; preview false prints at once.
  virtual void ImprimirTransferencia(bool preview) = 0;
};
