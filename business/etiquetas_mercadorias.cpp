#include "business/etiquetas_mercadorias.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString kFormEtiquetasMercadorias = QStringLiteral("tRelEtiMer");

void MarcarLinhasEtiquetas(TForm& f, const QStringList& linhas) {
  auto* lista = f.findChild<QListWidget*>(QStringLiteral("lbMer"));
  if (!lista) return;
  for (const QString& linha : linhas) {
    auto* item = new QListWidgetItem(linha, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}
}  // namespace

bool EtiquetasMercadoriasDisponiveis() { return FormularioRegistrado(kFormEtiquetasMercadorias); }

bool MostrarEtiquetasMercadorias(const QStringList& linhas) {
  TForm* f = CriarFormulario(kFormEtiquetasMercadorias);
  if (!f) return false;
  MarcarLinhasEtiquetas(*f, linhas);
  QMetaObject::invokeMethod(f, "SomarQtdeEtiqueta");
  f->ShowModal();
  delete f;
  return true;
}

bool ImprimirEtiquetaAvulsa(const QStringList& tipos, int escolhido, const QString& linha) {
  std::unique_ptr<TForm> f(CriarFormulario(kFormEtiquetasMercadorias));
  if (!f) return false;
  if (auto* tipo = f->findChild<QComboBox*>(QStringLiteral("cbTipEti"))) {
    tipo->clear();
    tipo->addItems(tipos);
    tipo->setCurrentIndex(escolhido);
  }
  f->setProperty("vTipEti", 0);
  MarcarLinhasEtiquetas(*f, {linha});
  if (auto* inicio = f->findChild<QLineEdit*>(QStringLiteral("eIniEti"))) inicio->setText(QStringLiteral("Iniciar"));
  QMetaObject::invokeMethod(f.get(), "SomarQtdeEtiqueta");
  QMetaObject::invokeMethod(f.get(), "Imprimir");
  return true;
}
