#include "foundation/db/gravacao.h"

#include "foundation/db/bloqueio.h"
#include "foundation/db/comando_sql.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

namespace {
// Fields stored in the table, in field order.
std::vector<int> CamposGravados(const Destino& d) {
  std::vector<int> r;
  for (int i = 0; i < static_cast<int>(d.colunas.size()); ++i)
    if (!d.colunas[i].isEmpty()) r.push_back(i);
  return r;
}

QString Retorno(const Destino& d, const std::vector<int>& campos) {
  QStringList cols;
  for (int i : campos) cols << d.tabela + u'.' + d.colunas[i];
  return QStringLiteral(" returning ") + cols.join(QStringLiteral(", "));
}

// The condition that finds the row: "col = $n" for key columns; without a
// key, every stored column by its original value ("is null" for NULLs).
QString Onde(const Destino& d, const Linha& original, ComandoSql& cmd) {
  QStringList partes;
  const bool semChave = d.chave.empty();
  for (int i : semChave ? CamposGravados(d) : d.chave) {
    const QString col = d.tabela + u'.' + d.colunas[i];
    if (!original[i]) partes << col + QStringLiteral(" is null");
    else partes << col + QStringLiteral(" = ") + cmd.Param(original[i]);
  }
  return partes.join(QStringLiteral(" and "));
}

// Runs a statement whose row lock may be held elsewhere: the holder is named.
ResultadoPg ExecutarComBloqueio(TConexao& c, const Destino& d, const ComandoSql& cmd) {
  try {
    return ExecutarPg(c, cmd.texto, cmd.params);
  } catch (const EDatabaseError& e) {
    if (e.tipo() != EDatabaseError::Tipo::Bloqueio) throw;
    throw ErroBloqueio(DetentorDaTabela(c, d.nome), e.SqlState(), d.nome);
  }
}

[[noreturn]] void RegistroSumiu(const Destino& d) {
  throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente,
                       QStringLiteral("O registro da tabela %1 foi alterado ou excluído por outro usuário").arg(d.nome),
                       QString(), d.nome);
}

// "with alvo as (select ctid ... for update nowait)": the row, locked at once.
QString Alvo(const Destino& d, const Linha& original, ComandoSql& cmd) {
  return QStringLiteral("with alvo as (select ctid from ") + d.tabela + QStringLiteral(" where ") +
         Onde(d, original, cmd) + QStringLiteral(" limit 1 for update nowait) ");
}

// Row i of a result whose columns are the given fields, in order, over base.
Linha LinhaDoResultado(const ResultadoPg& r, int i, const std::vector<int>& campos, const std::vector<bool>& aparar,
                       const Linha& base) {
  Linha l = base;
  for (int k = 0; k < static_cast<int>(campos.size()); ++k) {
    Valor v = r.ValorEm(i, k);
    const int f = campos[k];
    if (v && f < static_cast<int>(aparar.size()) && aparar[f]) {
      qsizetype n = v->size();
      while (n > 0 && v->at(n - 1) == u' ') --n;
      v->truncate(n);
    }
    l[f] = std::move(v);
  }
  return l;
}
}  // namespace

std::vector<Valor> Destino::ValoresChave(const Linha& l) const {
  std::vector<Valor> r;
  for (int i : chave.empty() ? CamposGravados(*this) : chave) r.push_back(l[i]);
  return r;
}

std::vector<Linha> LinhasDoResultado(const ResultadoPg& r, const std::vector<bool>& aparar) {
  std::vector<int> campos(r.Colunas());
  for (int i = 0; i < r.Colunas(); ++i) campos[i] = i;
  const Linha vazia(campos.size());
  std::vector<Linha> linhas;
  linhas.reserve(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) linhas.push_back(LinhaDoResultado(r, i, campos, aparar, vazia));
  return linhas;
}

Linha InserirLinha(TConexao& c, const Destino& d, const Linha& nova, const std::vector<bool>& alterados) {
  const auto campos = CamposGravados(d);
  ComandoSql cmd;
  QStringList cols, vals;
  for (int i : campos)
    if (alterados[i]) {
      cols << d.colunas[i];
      vals << cmd.Param(nova[i]);
    }
  cmd.texto = QStringLiteral("insert into ") + d.tabela +
              (cols.isEmpty() ? QStringLiteral(" default values")
                              : QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") values (") + vals.join(QStringLiteral(", ")) + u')') +
              Retorno(d, campos);
  ResultadoPg r = ExecutarPg(c, cmd.texto, cmd.params);
  return LinhaDoResultado(r, 0, campos, d.aparar, nova);
}

Linha AtualizarLinha(TConexao& c, const Destino& d, const Linha& original, const Linha& nova,
                     const std::vector<bool>& alterados) {
  const auto campos = CamposGravados(d);
  ComandoSql cmd;
  QStringList sets;
  QString alvo = Alvo(d, original, cmd);
  for (int i : campos)
    if (alterados[i]) sets << d.colunas[i] + QStringLiteral(" = ") + cmd.Param(nova[i]);
  if (sets.isEmpty()) return nova;
  cmd.texto = alvo + QStringLiteral("update ") + d.tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) +
              QStringLiteral(" from alvo where ") + d.tabela + QStringLiteral(".ctid = alvo.ctid") + Retorno(d, campos);
  ResultadoPg r = ExecutarComBloqueio(c, d, cmd);
  if (r.Linhas() == 0) RegistroSumiu(d);
  return LinhaDoResultado(r, 0, campos, d.aparar, nova);
}

void ExcluirLinha(TConexao& c, const Destino& d, const Linha& original) {
  ComandoSql cmd;
  QString alvo = Alvo(d, original, cmd);
  cmd.texto = alvo + QStringLiteral("delete from ") + d.tabela + QStringLiteral(" using alvo where ") + d.tabela +
              QStringLiteral(".ctid = alvo.ctid");
  ResultadoPg r = ExecutarComBloqueio(c, d, cmd);
  if (r.Afetadas() == 0) RegistroSumiu(d);
}

Linha RelerLinha(TConexao& c, const Destino& d, const Linha& atual) {
  const auto campos = CamposGravados(d);
  ComandoSql cmd;
  QStringList cols;
  for (int i : campos) cols << d.tabela + u'.' + d.colunas[i];
  QString onde = Onde(d, atual, cmd);
  cmd.texto = QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + d.tabela +
              QStringLiteral(" where ") + onde + QStringLiteral(" limit 1");
  ResultadoPg r = ExecutarPg(c, cmd.texto, cmd.params);
  if (r.Linhas() == 0) RegistroSumiu(d);
  return LinhaDoResultado(r, 0, campos, d.aparar, atual);
}
