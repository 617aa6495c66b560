#include "sales/order/registro_receber_aberto.h"

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"

RegistroReceberAberto::RegistroReceberAberto() {
  if (!FormularioRegistrado(QLatin1String(ClasseRegistroReceber))) return;
  if (FormularioRegistrado(QStringLiteral("TRelRec"))) relatorio.reset(CriarFormulario(QStringLiteral("TRelRec")));
  formulario.reset(CriarFormulario(QLatin1String(ClasseRegistroReceber)));
  registro = dynamic_cast<RegistroReceber*>(formulario.get());
}
