#include "shell/estoque_agendado.h"

#include <QTime>

#include "foundation/db/conexao.h"
#include "foundation/geral/conferencia_estoque_cadastro.h"
#include "foundation/relogio.h"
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
  ConferirEstoqueCadastroProdutos();
}
