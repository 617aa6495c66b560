#include "sales/order/nota_fiscal_oculta.h"

#include <QCoreApplication>
#include <QPointer>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/order/nota_fiscal_venda.h"

namespace {
QPointer<TForm>& NotaOcultaGuardada() {
  static QPointer<TForm> nota;
  return nota;
}
}  // namespace

NotaFiscalVenda* NotaFiscalOcultaVenda() {
  QPointer<TForm>& nota = NotaOcultaGuardada();
  if (!nota) {
    if (!FormularioRegistrado(QLatin1String(ClasseNotaFiscalVenda))) return nullptr;
    TForm* criada = CriarFormulario(QLatin1String(ClasseNotaFiscalVenda));
    if (!dynamic_cast<NotaFiscalVenda*>(criada)) {
      delete criada;
      return nullptr;
    }
    criada->hide();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, criada, &QObject::deleteLater);
    nota = criada;
  }
  return dynamic_cast<NotaFiscalVenda*>(nota.data());
}
