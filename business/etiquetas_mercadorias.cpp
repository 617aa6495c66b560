#include "business/etiquetas_mercadorias.h"

#include <QListWidget>
#include <QMetaObject>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString kFormEtiquetasMercadorias = QStringLiteral("tRelEtiMer");
}  // namespace

bool EtiquetasMercadoriasDisponiveis() { return FormularioRegistrado(kFormEtiquetasMercadorias); }

bool MostrarEtiquetasMercadorias(const QStringList& linhas) {
  TForm* f = CriarFormulario(kFormEtiquetasMercadorias);
  if (!f) return false;
  if (auto* lista = f->findChild<QListWidget*>(QStringLiteral("lbMer"))) {
    for (const QString& linha : linhas) {
      auto* item = new QListWidgetItem(linha, lista);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Checked);
    }
  }
  QMetaObject::invokeMethod(f, "SomarQtdeEtiqueta");
  f->ShowModal();
  delete f;
  return true;
}
