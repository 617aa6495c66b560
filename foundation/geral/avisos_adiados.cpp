#include "foundation/geral/avisos_adiados.h"

#include <vector>

#include "foundation/geral/transacao_aberta.h"
#include "foundation/mensagem.h"

namespace {
struct AvisoAdiado {
  QString titulo, texto;
  int figura;
};

std::vector<AvisoAdiado>& AvisosGuardados() {
  static std::vector<AvisoAdiado> avisos;
  return avisos;
}
}  // namespace

void AvisarAposTransacao(const QString& titulo, const QString& texto, int figura) {
  AvisosGuardados().push_back({titulo, texto, figura});
  MostrarAvisosAdiados();
}

void MostrarAvisosAdiados() {
  if (TransacaoAbertaNaConexao()) return;
  // Taken out first: a notice's OK may start other work that gives notices.
  std::vector<AvisoAdiado> avisos;
  avisos.swap(AvisosGuardados());
  for (const AvisoAdiado& a : avisos) {
    try {
      ExibirMensagem(a.titulo, a.texto, a.figura, 1);
    } catch (...) {
      // Called while a transaction guard unwinds: a notice that cannot be
      // shown must not end the program.
    }
  }
}
