#pragma once
// The event INI and the document INI held in memory: an INI text, or the
// path of an INI file, read key by key.  Section and key names compare
// without regard to case; blanks around lines, names and values do not
// count; lines before the first section are ignored, and when a section
// occurs twice only its first occurrence is read.
#include <QDateTime>
#include <QString>
#include <memory>

class ArmazemIni;

class TIniTexto {
public:
  // A text without a line feed that names an existing file is that file
  // (UTF-8); anything else is the INI text itself, in which every "\xNN"
  // (two hexadecimal digits) stands for the character of code NN, so a
  // one-line text can carry its line breaks.
  explicit TIniTexto(const QString& textoOuArquivo);
  ~TIniTexto();
  TIniTexto(const TIniTexto&) = delete;
  TIniTexto& operator=(const TIniTexto&) = delete;

  bool SectionExists(const QString& secao) const;
  // Present also when its value is empty.
  bool ValueExists(const QString& secao, const QString& chave) const;
  QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;
  // Decimal, or hexadecimal after "0x"; padrao when the key is missing or
  // its value is no integer.
  qint64 ReadInteger(const QString& secao, const QString& chave, qint64 padrao = 0) const;

private:
  std::unique_ptr<ArmazemIni> armazem_;
};

// An integer text as ReadInteger reads it; ok false (and 0) otherwise.
qint64 TextoParaInteiroIni(const QString& texto, bool& ok);

// A date-time typed as day/month/year (or year-month-day), "-" or "/"
// between the date parts, an optional time with ":" (blank or "T" before
// it).  The empty text and "0" are the zero date (null); anything else that
// does not read raises EConvertError.
QDateTime TextoParaDataHora(const QString& texto);
// The short date only: day/month/four-digit year ("-" accepted for "/"),
// optionally a blank and hours:minutes[:seconds].  The empty text, "0" and
// the zero day 30/12/1899 at midnight are the zero date (null); anything
// else, a year-first date included, raises EConvertError.
QDateTime TextoParaDataHoraCurta(const QString& texto);
