#include "finance/treasury/cadtippag.h"

#include <QGroupBox>

#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "ui_cadtippag.h"

const VarianteTipos kTiposPagamento = {"cadTipPag", "Cadastro de Tipos de Pagamento", "TipPag", "TipPag",
                                       "SubTipPa", "SubTipPag", "CodTipPag"};
const VarianteTipos kTiposRecebimento = {"cadTipRec", "Cadastro de Tipos de Recebimento", "TipRec", "TipRec",
                                         "SubTipRe", "SubTipRec", "CodTipRec"};

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
}  // namespace

tcadTipPag::tcadTipPag(QWidget* dono, const VarianteTipos& variante) : TForm(dono), variante_(variante) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(L(variante.tabela));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tSub = new Tabela(this);
  tSub->setObjectName(QStringLiteral("tSub"));
  tSub->SetTableName(L(variante.subtabela));
  tSub->setTag(1);   // follows the kind shown
  dsSub = new TDataSource(this);
  dsSub->setObjectName(QStringLiteral("dsSub"));
  dsSub->SetDataSet(tSub);

  Ui::tcadTipPag ui;
  ui.setupUi(this);
  setObjectName(L(variante.nome));
  setWindowTitle(QString::fromUtf8(variante.titulo));
  LigarComponentesCadastro(ui);
  eTip = ui.eTip;
  DBGrid1 = ui.DBGrid1;
  gSub = ui.gSub;
  eTip->setProperty("DataField", L(variante.campo));
  nav->setProperty("FirstField", L(variante.campo));
  nav->ChavePropria = L(variante.nome);

  tSub->SetIndexFieldNames(L(variante.chave) + QStringLiteral(";cod"));
  tSub->SetFilter(kFiltroAtivos);
  tSub->SetFiltered(true);
  tSub->AfterOpen = [this](TDataSet& ds) {
    for (const auto& f : ds.Fields()) f->Visible = false;
    TField* nome = ds.FieldByName(L(variante_.subcampo));
    nome->Visible = true;
    nome->DisplayLabel = QStringLiteral("Subtipo");
  };
  tSub->BeforeInsert = [this](TDataSet&) {
    if (p->State() == TDataSetState::dsInsert) p->Post();
  };
  tSub->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(L(variante_.chave))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
    ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1);
  };
  p->OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1); };
  p->AfterScroll = [this](TDataSet&) { MostrarSubtipos(); };
  p->AfterPost = [this](TDataSet&) { MostrarSubtipos(); };

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarSubtipos();
}

// The sub-kinds of the kind shown; none while it has no code yet.
void tcadTipPag::MostrarSubtipos() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  const int tipo = cod && !cod->IsNull() ? cod->AsInteger() : -1;
  SoltarDetalhe(*tSub, L(variante_.chave));
  tSub->SetRange({tipo}, {tipo});
  if (!tSub->Active()) {
    tSub->Open();
    gSub->SetDataSource(nullptr);
    gSub->SetDataSource(dsSub);
  }
}
