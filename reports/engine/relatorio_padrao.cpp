#include "reports/engine/relatorio_padrao.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/separadores.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
// The 80-column page keeps the date at 59 and the page at 74; the wider
// pages at 111 and 126.
int ColunaDataRelatorio(int largura) { return largura <= 80 ? 59 : 111; }
int ColunaPaginaRelatorio(int largura) { return largura <= 80 ? 74 : 126; }
}  // namespace

QString MontarSqlRelatorio(const QString& desenho, const QStringList& condicoes, const QString& ordem) {
  QStringList linhas = condicoes;
  if (!linhas.isEmpty()) {
    QString& primeira = linhas.first();
    primeira = primeira.trimmed();
    if (primeira.startsWith(QLatin1String("and "), Qt::CaseInsensitive)) primeira = primeira.mid(4);
  }
  QString sql = desenho;
  const QString onde = linhas.isEmpty() ? QString() : QStringLiteral("where ") + linhas.join(u'\n');
  // A union of two selects holds the marker in each; a text without it
  // takes its conditions at the end.
  if (sql.contains(QLatin1String("/*w*/")))
    sql.replace(QLatin1String("/*w*/"), onde);
  else if (!onde.isEmpty())
    sql += u'\n' + onde;
  const int o = sql.indexOf(QLatin1String("/*o*/"));
  if (o >= 0) sql.replace(o, 5, ordem);
  return sql;
}

void ImprimirCabecalhoRelatorio(tRelSof1& r, const QString& titulo, int largura, const QStringList& filtros,
                                const QList<ColunaRelatorio>& colunas) {
  int linha = ImprimirCabecalhoTexto(r, titulo, ColunaDataRelatorio(largura), ColunaPaginaRelatorio(largura));
  r.ImprimeTexto(1, ++linha, QString(largura, u'-'));
  for (const QString& filtro : filtros) r.ImprimeTexto(1, ++linha, filtro);
  r.ImprimeTexto(1, ++linha, QString(largura, u'='));
  ++linha;
  for (const ColunaRelatorio& c : colunas) r.ImprimeTexto(c.coluna, linha, c.titulo);
  r.ImprimeTexto(1, ++linha, QString(largura, u'-'));
}

QString FormatarValorRelatorio(const Decimal& valor, int largura) {
  return valor.Formatar(2, false).replace(QLatin1Char(','), SeparadorDecimalAtual()).rightJustified(largura);
}

Consulta* CriarConsultaRelatorio(QObject* dono, const QString& nome, const QStringList& sql) {
  auto* q = new Consulta(dono);
  q->setObjectName(nome);
  q->setTag(1);
  q->SQL = sql;
  return q;
}

void AbrirConsultaRelatorio(Consulta* q, const QString& sql, const QVariantMap& parametros) {
  q->Close();
  q->SetConnection(Conexao);
  q->SQL = sql.split(u'\n');
  for (auto p = parametros.cbegin(); p != parametros.cend(); ++p) q->SetParam(p.key(), p.value());
  q->Open();
}

void ImprimirLinhasRelatorio(tRelSof1& r, TDataSet& q, const std::function<void()>& linha,
                             const std::function<void()>& cabecalho) {
  for (q.First(); !q.Eof();) {
    linha();
    q.Next();
    if (r.texto.EjetarPagina && !q.Eof()) {
      r.EjectTexto();
      cabecalho();
    }
  }
}
