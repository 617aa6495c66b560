#include "foundation/geral/faixa_campos_usuario.h"

#include <QBoxLayout>
#include <QWidget>
#include <algorithm>

#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/tabulacao.h"

QWidget* CriarFaixaCamposUsuario(TForm& form, TDataSource& fonte, QWidget& container, int posicao,
                                 const QStringList& camposProprios) {
  auto* disposicao = qobject_cast<QBoxLayout*>(container.layout());
  TDataSet* ds = fonte.DataSet();
  if (!disposicao || !ds) return nullptr;
  // The designed controls bound first: the fields they show are not made again.
  LigarPropriedades(form);
  auto* faixa = new QWidget(&container);
  faixa->setObjectName(QStringLiteral("pCamUsu"));
  disposicao->insertWidget(posicao, faixa);
  // The fields are the open data set's columns: a closed one is opened for
  // them and closed again.
  const bool aberta = ds->Active();
  if (!aberta) ds->Open();
  CriarCamposDinamicos(form, fonte, *faixa, nullptr, camposProprios);
  if (!aberta) ds->Close();
  int fundo = 0;
  for (QWidget* w : faixa->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    fundo = std::max(fundo, w->geometry().bottom() + 1);
  faixa->setMinimumHeight(fundo > 0 ? fundo + 4 : 0);
  OrdenarTabulacao(&container);
  return faixa;
}
