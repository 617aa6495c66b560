#pragma once
// A sale printed with the text template \ini\ImpPedSa.ini: the entries of
// section "ColLin" in file order, each "column|line|format|style" with its
// item after the key's first three characters:
//   "@1" + field       a field of the sale, else of its customer, else of the
//                      customer's city, else of the current item's description
//   "@2" + command     DATA, HORA, PAG, RAZAOSOCIAL, NOMEFANTASIA, CNPJ,
//                      TOTQUAVEN, TOTPESLIQ, TOTPESBRU and the blocks
//                      IMPRIMIRITENS ... PROXIMOITEM (once per item) and
//                      IMPRIMIRCONDPGTO ... PROXIMACONDPGTO / FIMCONDPGTO
//                      (once per instalment)
//   "@3" + value       VALMER, VALPRESER (the form's products and services)
//   anything else      printed as written (inside the item block a plain
//                      name of an item's field prints that field)
// The format "maiusculo" prints in capitals; [Configuracao] Ejetar (default
// on) ejects the page at the end.
#include <QString>

#include "foundation/decimal.h"

class QIODevice;
class TDataSet;

struct ContextoModeloVenda {
  TDataSet* venda = nullptr;             // the sale header, on the sale printed
  QString totQuaVen, totPesLiq, totPesBru;   // the totals row (as shown)
  Decimal valMer, valPreSer;
};

// False, after "Erro ao Imprimir Venda" / "Cliente não encontrado", when the
// sale's customer does not exist: nothing is written then.
bool ImprimirModeloTextoVenda(const ContextoModeloVenda& contexto, QIODevice& saida);
