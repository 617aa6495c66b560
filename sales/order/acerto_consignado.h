#pragma once
// The consignment form as the sales form sees it: created by class name
// without being shown, it finds the settlement that produced a sale and
// reverses it with its own rights, questions and guards.  While no
// registered form implements it, "Estornar Acerto Consignado" stays hidden.
class AcertoConsignado {
public:
  virtual ~AcertoConsignado() = default;
  // `VenCon` set and the table located on `CodPedSai`; false when missing.
  virtual bool LocalizarVenda(int codPedSai) = 0;
  // The settlement reversal without a sender.
  virtual void EstornarAcerto() = 0;
};

inline constexpr const char* ClasseAcertoConsignado = "tcadVenCon";
