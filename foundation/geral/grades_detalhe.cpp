#include <QFont>
#include <QMenu>
#include <QWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/campos_dinamicos_partes.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"

namespace {
// The detail shows the rows whose index fields hold the master's cod.
void LigarAoMestre(TDataSet& mestre, Tabela& detalhe) {
  auto filtrar = [&mestre, &detalhe] {
    if (!detalhe.Active() || !mestre.Active()) return;
    TField* cod = mestre.FindField(QStringLiteral("cod"));
    const QVariant v = cod && !cod->IsNull() ? cod->Value() : QVariant(-1);
    detalhe.SetRange({v}, {v});
  };
  QObject::connect(&mestre, &TDataSet::registroMudou, &detalhe, filtrar);
  detalhe.AfterOpen = [filtrar](TDataSet&) { filtrar(); };
}

void PosicionarGrade(TForm& form, tDbGridNew& grade, tNavigatorNew& nav, tNovoLabel& rotulo) {
  if (const auto pos = LerPosicaoTela(form.objectName(), grade.objectName())) {
    grade.setGeometry(pos->Left, pos->Top, pos->Width, pos->Height);
    nav.move(pos->Left, pos->Top + pos->Height);
    QWidget* pai = pos->Parent.isEmpty() ? nullptr : WidgetDoFormulario(form, pos->Parent);
    if (pai && pai != PaiLogico(&grade)) {
      MudarPai(grade, *pai);
      MudarPai(nav, *pai);
      MudarPai(rotulo, *pai);
    }
  }
  if (const auto pos = LerPosicaoTela(form.objectName(), rotulo.objectName())) {
    rotulo.move(pos->Left, pos->Top);
    rotulo.resize(pos->Width, rotulo.height());
  }
}
}  // namespace

void CriarGradesDetalhe(TForm& form, TDataSource& mestre, QWidget& caixa, QMenu* popup) {
  const LeituraDicionario dic;
  GradeCampos g{form, caixa, 10, 0};
  for (const QString& t : ChavesSecaoTela(form.objectName(), QStringLiteral(".tabelas"))) {
    const QString indice = LerValorTela(form.objectName(), QStringLiteral(".tabelas"), t);
    auto* tabela = new Tabela(&form);
    tabela->setObjectName(t);
    tabela->SetConnection(Conexao);
    tabela->SetTableName(t);
    tabela->SetIndexFieldNames(indice);
    auto* fonte = new TDataSource(&form);
    fonte->SetDataSet(tabela);
    if (mestre.DataSet()) LigarAoMestre(*mestre.DataSet(), *tabela);

    QWidget* area = AreaFilhos(&caixa);
    auto* grade = new tDbGridNew(area);
    grade->setObjectName(QStringLiteral("gri") + t);
    if (EditandoLayout && popup) grade->SetPopupMenu(popup);
    auto* nav = new tNavigatorNew(area);
    nav->setObjectName(QStringLiteral("nav") + t);
    nav->SetDataSet(tabela);
    ++g.linhas;
    const QString titulo = dic.Titulo(t);
    CriarRotulo(g, grade->objectName(), titulo.isEmpty() ? t : titulo, grade, 32 * g.linhas + 10);
    auto* rotulo = form.findChild<tNovoLabel*>(QStringLiteral("l") + grade->objectName());
    grade->move(134, 32 * g.linhas + 10);
    nav->move(134, grade->y() + grade->height());
    PosicionarGrade(form, *grade, *nav, *rotulo);
    grade->show();
    nav->show();
    tabela->Open();
    const QStringList campos = dic.Campos(t);
    for (int i = 0; i < campos.size(); ++i) {
      TField* f = tabela->FindField(campos[i]);
      if (!f) continue;
      if (f->DataType() == TFieldType::ftDate) {
        f->EditMask = QStringLiteral("99/99/9999;1;_");
        f->DisplayWidth = 10;
      } else if (f->DataType() == TFieldType::ftInteger || f->DataType() == TFieldType::ftSmallint) {
        f->DisplayWidth = 4;
      }
      if (i == 0 || f->FieldName().compare(indice, Qt::CaseInsensitive) == 0) f->Visible = false;
      if (i == 1) f->Required = true;
      // The names beside a code, as the record forms show them.
      if (campos[i].compare(QLatin1String("COD"), Qt::CaseInsensitive) == 0) continue;
      for (const Relacionamento& r : dic.Relacionamentos(t))
        if (RelacionaCampo(r, campos[i])) CriarBuscasRelacionadas(form, *tabela, dic, r, campos[i]);
    }
    // Bound once its fields are final, the grid shows the columns as made.
    grade->SetDataSource(fonte);
  }
}
