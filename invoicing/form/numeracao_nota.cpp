#include "invoicing/form/numeracao_nota.h"

#include <QSet>
#include <QStringList>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/db/valor.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"

namespace {
// The first key of the numbering's advisory lock (the second is the hash of
// the sequence).
constexpr int ChaveNumeracaoNota = 6101;

TConexao& ConexaoNumeracao(TConexao* c) {
  if (c) return *c;
  if (!Conexao)
    throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido, QStringLiteral("Não há conexão com o banco de dados"));
  return *Conexao;
}

// The WHERE of a sequence with its bound values.
QString CondicaoSequenciaNota(const SequenciaNota& s, std::vector<Valor>& valores) {
  QStringList partes;
  // Plain equality, so the sequence index serves; empty also matches NULL.
  auto igual = [&](const char* coluna, const QString& valor) {
    if (valor.isEmpty()) {
      partes << QStringLiteral("coalesce(%1, '') = ''").arg(QLatin1String(coluna));
      return;
    }
    valores.push_back(ValorDeVariant(valor));
    partes << QStringLiteral("%1 = $%2").arg(QLatin1String(coluna)).arg(valores.size());
  };
  igual("proter", s.proTer);
  if (!s.modelo.isEmpty()) igual("mod", s.modelo);
  if (!s.serie.isEmpty()) igual("ser", s.serie);
  igual("cgcemi", s.cnpj);
  return partes.join(QStringLiteral(" and "));
}
}  // namespace

UltimaNota LerUltimaNota(const SequenciaNota& s, TConexao* conexao) {
  std::vector<Valor> valores;
  const QString onde = CondicaoSequenciaNota(s, valores);
  const ResultadoPg r = ExecutarPg(ConexaoNumeracao(conexao),
                                   QStringLiteral("select cod, coalesce(imp, 0) from notfis where ") + onde +
                                       QStringLiteral(" and cod is not null order by cod desc limit 1"),
                                   valores);
  UltimaNota u;
  if (r.Linhas() == 0) return u;
  u.existe = true;
  u.cod = r.Texto(0, 0).toInt();
  u.imp = r.Texto(0, 1).toInt();
  return u;
}

UltimaNota BloquearUltimaNota(const SequenciaNota& s, TConexao* conexao) {
  TConexao& c = ConexaoNumeracao(conexao);
  if (!c.InTransaction())
    throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido,
                         QStringLiteral("A numeração da nota fiscal precisa de uma transação aberta"));
  ExecutarPg(c, QStringLiteral("select pg_advisory_xact_lock($1, hashtext($2))"),
             {ValorDeVariant(ChaveNumeracaoNota), ValorDeVariant(s.cnpj + u'|' + s.modelo + u'|' + s.serie)});
  return LerUltimaNota(s, &c);
}

int NumerarNota(const SequenciaNota& s, int primeiroNumero, TConexao* conexao) {
  const UltimaNota u = BloquearUltimaNota(s, conexao);
  return u.existe ? u.cod + 1 : primeiroNumero;
}

void GarantirIndicesNotaFiscal() {
  static QSet<QString> feitos;
  if (!Conexao) return;
  const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral("select current_database()"));
  const QString banco = r.Texto(0, 0);
  if (feitos.contains(banco)) return;
  struct IndiceNota {
    const char* tabela;
    const char* nome;
    const char* colunas;
  };
  static const IndiceNota indices[] = {
      {"notfis", "notfis_sequencia", "proter, mod, ser, cgcemi, cod"},
      {"itenotfi", "itenotfi_cnotfis", "cnotfis"},
      {"impnf", "impnf_coditenotfis", "coditenotfis"},
      {"parnotfi", "parnotfi_cnotfis", "cnotfis"},
      {"volnotfi", "volnotfi_codnotfis", "codnotfis"},
      {"notfisref", "notfisref_cnotfis", "cnotfis"},
      {"notfismov", "notfismov_cnotfis", "cnotfis"},
      {"carcorele", "carcorele_cnotfis", "cnotfis"},
      {"desimp", "desimp_cnotfis", "cnotfis"},
      {"decimp", "decimp_coditenotfis", "coditenotfis"},
      {"decimpadi", "decimpadi_coddecimp", "coddecimp"},
      {"dadprorur", "dadprorur_cnotfis", "cnotfis"},
  };
  for (const IndiceNota& i : indices) {
    if (!ExisteTabela(QLatin1String(i.tabela))) continue;
    ExecutarPg(*Conexao, QStringLiteral("create index if not exists %1 on %2 (%3)")
                             .arg(QLatin1String(i.nome), QLatin1String(i.tabela), QLatin1String(i.colunas)));
  }
  feitos.insert(banco);
}
