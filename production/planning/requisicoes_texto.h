#pragma once
// What the requisition reports share: the text page (132 columns, its rules
// and page heading), the condition list that takes the place of a query's
// "/*w*/" marker with its values bound, and the sign of a requisition.
#include <QString>
#include <QStringList>
#include <QVariantList>

class tRelSof1;

inline constexpr int kColunasRequisicao = 132;
QString RegraFinaRequisicao();
QString RegraDuplaRequisicao();

// The first four lines of every page: title and date, company and branch,
// caption and page, a thin rule.  Returns the line of the rule.
int CabecalhoPaginaRequisicao(tRelSof1& r, const QString& titulo);

// Conditions in the order they are added, each beginning with "and"; a
// value goes in as the next bound parameter ("$n" in the text's "%1").
class CondicoesRequisicao {
public:
  void Linha(const QString& linha) { linhas_ << linha; }
  void Valor(const QString& linha, const QVariant& valor);
  const QStringList& Linhas() const { return linhas_; }
  const QVariantList& Valores() const { return valores_; }
  // "where" before the first line, whose "and" goes; empty when none.
  QString Onde() const;
  // The designed text with the first "/*w*/" and "/*o*/" replaced.
  QString Montar(const QString& desenhado, const QString& ordem) const;

private:
  QStringList linhas_;
  QVariantList valores_;
};

// An output of material ("S" in either case); anything else is an entry.
bool SaidaRequisicao(const QString& entSai);
