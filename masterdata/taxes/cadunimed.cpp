#include "masterdata/taxes/cadunimed.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "ui_cadunimed.h"

namespace {
QString TextoUnidade(const Tabela& p) { return p.FieldByName(QStringLiteral("UniMed"))->AsString().trimmed(); }
}  // namespace

tcadUniMed::tcadUniMed(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("UniMed"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadUniMed ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Cadastro1 = ui.Cadastro1;
  EXCLUIR1 = ui.EXCLUIR1;
  Lista1 = ui.Lista1;
  nav = ui.nav;
  pDad = ui.pDad;
  eCod = ui.eCod;
  eUniMed = ui.eUniMed;
  eDes = ui.eDes;
  DBGrid1 = ui.DBGrid1;
  bFechar = ui.bFechar;

  p->AfterEdit = [this](TDataSet&) { vOldUniMed = TextoUnidade(*p); };
  p->BeforePost = [this](TDataSet&) { ConferirUnidade(); };
  nav->DeleteOnClickAlternativo = [this] { ExcluirUnidade(); };
  connect(bFechar, &QPushButton::clicked, this, [this] { Close(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  // Checked again in the transaction: another workstation may have stored
  // the same unit since.
  GravarEmTransacao(*p, {{}, [this](TDataSet& ds) {
                           ConferirUnidade();
                           if (ds.State() == TDataSetState::dsEdit) LevarUnidadeAosProdutos();
                         }});
}

void tcadUniMed::ConferirUnidade() {
  const TField* cod = p->FieldByName(QStringLiteral("Cod"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select count(*) from unimed where upper(trim(unimed)) = upper($1) and cod <> $2"),
      {TextoUnidade(*p), cod->IsNull() ? -1 : cod->AsInteger()});
  if (InteiroEm(r, 0, 0) == 0) return;
  throw RecusaNaTransacao(QStringLiteral("Não pode confirmar"), QStringLiteral("A unidade informada já existe"));
}

// Before the unit's own row, in the post's transaction.
void tcadUniMed::LevarUnidadeAosProdutos() {
  const QString nova = TextoUnidade(*p);
  if (nova == vOldUniMed) return;
  ExecutarMeu(QStringLiteral("update mercador set uni = $1 where uni = $2"), {nova, vOldUniMed});
}

void tcadUniMed::ExcluirUnidade() {
  if (p->IsEmpty() || !PermiteExcluir(QStringLiteral("CadUniMed"), true)) return;
  if (p->State() == TDataSetState::dsInsert) {
    p->Cancel();
    return;
  }
  p->Cancel();   // an edit under way is dropped: the stored unit is the one deleted
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select mer from mercador where uni = $1 order by cod limit 1"), {TextoUnidade(*p)});
  if (r.Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Erro ao Excluir"),
                   QStringLiteral("Esta Unidade de Medida está sendo utilizada|na Mercadoria ") + TextoEm(r, 0, 0), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 2) != 1) return;
  p->Delete();
}
