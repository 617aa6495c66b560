#pragma once
// The state of one run of the PIS/COFINS bookkeeping file, shared by its
// blocks: the text being built with its line counters, the declarant, the
// rates, the totals and the credit bases that the later blocks add up.
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "fiscal/sped/escritor_sped.h"
#include "foundation/decimal.h"

// One credit base of a credit type and a nature of base (key of five
// characters: the three-digit type and the two-digit nature).
struct TotalCreditoEfd {
  Decimal aliquota;
  QString codSitTri;
  Decimal valBasCal;
  Decimal valCreUti;
};

// One row of the credit-use dialog: a credit group with its credit found
// and the part the user says is used.
struct UsoCreditoEfd {
  QString chave;   // the group's key: type (3) and nature of base (2)
  QString codSitTri;
  Decimal aliquota, valBasCal, valCreApu, valCreUti;
};

struct EstadoEfdPisCof {
  EscritorSped arquivo;
  QString caminho;
  // Rates in percent; a run that finds no rate row keeps the last one read.
  Decimal AliPis, AliCof;
  // The declarant of |0000|, reused by 0140 and block C.
  QString DecRaz, DecCgc, DecIns, DecUf, DecCodIbg;
  bool tCat = false;   // |0000| was written for a category
  Decimal VlrTotRec, VlrTotPis, VlrTotCof, VlrRecLucPre;
  QString VlrOutDedPis = QStringLiteral("0"), VlrOutDedCof = QStringLiteral("0");
  QMap<QString, TotalCreditoEfd> LisBasCrePis, LisBasCreCof;
  // Told of each step and each line of the long loops (the form's progress).
  std::function<void(const QString&)> passo;
  std::function<void()> avancar;
  // Shows the credits of the period; true when the user confirmed, with
  // the credit used of each row as changed.  Unset: nothing is used.
  std::function<bool(QList<UsoCreditoEfd>& pis, QList<UsoCreditoEfd>& cofins)> usarCreditos;

  void Passo(const QString& texto) const {
    if (passo) passo(texto);
  }
  void Avancar() const {
    if (avancar) avancar();
  }
  // A new run: everything but the rates and the progress hooks.
  void Reiniciar() {
    EstadoEfdPisCof novo;
    novo.AliPis = AliPis, novo.AliCof = AliCof;
    novo.passo = passo, novo.avancar = avancar, novo.usarCreditos = usarCreditos;
    *this = std::move(novo);
  }
};
