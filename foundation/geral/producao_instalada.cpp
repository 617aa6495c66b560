#include "foundation/geral/producao_instalada.h"

#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"

bool ProducaoInstalada(const QString& tabela) {
  // A switch turned on by hand shows its tables only after the next
  // start-up has made them: the table decides until then.
  return RegCli.Cadastro[EmpresaAtual].Producao && ExisteTabela(tabela);
}
