#include "foundation/geral/chaves_registro.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/escrita_derivada.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"

namespace {
constexpr int kTamanhoDescricaoChave = 30;
constexpr int kTamanhoAreaChave = 20;

// The caption of an account's rights: "(7) Ban001 Age0123 CC4455 " (code,
// bank in three digits, agency, account, a closing blank).
QString LegendaDaConta(const CampoDoRegistro& c) {
  return u'(' + c("cod") + QStringLiteral(") Ban") + c("codban").rightJustified(3, u'0') + QStringLiteral(" Age") + c("age") +
         QStringLiteral(" CC") + c("cc") + u' ';
}
// "(3) Matriz ": the code and the row's name, a closing blank.
QString CodigoENome(const CampoDoRegistro& c, const char* nome) { return u'(' + c("cod") + QStringLiteral(") ") + c(nome) + u' '; }
QString LegendaDaEmpresa(const CampoDoRegistro& c) { return CodigoENome(c, "cat"); }
QString LegendaDoCentro(const CampoDoRegistro& c) { return CodigoENome(c, "cencus"); }

const ChaveDeRegistro kChaves[] = {
    {"cc", "CadCc.Mov-", "Financeiro", 1, false, LegendaDaConta, "Cc", nullptr},
    {"cc", "ImpBol.Mov-", "Financeiro", 1, false, LegendaDaConta, "Cc", nullptr},
    {"categori", "CadCat.Mov-", "Cadastros", 1, true, LegendaDaEmpresa, "Categoria", "Cat: "},
    {"cencus", "CadCenCus.Mov-", "Cadastros", 0, false, LegendaDoCentro, "Centro Custos", "C.Custo: "},
};

// One statement each, so two workstations saving at once cannot both
// insert the key.
void InserirChave(const ChaveDeRegistro& d, const QString& chave, const QString& legenda) {
  Conexao->ExecSQL(QStringLiteral("insert into cadastro (mod, cad, des, valdef) select $1::text, $2::text, $3::text, $4::integer "
                                  "where not exists (select 1 from cadastro where lower(rtrim(cad)) = lower($2::text))"),
                   {QString::fromUtf8(d.area).left(kTamanhoAreaChave), chave, legenda.left(kTamanhoDescricaoChave), d.padrao});
}

void ConcederATodos(const QString& chave) {
  Conexao->ExecSQL(QStringLiteral("insert into acesso (codusu, codcad, lib) select u.cod, k.cod, k.valdef "
                                  "from usuario u cross join cadastro k where lower(rtrim(k.cad)) = lower($1::text) "
                                  "and not exists (select 1 from acesso a where a.codusu = u.cod and a.codcad = k.cod)"),
                   {chave});
}

// The logged-in user holds the key by a grant row of his own.
bool ConcedidaAoUsuario(const QString& chave) {
  if (Pg.gCodUsuario.isEmpty()) return false;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from acesso a join cadastro k on k.cod = a.codcad")
        << QStringLiteral("where lower(rtrim(k.cad)) = lower(:chave) and a.codusu = :usuario and a.lib = 1");
  q.SetParam(QStringLiteral("chave"), chave);
  q.SetParam(QStringLiteral("usuario"), Pg.gCodUsuario);
  q.Open();
  return !q.IsEmpty();
}
}  // namespace

QStringList TabelasComChaves() {
  QStringList tabelas;
  for (const ChaveDeRegistro& d : kChaves)
    if (!tabelas.contains(QLatin1String(d.tabela))) tabelas << QString::fromLatin1(d.tabela);
  return tabelas;
}

std::vector<const ChaveDeRegistro*> ChavesDaTabela(const QString& tabela) {
  const QString nome = tabela.trimmed().toLower();
  std::vector<const ChaveDeRegistro*> definicoes;
  for (const ChaveDeRegistro& d : kChaves)
    if (nome == QLatin1String(d.tabela)) definicoes.push_back(&d);
  return definicoes;
}

QString ChaveDoRegistro(const ChaveDeRegistro& definicao, const CampoDoRegistro& campo) {
  return QString::fromLatin1(definicao.prefixo) + campo("cod");
}

void GarantirChavesDoRegistro(const QString& tabela, const QString& cod) {
  const QString nome = tabela.trimmed().toLower();
  const std::vector<const ChaveDeRegistro*> definicoes = ChavesDaTabela(nome);
  if (definicoes.empty()) return;
  Consulta q;
  q.SetConnection(Conexao);
  // The table's name is one of the definitions', never a caller's text.
  q.SQL << QStringLiteral("select * from ") + nome + QStringLiteral(" where cod = :cod");
  q.SetParam(QStringLiteral("cod"), cod.trimmed().toLongLong());
  q.Open();
  if (q.IsEmpty()) return;
  const CampoDoRegistro campo = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
  for (const ChaveDeRegistro* d : definicoes) {
    const QString chave = ChaveDoRegistro(*d, campo);
    InserirChave(*d, chave, d->legenda(campo));
    if (d->concederATodos) ConcederATodos(chave);
    if (nome == QLatin1String("categori") && ConcedidaAoUsuario(chave)) AcrescentarCategoriaPermitida(campo("cod"));
  }
  ReabrirAcessos();
}

void InstalarChavesDeRegistro() {
  for (const QString& t : TabelasComChaves()) RegistrarEscritaDerivada(t, GarantirChavesDoRegistro);
}
