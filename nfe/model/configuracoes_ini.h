#pragma once
// Reading and writing the configuration's keys: a value the INI object
// cannot read (or an ordinal outside its enumeration) keeps the current
// value; secrets go as Base64, enciphered when there is a key.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "foundation/ini/ini.h"

int LerInteiroConf(const TIni& ini, const QString& secao, const QString& chave, int atual);

template <class E>
E LerEnumConf(const TIni& ini, const QString& secao, const QString& chave, E atual, E ultimo) {
  const int n = LerInteiroConf(ini, secao, chave, static_cast<int>(atual));
  return n >= 0 && n <= static_cast<int>(ultimo) ? static_cast<E>(n) : atual;
}

template <class E>
void GravarEnumConf(TIni& ini, const QString& secao, const QString& chave, E valor) {
  ini.WriteInteger(secao, chave, static_cast<int>(valor));
}

// Base64 of the secret enciphered with the text cipher under chave (an
// empty key: Base64 only), and back.
QString CifrarSegredoIni(const QByteArray& segredo, const QByteArray& chave);
QByteArray DecifrarSegredoIni(const QString& texto, const QByteArray& chave);

// The lines of a file read as ANSI text (CR LF, LF or CR; no empty last line
// for a final line end).
QStringList LinhasDeTextoConf(const QByteArray& bytes);
