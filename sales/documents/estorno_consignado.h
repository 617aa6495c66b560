#pragma once
// The reversal of a consignment settlement, without widgets: what the panel
// shows (the document the settlement wrote, its movements and their lines),
// the refusals of the document, and the reversal itself in one
// transaction: the document's lines out (estimated stock back only for the
// lines added after the settlement), the header deleted or kept empty, and
// every movement of the settlement pending again.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct LinhaDocumentoEstorno {
  int CodMer = 0;
  QString CodBar, Mer, Tam, Pad;
  Decimal Qua, ValVen;
  Decimal ValTot() const { return Qua * ValVen; }
};

struct MovimentoEstorno {
  int Cod = 0;
  QDate Dat;
  QString EntSai;     // "Entrada" or "Saída"
  Decimal QuaTot, ValTot;
  int CodVen = 0;
  QString Ven;
};

struct LinhaMovimentoEstorno {
  int Cod = 0;        // the movement
  int CodMer = 0;
  QString CodBar, Mer, Tam, Pad;
  Decimal Qua, Val;
  Decimal ValTot() const { return Qua * Val; }
};

struct PainelEstorno {
  bool VenCon = true;
  int CodDocumento = 0;      // the document query's code; 0: no document
  QDate Dat;
  QString Parte, Vendedor;
  Decimal ValBru, ValLiq;
  std::vector<LinhaDocumentoEstorno> Linhas;
  std::vector<MovimentoEstorno> Movimentos;
  std::vector<LinhaMovimentoEstorno> LinhasMovimentos;
  Decimal QuaTot, QuaRet, QuaDev;
  QString Palavra() const { return VenCon ? QStringLiteral("venda") : QStringLiteral("compra"); }
};

// The panel of the settlement that wrote document codPedSai in the mode.
PainelEstorno LerPainelEstorno(bool venCon, int codPedSai);

// The refusal of the document ("Não pode estornar" and its text), empty
// when it may be reversed; encontrado false when it no longer exists.
QString RecusaEstornoDocumento(const PainelEstorno& p, bool& encontrado);

// The reversal; podeExcluir: the right Exc of the mode's area.  True when
// committed (success message and the document's log shown and written).
bool EstornarAcertoConsignado(const PainelEstorno& p, bool podeExcluir);
