#pragma once
// The forms of the exchanges as the sales form sees them: the document
// reading dialog (tMovLeiPedSai) that chooses or creates a customer's
// exchange, and the exchange register (tcadTroDev).  Both are created by
// class name; while none implements its interface the command that needs
// it stays hidden (loading) or is skipped (altering the exchange).
class LeituraDocumentoVenda {
public:
  virtual ~LeituraDocumentoVenda() = default;
  // Tip 8: exchanges; cai false: not from a cash register.
  virtual void Preparar(int tip, bool cai, int codCli, int codVen) = 0;
  // Shown modally; true on OK, the chosen document then in Documento().
  virtual bool MostrarModal() = 0;
  virtual int Documento() const = 0;
};

class RegistroTrocas {
public:
  virtual ~RegistroTrocas() = default;
  // Positioned on the exchange and shown modally.
  virtual void MostrarTroca(int codTroca) = 0;
};

inline constexpr const char* ClasseLeituraDocumento = "tMovLeiPedSai";
inline constexpr const char* ClasseRegistroTrocas = "tcadTroDev";
