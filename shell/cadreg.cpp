// The register of regions of cities.
#include "shell/cadreg.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/geral/cadastro_lista.h"
#include "ui_cadreg.h"

tcadReg::tcadReg(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Regiao"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tCid = new Tabela(this);
  tCid->setObjectName(QStringLiteral("tCid"));
  tCid->SetTableName(QStringLiteral("Cidade"));
  tCid->SetFilter(QStringLiteral("codreg=-1"));
  tCid->SetFiltered(true);
  dsCid = new TDataSource(this);
  dsCid->setObjectName(QStringLiteral("dsCid"));
  dsCid->SetDataSet(tCid);

  Ui::tcadReg ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod;
  eReg = ui.eReg;
  DBGrid1 = ui.DBGrid1;
  DBGrid2 = ui.DBGrid2;
  bInserir = ui.bInserir;
  bExcluir = ui.bExcluir;
  eCodCid = ui.eCodCid;
  nav->SetFirstField(QStringLiteral("Reg"));

  connect(bInserir, &QPushButton::clicked, this, [this] { bInserirClick(); });
  connect(bExcluir, &QPushButton::clicked, this, [this] { bExcluirClick(); });
  p->AfterScroll = [this](TDataSet&) { MostrarCidades(); };
  // The deleted-row mark is no column for the user; hidden before the grid reads the columns.
  tCid->AfterOpen = [](TDataSet& ds) {
    if (TField* ativo = ds.FindField(QStringLiteral("ativo"))) ativo->Visible = false;
  };
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarCidades();
}

void tcadReg::MostrarCidades() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  const bool temCodigo = cod && !cod->IsNull();
  const QString filtro =
      QStringLiteral("codreg=") + (temCodigo ? QString::number(cod->AsInteger()) : QStringLiteral("-1"));
  // Another filter reads the rows again by itself; the same one after a
  // change of the cities needs a refresh.
  if (tCid->Filter() != filtro)
    tCid->SetFilter(filtro);
  else if (tCid->Active())
    tCid->Refresh();
}

void tcadReg::bInserirClick() {
  if (p->Editando()) p->Post();
  MostrarCidades();
  eCodCid->clear();
  AbrirAuxiliarCampo(eCodCid);
  const QString escolhida = eCodCid->text().trimmed();
  if (escolhida.isEmpty() || p->IsEmpty()) return;
  Tabela cidade;
  cidade.SetConnection(Conexao);
  cidade.SetTableName(QStringLiteral("cidade"));
  cidade.Open();
  if (!cidade.Locate(QStringLiteral("cod"), escolhida)) return;
  cidade.Edit();
  cidade.FieldByName(QStringLiteral("CodReg"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  cidade.Post();
  MostrarCidades();
}

void tcadReg::bExcluirClick() {
  if (!tCid->Active() || tCid->IsEmpty()) return;
  tCid->Edit();
  tCid->FieldByName(QStringLiteral("CodReg"))->Clear();
  tCid->Post();
  MostrarCidades();
}
