#include "shell/estoque_agendado.h"

#include <QMetaObject>
#include <QTime>

#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/pasta_compartilhada.h"

namespace {
const QString kCadastro = QStringLiteral("tcadMer");

bool NoHorario() {
  const QTime agora = Relogio::Agora().time();
  return agora > QTime(12, 45) && agora < QTime(12, 48);
}

bool Trabalhando() { return Conexao && Conexao->DataSets().size() > 1; }
}  // namespace

void ConferirEstoqueAgendado(bool& VerificouEstoque) {
  if (VerificouEstoque || !NoHorario() || !Trabalhando() || !FormularioRegistrado(kCadastro) ||
      !PastaSistemaCompartilhadaAqui())
    return;
  VerificouEstoque = true;  // first: the check may show windows while the tick goes on
  // The register stays alive afterwards (the application owns it): what its
  // check shows may still need it.
  if (TForm* cadastro = CriarFormulario(kCadastro))
    QMetaObject::invokeMethod(cadastro, "Conferir1Click", Qt::DirectConnection);
}
