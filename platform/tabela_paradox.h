#pragma once
// A table file of the former DOS system (Paradox format) read whole and
// read-only through pxlib: no session, no private folder, no lock file.
// Values come as text: alphanumeric fields decoded from Windows-1252 with
// the trailing blanks dropped, numbers in plain notation ("12.5"), dates
// as yyyymmdd, empty fields as empty texts.
#include <QString>
#include <QStringList>
#include <vector>

struct TabelaParadox {
  QStringList campos;                    // field names as stored
  std::vector<QStringList> registros;    // one text per field
  // The record's value of the field (any case); empty when there is none.
  QString Valor(size_t registro, const QString& campo) const;
};

// Raises std::runtime_error naming the file when it cannot be read.
TabelaParadox LerTabelaParadox(const QString& arquivo);
