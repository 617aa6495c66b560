#include "foundation/db/fonte_memoria.h"

#include <algorithm>

#include "foundation/db/campo_tipo.h"

int CompararComNulos(TFieldType t, const Valor& a, const Valor& b) {
  if (!a || !b) return a ? -1 : (b ? 1 : 0);
  return CompararValores(t, *a, *b);
}

bool CriterioCasa(const CriterioBusca& c, TFieldType tipo, const Linha& l) {
  const Valor& v = l[c.campo];
  if (!c.valor || !v) return !c.valor && !v;
  if (CampoDeTexto(tipo)) return TextoCasa(*v, *c.valor, c.semCaixa, c.parcial);
  return CompararValores(tipo, *v, *c.valor) == 0;
}

namespace {
std::shared_ptr<LinhasMemoria> LinhasSoltasMemoria(std::vector<Linha> linhas) {
  auto d = std::make_shared<LinhasMemoria>();
  d->removidas.assign(linhas.size(), false);
  d->linhas = std::move(linhas);
  return d;
}
}  // namespace

FonteMemoria::FonteMemoria(std::vector<Linha> linhas, Passa passa, std::vector<int> ordem,
                           std::vector<TFieldType> tipos, bool jaOrdenadas)
    : dados_(LinhasSoltasMemoria(std::move(linhas))), passa_(std::move(passa)), ordem_(std::move(ordem)),
      tipos_(std::move(tipos)) {
  for (int i = 0; i < static_cast<int>(dados_->linhas.size()); ++i)
    if (!passa_ || passa_(L(i))) visiveis_.push_back(i);
  if (!ordem_.empty() && !jaOrdenadas)
    std::stable_sort(visiveis_.begin(), visiveis_.end(), [this](int a, int b) { return Antes(L(a), L(b)); });
}

FonteMemoria::FonteMemoria(std::shared_ptr<LinhasMemoria> linhas, Passa passa, std::vector<int> ordem,
                           std::vector<TFieldType> tipos)
    : dados_(std::move(linhas)), passa_(std::move(passa)), ordem_(std::move(ordem)), tipos_(std::move(tipos)) {
  for (int i = 0; i < static_cast<int>(dados_->linhas.size()); ++i)
    if (!dados_->removidas[i] && (!passa_ || passa_(L(i)))) visiveis_.push_back(i);
  if (!ordem_.empty())
    std::stable_sort(visiveis_.begin(), visiveis_.end(), [this](int a, int b) { return Antes(L(a), L(b)); });
}

bool FonteMemoria::Antes(const Linha& a, const Linha& b) const {
  for (int f : ordem_)
    if (int c = CompararComNulos(tipos_[f], a[f], b[f])) return c < 0;
  return false;
}

const Linha* FonteMemoria::Em(int pos) {
  if (pos < 0 || pos >= Contagem()) return nullptr;
  return &L(visiveis_[pos]);
}

std::optional<int> FonteMemoria::Procurar(const std::vector<CriterioBusca>& criterios) {
  for (int p = 0; p < Contagem(); ++p) {
    const Linha& l = L(visiveis_[p]);
    bool ok = std::all_of(criterios.begin(), criterios.end(),
                          [&](const CriterioBusca& c) { return CriterioCasa(c, tipos_[c.campo], l); });
    if (ok) return p;
  }
  return std::nullopt;
}

// Puts row indice among the visible rows: by the order when there is
// one, else at the suggested place.
int FonteMemoria::Colocar(int indice, int sugerida) {
  if (passa_ && !passa_(L(indice))) return -1;
  std::vector<int>::iterator onde;
  if (!ordem_.empty())
    onde = std::upper_bound(visiveis_.begin(), visiveis_.end(), indice,
                            [this](int a, int b) { return Antes(L(a), L(b)); });
  else
    onde = visiveis_.begin() + std::clamp(sugerida, 0, Contagem());
  // The insert may move the rows: the position is taken from the vector as
  // it stands after it (the two sides of a subtraction are unsequenced).
  const auto colocada = visiveis_.insert(onde, indice);
  return static_cast<int>(colocada - visiveis_.begin());
}

int FonteMemoria::Inserida(const Linha& l, int sugerida) {
  dados_->linhas.push_back(l);
  dados_->removidas.push_back(false);
  return Colocar(static_cast<int>(dados_->linhas.size()) - 1, sugerida);
}

int FonteMemoria::Atualizada(int pos, const Linha& l) {
  int indice = visiveis_[pos];
  dados_->linhas[indice] = l;
  visiveis_.erase(visiveis_.begin() + pos);
  return Colocar(indice, pos);
}

void FonteMemoria::Removida(int pos) {
  // The row stays in place (indexes must not move), marked deleted.
  dados_->removidas[visiveis_[pos]] = true;
  visiveis_.erase(visiveis_.begin() + pos);
}
