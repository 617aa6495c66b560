#pragma once
// The fields a label of each kind can place, with their captions in the
// designer's "Novo Campo:", and the value each takes from an item line when
// the labels are drawn on a page.
#include <QList>
#include <QString>
#include <QStringList>

#include "inventory/labels/streams/pedido_etiquetas.h"

struct CampoLayoutEtiqueta {
  QString chave;     // the layout's keys are prefix + chave (vCodBar, tCodBar ...)
  QString legenda;
};

// The fields of a kind, in the designer's order.
const QList<CampoLayoutEtiqueta>& CamposLayoutEtiqueta(int tipo);

// A field's copy name: nome itself for copy 0, else nome + "_" + copia.
QString NomeCopiaCampo(const QString& nome, int copia);

// The value of field chave (without a copy's "_n") for a line's fields f of
// kind tipo; consulta holds the product's looked-up prices and section.  A
// field that takes no value from the line gives "" (it prints its fixed
// text).
QString ValorCampoEtiqueta(int tipo, const QString& chave, const QStringList& f,
                           const ConsultaProdutoEtiqueta& consulta);
