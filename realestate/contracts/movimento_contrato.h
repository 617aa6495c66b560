#pragma once
// The money of a property contract as the financial events form follows
// it: the contracts found by property, customer or owner; the tenant's
// receivable instalments (origins 101-104) each beside the owner's
// transfer instalment (origin 102) of the same number, open ones with
// their late charges (the receivable side also with the IGPM correction);
// the automatic events of an instalment without events; and the events
// edited so that an instalment's value stays the sum of its events.
#include <QDate>
#include <QString>
#include <QVector>

#include "foundation/decimal.h"

enum class BuscaMovimento { Imovel, Cliente, Fornecedor };

// One row of the contract grid: a contract with one tenant, owner and
// guarantor.
struct ContratoMovimento {
  int cod = 0, codImo = 0, codDis = 0, terAut = 0, tipCon = 0, ativo = 0;
  int codFor = 0, codCli = 0, codFia = 0;
  QString fanFor, desImo, fanCli, fanFia;
  Decimal taxAdm;
  QString praAdi;
};

// The contracts of the property, customer or owner; active ones only
// unless todos.
QVector<ContratoMovimento> BuscarContratosMovimento(BuscaMovimento tipo, int codigo, bool todos);

// "Proposta", "Venda", ... ; nothing for an unknown kind.
QString TextoTipoContrato(int tipCon);

// One side of an instalment row.
struct LadoParcela {
  long long cod = 0;     // 0: no such instalment
  int codDoc = 0;        // the receivable or payable
  QString numPar;
  QDate datVen, datPag;
  Decimal vlrPar;        // its value
  Decimal vlrDif;        // paid: the difference recorded; open: what lateness adds
  Decimal vlrPag;        // value plus difference
  bool paga = false;
  QString obs;
};

struct ParcelaMovimento {
  bool sel = false;
  LadoParcela rec, pag;
  int codMov = 0;
};

struct MovimentoContrato {
  QVector<ParcelaMovimento> parcelas;   // one per receivable instalment, by due date
  Decimal totRec;                        // open receivable instalments, value plus difference
  Decimal totRep;                        // open transfers alike
};

// The receivable instalments of the contract paired with the owner's
// transfers, late charges as of hoje.
MovimentoContrato LerMovimentoContrato(int codCon, int codFor, const QDate& hoje);

// Whether the transfer numbered numPag goes with the receivable numbered
// numRec: the same number, or "3" for "3a".
bool MesmaParcelaMovimento(const QString& numRec, const QString& numPag);

// Whether the instalment (tipMov 5 receivable, 6 transfer) has any event.
bool ParcelaTemEvento(int tipMov, long long parcela);

// The automatic events of a transfer of vlrParPag for a rent of vlrPar, the
// property's administration rate taxa %: the rent and the fee (negative or
// 0).
struct EventosRepasse {
  Decimal aluguel, taxa;
};
EventosRepasse CalcularEventosRepasse(Decimal taxa, Decimal vlrPar, Decimal vlrParPag);

// Writes the automatic rent event (and the fee, when above 0) of an
// instalment, leaving its value as it is.  False, writing nothing, when the
// instalment was paid or got an event meanwhile.
bool GravarEventosAutomaticos(int tipMov, long long parcela, const EventosRepasse& e);

// Deletes an event of an open instalment, lowering the instalment's value
// (and on the receivable side its slip value) by the event's.  False,
// deleting nothing, when the instalment is paid.
bool ExcluirEventoParcela(long long evento);

// Whether the instalment (tipMov 5 receivable, 6 transfer) is paid.
bool ParcelaPagaMovimento(int tipMov, long long parcela);

// The instalment's value made the sum of its events of its side.
void RecalcularValorParcela(int tipMov, long long parcela);

// After an event was posted from instalment numPar on quantas instalments:
// each open instalment of those numbers, of the receivable and of the
// contract's transfers, made the sum of its events.
void AjustarParcelasAoEvento(int codRec, int codCon, const QString& numPar, int quantas);
