#pragma once
// :name parameters of a query's SQL turned into $n placeholders.  Text in
// quotes ('...', E'...', "...", $tag$...$tag$), comments and :: casts are
// left alone.  A name used twice is one parameter; names ignore case.
#include <QString>
#include <QStringList>

struct SqlComParametros {
  QString texto;        // with $1, $2 ...
  QStringList nomes;    // nomes[i] is $(i+1), as first written
};

SqlComParametros TraduzirParametros(const QString& sql);
