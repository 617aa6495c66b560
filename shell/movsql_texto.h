#pragma once
// The rules of the SQL console that read only its texts.
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A script whose first line, upper-cased, holds "SELECT" anywhere is opened
// (its rows shown); any other is executed.
bool AbreResultado(const QString& script);

// An opened script that is one plain SELECT is read a page at a time; it
// comes back without the trailing semicolons and blanks that would break
// the wrapping query.  Empty for any other opened text (UPDATE ...
// (SELECT ...), WITH ...), which runs as it was typed.
QString LeituraPaginada(const QString& script);

// Only scripts beginning with "SELECT" (upper-cased, nothing before) are
// kept between runs.
bool GuardarScript(const QString& script);

// The time a statement took: seconds, ":" and milliseconds ("2:045").
QString TempoDecorrido(qint64 milissegundos);

// SQL copied from a quoted string of program source back into plain text:
// the opening quote of the first line goes; "'#$D#$A'" and "'#$D#$A" become
// line breaks (the new lines are treated in their turn), "''" becomes "'",
// runs of blanks become one; a line that follows a line break loses its
// opening quote.
QStringList LimparCaracteres(QStringList linhas);
