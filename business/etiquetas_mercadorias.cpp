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

// The kinds of label the form prints, each with its own list.
constexpr int kEtiquetaProduto = 0;
constexpr int kEtiquetaFuncionario = 2;

void MarcarLinhasEtiquetas(TForm& f, const QStringList& linhas, const QString& nomeLista = QStringLiteral("lbMer")) {
  auto* lista = f.findChild<QListWidget*>(nomeLista);
  if (!lista) return;
  for (const QString& linha : linhas) {
    auto* item = new QListWidgetItem(linha, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}
}  // namespace

bool EtiquetasMercadoriasDisponiveis() { return FormularioRegistrado(kFormEtiquetasMercadorias); }

namespace {
bool MostrarEtiquetasDoTipo(int tipo, const QString& nomeLista, const QStringList& linhas) {
  std::unique_ptr<TForm> f(CriarFormulario(kFormEtiquetasMercadorias));
  if (!f) return false;
  if (tipo != kEtiquetaProduto) f->setProperty("vTipEti", tipo);
  MarcarLinhasEtiquetas(*f, linhas, nomeLista);
  QMetaObject::invokeMethod(f.get(), "SomarQtdeEtiqueta");
  f->ShowModal();
  return true;
}
}  // namespace

bool MostrarEtiquetasMercadorias(const QStringList& linhas) {
  return MostrarEtiquetasDoTipo(kEtiquetaProduto, QStringLiteral("lbMer"), linhas);
}

bool MostrarEtiquetasFuncionarios(const QStringList& linhas) {
  return MostrarEtiquetasDoTipo(kEtiquetaFuncionario, QStringLiteral("lbFun"), linhas);
}

bool ImprimirEtiquetaAvulsa(const QStringList& tipos, int escolhido, const QString& linha) {
  std::unique_ptr<TForm> f(CriarFormulario(kFormEtiquetasMercadorias));
  if (!f) return false;
  if (auto* tipo = f->findChild<QComboBox*>(QStringLiteral("cbTipEti"))) {
    tipo->clear();
    tipo->addItems(tipos);
    tipo->setCurrentIndex(escolhido);
  }
  f->setProperty("vTipEti", kEtiquetaProduto);
  MarcarLinhasEtiquetas(*f, {linha});
  if (auto* inicio = f->findChild<QLineEdit*>(QStringLiteral("eIniEti"))) inicio->setText(QStringLiteral("Iniciar"));
  QMetaObject::invokeMethod(f.get(), "SomarQtdeEtiqueta");
  QMetaObject::invokeMethod(f.get(), "Imprimir");
  return true;
}
