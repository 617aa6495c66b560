#include "foundation/db/fonte_janela.h"

#include <algorithm>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/gravacao.h"
#include "foundation/db/resultado.h"

namespace {

// A LIKE pattern that matches the text literally as a prefix.
QString Prefixo(QString t) {
  t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return t + u'%';
}
}  // namespace

FonteJanela::FonteJanela(TConexao& c, DefinicaoJanela def) : c_(c), def_(std::move(def)) {
  def_.pagina = std::max(def_.pagina, 2);
  ComandoSql cmd = Base();
  cmd.texto = QStringLiteral("select count(*) from ") + def_.tabela + cmd.texto;
  total_ = Contar(cmd);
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

static QString Juntar(const QString& base, const QString& cond) {
  return base.isEmpty() ? QStringLiteral(" where ") + cond : base + QStringLiteral(" and ") + cond;
}

// The position row l has (or would have) in the order: the rows before it.
int FonteJanela::ContarAntes(const Linha& l) {
  ComandoSql conta = Base();
  conta.texto = QStringLiteral("select count(*) from ") + def_.tabela + Juntar(conta.texto, Comparar(l, Lado::Antes, conta));
  return Contar(conta);
}

void FonteJanela::CarregarDepois() {
  ComandoSql cmd = Base();
  cmd.texto = Selecao() + Juntar(cmd.texto, Comparar(janela_.back(), Lado::Depois, cmd)) + OrdemSql(false) +
              QStringLiteral(" limit ") + QString::number(def_.pagina);
  auto linhas = Buscar(cmd);
  for (auto& l : linhas) janela_.push_back(std::move(l));
  if (static_cast<int>(linhas.size()) < def_.pagina) total_ = inicio_ + static_cast<int>(janela_.size());
}

void FonteJanela::CarregarAntes() {
  ComandoSql cmd = Base();
  cmd.texto = Selecao() + Juntar(cmd.texto, Comparar(janela_.front(), Lado::Antes, cmd)) + OrdemSql(true) +
              QStringLiteral(" limit ") + QString::number(def_.pagina);
  auto linhas = Buscar(cmd);
  for (auto& l : linhas) janela_.push_front(std::move(l));
  inicio_ -= static_cast<int>(linhas.size());
  // A short page reached the first row; a count taken earlier may be off by
  // rows other sessions added or removed meanwhile.
  if (static_cast<int>(linhas.size()) < def_.pagina || inicio_ < 0) {
    total_ -= inicio_;
    inicio_ = 0;
  }
}

// One page at pos: by offset, or from the end when pos is in the last page.
void FonteJanela::CarregarEm(int pos) {
  ComandoSql cmd = Base();
  const bool doFim = pos >= total_ - def_.pagina;
  cmd.texto = Selecao() + cmd.texto + OrdemSql(doFim) + QStringLiteral(" limit ") + QString::number(def_.pagina);
  if (!doFim) cmd.texto += QStringLiteral(" offset ") + QString::number(pos);
  auto linhas = Buscar(cmd);
  janela_.clear();
  if (doFim) {
    for (auto& l : linhas) janela_.push_front(std::move(l));
    if (static_cast<int>(linhas.size()) < def_.pagina) total_ = static_cast<int>(linhas.size());
    inicio_ = total_ - static_cast<int>(janela_.size());
  } else {
    for (auto& l : linhas) janela_.push_back(std::move(l));
    inicio_ = pos;
    if (linhas.empty()) total_ = pos;
  }
}

const Linha* FonteJanela::Em(int pos) {
  if (pos < 0 || pos >= total_) return nullptr;
  const int fim = inicio_ + static_cast<int>(janela_.size());
  if (!janela_.empty() && pos >= inicio_ && pos < fim) return &janela_[pos - inicio_];
  // At most four pages are kept, dropping the side away from the move.
  const size_t limite = static_cast<size_t>(def_.pagina) * 4;
  if (!janela_.empty() && pos == fim) {
    CarregarDepois();
    while (janela_.size() > limite) { janela_.pop_front(); ++inicio_; }
  } else if (!janela_.empty() && pos == inicio_ - 1) {
    CarregarAntes();
    while (janela_.size() > limite) janela_.pop_back();
  } else {
    CarregarEm(pos);
  }
  if (pos < inicio_ || pos >= inicio_ + static_cast<int>(janela_.size()) || pos >= total_) return nullptr;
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
  cmd.texto = Selecao() + Juntar(cmd.texto, conds.join(QStringLiteral(" and "))) + OrdemSql(false) +
              QStringLiteral(" limit 1");
  auto linhas = Buscar(cmd);
  if (linhas.empty()) return std::nullopt;
  const int pos = ContarAntes(linhas[0]);
  Recomecar(pos, linhas[0]);
  return pos;
}

// The window restarts with row l at pos.
void FonteJanela::Recomecar(int pos, const Linha& l) {
  janela_.clear();
  janela_.push_back(l);
  inicio_ = pos;
  total_ = std::max(total_, pos + 1);
}

bool FonteJanela::MesmaOrdem(const Linha& a, const Linha& b) const {
  return std::all_of(def_.ordem.begin(), def_.ordem.end(), [&](int f) { return a[f] == b[f]; });
}

int FonteJanela::Inserida(const Linha& l, int) {
  if (def_.passa && !def_.passa(l)) return -1;
  const int pos = ContarAntes(l);
  ++total_;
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
  --total_;
  return Inserida(l, pos);
}

void FonteJanela::Removida(int pos) {
  if (pos >= inicio_ && pos < inicio_ + static_cast<int>(janela_.size())) janela_.erase(janela_.begin() + (pos - inicio_));
  else if (pos < inicio_) --inicio_;
  total_ = std::max(total_ - 1, 0);
}
