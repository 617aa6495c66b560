#include "nfe/model/temporario_documentos.h"

#include "nfe/model/rotinas_texto.h"

namespace {
struct UFCodigoTemporario {
  const char* uf;
  int codigo;
};
constexpr UFCodigoTemporario UFsTemporario[] = {
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53}, {"ES", 32}, {"GO", 52},
    {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
    {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17}};
}  // namespace

int TemporarioCodigoUFIBGE(const QString& uf) {
  for (const UFCodigoTemporario& u : UFsTemporario)
    if (uf == QLatin1String(u.uf)) return u.codigo;
  return 0;
}

int TemporarioDigitoChaveNFe(const QString& chave43) { return CalcularDigitoModulo11(chave43, 2, 9); }
