#include "inventory/counts/inibal.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/ligacao_formulario.h"
#include "ui_inibal.h"

TmovIniBal::TmovIniBal(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovIniBal ui;
  ui.setupUi(this);
  rbLoja = ui.rbLoja, rbPar = ui.rbPar, pFil = ui.pFil;
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodEstMer = ui.eCodEstMer;
  eCodGenMer = ui.eCodGenMer, eCodColMer = ui.eCodColMer;
  bIni = ui.bIni, bNao = ui.bNao;
  // Station, genre and collection are fields an installation may lack.
  eCodEstMer->setVisible(CampoFiltroExiste(CampoFiltro::Estacao));
  eCodGenMer->setVisible(CampoFiltroExiste(CampoFiltro::Genero));
  eCodColMer->setVisible(CampoFiltroExiste(CampoFiltro::Colecao));
  connect(rbPar, &QRadioButton::toggled, pFil, &QWidget::setVisible);
  connect(bIni, &QPushButton::clicked, this, [this] { bIniClick(); });
  connect(bNao, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}

bool TmovIniBal::Parcial() const { return rbPar->isChecked(); }

FiltroBalanco TmovIniBal::Filtro() const {
  if (!Parcial()) return {};
  const auto texto = [](const tEditFind* e) { return e->isVisibleTo(e->parentWidget()) ? e->Text().trimmed() : QString(); };
  return {texto(eCodSecMer), texto(eCodSubSecMer), texto(eCodEstMer), texto(eCodGenMer), texto(eCodColMer)};
}

void TmovIniBal::bIniClick() {
  if (ValidarInicioBalanco(Parcial(), Filtro())) FecharComResultado(*this, mrOk);
}
