#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/fonte_janela.h"
#include "foundation/db/fonte_memoria.h"
#include "foundation/db/identificador.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

namespace {
// "CLIENTE.db" (a dictionary name with the old file suffix) is table cliente.
QString NomeDaTabela(const QString& nome) {
  if (nome.trimmed().isEmpty()) ErroEstado(QStringLiteral("Tabela sem nome"));
  return NomeSimples(nome.section(u'.', 0, 0));
}

InfoTabela Catalogo(TConexao& c, const QString& nome) {
  auto info = LerTabela(c, NomeDaTabela(nome));
  if (!info)
    throw EDatabaseError(EDatabaseError::Tipo::TabelaInexistente,
                         QStringLiteral("A tabela %1 não existe no banco de dados").arg(nome), QStringLiteral("42P01"),
                         nome);
  return *info;
}

bool Inteiro(TFieldType t) {
  return t == TFieldType::ftInteger || t == TFieldType::ftSmallint || t == TFieldType::ftLargeint;
}

std::vector<DefinicaoCampo> Campos(const InfoTabela& info) {
  std::vector<DefinicaoCampo> defs;
  for (const ColunaCatalogo& col : info.colunas) {
    DefinicaoCampo d;
    d.nome = col.nome;
    d.tipo = TipoDoOid(col.tipo);
    if (col.autoInc && Inteiro(d.tipo)) d.tipo = TFieldType::ftAutoInc;
    d.size = TamanhoDoTypmod(col.tipo, col.typmod);
    PrecisaoDoTypmod(col.tipo, col.typmod, d.precisao, d.escala);
    d.obrigatorio = col.naoNulo && !col.temDefault;
    d.aparar = ApararDireita(col.tipo);
    defs.push_back(d);
  }
  return defs;
}

Destino DestinoDe(const InfoTabela& info) {
  Destino d;
  d.nome = info.nome;
  d.tabela = Aspas(info.nome);
  for (const ColunaCatalogo& col : info.colunas) {
    d.colunas.push_back(Aspas(col.nome));
    d.aparar.push_back(ApararDireita(col.tipo));
  }
  d.chave = info.chave;
  return d;
}
}  // namespace

Tabela::Tabela(QObject* owner) : TDataSet(owner) {}
Tabela::~Tabela() = default;

void Tabela::SetTableName(const QString& nome) {
  if (Active()) ErroEstado(QStringLiteral("Não é possível trocar a tabela de um conjunto de dados aberto"));
  tableName_ = nome;
  indices_.reset();
}

// Read once per table name: searches ask for them at every key typed.
std::vector<Tabela::IndexDef> Tabela::IndexDefs() const {
  if (indices_) return *indices_;
  TConexao* c = conexao_ ? conexao_ : ::Conexao;
  if (!c) ErroEstado(QStringLiteral("Tabela sem conexão com o banco de dados"));
  indices_ = LerIndices(*c, Catalogo(*c, tableName_).oid);
  return *indices_;
}

namespace {
// A table with a primary key: a page at a time, in the order and then the key.
std::unique_ptr<FonteLinhas> Paginada(TConexao& c, const InfoTabela& info, const Destino& dest,
                                      std::vector<int> ordem, ComandoSql onde, std::vector<TFieldType> tipos,
                                      std::function<bool(const Linha&)> passa, int pagina) {
  DefinicaoJanela def;
  def.tabela = dest.tabela;
  def.colunas = dest.colunas;
  def.tipos = std::move(tipos);
  def.aparar = dest.aparar;
  for (int k : info.chave)
    if (std::find(ordem.begin(), ordem.end(), k) == ordem.end()) ordem.push_back(k);
  for (int f : ordem) def.ordemNaoNula.push_back(info.colunas[f].naoNulo);
  def.ordem = std::move(ordem);
  def.onde = std::move(onde);
  def.passa = std::move(passa);
  def.pagina = pagina;
  return std::make_unique<FonteJanela>(c, std::move(def));
}

// A table without a key: fetched whole, in the server's order.
std::unique_ptr<FonteLinhas> Completa(TConexao& c, const Destino& dest, const std::vector<int>& ordem,
                                      ComandoSql cmd, std::vector<TFieldType> tipos,
                                      std::function<bool(const Linha&)> passa) {
  QStringList ordSql;
  for (int f : ordem) ordSql << dest.colunas[f] + QStringLiteral(" asc nulls last");
  const QString onde = cmd.texto;
  cmd.texto = QStringLiteral("select ") + QStringList(dest.colunas.begin(), dest.colunas.end()).join(u',') +
              QStringLiteral(" from ") + dest.tabela + (onde.isEmpty() ? QString() : QStringLiteral(" where ") + onde) +
              (ordSql.isEmpty() ? QString() : QStringLiteral(" order by ") + ordSql.join(u','));
  ResultadoPg r = ExecutarPg(c, cmd.texto, cmd.params);
  auto fonte = std::make_unique<FonteMemoria>(LinhasDoResultado(r, dest.aparar), std::move(passa), ordem,
                                              std::move(tipos), true);
  fonte->buscadas = r.Linhas();
  return fonte;
}

// Filter and range become one WHERE with bound values.
std::unique_ptr<FonteLinhas> FonteDaTabela(TConexao& c, TDataSet::Impl& d, const QString& nome, int pagina) {
  const InfoTabela info = Catalogo(c, nome);
  d.DefinirCampos(Campos(info));
  d.destino = DestinoDe(info);
  d.somenteLeitura.clear();
  const Destino& dest = d.destino;

  auto filtro = std::make_shared<Filtro>(d.CompilarFiltro());
  ComandoSql onde;
  QStringList partes;
  if (!filtro->Vazio()) partes << filtro->Sql(onde, [&](int i) { return dest.colunas[i]; });
  if (QString r = d.RangeSql(onde, dest.colunas); !r.isEmpty()) partes << r;
  onde.texto = partes.join(QStringLiteral(" and "));

  auto tipos = d.TiposDados();
  tipos.resize(dest.colunas.size());
  if (info.chave.empty())
    return Completa(c, dest, d.CamposIndice(), std::move(onde), std::move(tipos), d.Condicao(filtro));
  return Paginada(c, info, dest, d.CamposIndice(), std::move(onde), std::move(tipos), d.Condicao(filtro), pagina);
}
}  // namespace

// The columns come from the description the connection keeps.  One the
// server no longer knows (another workstation dropped or renamed it since)
// fails the read and drops the descriptions: the table is then read once
// more, unless a transaction is open (the failure has broken it).
std::unique_ptr<FonteLinhas> Tabela::CriarFonte() {
  try {
    return FonteDaTabela(*conexao_, *d_, tableName_, TamanhoPagina);
  } catch (const EDatabaseError& e) {
    if (e.tipo() != EDatabaseError::Tipo::ColunaInexistente || conexao_->InTransaction()) throw;
    return FonteDaTabela(*conexao_, *d_, tableName_, TamanhoPagina);
  }
}
