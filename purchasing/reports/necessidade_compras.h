#pragma once
// The purchase needs of a product variant: its estimated stock (E), what is
// still to be received from open purchase orders (O) and what is still
// reserved (R); its balance B = E + O - R decides whether the needs report
// lists it under the stock choice.  The open quantities are read for every
// product at once (one grouped query each), never once per variant.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

class TDataSet;

enum class EstoqueNecessidade { Suficiente, Insuficiente, Ambos };

struct SaldoNecessidade {
  Decimal estoque, ordem, reserva;
  Decimal Saldo() const { return estoque + ordem - reserva; }
  // A variant with nothing in stock, nothing ordered and nothing reserved
  // is never listed.
  bool Considerado() const { return estoque != Decimal() || ordem != Decimal() || reserva != Decimal(); }
};

bool SelecionadoNecessidade(const SaldoNecessidade& s, EstoqueNecessidade escolha);

// Per product the open quantity (quaped - quaent, an empty sum counting
// as 0) of a grouped query over codmer with the columns quaped and quaent.
QHash<int, Decimal> AbertosPorProduto(TDataSet& q);

// The open order items and open reservation items, grouped by product.
// A reservation item is closed by its ResEnc mark only where the data
// dictionary declares that field (installations that never had it keep
// every reservation open).
QString SqlOrdensAbertasNecessidade();
QString SqlReservasAbertasNecessidade(bool comEncerramento);
// The open order items and reservation items one by one, by product and
// date, read once for the detailed report; the purchases of one product
// (parameter codmer), its 10 newest.
QString SqlOrdensDetalheNecessidade();
QString SqlReservasDetalheNecessidade(bool comEncerramento);
QString SqlComprasDetalheNecessidade();

// One open order or reservation of a product: its code, date, production
// order (reservations) and open quantity.
struct DetalheNecessidade {
  int cod = 0;
  QDate dat;
  int codpedpro = 0;
  Decimal aberto;
};
using DetalhesNecessidade = QHash<int, QList<DetalheNecessidade>>;
DetalhesNecessidade DetalhesPorProduto(TDataSet& q);

// The photo box of a variant in output pixels: the image control's 105
// pixels times the factor that brings it under 100 pixels, times the
// output scale (1 in the preview and in text mode).
int LadoFotoNecessidade(double escala);

// The variant's photo, <PastaImagens>/<reference>_a.jpg, when the file
// exists; the reference is taken as a bare file name so that no value
// points elsewhere.
QString ArquivoFotoNecessidade(const QString& referencia);
