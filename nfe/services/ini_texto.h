#pragma once
// The event INI (and the document INI) held in memory: an INI text, or the
// path of an INI file, read key by key.  Section and key names compare
// without regard to case; blanks around lines, names and values do not
// count.
#include <QDateTime>
#include <QString>
#include <memory>

class ArmazemIni;

class TIniTexto {
public:
  // A text without a line feed that names an existing file is that file
  // (UTF-8); anything else is the INI text itself.
  explicit TIniTexto(const QString& textoOuArquivo);
  ~TIniTexto();
  TIniTexto(const TIniTexto&) = delete;
  TIniTexto& operator=(const TIniTexto&) = delete;

  QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;
  // padrao when the key is missing or its value is not an integer.
  qint64 ReadInteger(const QString& secao, const QString& chave, qint64 padrao = 0) const;

private:
  std::unique_ptr<ArmazemIni> armazem_;
};

// A date-time typed as day/month/year (or year-month-day), "-" or "/"
// between the date parts, an optional time with ":" (blank or "T" before
// it).  The empty text and "0" are the zero date (null); anything else that
// does not read raises EConvertError.
QDateTime TextoParaDataHora(const QString& texto);
