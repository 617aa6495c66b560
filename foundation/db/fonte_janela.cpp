#include "foundation/db/fonte_janela.h"

#include <algorithm>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/gravacao.h"
#include "foundation/db/resultado.h"

namespace {

QString JuntarOndeJanela(const QString& base, const QString& cond) {
  return base.isEmpty() ? QStringLiteral(" where ") + cond : base + QStringLiteral(" and ") + cond;
}

// A LIKE pattern that matches the text literally as a prefix.
QString Prefixo(QString t) {
  t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return t + u'%';
}
}  // namespace

// The first page; the rows are counted only when that is asked for.
FonteJanela::FonteJanela(TConexao& c, DefinicaoJanela def) : c_(c), def_(std::move(def)) {
  def_.pagina = std::max(def_.pagina, 2);
  CarregarEm(0);
}

int FonteJanela::Contagem() {
  FixarPosicoes();
  if (!total_) {
    ComandoSql cmd = Base();
    cmd.texto = QStringLiteral("select count(*) from ") + def_.tabela + cmd.texto;
    total_ = std::max(Contar(cmd), Fim());
  }
  return *total_;
}

int FonteJanela::Conhecidas() { return total_ ? *total_ : Fim(); }

void FonteJanela::MaisLinhas() {
  if (!total_) Em(Fim());
}

// One query counts the rows before the window's first row and, when not
// known yet, all of them.
int FonteJanela::FixarPosicoes() {
  if (!provisoria_) return 0;
  int desloc;
  if (deslocamento_) {
    desloc = *deslocamento_;
  } else {
    ComandoSql cmd = Base();
    const QString antes = Comparar(janela_.front(), Lado::Antes, cmd);
    cmd.texto = QStringLiteral("select count(*) filter (where ") + antes + QStringLiteral("), count(*) from ") +
                def_.tabela + cmd.texto;
    ResultadoPg r = ExecutarPg(c_, cmd.texto, cmd.params);
    desloc = r.Texto(0, 0).toInt() - inicio_;
    if (!total_) total_ = r.Texto(0, 1).toInt() - desloc;
  }
  provisoria_ = false;
  deslocamento_.reset();
  inicio_ += desloc;
  if (total_) total_ = std::max(*total_ + desloc, Fim());
  return desloc;
}

// " where <filter and range>" with its values bound first.
ComandoSql FonteJanela::Base() const {
  ComandoSql cmd = def_.onde;
  cmd.texto = cmd.texto.isEmpty() ? QString() : QStringLiteral(" where (") + cmd.texto + u')';
  return cmd;
}

QString FonteJanela::Selecao() const {
  QStringList cols;
  for (const QString& c : def_.colunas) cols << c;
  return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + def_.tabela;
}

QString FonteJanela::OrdemSql(bool inversa) const {
  QStringList partes;
  for (int f : def_.ordem)
    partes << def_.colunas[f] + (inversa ? QStringLiteral(" desc nulls first") : QStringLiteral(" asc nulls last"));
  return QStringLiteral(" order by ") + partes.join(QStringLiteral(", "));
}

// Rows strictly before or after l in the order.  NOT NULL columns use one
// row comparison (an index can serve it); otherwise each column in turn,
// with NULLs last.
QString FonteJanela::Comparar(const Linha& l, Lado lado, ComandoSql& cmd) const {
  const bool depois = lado == Lado::Depois;
  bool todasNaoNulas = std::all_of(def_.ordemNaoNula.begin(), def_.ordemNaoNula.end(), [](bool b) { return b; });
  if (todasNaoNulas) {
    QStringList cols, vals;
    for (int f : def_.ordem) {
      cols << def_.colunas[f];
      vals << cmd.Param(l[f]);
    }
    return QStringLiteral("(") + cols.join(QStringLiteral(", ")) + (depois ? QStringLiteral(") > (") : QStringLiteral(") < (")) + vals.join(QStringLiteral(", ")) + QStringLiteral(")");
  }
  QStringList termos;
  QStringList iguais;
  for (size_t k = 0; k < def_.ordem.size(); ++k) {
    const int f = def_.ordem[k];
    const QString& col = def_.colunas[f];
    QString passo;
    if (!l[f]) passo = depois ? QString() : col + QStringLiteral(" is not null");
    else if (depois) passo = QStringLiteral("(") + col + QStringLiteral(" > ") + cmd.Param(l[f]) + QStringLiteral(" or ") + col + QStringLiteral(" is null)");
    else passo = col + QStringLiteral(" < ") + cmd.Param(l[f]);
    if (!passo.isEmpty()) termos << QStringLiteral("(") + (iguais + QStringList{passo}).join(QStringLiteral(" and ")) + QStringLiteral(")");
    if (k + 1 < def_.ordem.size())
      iguais << (l[f] ? col + QStringLiteral(" = ") + cmd.Param(l[f]) : col + QStringLiteral(" is null"));
  }
  return termos.isEmpty() ? QStringLiteral("false") : QStringLiteral("(") + termos.join(QStringLiteral(" or ")) + QStringLiteral(")");
}

std::vector<Linha> FonteJanela::Buscar(const ComandoSql& cmd) {
  ResultadoPg r = ExecutarPg(c_, cmd.texto, cmd.params);
  buscadas += r.Linhas();
  return LinhasDoResultado(r, def_.aparar);
}

int FonteJanela::Contar(ComandoSql cmd) {
  ResultadoPg r = ExecutarPg(c_, cmd.texto, cmd.params);
  return r.Texto(0, 0).toInt();
}


// The position row l has (or would have) in the order: the rows before it.
int FonteJanela::ContarAntes(const Linha& l) {
  ComandoSql conta = Base();
  conta.texto = QStringLiteral("select count(*) from ") + def_.tabela + JuntarOndeJanela(conta.texto, Comparar(l, Lado::Antes, conta));
  return Contar(conta);
}

// Only the first column of the order may hold NULLs (a search order over a
// plain field, then the key): its neighbours are read as ranges of an
// index on the order, and the NULLs, which sort last, by a query of their
// own.
bool FonteJanela::SoPrimeiraNulavel() const {
  if (def_.ordemNaoNula.empty() || def_.ordemNaoNula.front()) return false;
  return std::all_of(def_.ordemNaoNula.begin() + 1, def_.ordemNaoNula.end(), [](bool b) { return b; });
}

// "(col_k, ...) op (value_k, ...)" over the order's entries from k on.
QString FonteJanela::Tupla(const Linha& l, size_t k, const QString& op, ComandoSql& cmd) const {
  QStringList cols, vals;
  for (size_t i = k; i < def_.ordem.size(); ++i) {
    cols << def_.colunas[def_.ordem[i]];
    vals << cmd.Param(l[def_.ordem[i]]);
  }
  return u'(' + cols.join(QStringLiteral(", ")) + u')' + op + u'(' + vals.join(QStringLiteral(", ")) + u')';
}

std::vector<Linha> FonteJanela::BuscarOnde(const QString& condicao, ComandoSql cmd, bool inversa, int quantas) {
  cmd.texto = Selecao() + JuntarOndeJanela(cmd.texto, condicao) + OrdemSql(inversa) + QStringLiteral(" limit ") +
              QString::number(quantas);
  return Buscar(cmd);
}

// The rows strictly after l (ascending) or before it (nearest first), at
// most quantas.
std::vector<Linha> FonteJanela::Vizinhas(const Linha& l, Lado lado, int quantas) {
  const bool depois = lado == Lado::Depois;
  if (!SoPrimeiraNulavel()) {
    ComandoSql cmd = Base();
    const QString condicao = Comparar(l, lado, cmd);   // binds its values in cmd first
    return BuscarOnde(condicao, cmd, !depois, quantas);
  }
  const QString primeira = def_.colunas[def_.ordem.front()];
  const bool nula = !l[def_.ordem.front()];
  // The part of the order l is in: the values, or the NULLs after them.
  ComandoSql cmd = Base();
  QString condicao = nula ? primeira + QStringLiteral(" is null and ") + Tupla(l, 1, depois ? QStringLiteral(" > ") : QStringLiteral(" < "), cmd)
                          : Tupla(l, 0, depois ? QStringLiteral(" > ") : QStringLiteral(" < "), cmd);
  std::vector<Linha> linhas = BuscarOnde(condicao, cmd, !depois, quantas);
  const int faltam = quantas - static_cast<int>(linhas.size());
  // Past the values come the NULLs; before the NULLs, the values.
  if (faltam > 0 && nula != depois) {
    auto resto = BuscarOnde(primeira + (depois ? QStringLiteral(" is null") : QStringLiteral(" is not null")), Base(),
                            !depois, faltam);
    for (auto& r : resto) linhas.push_back(std::move(r));
  }
  return linhas;
}

void FonteJanela::CarregarDepois() {
  auto linhas = Vizinhas(janela_.back(), Lado::Depois, def_.pagina);
  for (auto& l : linhas) janela_.push_back(std::move(l));
  if (static_cast<int>(linhas.size()) < def_.pagina) total_ = Fim();
}

// The page before the window; false when there was none.  Provisional
// positions never go below 0: only the rows between position 0 and the
// window are read, and meeting the first row tells the positions' shift.
bool FonteJanela::CarregarAntes() {
  const int pedidas = provisoria_ ? std::min(def_.pagina, inicio_) : def_.pagina;
  if (pedidas <= 0) return false;
  auto linhas = Vizinhas(janela_.front(), Lado::Antes, pedidas);
  for (auto& l : linhas) janela_.push_front(std::move(l));
  inicio_ -= static_cast<int>(linhas.size());
  if (static_cast<int>(linhas.size()) < pedidas) {
    if (provisoria_) {
      deslocamento_ = -inicio_;   // the first row stands at position inicio_
    } else {
      // A short page reached the first row; a count taken earlier may be
      // off by rows other sessions added or removed meanwhile.
      if (total_) total_ = *total_ - inicio_;
      inicio_ = 0;
    }
  }
  return !linhas.empty();
}

// One page at pos (exact positions): by offset, or from the end when pos is
// in the last page of a known count.
void FonteJanela::CarregarEm(int pos) {
  ComandoSql cmd = Base();
  const bool doFim = total_ && pos >= *total_ - def_.pagina;
  cmd.texto = Selecao() + cmd.texto + OrdemSql(doFim) + QStringLiteral(" limit ") + QString::number(def_.pagina);
  if (!doFim) cmd.texto += QStringLiteral(" offset ") + QString::number(pos);
  auto linhas = Buscar(cmd);
  janela_.clear();
  if (doFim) {
    for (auto& l : linhas) janela_.push_front(std::move(l));
    if (static_cast<int>(linhas.size()) < def_.pagina) total_ = static_cast<int>(linhas.size());
    inicio_ = *total_ - static_cast<int>(janela_.size());
  } else {
    for (auto& l : linhas) janela_.push_back(std::move(l));
    inicio_ = pos;
    if (static_cast<int>(linhas.size()) < def_.pagina) total_ = Fim();
  }
}

// Provisional positions have no offsets: the pages between the window and
// pos are read one after the other.
void FonteJanela::Caminhar(int pos) {
  while (pos < inicio_ && CarregarAntes()) Aparar(pos);
  while (pos >= Fim() && !total_) {
    CarregarDepois();
    Aparar(pos);
  }
}

// At most four pages are kept, dropping the side away from pos.
void FonteJanela::Aparar(int pos) {
  const size_t limite = static_cast<size_t>(def_.pagina) * 4;
  while (janela_.size() > limite) {
    if (pos - inicio_ > static_cast<int>(janela_.size()) / 2) {
      janela_.pop_front();
      ++inicio_;
    } else {
      janela_.pop_back();
    }
  }
}

const Linha* FonteJanela::Em(int pos) {
  if (pos < 0 || (total_ && pos >= *total_)) return nullptr;
  if (!janela_.empty() && pos >= inicio_ && pos < Fim()) return &janela_[pos - inicio_];
  if (!janela_.empty() && pos == Fim()) {
    CarregarDepois();
    Aparar(pos);
  } else if (!janela_.empty() && pos == inicio_ - 1) {
    CarregarAntes();
    Aparar(pos);
  } else if (provisoria_) {
    Caminhar(pos);
  } else {
    CarregarEm(pos);
  }
  if (pos < inicio_ || pos >= Fim()) return nullptr;
  return &janela_[pos - inicio_];
}

std::optional<int> FonteJanela::Procurar(const std::vector<CriterioBusca>& criterios) {
  ComandoSql cmd = Base();
  QStringList conds;
  for (const CriterioBusca& c : criterios) {
    const QString& col = def_.colunas[c.campo];
    if (!c.valor) { conds << col + QStringLiteral(" is null"); continue; }
    if (!CampoDeTexto(def_.tipos[c.campo]) || (!c.semCaixa && !c.parcial)) {
      conds << col + QStringLiteral(" = ") + cmd.Param(c.valor);
      continue;
    }
    QString esq = c.semCaixa ? QStringLiteral("lower(") + col + QStringLiteral("::text)") : col + QStringLiteral("::text");
    QString val = cmd.Param(c.parcial ? Prefixo(*c.valor) : *c.valor) + QStringLiteral("::text");
    if (c.semCaixa) val = QStringLiteral("lower(") + val + QStringLiteral(")");
    conds << esq + (c.parcial ? QStringLiteral(" like ") : QStringLiteral(" = ")) + val;
  }
  cmd.texto = Selecao() + JuntarOndeJanela(cmd.texto, conds.join(QStringLiteral(" and "))) + OrdemSql(false) +
              QStringLiteral(" limit 1");
  auto linhas = Buscar(cmd);
  if (linhas.empty()) return std::nullopt;
  if (auto pos = NaJanela(linhas[0])) return pos;
  // A small table is counted at once; a big one is not counted on the way.
  if (ContagemConhecida() && *total_ <= def_.pagina * 4) {
    const int pos = ContarAntes(linhas[0]);
    Recomecar(pos, linhas[0]);
    return pos;
  }
  Recomecar(0, linhas[0]);
  provisoria_ = true;
  deslocamento_.reset();
  total_.reset();
  CarregarDepois();   // the rows that show with it
  return 0;
}

std::optional<int> FonteJanela::NaJanela(const Linha& l) const {
  for (size_t i = 0; i < janela_.size(); ++i)
    if (MesmaOrdem(janela_[i], l)) return inicio_ + static_cast<int>(i);
  return std::nullopt;
}

// The window restarts with row l at pos.
void FonteJanela::Recomecar(int pos, const Linha& l) {
  janela_.clear();
  janela_.push_back(l);
  inicio_ = pos;
  if (total_) total_ = std::max(*total_, pos + 1);
}

bool FonteJanela::MesmaOrdem(const Linha& a, const Linha& b) const {
  return std::all_of(def_.ordem.begin(), def_.ordem.end(), [&](int f) { return a[f] == b[f]; });
}

int FonteJanela::Inserida(const Linha& l, int) {
  if (def_.passa && !def_.passa(l)) return -1;
  const int pos = ContarAntes(l);
  if (total_) ++*total_;
  Recomecar(pos, l);
  return pos;
}

int FonteJanela::Atualizada(int pos, const Linha& l) {
  const Linha* antes = Em(pos);
  if (def_.passa && !def_.passa(l)) {
    Removida(pos);
    return -1;
  }
  if (antes && MesmaOrdem(*antes, l)) {
    janela_[pos - inicio_] = l;
    return pos;
  }
  if (total_) --*total_;
  return Inserida(l, pos);
}

void FonteJanela::Removida(int pos) {
  if (pos >= inicio_ && pos < Fim()) janela_.erase(janela_.begin() + (pos - inicio_));
  else if (pos < inicio_) --inicio_;
  if (total_) total_ = std::max(*total_ - 1, 0);
}
