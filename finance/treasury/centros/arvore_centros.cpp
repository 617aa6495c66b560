#include "finance/treasury/centros/arvore_centros.h"

#include <set>

namespace {
void FilhosCentroCusto(const std::vector<LinhaCentroCusto>& linhas, int no, std::set<int>& vistos, std::vector<NoArvore>& nos) {
  const int cod = linhas[nos[no].linha].cod;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaCentroCusto& l = linhas[i];
    if (!l.ativo || l.codPai != cod || !vistos.insert(static_cast<int>(i)).second) continue;
    nos.push_back({static_cast<int>(i), no});
    FilhosCentroCusto(linhas, static_cast<int>(nos.size()) - 1, vistos, nos);
  }
}
}  // namespace

std::vector<NoArvore> ArvoreCentrosCusto(const std::vector<LinhaCentroCusto>& linhas) {
  std::vector<NoArvore> nos;
  std::set<int> vistos;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaCentroCusto& l = linhas[i];
    if (l.codPai != 0 || !l.ativo || !vistos.insert(static_cast<int>(i)).second) continue;
    nos.push_back({static_cast<int>(i), -1});
    FilhosCentroCusto(linhas, static_cast<int>(nos.size()) - 1, vistos, nos);
  }
  return nos;
}
