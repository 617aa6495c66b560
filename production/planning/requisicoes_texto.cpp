#include "production/planning/requisicoes_texto.h"

#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

QString RegraFinaRequisicao() { return QString(kColunasRequisicao, u'-'); }
QString RegraDuplaRequisicao() { return QString(kColunasRequisicao, u'='); }

int CabecalhoPaginaRequisicao(tRelSof1& r, const QString& titulo) {
  int linha = ImprimirCabecalhoTexto(r, titulo, 111, 126);
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  return linha;
}

void CondicoesRequisicao::Valor(const QString& linha, const QVariant& valor) {
  valores_ << valor;
  linhas_ << linha.arg(QStringLiteral("$") + QString::number(valores_.size()));
}

QString CondicoesRequisicao::Onde() const {
  if (linhas_.isEmpty()) return {};
  QStringList l = linhas_;
  l[0] = QStringLiteral("where ") + l[0].mid(3).trimmed();
  return l.join(u'\n');
}

QString CondicoesRequisicao::Montar(const QString& desenhado, const QString& ordem) const {
  QString sql = desenhado;
  const auto trocar = [&sql](const QString& marca, const QString& texto) {
    const qsizetype i = sql.indexOf(marca);
    if (i >= 0) sql.replace(i, marca.size(), texto);
  };
  trocar(QStringLiteral("/*w*/"), Onde());
  trocar(QStringLiteral("/*o*/"), ordem);
  return sql;
}

bool SaidaRequisicao(const QString& entSai) { return entSai.trimmed().toUpper() == QLatin1String("S"); }
