#include "shell/tabelas_referencia.h"

#include <exception>

#include "foundation/geral/tratarexcecao.h"
#include "foundation/sessao/sessao.h"
#include "shell/etapas_inicio.h"

void InstalarEtapasTabelasReferencia() {
  Encadear(EtapasInicioAtuais().RotinasCorretivas, [](QMainWindow&) {
    // A failed load must not leave the start-up half-way, with a half-built
    // main window: the error is shown, and the next start tries again.
    try {
      CarregarCidades();
      if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) CarregarNcmNbs();
    } catch (...) {
      TratarExcecao(std::current_exception());
    }
  });
}
