#include "sales/documents/cadconpag.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/menu.h"
#include "ui_cadconpag.h"

namespace {
// The instalment grid: field, title, width, format; the rest is hidden.
struct ColunaParcela {
  const char* campo;
  const char* titulo;
  int largura;
  const char* formato;
};

const ColunaParcela kColunasParcela[] = {
    {"Dia", "Dia", 8, ""},
    {"Por", "Porcentagem", 10, "0.00"},
    {"PorImp", "%Imposto", 10, "0.00"},
};
}  // namespace

tcadConPag::tcadConPag(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("ConPag"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tConPagDe = new Tabela(this);
  tConPagDe->setObjectName(QStringLiteral("tConPagDe"));
  tConPagDe->SetTableName(QStringLiteral("ConPagDe"));
  tConPagDe->setTag(1);   // follows the condition shown
  dsConPagDe = new TDataSource(this);
  dsConPagDe->setObjectName(QStringLiteral("dsConPagDe"));
  dsConPagDe->SetDataSet(tConPagDe);

  Ui::tcadConPag ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod;
  eConPag = ui.eConPag;
  ePor = ui.ePor;
  eOrd = ui.eOrd;
  rgTip = ui.rgTip;
  DBGrid1 = ui.DBGrid1;
  pPar = ui.pPar;
  gPar = ui.gPar;
  bIns = ui.bIns;
  bExc = ui.bExc;
  rgTip->SetItems({QStringLiteral("Compra"), QStringLiteral("Venda"), QStringLiteral("Ambos")});
  rgTip->Values = {QStringLiteral("C"), QStringLiteral("V"), QStringLiteral("A")};
  rgTip->SetColumns(3);
  nav->SetFirstField(QStringLiteral("ConPag"));
  DBGrid1->setMinimumWidth(800);

  p->AfterScroll = [this](TDataSet&) { MostrarParcelas(); };
  p->AfterPost = [this](TDataSet&) { MostrarParcelas(); };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) { MarcarAmbos(campo); });
  tConPagDe->BeforeInsert = [this](TDataSet&) { AntesDeInserirParcela(); };
  tConPagDe->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodConPag"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  };
  tConPagDe->AfterOpen = [this](TDataSet&) { PrepararParcelas(); };
  connect(bIns, &QPushButton::clicked, this, [this] { tConPagDe->Append(); });
  connect(bExc, &QPushButton::clicked, this, [this] { ExcluirParcela(); });
  AoClicar(Lista1, [this] {
    // Qt has already flipped the check mark; the switch flips it itself.
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, pDad);
  });

  PrepararFormulario(*this);
  AlternarExibicaoLista(true, Lista1, DBGrid1, pDad);
  MostrarParcelas();
}

// The lines of the condition shown; none while it has no code yet.
void tcadConPag::MostrarParcelas() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  const int condicao = cod && !cod->IsNull() ? cod->AsInteger() : -1;
  SoltarDetalhe(*tConPagDe, QStringLiteral("CodConPag"));
  tConPagDe->SetIndexFieldNames(QStringLiteral("CodConPag;Cod"));
  tConPagDe->SetRange({condicao}, {condicao});
  if (!tConPagDe->Active()) tConPagDe->Open();
}

void tcadConPag::PrepararParcelas() {
  for (const auto& f : tConPagDe->Fields()) f->Visible = false;
  for (const ColunaParcela& c : kColunasParcela) {
    TField* f = tConPagDe->FieldByName(QString::fromLatin1(c.campo));
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->DisplayWidth = c.largura;
    if (*c.formato) f->DisplayFormat = QString::fromLatin1(c.formato);
  }
  tConPagDe->FieldByName(QStringLiteral("Por"))->Required = true;
  gPar->SetDataSource(nullptr);
  gPar->SetDataSource(dsConPagDe);
}

// A line needs its condition's code: a condition still being inserted is
// stored first.
void tcadConPag::AntesDeInserirParcela() {
  if (p->State() == TDataSetState::dsInsert) p->Post();
}

// A new condition with a name and no choice of where it shows: both.
void tcadConPag::MarcarAmbos(TField* campo) {
  if (!campo || p->State() != TDataSetState::dsInsert) return;
  if (campo->FieldName().compare(QLatin1String("ConPag"), Qt::CaseInsensitive) != 0) return;
  TField* tip = p->FieldByName(QStringLiteral("Tip"));
  if (!campo->AsString().trimmed().isEmpty() && tip->AsString().trimmed().isEmpty())
    tip->SetAsString(QStringLiteral("A"));
}

void tcadConPag::ExcluirParcela() {
  if (tConPagDe->State() == TDataSetState::dsInsert)
    tConPagDe->Cancel();
  else if (!tConPagDe->IsEmpty())
    tConPagDe->Delete();
}
