#include "platform/dllinsce32.h"

#include <cctype>
#include <string>

#include "foundation/documentos/inscricao.h"
#include "platform/inscricao_uf.h"

namespace {
// Upper-case letters and digits only.
std::string Limpar(const char* texto) {
  std::string r;
  for (const char* p = texto ? texto : ""; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (std::isalnum(c) && c < 0x80) r += static_cast<char>(std::toupper(c));
  }
  return r;
}

const BibliotecaInscricao Biblioteca{&ConsisteInscricaoEstadual};
}  // namespace

extern "C" int ConsisteInscricaoEstadual(const char* numero, const char* uf) {
  const std::string n = Limpar(numero);
  if (n == "ISENTO") return 0;
  const std::optional<bool> valida = InscricaoValidaNaUf(Limpar(uf), n);
  return !valida || *valida ? 0 : 1;
}

void CarregarDllInscE32() { DefinirBibliotecaInscricao(&Biblioteca); }
