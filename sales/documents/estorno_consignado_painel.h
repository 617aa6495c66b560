#pragma once
// "Estornar Acerto" as a person meets it, on the consignment register or
// unseen from a sales form: the rights, the question, the panel
// "Estorno de acerto de consignado" with the document, the movements and
// their lines, the refusals of the document that keep the panel open, and
// the reversal (estorno_consignado.h).
class QWidget;

enum class FimEstornoConsignado {
  SemDireito,   // a permission or right was missing: nothing read
  Abortado,     // declined, or the movement was never settled: the caller stops too
  Cancelado,    // "Cancelar" on the panel
  Encerrado,    // the document no longer exists, or the reversal failed
  Estornado,
};

// The reversal of the settlement that closed movement codMovimento, in
// customer (venCon) or supplier mode.
FimEstornoConsignado EstornarAcertoComPainel(bool venCon, int codMovimento);
