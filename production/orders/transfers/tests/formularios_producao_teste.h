#pragma once
// The forms a production register opens registered as the program does at
// start-up: the production family (holding `formulario`), item entry, the
// price-table dialog and the photo viewer.
#include <QString>

#include "foundation/ui/registro.h"
#include "masterdata/products/registro.h"
#include "production/orders/registro.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/registro.h"

inline void RegistrarFormulariosCadastroProducao(const QString& formulario) {
  if (!FormularioRegistrado(formulario)) RegistrarFormulariosProducao();
  if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
  if (!FormularioRegistrado(QStringLiteral("TmovSolTab"))) RegistrarFormulariosDocumentosVenda();
  if (!FormularioRegistrado(QStringLiteral("trelvisfot"))) RegistrarFormulariosProdutos();
}
