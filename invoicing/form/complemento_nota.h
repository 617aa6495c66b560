#pragma once
// The complementary ICMS note: a copy of an authorised note, its items and
// their tax rows, numbered next in the note's own sequence and referring to
// the complemented note by its access key.  The caller holds the
// transaction.
#include <QDate>
#include <QString>

struct PedidoComplemento {
  int cNotFis = 0;            // the complemented note's key
  QString chaveAcesso;        // its access key
  QDate hoje;
  int ultimoConfigurado = 0;  // the last number when the sequence is empty
};

// Writes the new note and answers its key `c`.
int GravarNotaComplementar(const PedidoComplemento& pedido);
