#include "sales/documents/membro_documento.h"

#include "sales/documents/correcao_pedido.h"

const MembroDocumento& MembroPedido() {
  static const MembroDocumento m{
      QStringLiteral("tcadPed"), QStringLiteral("cadPed"), QStringLiteral("Pedido"), QStringLiteral("CadPed"), QStringLiteral("Ped"),
      QStringLiteral("ped"), QStringLiteral("iteped"), QStringLiteral("codped"), QStringLiteral("quaped"),
      QStringLiteral("quaent"), QStringLiteral("valbru"), 22, QStringLiteral("QtdPen"), QStringLiteral("QtdPed"),
      QStringLiteral("P"), QStringLiteral("\\ini\\ImpPed.ini"), CorrigirTabelaPedido,
      // The order's own header columns; PorJurPra, PorDesVis and the rest
      // are user fields of the dictionary.
      {"Cod", "Dat", "CodCli", "CodVen", "CodCat", "DatPreFat", "PorCom", "PorDes", "ValDes", "ValBru", "Pro", "TemVen",
       "ConRec", "CodPedRec", "Obs"}};
  return m;
}
