#include <libpq-fe.h>

#include <map>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/fonte_memoria.h"
#include "foundation/db/identificador.h"
#include "foundation/db/parametros_sql.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

struct Consulta::Parametros {
  std::vector<std::pair<QString, QVariant>> valores;   // names as set; compared without case
  const QVariant* Achar(const QString& nome) const {
    for (const auto& [n, v] : valores)
      if (n.compare(nome, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
  }
};

namespace {
// The statement with $n placeholders and its bound values.
std::pair<QString, std::vector<Valor>> Preparar(const QStringList& sql, const Consulta::Parametros& p) {
  SqlComParametros t = TraduzirParametros(sql.join(u'\n'));
  std::vector<Valor> valores;
  for (const QString& nome : t.nomes) {
    const QVariant* v = p.Achar(nome);
    valores.push_back(v ? ValorDeVariant(*v) : std::nullopt);
  }
  return {t.texto, valores};
}

// Whether the description knows every column the result brings of that
// table: one it lacks was added since it was read (by another workstation:
// this program's own changes drop the descriptions kept).
bool DescreveColunas(const InfoTabela& info, const ResultadoPg& r, unsigned oid) {
  for (int col = 0; col < r.Colunas(); ++col)
    if (PQftable(r.get(), col) == oid && !info.PorNumero(PQftablecol(r.get(), col))) return false;
  return true;
}

// Writes go to the table the first column comes from: its columns in the
// result are stored, the others live in memory.  Without any table column
// every change stays in memory; a table whose key is missing from the
// result cannot be written.
void DefinirDestino(TConexao& c, const ResultadoPg& r, Destino& d, QString& somenteLeitura) {
  d = Destino();
  somenteLeitura.clear();
  const int n = r.Colunas();
  d.colunas.assign(n, QString());
  for (int col = 0; col < n; ++col) d.aparar.push_back(ApararDireita(PQftype(r.get(), col)));
  unsigned oid = 0;
  for (int col = 0; col < n && !oid; ++col) oid = PQftable(r.get(), col);
  if (!oid) return;
  auto info = LerTabelaPorOid(c, oid);
  if (info && !DescreveColunas(*info, r, oid)) info = RelerTabelaPorOid(c, oid);
  if (!info) return;
  std::map<int, int> campoDaColuna;   // attnum -> field index
  for (int col = 0; col < n; ++col) {
    if (PQftable(r.get(), col) != oid) continue;
    const ColunaCatalogo* cc = info->PorNumero(PQftablecol(r.get(), col));
    if (!cc || campoDaColuna.count(cc->numero)) continue;
    campoDaColuna[cc->numero] = col;
    d.colunas[col] = Aspas(cc->nome);
  }
  for (int k : info->chave) {
    auto it = campoDaColuna.find(info->colunas[k].numero);
    if (it == campoDaColuna.end()) {
      somenteLeitura = QStringLiteral("A consulta não traz a chave da tabela %1: seus registros não podem ser alterados")
                           .arg(info->nome);
      auto aparar = d.aparar;
      d = Destino();
      d.aparar = aparar;
      return;
    }
    d.chave.push_back(it->second);
  }
  d.nome = info->nome;
  d.tabela = Aspas(info->nome);
}
}  // namespace

// The fields a result's columns become.
std::vector<DefinicaoCampo> CamposDoResultado(const ResultadoPg& r) {
  std::vector<DefinicaoCampo> defs;
  for (int c = 0; c < r.Colunas(); ++c) {
    DefinicaoCampo d;
    d.nome = QString::fromUtf8(PQfname(r.get(), c));
    const unsigned oid = PQftype(r.get(), c);
    const int mod = PQfmod(r.get(), c);
    d.tipo = TipoDoOid(oid);
    d.size = TamanhoDoTypmod(oid, mod);
    PrecisaoDoTypmod(oid, mod, d.precisao, d.escala);
    d.aparar = ApararDireita(oid);
    defs.push_back(d);
  }
  return defs;
}

Consulta::Consulta(QObject* owner) : TDataSet(owner), params_(std::make_unique<Parametros>()) {}
Consulta::~Consulta() = default;

void Consulta::SetParam(const QString& nome, const QVariant& valor) {
  for (auto& [n, v] : params_->valores)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) {
      v = valor;
      return;
    }
  params_->valores.emplace_back(nome, valor);
}

QVariant Consulta::Param(const QString& nome) const {
  const QVariant* v = params_->Achar(nome);
  return v ? *v : QVariant();
}

QStringList Consulta::ParamNames() const { return TraduzirParametros(SQL.join(u'\n')).nomes; }

long long Consulta::ExecSQL() {
  if (!conexao_) SetConnection(::Conexao);
  if (!conexao_) ErroEstado(QStringLiteral("Consulta sem conexão com o banco de dados"));
  auto [texto, valores] = Preparar(SQL, *params_);
  return ExecutarPg(*conexao_, texto, valores).Afetadas();
}

QString Consulta::MotivoNaoGravavel() const {
  if (!Active()) return QStringLiteral("A consulta não está aberta");
  if (!d_->somenteLeitura.isEmpty()) return d_->somenteLeitura;
  const Destino& d = d_->destino;
  if (!d.Valido()) return QStringLiteral("Os registros da consulta não vêm de uma tabela");
  if (d.chave.empty()) return QStringLiteral("A tabela %1 não tem chave primária").arg(d.nome);
  for (int i = 0; i < d_->nDados; ++i)
    if (d.colunas[i].isEmpty())
      return QStringLiteral("A coluna %1 não é da tabela %2").arg(fields_[i]->FieldName(), d.nome);
  return {};
}

// The whole result is fetched; filter, range and order apply to it here.
std::unique_ptr<FonteLinhas> Consulta::CriarFonte() {
  auto [texto, valores] = Preparar(SQL, *params_);
  ResultadoPg r = ExecutarPg(*conexao_, texto, valores);
  if (r.Colunas() == 0) ErroEstado(QStringLiteral("A consulta não devolve registros"));
  d_->DefinirCampos(CamposDoResultado(r));
  DefinirDestino(*conexao_, r, d_->destino, d_->somenteLeitura);
  auto linhas = LinhasDoResultado(r, d_->destino.aparar);
  auto filtro = std::make_shared<Filtro>(d_->CompilarFiltro());
  auto fonte = std::make_unique<FonteMemoria>(std::move(linhas), d_->Condicao(filtro), d_->CamposIndice(),
                                              d_->TiposDados());
  fonte->buscadas = r.Linhas();
  return fonte;
}
