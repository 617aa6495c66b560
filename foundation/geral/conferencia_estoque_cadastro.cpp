#include "foundation/geral/conferencia_estoque_cadastro.h"

#include <QMetaObject>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString CadastroProdutosConferencia = QStringLiteral("tcadMer");
}  // namespace

bool ConferirEstoqueCadastroProdutos() {
  if (!FormularioRegistrado(CadastroProdutosConferencia)) return false;
  TForm* cadastro = CriarFormulario(CadastroProdutosConferencia);
  return cadastro && QMetaObject::invokeMethod(cadastro, "Conferir1Click", Qt::DirectConnection);
}
