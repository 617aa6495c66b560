#include "foundation/geral/cadgen.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/pastas_tela.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/geral/telas.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup_new.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/tabulacao.h"
#include "ui_cadgen.h"

tcadGen::tcadGen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  setWindowState(windowState() | Qt::WindowMaximized);
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadGen ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  pm = ui.pm;
  tbPri = ui.tbPri;
  DBGrid1 = ui.DBGrid1;   // the grid fills the client area; the record panel is placed by its saved layout
  lTit = ui.lTit;
  pgDad = ui.pgDad;
  sbDad2 = ui.sbDad2;
  // The set-up runs when the form is shown; the navigator and the menu are
  // needed before.
  LigarPropriedades(*this);
  AoClicar(Lista1, [this] {
    // Qt has already flipped the check mark of a checkable item; the switch
    // flips it itself.
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, pDad);
  });

  OnShow = [this](TForm&) { Mostrar(); };
  OnClose = [this](TForm&, TCloseAction& acao) { Fechar(acao); };
  FecharAoGravarParaBusca(*this, *p);
  p->AfterInsert = [this](TDataSet& ds) { AposInserir(ds); };
}

void tcadGen::Mostrar() {
  // The dynamic fields are the open table's columns: open it first (the
  // set-up below binds it to the connection and opens it again).
  p->SetConnection(Conexao);
  p->Open();
  CriarPastasTela(*this, *pgDad, sbDad2, pm, Exibir1);
  if (pgDad->count() == 0) {
    pgDad->hide();
    sbDad2->setParent(pDad);
    sbDad2->setGeometry(0, 24, pDad->width(), pDad->height() - 24);
    sbDad2->show();
  }
  CriarCamposDinamicos(*this, *dsp, *sbDad2, pm);
  DefinirPrimeiroCampo();
  // Filtered before the set-up: the set-up starts the insert a lookup asked
  // for, and filtering afterwards would post that empty record at once.
  FiltrarAtivos();
  PrepararFormulario(*this);
  AjustarTitulo();
  AlternarExibicaoLista(true, Lista1, DBGrid1, pDad);
  DBGrid1->SetDataSource(dsp);
  OrdenarTabulacao(sbDad2->widget());
  PosicionarPainel();
}

// Deleted records stay in the table with ativo = 0: they are not shown.
void tcadGen::FiltrarAtivos() {
  TField* ativo = p->FindField(QStringLiteral("ativo"));
  if (!ativo) return;
  p->SetFilter(kFiltroAtivos);
  p->SetFiltered(true);
  ativo->Visible = false;
}

// The first field the user types in: past an automatic code.
void tcadGen::DefinirPrimeiroCampo() {
  if (p->FieldCount() == 0 || !nav->FirstField().isEmpty()) return;
  const int i = p->Fields()[0]->IsAutoInc() && p->FieldCount() > 1 ? 1 : 0;
  nav->SetFirstField(p->Fields()[i]->FieldName());
}

void tcadGen::AjustarTitulo() {
  const int fim = Caption().indexOf(QLatin1String("  -"));
  lTit->setText(fim < 0 ? QString() : Caption().left(fim));
}

// A panel saved under the tool bar comes down to its place, and the place is
// kept for the next opening.
void tcadGen::PosicionarPainel() {
  if (pDad->y() >= 24) return;
  pDad->move(pDad->x(), 32);
  const QString valor = QStringLiteral("%1,%2,%3,%4").arg(pDad->x()).arg(pDad->y()).arg(pDad->width()).arg(pDad->height());
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), Name() + QStringLiteral(".layout"), QStringLiteral("pDad"), valor);
}

void tcadGen::Fechar(TCloseAction& acao) {
  SalvarEstadoFormulario(*this, acao);
  GravarLayoutTela(*this, *pDad);
}

void tcadGen::AposInserir(TDataSet& ds) {
  // Every radio group of the form, whatever panel or scroll box holds it.
  for (tDbRadioGroupNew* grupo : findChildren<tDbRadioGroupNew*>()) {
    if (grupo->Items().isEmpty()) continue;
    if (TField* f = ds.FindField(grupo->DataField())) f->SetAsString(grupo->Valor(0));
  }
  if (TField* ativo = ds.FindField(QStringLiteral("ativo"))) LigarAtivo(*ativo);
}
