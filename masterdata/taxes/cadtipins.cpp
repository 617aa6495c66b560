#include "masterdata/taxes/cadtipins.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "masterdata/products/tipos_produto.h"
#include "ui_cadtipins.h"

namespace {
void PrepararEscolhaTipos(TDBRadioGroup& rg) {
  QStringList itens, valores;
  for (int tip : OrdemTiposSecao) {
    itens << LegendaEscolhaTipoSecao(tip);
    valores << QString::number(tip);
  }
  rg.Values = valores;
  rg.SetItems(itens);
  rg.SetColumns(4);
}

// The kind's name in the list of sections.
void PrepararNomeTipo(Tabela& p) {
  p.AdicionarCampoCalculado(QStringLiteral("NomTip"), TFieldType::ftString, 30);
  p.OnCalcFields = [](TDataSet& ds) {
    const TField* tip = ds.FieldByName(QStringLiteral("Tip"));
    ds.FieldByName(QStringLiteral("NomTip"))->SetAsString(tip->IsNull() ? QString() : NomeTipoSecao(tip->AsInteger()));
  };
}
}  // namespace

tcadTipIns::tcadTipIns(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("SecMer"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tProSec = new Tabela(this);
  tProSec->setObjectName(QStringLiteral("tProSec"));
  tProSec->SetTableName(QStringLiteral("prosecmer"));
  tProSec->setTag(1);   // opened on the section shown
  dsProSec = new TDataSource(this);
  dsProSec->setObjectName(QStringLiteral("dsProSec"));
  dsProSec->SetDataSet(tProSec);

  Ui::tcadTipIns ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Lista1 = ui.Lista1;
  nav = ui.nav;
  pDad = ui.pDad;
  eCod = ui.eCod;
  eSecMer = ui.eSecMer;
  rgTip = ui.rgTip;
  pProSec = ui.pProSec;
  DBGrid2 = ui.DBGrid2;
  bAlt = ui.bAlt;
  bIns = ui.bIns;
  bExc = ui.bExc;
  DBGrid1 = ui.DBGrid1;
  PrepararEscolhaTipos(*rgTip);
  PrepararNomeTipo(*p);

  p->OnNewRecord = [this](TDataSet&) { NovaSecao(); };
  p->AfterScroll = [this](TDataSet&) { MostrarPropriedades(); };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("tip"), Qt::CaseInsensitive) == 0) MostrarPropriedades();
  });
  tProSec->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("codsecmer"))->SetAsInteger(p->FieldByName(QStringLiteral("Cod"))->AsInteger());
  };
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bAlt, &QPushButton::clicked, this, [this] { bAltClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  // The product forms read the kinds from the lists: reloaded once the
  // register's state is saved.
  OnClose = [](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    CarregarTiposSecao();
  };

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarPropriedades();
}

void tcadTipIns::NovaSecao() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) + 1 from secmer"));
  p->FieldByName(QStringLiteral("Cod"))->SetAsInteger(InteiroEm(r, 0, 0));
  p->FieldByName(QStringLiteral("Tip"))->SetAsInteger(TipoSecaoNova);
}

// Only sections of assets have properties; they stay stored when the kind
// changes.
void tcadTipIns::MostrarPropriedades() {
  SoltarDetalhe(*tProSec, QStringLiteral("codsecmer"));
  const TField* tip = p->Active() ? p->FindField(QStringLiteral("Tip")) : nullptr;
  const bool bem = tip && !tip->IsNull() && tip->AsInteger() == TipoSecaoBem;
  pProSec->setVisible(bem);
  if (!bem) return;
  const TField* cod = p->FieldByName(QStringLiteral("Cod"));
  tProSec->SetFilter(QStringLiteral("codsecmer = ") + QString::number(cod->IsNull() ? -1 : cod->AsInteger()));
  tProSec->SetFiltered(true);
  if (!tProSec->Active()) tProSec->Open();
}

// A property belongs to a stored section.
void tcadTipIns::PostarSecao() {
  if (p->Editando()) p->Post();
  MostrarPropriedades();
}

void tcadTipIns::bInsClick() {
  PostarSecao();
  tProSec->Append();
}

void tcadTipIns::bAltClick() {
  PostarSecao();
  if (!tProSec->IsEmpty()) tProSec->Edit();
}

void tcadTipIns::bExcClick() {
  if (tProSec->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Excluir a Propriedade?"), 2, 2) == 1)
    tProSec->Delete();
}
