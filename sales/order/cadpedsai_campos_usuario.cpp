// The sales order form: the user fields of the data dictionary in the
// header.  The dictionary declares the form's own columns too; those the
// form keeps itself (shown, hidden or written by its operations) are never
// made again, so only the columns an installation added appear.
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/tabulacao.h"
#include "sales/order/cadpedsai.h"

namespace {
// The sale's columns this form and its operations own.
const QStringList& CamposPropriosVenda() {
  static const QStringList campos = {
      // The header as the form keeps it.
      "cod", "dat", "Hor", "rom", "OrdEnt", "CodVen", "codcli", "CodCat", "CodCfo", "DatPreFat", "DatRec", "CodDig",
      "CodCon", "CodForPag", "CodGui", "NumFicGui", "ComGuiPag", "PorComGui", "DatPagComGui", "codtipmar", "ValBru",
      "PorDesVis", "ValDes", "PorDesAta", "PorJurPra", "ValJur", "ValDesTro", "CodTroDev", "ValDesAdi", "ValImp",
      "ValLiq", "PorCom", "ValCom", "IndCom", "Bai", "ConRec", "NotFisImp", "CodCom", "VenCon", "codped",
      "CodPedSaiRec", "exportou", "obs",
      // The counter's hidden fields, the companion program's authorisation,
      // the cost centre of the printout, and the restaurant table's number
      // and open flag (kept by the table screens, never typed here).
      "ParDel", "HorRet", "CodPlaCon", "AutTecSof", "CodCenCus", "nummes", "MesAbe"};
  return campos;
}

// The header grows so that the rows made below its designed controls show.
void AjustarAlturaCabecalhoVenda(QWidget& cabecalho) {
  int fundo = 0;
  for (QWidget* w : cabecalho.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    fundo = std::max(fundo, w->geometry().bottom() + 1);
  if (fundo + 4 > cabecalho.minimumHeight()) cabecalho.setMinimumHeight(fundo + 4);
}
}  // namespace

// The header's fields are columns of the open sale.  The form's set-up has
// opened the sales by now (opening them here as well read the window of the
// last sales twice); a table not yet open is opened for them and closed.
void tcadPedSai::CriarCamposUsuario() {
  auto* cabecalho = findChild<QWidget*>(QStringLiteral("sbDad"));
  if (!cabecalho) return;
  const bool aberta = p->Active();
  if (!aberta) p->Open();
  CriarCamposDinamicos(*this, *dsp, *cabecalho, nullptr, CamposPropriosVenda());
  if (!aberta) p->Close();
  AjustarAlturaCabecalhoVenda(*cabecalho);
  OrdenarTabulacao(cabecalho);
}
