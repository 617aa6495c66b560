#pragma once
// The additional-expenses dialog as the sales forms see it.  The dialog
// itself (class TmovDesAdi) belongs to the receivables: it keeps the
// document's `DesRec` rows (fees of table `Des` and their values) and, closed
// with OK, gives their total.  A sales form creates it by class name and
// talks to it only through this interface; while no implementation is
// registered the commands that open it stay hidden.
#include <functional>

#include "foundation/decimal.h"

class DespesasAdicionais {
public:
  virtual ~DespesasAdicionais() = default;
  // The document (vCodMov) and its kind (vTipMov, 2 = sale), before showing.
  virtual void Preparar(int vCodMov, int vTipMov) = 0;
  // After OK: the total of the document's expenses.
  virtual Decimal vValDes() const = 0;
  // The document's own part of "Gravar", set before showing: run inside the
  // dialog's writing transaction, before its rows, with the total about to
  // be written.  The caller locks its document, takes again the guard its
  // window read before opening the dialog, and writes the total; raising
  // RecusaSobBloqueio refuses (nothing written, told once the transaction
  // has rolled back, the dialog closed as cancelled).
  virtual void DefinirGravacaoDocumento(std::function<void(const Decimal& total)> gravar) = 0;
};

// The dialog's class name in the form registry.
inline constexpr const char* ClasseDespesasAdicionais = "TmovDesAdi";
