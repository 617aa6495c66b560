#include "foundation/geral/cadastro_lista.h"

#include <QAction>
#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

void PrepararCadastroLista(Tabela& p, QAction* Lista1, TDBGrid* DBGrid1, QWidget* pDad, bool somenteAtivos) {
  if (somenteAtivos) {
    p.SetFilter(kFiltroAtivos);
    p.SetFiltered(true);
  }
  p.SetIndexFieldNames(QStringLiteral("cod"));
  DBGrid1->setMinimumSize(800, 233);
  AoClicar(Lista1, [Lista1, DBGrid1, pDad] {
    // Qt has already flipped the check mark; the switch flips it itself.
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, pDad);
  });
}

void ConcluirCadastroLista(TForm& form, Tabela& p, QAction* Lista1, TDBGrid* DBGrid1, QWidget* pDad) {
  AlternarExibicaoLista(true, Lista1, DBGrid1, pDad);
  FecharAoGravarParaBusca(form, p);
}

void FecharAoGravarParaBusca(TForm& form, TDataSet& p) {
  QPointer<TForm> f(&form);
  // The state is gone after the post: a lookup's insertion is noted before
  // it, and the form closes only once the record is written (a refused post
  // leaves it open on the record to complete).
  auto novoParaBusca = std::make_shared<bool>(false);
  auto antes = p.BeforePost;
  p.BeforePost = [antes, novoParaBusca](TDataSet& ds) {
    *novoParaBusca = false;
    if (antes) antes(ds);
    *novoParaBusca = ds.State() == TDataSetState::dsInsert && Pg.gAbrirInserir;
  };
  auto depois = p.AfterPost;
  p.AfterPost = [depois, novoParaBusca, f](TDataSet& ds) {
    if (depois) depois(ds);
    if (*novoParaBusca && f) QMetaObject::invokeMethod(f, [f] { if (f) f->Close(); }, Qt::QueuedConnection);
    *novoParaBusca = false;
  };
}
