// Data and schema repaired with SQL.  Every value is bound; a step's
// statements run in one transaction, and a step whose table or column is
// not in this database waits for a start where it is.
#include <QDir>
#include <QFile>

#include "business/contagem_estoque.h"
#include "business/estoque.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/log_erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "shell/corretivas/carregadores_referencia.h"
#include "shell/corretivas/passos_corretivos.h"

namespace {
long long ExecutarDados(const QString& sql, const QVariantList& valores = {}) {
  return Conexao->ExecSQL(sql, valores);
}

// Whether the query gives any row.
bool ConsultaTemLinhas(const QString& sql, const QVariantList& valores = {}) {
  std::vector<Valor> params;
  for (const QVariant& v : valores) params.push_back(ValorDeVariant(v));
  return ExecutarPg(*Conexao, sql, params).Linhas() > 0;
}

// A statement whose failure is ignored inside the step's transaction.
void ExecutarIgnorandoFalha(const QString& sql, const QVariantList& valores) {
  ExecutarDados(QStringLiteral("savepoint corretiva"));
  try {
    ExecutarDados(sql, valores);
    ExecutarDados(QStringLiteral("release savepoint corretiva"));
  } catch (const std::exception&) {
    ExecutarDados(QStringLiteral("rollback to savepoint corretiva"));
  }
}

bool ExistemTabelas(ContextoCorretivas& c, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (!c.ExisteNoBanco(QString::fromLatin1(n))) return false;
  return true;
}
}  // namespace

// The purchase-order item quantity split into ordered and received
// quantities, the old column copied into both and then dropped.
Resultado QuantidadeItemOrdemCompra(ContextoCorretivas& c) {
  if (!c.Vazia(QStringLiteral("tabven"), QStringLiteral("IteOrdCom.campos"), QStringLiteral("QuaPed")))
    return Resultado::Adiado;
  if (!c.Declarada(QStringLiteral("IteOrdCom")) || !c.Declarada(QStringLiteral("ItePedEn"))) return Resultado::Adiado;
  const QString ite = QStringLiteral("iteordcom");
  if (c.ExisteNoBanco(ite) && !c.TemColuna(ite, QStringLiteral("quaped"))) {
    TransacaoGuarda t;
    ExecutarDados(QStringLiteral("alter table iteordcom add quaped numeric"));
    ExecutarDados(QStringLiteral("alter table iteordcom add quaent numeric"));
    if (c.TemColuna(ite, QStringLiteral("qua"))) {
      ExecutarDados(QStringLiteral("update iteordcom set quaped = qua"));
      ExecutarDados(QStringLiteral("update iteordcom set quaent = qua"));
      ExecutarDados(QStringLiteral("alter table iteordcom drop qua"));
    }
    if (!c.TemColuna(ite, QStringLiteral("coditeordcom")))
      ExecutarDados(QStringLiteral("alter table iteOrdCom add CodIteOrdcom integer"));
    if (c.ExisteNoBanco(QStringLiteral("itepeden")) && !c.TemColuna(QStringLiteral("itepeden"), QStringLiteral("coditeordcom")))
      ExecutarDados(QStringLiteral("alter table itepeden add CodIteOrdcom integer"));
    t.Confirmar();
    c.Invalidar();
  }
  return c.Declarar(QStringLiteral("tabven"), {},
                    {EscreverIni("IteOrdCom.Campos", "QuaPed", "numeric"),
                     EscreverIni("IteOrdCom.Campos", "QuaEnt", "numeric"),
                     EscreverIni("IteOrdCom.Campos", "CodIteOrdcom", "integer"),
                     ApagarChaveIni("IteOrdCom.Campos", "Qua"), EscreverIni("ItePeden.Campos", "CodIteOrdcom", "integer")},
                    false);
}

// The quantity of automatic returns was a whole number in older
// installations; fractions of an input need it numeric.  The schema check
// adds columns but never changes a type, so this runs once.  A database
// without the table gets it numeric from the dictionary.
Resultado QuantidadeDevolucaoAutomatica(ContextoCorretivas& c) {
  if (!c.TemColuna(QStringLiteral("devaut"), QStringLiteral("qua"))) return Resultado::Feito;
  if (!ConsultaTemLinhas(QStringLiteral("select 1 from information_schema.columns where table_schema = "
                                        "current_schema() and table_name = 'devaut' and column_name = 'qua' "
                                        "and data_type in ('integer', 'smallint', 'bigint')")))
    return Resultado::Feito;
  TransacaoGuarda t;
  ExecutarDados(QStringLiteral("alter table devaut alter column qua type numeric"));
  t.Confirmar();
  c.Invalidar();
  return Resultado::Feito;
}

Resultado CidadeExterior(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"cidade"})) return Resultado::Adiado;
  if (!ConsultaTemLinhas(QStringLiteral("select 1 from cidade where codibg = $1"), {9999999}))
    ExecutarDados(QStringLiteral("insert into cidade (cid, uf, codibg, codpai) values ($1, $2, $3, $4)"),
                  {QStringLiteral("EXTERIOR"), QStringLiteral("EX"), 9999999, 1058});
  return Resultado::Feito;
}

// Instalments that name themselves as their origin.
Resultado ParcelaOrigemPropria(ContextoCorretivas& c) {
  if (!c.TemColuna(QStringLiteral("parrec"), QStringLiteral("codparori"))) return Resultado::Adiado;
  if (ConsultaTemLinhas(QStringLiteral("select 1 from parrec where cod = codparori limit 1")))
    ExecutarDados(QStringLiteral("update parrec set codparori = null where cod = codparori"));
  return Resultado::Feito;
}

// The permission key CadPedSai.DesVen retired with its grants.
Resultado RetirarDesVen(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"cadastro", "acesso"})) return Resultado::Adiado;
  const QString chave = QStringLiteral("CADPEDSAI.DESVEN");
  const ResultadoPg r =
      ExecutarPg(*Conexao, QStringLiteral("select cod from cadastro where upper(cad) = $1 order by cod limit 1"), {chave});
  if (r.Linhas() == 0) return Resultado::Feito;
  TransacaoGuarda t;
  ExecutarDados(QStringLiteral("delete from acesso where codcad = $1"), {r.Texto(0, 0)});
  ExecutarDados(QStringLiteral("delete from cadastro where upper(cad) = $1"), {chave});
  t.Confirmar();
  return Resultado::Feito;
}

Resultado CarregarCidades(ContextoCorretivas&) {
  if (!QFile::exists(ResolverCaminho(QStringLiteral("\\CIDADE.txt")))) return Resultado::Adiado;
  if (const auto& carregar = CarregadoresReferenciaAtuais().Cidades) carregar();
  return Resultado::Feito;
}

Resultado CarregarNcmNbs(ContextoCorretivas&) {
  if (const auto& carregar = CarregadoresReferenciaAtuais().NcmNbs) carregar();
  return Resultado::Feito;
}

// The customer-credit switch of the run, and the expense kind it posts to.
Resultado CreditoCliente(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"config"})) return Resultado::Adiado;
  UsaCreditoCliente = ConverterInteiro(LerTabelaConfig(QStringLiteral("UsaCreCli"), QStringLiteral("0"), 3)) == 1;
  const QString credito = QStringLiteral("CREDITO DE CLIENTE");
  if (!UsaCreditoCliente || !c.TemColuna(QStringLiteral("des"), QStringLiteral("des"))) return Resultado::Feito;
  if (!ConsultaTemLinhas(QStringLiteral("select 1 from des where des = $1 limit 1"), {credito}))
    ExecutarDados(QStringLiteral("insert into des (des, somondusa, ativo) values ($1, $2, $3)"),
                  {credito, QStringLiteral("21"), QStringLiteral("1")});
  return Resultado::Feito;
}

Resultado Banco10(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"banco"})) return Resultado::Adiado;
  if (!ConsultaTemLinhas(QStringLiteral("select 1 from banco where cod = $1"), {10}))
    ExecutarDados(QStringLiteral("insert into banco (cod, ban, ativo) values ($1, $2, $3)"),
                  {10, QStringLiteral("Credicoamo"), 1});
  return Resultado::Feito;
}

Resultado RetirarTelefoneLog(ContextoCorretivas& c) {
  if (c.TemColuna(QStringLiteral("log"), QStringLiteral("tel"))) {
    ExecutarDados(QStringLiteral("alter table log drop tel"));
    c.Invalidar();
  }
  return Resultado::Feito;
}

// A permission key listed twice loses its newest copy and that copy's grants.
Resultado ChavesDuplicadas(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"cadastro", "acesso"})) return Resultado::Adiado;
  if (!ConsultaTemLinhas(QStringLiteral("select 1 from cadastro group by cad having count(*) > 1 limit 1")))
    return Resultado::Feito;
  const QString duplicadas = QStringLiteral("(select max(cod) from cadastro group by cad having count(*) > 1)");
  TransacaoGuarda t;
  ExecutarDados(QStringLiteral("delete from acesso where codcad in ") + duplicadas);
  ExecutarDados(QStringLiteral("delete from cadastro where cod in ") + duplicadas);
  t.Confirmar();
  return Resultado::Feito;
}

namespace {
// Pairs (location, product) with more than one stock row, as
// "location:product (rows)", in order.
QStringList ParesEstoqueDuplicados() {
  const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral("select codest, codmer, count(*) from iteest "
                                                            "group by codest, codmer having count(*) > 1 order by 1, 2"));
  QStringList pares;
  for (int i = 0; i < r.Linhas(); ++i)
    pares << r.Texto(i, 0) + u':' + r.Texto(i, 1) + QStringLiteral(" (") + r.Texto(i, 2) + u')';
  return pares;
}

// The doubled pairs go to the log at every start; the installation's first
// user is told once how many there are and what to do, since until they are
// mended two workstations may still double a product's stock row.
void AvisarEstoqueDuplicado(const QStringList& pares) {
  RegistrarNoLog(QStringLiteral("Estoque com linhas duplicadas (local:produto (linhas)): ") + pares.join(QStringLiteral(", ")));
  const QString chaveAviso = QStringLiteral("EstoqueDuplicadoAvisado");
  if (Pg.gCodUsuario.trimmed() != QLatin1String("1") || LerTabelaConfig(chaveAviso, QStringLiteral("0")) == QLatin1String("1"))
    return;
  ExibirMensagem(QStringLiteral("Estoque duplicado"),
                 QString::number(pares.size()) +
                     QStringLiteral(" produto(s) têm mais de uma linha de estoque no mesmo local (a lista está no "
                                    "arquivo ini\\log.ini). Faça a contagem desses produtos e apague as linhas a "
                                    "mais: até lá, duas estações ainda podem duplicar o estoque de um produto."),
                 3, 1);
  GravarTabelaConfig(chaveAviso, QStringLiteral("1"));
}
}  // namespace

// The stock rows' pair (location, product) made unique, so two first
// movements of a product at two workstations can never create two rows.
// Pairs already doubled are left as they are: every later movement went to
// each of their rows, so no rule can tell the true quantity, and the step
// waits (trying again at each start) until the stock has been counted and
// the extra rows removed.
Resultado EstoqueUnico(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"iteest"})) return Resultado::Adiado;
  if (ConsultaTemLinhas(QStringLiteral("select 1 from pg_indexes where indexname = 'iteest_local_produto'")))
    return Resultado::Feito;
  if (const QStringList pares = ParesEstoqueDuplicados(); !pares.isEmpty()) {
    AvisarEstoqueDuplicado(pares);
    return Resultado::Adiado;
  }
  ExecutarDados(QString::fromLatin1(SqlIndiceEstoqueUnico));
  return Resultado::Feito;
}

// Every table the stock recount reads by product gets its index on the
// product column, here with the start-up serialised, rather than at the
// moment a count is concluded (two first conclusions at once would race to
// create the same index).  A table held by another workstation waits for a
// later start.
Resultado IndicesProdutoEstoque(ContextoCorretivas&) {
  bool todos = true;
  for (const ColunaProdutoEstoque& coluna : ColunasProdutoSemIndice(ColunasProdutoContagemEstoque())) {
    try {
      CriarIndiceProdutoEstoque(coluna);
    } catch (const EDatabaseError&) {
      todos = false;
    }
  }
  return todos ? Resultado::Feito : Resultado::Adiado;
}

Resultado LiberarManterReferencia(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"cadastro", "acesso"})) return Resultado::Adiado;
  ExecutarDados(QStringLiteral("update acesso set lib = 1 where codcad in (select cod from cadastro where cad = $1)"),
                {QStringLiteral("CadPedSai.ManRef")});
  return Resultado::Feito;
}

// The products' CEST codes written AB.CDE.FG.
Resultado FormatoCest(ContextoCorretivas& c) {
  if (!c.TemColuna(QStringLiteral("mercador"), QStringLiteral("CodEspSubTri"))) return Resultado::Adiado;
  const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral("select distinct codespsubtri from mercador "
                                                            "where codespsubtri is not null and codespsubtri <> ''"));
  TransacaoGuarda t;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString antigo = r.Texto(i, 0);
    const QString s = SomenteLetrasNumeros(antigo);
    const QString novo = s.mid(0, 2) + u'.' + s.mid(2, 3) + u'.' + s.mid(5, 2);
    if (novo != antigo.trimmed())
      ExecutarDados(QStringLiteral("update mercador set codespsubtri = $1 where codespsubtri = $2"), {novo, antigo});
  }
  t.Confirmar();
  return Resultado::Feito;
}

// Old invoices without an issuer get the installation's CNPJ.
Resultado EmitenteNotasAntigas(ContextoCorretivas& c) {
  const QString cnpj = SomenteNumeros(
      LerValorIni(QStringLiteral("\\NFe\\Nfe.ini"), QStringLiteral("Emitente"), QStringLiteral("cnpj")));
  if (cnpj.isEmpty() || !c.TemColuna(QStringLiteral("notfis"), QStringLiteral("cgcemi"))) return Resultado::Adiado;
  TransacaoGuarda t;
  ExecutarIgnorandoFalha(QStringLiteral("update notfis set cgcemi = $1 where cgcemi is null"), {cnpj});
  ExecutarIgnorandoFalha(QStringLiteral("update notfis set cgcemi = $1 where cgcemi = ''"), {cnpj});
  t.Confirmar();
  return Resultado::Feito;
}

namespace {
struct PastaChaves {
  const char* pasta;
  const char* prefixo;
  const char* modelo;
};

bool SoDigitosChave(const QString& s) {
  for (QChar ch : s)
    if (!ch.isDigit()) return false;
  return true;
}

// The invoices whose access key, read from the archived file names, carries
// a numeric code other than their number.
void CorrigirCodigosDaPasta(const PastaChaves& p) {
  const QDir pasta(ResolverCaminho(QString::fromLatin1(p.pasta)));
  if (!pasta.exists()) return;
  const QString prefixo = QString::fromLatin1(p.prefixo);
  const QStringList arquivos =
      pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& nome : arquivos) {
    if (!nome.startsWith(prefixo, Qt::CaseInsensitive)) continue;
    const QString chave = nome.mid(prefixo.size(), 44);
    if (chave.size() != 44 || !SoDigitosChave(chave)) continue;
    const QString codigo = chave.mid(35, 8);
    if (chave.mid(26, 8) == codigo) continue;
    ExecutarDados(QStringLiteral("update notfis set codnumchaace = $1 where cod = $2 and mod = $3 and ser = $4"),
                  {codigo, chave.mid(25, 9).toInt(), QString::fromLatin1(p.modelo), chave.mid(22, 3)});
  }
}
}  // namespace

Resultado CodigoNumericoChaves(ContextoCorretivas& c) {
  if (!c.TemColuna(QStringLiteral("notfis"), QStringLiteral("codnumchaace"))) return Resultado::Adiado;
  static const PastaChaves pastas[] = {{"\\DB\\xml\\nfce", "NFce", "65"}, {"\\DB\\xml\\nfe", "NFe", "55"}};
  TransacaoGuarda t;
  for (const PastaChaves& p : pastas) CorrigirCodigosDaPasta(p);
  t.Confirmar();
  return Resultado::Feito;
}

Resultado CodigoConfig(ContextoCorretivas& c) {
  if (!ExistemTabelas(c, {"config"}) || c.TemColuna(QStringLiteral("config"), QStringLiteral("cod"))) return Resultado::Adiado;
  ExecutarDados(QStringLiteral("ALTER TABLE config ADD cod serial NOT NULL"));
  c.Invalidar();
  return Resultado::Feito;
}
