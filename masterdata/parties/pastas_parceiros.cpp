#include "masterdata/parties/pastas_parceiros.h"

#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/componente.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/pastas_tela.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/tabulacao.h"

namespace {
// The designed controls move into the scroll box, keeping their places.
QScrollArea* CaixaDosDesenhados(QFrame& pDad) {
  const QList<QWidget*> desenhados = pDad.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  auto* caixa = new QScrollArea(&pDad);
  caixa->setObjectName(QStringLiteral("sbDad2"));
  caixa->setFrameShape(QFrame::NoFrame);
  for (QWidget* w : desenhados) MudarPai(*w, *caixa);
  return caixa;
}
}  // namespace

PastasParceiro MontarPastasParceiro(TForm& form, TDataSource& fonte, QFrame& pDad, QMenu* exibir) {
  PastasParceiro r;
  LigarPropriedades(form);   // a field the designed controls show gets no editor of its own
  if (TDataSet* ds = fonte.DataSet()) {
    ds->SetConnection(Conexao);
    ds->Open();
  }
  r.sbDad2 = CaixaDosDesenhados(pDad);
  r.pgDad = new QTabWidget(&pDad);
  r.pgDad->setObjectName(QStringLiteral("pgDad"));
  SetTag(r.pgDad, 2);   // the sheets the "Exibir" entries turn
  r.pm = new QMenu(&form);
  r.pm->setObjectName(QStringLiteral("pm"));
  auto* camadas = new QVBoxLayout(&pDad);
  camadas->setContentsMargins(0, 0, 0, 0);
  camadas->addWidget(r.pgDad);
  camadas->addWidget(r.sbDad2);
  CriarPastasTela(form, *r.pgDad, r.sbDad2, r.pm, exibir);
  r.pgDad->setVisible(r.pgDad->count() > 0);
  CriarCamposDinamicos(form, fonte, *r.sbDad2, r.pm);
  return r;
}

void OrdenarTabulacaoPastas(TForm& form, const PastasParceiro& pastas) {
  OrdenarTabulacao(AreaFilhos(pastas.sbDad2));
  for (int i = 2; i <= 9; ++i)
    if (auto* sb = form.findChild<QScrollArea*>(QStringLiteral("sb") + QString::number(i))) OrdenarTabulacao(AreaFilhos(sb));
}
