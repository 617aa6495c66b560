#include "finance/treasury/cadban.h"

#include <QAbstractItemView>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/novolabe.h"
#include "ui_cadban.h"

namespace {
constexpr int kPrimeiraOperadora = 900;
constexpr int kUltimaOperadora = 998;
}  // namespace

tcadBan::tcadBan(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Banco"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tExtrato = new Tabela(this);
  tExtrato->setObjectName(QStringLiteral("tExtrato"));
  tExtrato->SetTableName(QStringLiteral("Extrato"));
  tExtrato->setTag(1);   // follows the bank shown
  dsExtrato = new TDataSource(this);
  dsExtrato->setObjectName(QStringLiteral("dsExtrato"));
  dsExtrato->SetDataSet(tExtrato);
  dsExtrato->AutoEdit = false;

  Ui::tcadBan ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  lPorAdm = ui.lPorAdm;
  ePorAdm = ui.ePorAdm;
  rgCreDeb = ui.rgCreDeb;
  DBGrid1 = ui.DBGrid1;
  gExt = ui.gExt;
  bAlt = ui.bAlt;
  bIns = ui.bIns;
  bExc = ui.bExc;
  rgCreDeb->SetItems({QStringLiteral("Crédito"), QStringLiteral("Débito"), QStringLiteral("Vencimento")});
  rgCreDeb->Values = {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("V")};
  rgCreDeb->SetColumns(3);

  p->AfterScroll = [this](TDataSet&) {
    MostrarCamposCartao();
    MostrarDescricoes();
  };
  p->AfterPost = [this](TDataSet&) { MostrarDescricoes(); };
  p->AfterCancel = [this](TDataSet&) { MostrarCamposCartao(); };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("cod"), Qt::CaseInsensitive) == 0) MostrarCamposCartao();
  });
  PrepararDescricoes();
  connect(bAlt, &QPushButton::clicked, this, [this] {
    PostarBanco();
    if (!tExtrato->IsEmpty()) tExtrato->Edit();
    gExt->setFocus();
  });
  connect(bIns, &QPushButton::clicked, this, [this] {
    PostarBanco();
    tExtrato->Append();
    gExt->setFocus();
  });
  connect(bExc, &QPushButton::clicked, this, [this] { ExcluirDescricao(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarCamposCartao();
  MostrarDescricoes();
  EstadoDescricoes();
}

bool tcadBan::OperadoraCartao(const QString& numero) {
  const int n = numero.trimmed().toInt();   // empty or invalid: 0
  return n >= kPrimeiraOperadora && n <= kUltimaOperadora;
}

void tcadBan::MostrarCamposCartao() {
  const bool cartao = p->Active() && OperadoraCartao(p->FieldByName(QStringLiteral("cod"))->AsString());
  lPorAdm->setVisible(cartao);
  ePorAdm->setVisible(cartao);
  rgCreDeb->setVisible(cartao);
}

void tcadBan::PrepararDescricoes() {
  tExtrato->SetIndexFieldNames(QStringLiteral("CodBan;Cod"));
  tExtrato->AdicionarCampoCalculado(QStringLiteral("TipCc"), TFieldType::ftString, 40);
  tExtrato->OnCalcFields = [](TDataSet& ds) {
    const TField* tipo = ds.FieldByName(QStringLiteral("CodTipCc"));
    ds.FieldByName(QStringLiteral("TipCc"))
        ->SetAsString(tipo->IsNull() ? QString()
                                     : TextoEm(ExecutarMeu(QStringLiteral("select tipcc from tipcc where cod = $1"),
                                                           {tipo->AsInteger()}),
                                               0, 0)
                                           .trimmed());
  };
  tExtrato->AfterOpen = [](TDataSet& ds) {
    for (const auto& f : ds.Fields()) f->Visible = false;
    const struct {
      const char* campo;
      const char* titulo;
    } colunas[] = {{"CodTipCc", "Cód."}, {"TipCc", "Tipo Conta Cc"}, {"Des", "Descrição"}};
    for (const auto& c : colunas) {
      TField* f = ds.FieldByName(QString::fromLatin1(c.campo));
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(c.titulo);
    }
    ds.FieldByName(QStringLiteral("TipCc"))->ReadOnly = true;
  };
  tExtrato->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodBan"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  };
  connect(dsExtrato, &TDataSource::estadoMudou, this, [this] { EstadoDescricoes(); });
}

// The descriptions of the bank shown; none while it has no number yet.
void tcadBan::MostrarDescricoes() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  const int banco = cod && !cod->IsNull() && p->State() != TDataSetState::dsInsert ? cod->AsInteger() : -1;
  SoltarDetalhe(*tExtrato, QStringLiteral("CodBan"));
  tExtrato->SetRange({banco}, {banco});
  if (!tExtrato->Active()) {
    tExtrato->Open();
    gExt->SetDataSource(nullptr);
    gExt->SetDataSource(dsExtrato);
  }
}

// A description needs its bank stored first.
void tcadBan::PostarBanco() {
  if (p->Editando()) p->Post();
}

// Whole rows while browsing, cells typed into while editing.
void tcadBan::EstadoDescricoes() {
  const bool editando = tExtrato->Active() && tExtrato->Editando();
  gExt->SetReadOnly(!editando);
  gExt->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void tcadBan::ExcluirDescricao() {
  if (!tExtrato->Active() || tExtrato->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Excluir a Descrição?"), 2, 2) != 1) return;
  if (tExtrato->State() == TDataSetState::dsInsert)
    tExtrato->Cancel();
  else
    tExtrato->Delete();
}
