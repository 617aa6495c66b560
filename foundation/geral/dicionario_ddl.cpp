#include "foundation/geral/dicionario_ddl.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "foundation/db/identificador.h"
#include "foundation/erros.h"

const char* const ComandoCriarCadastro =
    "Create Table cadastro( cod serial NOT NULL PRIMARY KEY, des character(30), mod character(20),"
    " cad character(30), valdef integer)";

namespace {

[[noreturn]] void RecusarDefinicaoInvalida(const QString& oque, const QString& texto) {
  throw EDatabaseError(EDatabaseError::Tipo::Outro,
                       QStringLiteral("%1 inválido para o banco de dados: '%2'").arg(oque, texto), QString(), texto);
}

// A type word as a statement may carry it: "integer", "double precision",
// "character(40)", "numeric(15,4)", "time without time zone".
bool TipoDDLValido(const QString& tipo) {
  static const QRegularExpression padrao(
      QStringLiteral("^[a-z][a-z0-9_ ]*(\\([0-9 ,]*\\))?[a-z0-9_ ]*$"));
  return tipo == QLatin1String("autoinc") || padrao.match(tipo).hasMatch();
}

// The same at creation and for a column added later: "numeric" stays numeric
// (money must not become binary floating point) and "autoinc" becomes serial,
// an integer column with a sequence of its own.
QString TipoNoBanco(const CampoDicionario& c) {
  if (!TipoDDLValido(c.tipo)) RecusarDefinicaoInvalida(QStringLiteral("Tipo"), c.tipo);
  return c.tipo == QLatin1String("autoinc") ? QStringLiteral("serial") : c.tipo;
}

}  // namespace

CampoDicionario LerDeclaracaoCampo(const QString& chave, const QString& valor) {
  CampoDicionario c;
  c.chave = chave;
  c.nome = chave.trimmed().toLower();
  QString tipo = valor.trimmed().toLower();
  c.chavePrimaria = tipo.contains(u'*');
  c.tipo = tipo.remove(u'*').trimmed();
  return c;
}

bool NomeValido(const QString& nome) {
  static const QRegularExpression padrao(QStringLiteral("^[a-z][a-z0-9_]{0,62}$"));
  return padrao.match(nome).hasMatch();
}

QString NomeDDL(const QString& nome) {
  const QString n = nome.trimmed().toLower();
  if (!NomeValido(n)) RecusarDefinicaoInvalida(QStringLiteral("Nome"), nome);
  return Aspas(n);
}

int TamanhoDeclarado(const QString& tipo) {
  static const QRegularExpression padrao(QStringLiteral("^(character|char)\\s*\\(\\s*([0-9]+)\\s*\\)$"));
  const QRegularExpressionMatch m = padrao.match(tipo.trimmed().toLower());
  return m.hasMatch() ? m.captured(2).toInt() : 0;
}

std::vector<CampoDicionario> ColunasDeCriacao(const std::vector<CampoDicionario>& campos, bool completa) {
  std::vector<CampoDicionario> colunas;
  for (const CampoDicionario& c : campos)
    if (c.chavePrimaria) colunas.push_back(c);
  if (colunas.empty()) colunas.push_back(campos.front());
  if (!completa) return colunas;
  QSet<QString> nomes;
  for (const CampoDicionario& c : colunas) nomes.insert(c.nome);
  for (const CampoDicionario& c : campos) {
    if (nomes.contains(c.nome) || !NomeValido(c.nome) || !TipoDDLValido(c.tipo)) continue;
    colunas.push_back(c);
    nomes.insert(c.nome);
  }
  return colunas;
}

QString ComandoCriarTabela(const QString& tabela, const std::vector<CampoDicionario>& colunas) {
  QStringList linhas{QStringLiteral("create table ") + NomeDDL(tabela) + QStringLiteral(" (")};
  QStringList chaves;
  for (const CampoDicionario& c : colunas) {
    const QString fim = c.chavePrimaria ? QStringLiteral(" not null,") : QStringLiteral(",");
    linhas << NomeDDL(c.nome) + u' ' + TipoNoBanco(c) + fim;
    if (c.chavePrimaria) chaves << NomeDDL(c.nome);
  }
  if (chaves.isEmpty()) {
    linhas.last().chop(1);
  } else {
    linhas << QStringLiteral("Primary key(") << chaves.join(QStringLiteral("\n,\n")) << QStringLiteral(")");
  }
  linhas << QStringLiteral(")");
  return linhas.join(u'\n');
}

QString ComandoAdicionarCampo(const QString& tabela, const CampoDicionario& campo) {
  return QStringLiteral("alter table ") + NomeDDL(tabela) + QStringLiteral(" add\n") + NomeDDL(campo.nome) + u' ' +
         TipoNoBanco(campo);
}

QString ComandoAlargarCampo(const QString& tabela, const CampoDicionario& campo) {
  return QStringLiteral("alter table ") + NomeDDL(tabela) + QStringLiteral(" alter column ") + NomeDDL(campo.nome) +
         QStringLiteral(" type ") + TipoNoBanco(campo);
}

QString ComandoSemDefault(const QString& tabela, const QString& campo) {
  return QStringLiteral("ALTER TABLE ") + NomeDDL(tabela) + QStringLiteral(" ALTER COLUMN ") + NomeDDL(campo) +
         QStringLiteral(" SET DEFAULT null");
}

QStringList ComandosComSequencia(const QString& tabela, const QString& campo) {
  const QString t = NomeDDL(tabela), c = NomeDDL(campo);
  const QString sequencia = NomeDDL(tabela.trimmed() + u'_' + campo.trimmed() + QStringLiteral("_seq"));
  const QString literal = u'\'' + sequencia + u'\'';  // the quoted name as regclass text
  return {QStringLiteral("create sequence if not exists ") + sequencia + QStringLiteral(" owned by ") + t + u'.' + c,
          QStringLiteral("select setval(") + literal + QStringLiteral(", coalesce((select max(") + c +
              QStringLiteral(") from ") + t + QStringLiteral("), 0) + 1, false)"),
          QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER COLUMN ") + c +
              QStringLiteral(" SET DEFAULT nextval(") + literal + u')'};
}

QString ConsultaColunaInteira() {
  return QStringLiteral("select 1 from information_schema.columns where table_schema = current_schema() and "
                        "lower(table_name) = lower($1) and lower(column_name) = lower($2) and "
                        "data_type in ('integer', 'bigint', 'smallint')");
}

QString ConsultaValorMaisLongo(const QString& tabela, const QString& campo) {
  return QStringLiteral("select 1 from ") + NomeDDL(tabela) + QStringLiteral(" where length(") + NomeDDL(campo) +
         QStringLiteral(") > $1 limit 1");
}
