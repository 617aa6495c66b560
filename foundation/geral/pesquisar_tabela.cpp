#include "foundation/geral/pesquisar_tabela.h"

#include <QVariant>
#include <QWidget>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_retidas.h"

namespace {
QString SemCerquilha(const QString& v) { return v.startsWith(u'#') ? QString() : v; }

// The filter entries of the caller's form go with the lookup.
void CopiarFiltro(QWidget* controle, TFinGer& form) {
  const TForm* dono = FormularioDe(controle);
  if (const tFiltro* f = dono ? dono->findChild<tFiltro*>() : nullptr) form.Filtro->SetFiltro(f->Filtro());
}

// The caller's data set waits in edit mode for the value.
void EditarDataSet(TDataSet* ds) {
  if (ds && ds->Active() && !ds->IsEmpty() && ds->State() == TDataSetState::dsBrowse) ds->Edit();
}
}  // namespace

QString PesquisarTabela(QWidget* controle) {
  auto form = std::make_unique<TFinGer>();
  tObjeto o = DescreverControle(controle, form->Dicionario());
  CopiarFiltro(controle, *form);
  EncontrarTabela(o, form->Dicionario());
  if (!form->Preparar(o)) return SemCerquilha(o.Conteudo);
  if (const QVariant ordem = controle->property(PropriedadeOrdemPesquisa); ordem.isValid())
    form->AbrirNaOrdem(ordem.toString());
  EditarDataSet(o.DataSet);
  // Keys typed while the lookup was prepared are taken in before it blocks
  // the window they were typed in.
  RecolherTeclasPendentes();
  const int r = form->ShowModal();
  if (r == 4 && form->ModoInsercao()) return QStringLiteral("#Inserir");
  const QString escolhido = r == mrOk ? form->ValorEscolhido(o.ForestKey, o.CampoDaCaixa) : QString();
  return SemCerquilha(r == mrOk && !escolhido.isEmpty() ? escolhido : o.Conteudo);
}

bool BuscaAberta() {
  for (TForm* f : FormulariosDaAplicacao())
    if (f->objectName().compare(QLatin1String("FinGer"), Qt::CaseInsensitive) == 0) return true;
  return false;
}
