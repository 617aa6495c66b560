#include "business/movinsmovpro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movinsmovpro.h"

TmovInsMovPro::TmovInsMovPro(QWidget* dono) : TForm(dono) {
  Ui::TmovInsMovPro ui;
  ui.setupUi(this);
  // Made by its caller, not by CriarFormulario: the shared keys given here.
  AnexarTeclasFormulario(*this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  lDesPro = ui.lDesPro;
  eCodPedPro_pro = ui.eCodPedPro_pro;
  eDat_pro = ui.eDat_pro;
  eCodOpePro_pro = ui.eCodOpePro_pro;
  eCodCenCus_pro = ui.eCodCenCus_pro;
  lCodPed_pro = ui.lCodPed_pro;
  eCodPed_pro = ui.eCodPed_pro;
  lPraTer_pro = ui.lPraTer_pro;
  ePraTer_pro = ui.ePraTer_pro;
  bOk = ui.bOk;
  bCancelar = ui.bCancelar;
  eCodOpePro_pro->OnChange = [this](tEditFind&) { eCodOpePro_proChange(); };
  connect(bOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TmovInsMovPro::eCodOpePro_proChange() {
  eCodCenCus_pro->Clear();
  bool ok = false;
  const int operacao = eCodOpePro_pro->Text().trimmed().toInt(&ok);
  if (!ok) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codcencus from opepro where cod = $1"), {operacao});
  if (r.Linhas() && !r.Nulo(0, 0)) eCodCenCus_pro->SetText(TextoEm(r, 0, 0));
}
