#include "masterdata/taxes/cadimptax.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>

#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "ui_cadimptax.h"

tCadImpTax::tCadImpTax(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Des"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tCadImpTax ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Lista1 = ui.Lista1;
  nav = ui.nav;
  pDad = ui.pDad;
  eCod = ui.eCod;
  eDes = ui.eDes;
  eCamNotFis = ui.eCamNotFis;
  DBGrid1 = ui.DBGrid1;
  eCamNotFis->SetItems({QStringLiteral("ValFre"), QStringLiteral("ValSeg"), QStringLiteral("ValOut"),
                        QStringLiteral("ValCom")});

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
}
