#include "finance/treasury/categorias/ccat.h"

#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "foundation/geral/controle_campo_branco.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "ui_ccat.h"

tcadCat::tcadCat(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Categori"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadCat ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eDirFil = ui.eDirFil;
  bDirFil = ui.bDirFil;
  DBGrid1 = ui.DBGrid1;
  eDirFil->installEventFilter(this);

  p->OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  connect(bDirFil, &QPushButton::clicked, this, [this] { EscolherDiretorio(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  Pastas = MontarPastasParceiro(*this, *dsp, *pDad, findChild<QMenu*>(QStringLiteral("Exibir1")));
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  OrdenarTabulacaoPastas(*this, Pastas);

  // The form's own close handler keeps the application's one (set only
  // after the constructor): the state saved and, opened by a look-up, the
  // key of the category written handed back to it.
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (EditandoLayout) GravarLayoutTela(*this, *pDad);
    SalvarEstadoFormulario(f, acao);
  };
}

bool tcadCat::ProcurarDiretorio() {
  // The chooser starts at the folder typed, or at the user's own.
  QString pasta = p->FieldByName(QStringLiteral("DirFil"))->AsString().trimmed();
  if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QDir::homePath();
  const QString titulo =
      QStringLiteral("Escolha o diretório padrão da filial ") + p->FieldByName(QStringLiteral("Cat"))->AsString().trimmed();
  if (!SelecionarPasta(titulo, pasta, pasta)) return false;
  p->FieldByName(QStringLiteral("DirFil"))->SetAsString(pasta);
  return true;
}

void tcadCat::EscolherDiretorio() {
  if (!p->Editando()) {
    ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("É necessário clicar em editar antes de fazer a alteração."), 1, 1);
    return;
  }
  if (ProcurarDiretorio()) p->Post();
}

void tcadCat::AntesDeGravar() {
  const QString pasta = p->FieldByName(QStringLiteral("DirFil"))->AsString().trimmed();
  if (pasta.isEmpty() || QDir(pasta).exists()) return;
  const int resposta = ExibirMensagem(QStringLiteral("Diretório Filial não encontrada"),
                                      QStringLiteral("Diretório Filial ") + pasta +
                                          QStringLiteral(" inválido.|Deseja procurar o Diretório correto"),
                                      2, 2);
  if (resposta == 1) {
    // A cancelled chooser keeps the folder as typed: the save goes on.
    ProcurarDiretorio();
    return;
  }
  FocarControleEmBranco(eDirFil);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// The stock location of a company defaults to its own code.
void tcadCat::DepoisDeGravar() {
  if (CategoriaAtual == 0 || !p->FieldByName(QStringLiteral("CodEst"))->IsNull()) return;
  p->Edit();
  p->FieldByName(QStringLiteral("CodEst"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  p->Post();
}

// While the layout is being edited the button follows its field.
bool tcadCat::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == eDirFil && evento->type() == QEvent::MouseButtonPress && EditandoLayout)
    bDirFil->move(eDirFil->x() + eDirFil->width() + 5, eDirFil->y());
  return TForm::eventFilter(alvo, evento);
}
