#include "masterdata/taxes/caddetmer.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/menu.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "foundation/ui/colunas_grade.h"
#include "ui_caddetmer.h"

namespace {
constexpr int LarguraDetMer = 80;
constexpr int UltimaLinhaDetMer = 60;

}  // namespace

tcadDetMer::tcadDetMer(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("DetMer"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tIteDetMer = new Tabela(this);
  tIteDetMer->setObjectName(QStringLiteral("tIteDetMer"));
  tIteDetMer->SetTableName(QStringLiteral("IteDetMer"));
  tIteDetMer->SetIndexFieldNames(QStringLiteral("cod"));
  tIteDetMer->setTag(1);   // opened on the list shown
  // The details list shows the titles only, however the table is opened;
  // the text is in the memo beside it.
  ExibirColunas(*tIteDetMer, {{QStringLiteral("Det"), QString()}});
  dsIteDetMer = new TDataSource(this);
  dsIteDetMer->setObjectName(QStringLiteral("dsIteDetMer"));
  dsIteDetMer->SetDataSet(tIteDetMer);

  Ui::tcadDetMer ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Lista1 = ui.Lista1;
  DetalhesdeMercadoria1 = ui.DetalhesdeMercadoria1;
  nav = ui.nav;
  pDad = ui.pDad;
  eCod = ui.eCod;
  eDetMer = ui.eDetMer;
  DBGrid2 = ui.DBGrid2;
  eDes = ui.eDes;
  bIns = ui.bIns;
  bExc = ui.bExc;
  DBGrid1 = ui.DBGrid1;

  p->AfterScroll = [this](TDataSet&) { MostrarDetalhes(); };
  p->AfterPost = [this](TDataSet&) { MostrarDetalhes(); };
  tIteDetMer->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodDetMer"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  };
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  AoClicar(DetalhesdeMercadoria1, [this] { DetalhesdeMercadoria1Click(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  // Ctrl+Alt+Enter belongs to the memo's lines here.
  if (auto* alterar = Componente<QAction>(this, QStringLiteral("Alterar1"))) alterar->setShortcuts({});
  MostrarDetalhes();
}

void tcadDetMer::MostrarDetalhes() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  SoltarDetalhe(*tIteDetMer, QStringLiteral("CodDetMer"));
  tIteDetMer->SetFilter(QStringLiteral("CodDetMer = ") +
                        QString::number(!cod || cod->IsNull() ? -1 : cod->AsInteger()));
  tIteDetMer->SetFiltered(true);
  if (!tIteDetMer->Active()) {
    tIteDetMer->Open();
  }
}

// A detail needs its list stored first.
void tcadDetMer::bInsClick() {
  if (p->State() == TDataSetState::dsInsert) p->Post();
  tIteDetMer->Append();
}

void tcadDetMer::bExcClick() {
  if (!tIteDetMer->IsEmpty() || tIteDetMer->State() == TDataSetState::dsInsert) tIteDetMer->Delete();
}

void tcadDetMer::DetalhesdeMercadoria1Click() {
  tIteDetMer->CheckBrowseMode();
  auto motor = std::make_unique<tRelSof1>();
  relatorio_ = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\DetMer.ini");
  motor->Carregar();
  motor->Proc = [this] { Imprimir(); };
  Imprimir();
  motor->ShowModal();
  relatorio_ = nullptr;
}

void tcadDetMer::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(LarguraDetMer, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Tipo de produto: ") + p->FieldByName(QStringLiteral("DetMer"))->AsString());
  r.ImprimeTexto(1, ++linha, QString(LarguraDetMer, u'='));
}

void tcadDetMer::ImprimirDetalhe() {
  tRelSof1& r = *relatorio_;
  int linha = r.texto.LinhaAtualTexto;
  const QString titulo = tIteDetMer->FieldByName(QStringLiteral("Det"))->AsString().trimmed();
  r.ImprimeTexto(1, ++linha, QString(LarguraDetMer, u'-'));
  r.ImprimeTexto(LarguraDetMer / 2 - static_cast<int>(titulo.size()) / 2, ++linha, titulo);
  r.ImprimeTexto(1, ++linha, QString(LarguraDetMer, u'-'));
  const QString texto = tIteDetMer->FieldByName(QStringLiteral("Des"))->AsString();
  for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) r.ImprimeTexto(1, ++linha, l);
  r.ImprimeTexto(1, ++linha, QString());
}

void tcadDetMer::Imprimir() {
  tRelSof1& r = *relatorio_;
  r.IniciaImpressaoDireta(12, LarguraDetMer);
  r.ImprimeCabecalho(true, {p}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
  Cabecalho();
  tIteDetMer->First();
  while (!tIteDetMer->Eof()) {
    ImprimirDetalhe();
    tIteDetMer->Next();
    if (r.texto.LinhaAtualTexto > UltimaLinhaDetMer && !tIteDetMer->Eof()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  r.finalizar(true);
}
