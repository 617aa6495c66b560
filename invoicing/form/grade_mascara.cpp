#include "invoicing/form/grade_mascara.h"

#include <QAbstractItemModel>
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/dbgrid_new_pintura.h"
#include "foundation/ui/mascara.h"

namespace {

class DelegadoMascaraCampo : public PinturaGradeMarcas {
public:
  explicit DelegadoMascaraCampo(tDbGridNew* grade) : PinturaGradeMarcas(grade), grade_(grade) {}

  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* w = PinturaGradeMarcas::createEditor(pai, opcao, indice);
    auto* e = qobject_cast<QLineEdit*>(w);
    const MascaraEdicao m = MascaraDaColuna(indice.column());
    if (e && !m.Vazia()) e->setInputMask(m.qt);
    return w;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    auto* e = qobject_cast<QLineEdit*>(editor);
    const MascaraEdicao m = MascaraDaColuna(indice.column());
    if (!e || m.Vazia()) return PinturaGradeMarcas::setModelData(editor, modelo, indice);
    modelo->setData(indice, m.ValorDe(*e), Qt::EditRole);
  }

private:
  MascaraEdicao MascaraDaColuna(int coluna) const {
    const TField* f = grade_->Modelo()->Campo(coluna);
    return ConverterMascara(f ? f->EditMask : QString());
  }

  tDbGridNew* grade_;
};

}  // namespace

void MascararCelulasPeloCampo(tDbGridNew& grade) { grade.setItemDelegate(new DelegadoMascaraCampo(&grade)); }
