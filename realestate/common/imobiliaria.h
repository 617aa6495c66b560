#pragma once
// What the real-estate forms share without a window: whether a property may
// take a new contract, the instalment of a financed amount (plain division
// or the PRICE table), the total of a contract's payment plan, the check of
// repeated codes over the rows a form built, whether a document has an open
// instalment that already carries a bank slip, and a small text join.
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class TDataSet;

struct tSitImo {
  bool disponivel = true;  // the property may take a new contract
  QString situacao;        // what to show beside the property
};

// tipo 0: the price table (an available property keeps an empty text);
// 1: the contract forms (an available property reads "Imóvel disponível",
// and one that charges administration without an owner is refused after a
// message); 2: only this year's movements count.  distratoMantem: a
// rescission does not free the property.
tSitImo VerificarSituacaoImovel(int codImo, int tipo, bool distratoMantem = false);

// The refusal of a property that charges administration without an owner
// to pass it on to.
extern const QString TituloImovelSemProprietario;
extern const QString TextoImovelSemProprietario;

// The instalment of valor in quantidade instalments: with the plan named
// "...PRICE..." and a rate (percent per period) the constant PRICE
// instalment, otherwise the plain division; both rounded to cents.  Worked
// from the exact amount and rate (a binary float cannot hold the cents of
// larger amounts).  Fewer than one instalment: the amount itself.
Decimal CalcularValorParcela(int quantidade, const QString& plano, Decimal valor, Decimal taxa);

// The contract's plan total: its payment-plan lines (entries and balloons
// by their value, a group by count times value); without lines, entries
// and instalments of the contract row.
struct PlanoContrato {
  int cod = 0;
  int NumEnt = 0;
  Decimal ValEnt;
  int NumPre = 0;
  Decimal ValPre;
};
Decimal TotalizarParcelasContrato(const PlanoContrato& contrato);

// The codes of the rows of a form, in their order on the screen: every
// equal pair is told ("Existe duas vezes o mesmo " + descricao); false when
// any code repeats.  A text that is not a whole number counts as 0.
bool VerificarCodigosRepetidos(const QStringList& codigos, const QString& descricao);

// From the first row of an open set of instalments (fields `pag`,
// `NumBlo`): whether one is unpaid and already has a slip; the cursor is
// left on it, or at the end.
bool ExisteParcelaAbertaComBoleto(TDataSet& parcelas);

// prefixo + texto + sufixo, or nothing when texto is empty.
QString JuntarSeNaoVazio(const QString& prefixo, const QString& texto, const QString& sufixo);
