#include "foundation/geral/indices_pesquisa.h"

#include <QRegularExpression>
#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario_catalogo.h"
#include "foundation/geral/dicionario_ddl.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/ini/ini.h"

namespace {

struct IndicePesquisa {
  QString tabela;        // lower-cased
  QStringList campos;    // lower-cased
  bool primeiraLetra;    // the query lookups' first-character search
};

// "pesq1_" for the first-character indexes of the query lookups, "pesq_"
// for the orders of the table lookups.
QString NomeIndicePesquisa(const IndicePesquisa& i) {
  const QString prefixo = i.primeiraLetra ? QStringLiteral("pesq1_") : QStringLiteral("pesq_");
  return (prefixo + i.tabela + u'_' + i.campos.join(u'_')).left(63);
}

// The first item of each order of the query lookups.
void IndicesDasConsultas(const TIni& find, QList<IndicePesquisa>& indices) {
  for (const QString& secao : find.ReadSections()) {
    if (find.ReadString(secao, QStringLiteral("SQL")).trimmed().isEmpty()) continue;
    for (const QString& ordem : find.ReadString(secao, QStringLiteral("Indice")).split(u',', Qt::SkipEmptyParts)) {
      const QString item = ordem.section(u';', 0, 0).trimmed();
      if (ParteTabela(item).isEmpty() || ParteCampo(item).isEmpty()) continue;
      indices.append({ParteTabela(item).toLower(), {ParteCampo(item).toLower()}, true});
    }
  }
}

// The search orders of the table lookups, with the key after them.
void IndicesDasTabelas(const TIni& tabelas, QList<IndicePesquisa>& indices) {
  for (const QString& tabela : tabelas.ReadSection(QStringLiteral("tabelas"))) {
    QStringList chave;
    for (const QString& linha : tabelas.ReadSection(tabela + QStringLiteral(".campos"), true)) {
      const int igual = linha.indexOf(u'=');
      const CampoDicionario campo = LerDeclaracaoCampo(linha.left(igual), linha.mid(igual + 1));
      if (campo.chavePrimaria) chave << campo.nome;
    }
    for (const QString& linha : tabelas.ReadSection(tabela + QStringLiteral(".indices"), true)) {
      const int igual = linha.indexOf(u'=');
      const QString valor = linha.mid(igual + 1).trimmed();
      if (!valor.isEmpty() && valor != QLatin1String("1")) continue;
      QStringList campos;
      for (const QString& c : linha.left(igual).split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        campos << c.trimmed().toLower();
      if (campos.isEmpty() || campos == chave) continue;
      for (const QString& k : chave)
        if (!campos.contains(k)) campos << k;
      indices.append({tabela.trimmed().toLower(), campos, false});
    }
  }
}

// Tables and columns the database has, with names the dictionary allows.
bool Aplicavel(CatalogoBanco& catalogo, const IndicePesquisa& i) {
  TabelaBanco* t = catalogo.Tabela(i.tabela);
  if (!t || !NomeValido(i.tabela)) return false;
  for (const QString& campo : i.campos)
    if (!NomeValido(campo) || t->Posicao(campo) < 0) return false;
  return true;
}

QString ComandoCriar(const IndicePesquisa& i) {
  QStringList colunas;
  for (const QString& campo : i.campos) colunas << NomeDDL(campo);
  if (i.primeiraLetra)
    colunas.prepend(QStringLiteral("(left(upper(cast(") + colunas.front() + QStringLiteral(" as char(100))), 1))"));
  return QStringLiteral("create index if not exists ") + NomeDDL(NomeIndicePesquisa(i)) + QStringLiteral(" on ") +
         NomeDDL(i.tabela) + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + u')';
}

}  // namespace

int CriarIndicesPesquisa(TConexao& c, CatalogoBanco& catalogo, const TIni& tabelas, const TIni& find) {
  QList<IndicePesquisa> indices;
  IndicesDasConsultas(find, indices);
  IndicesDasTabelas(tabelas, indices);
  int criados = 0;
  for (const IndicePesquisa& i : indices) {
    const QString nome = NomeIndicePesquisa(i);
    if (catalogo.TemIndice(nome) || !Aplicavel(catalogo, i)) continue;
    c.ExecSQL(ComandoCriar(i));
    catalogo.AdicionarIndice(nome);
    ++criados;
  }
  return criados;
}
