#pragma once
// Building and showing the 44-digit access key.
#include <QDateTime>
#include <QString>

// The key of the document: state (2), year and month of the issue date
// "YYMM" (4), the issuer's CNPJ or CPF digits (14), model (2), series (3),
// number (9), emission type (1), numeric code (8) and the check digit.  Each
// field is its decimal text left-filled with "0", or cut to its first
// characters when longer.  A code of 0 or -1 is drawn (GerarCodigoNumerico);
// a code below -1, or a positive one ValidarCodigoNumerico refuses, raises
// EVAZaDFeException "Código Numérico inválido, Chave não Gerada".  A
// negative state, series, number, emission type or model cannot make a key
// of digits and raises EVAZaDFeException too.  A null date is the zero date.
QString GerarChaveAcesso(int uf, const QString& cnpjCpf, int serie, const QDateTime& dataEmissao, qint64 numero,
                         int tipoEmissao, int codigo, int modelo);

// The digits of the text in groups of four joined by one blank.
QString FormatarChaveAcesso(const QString& chave);

// Trimmed, left-filled with zeros to 9 characters (or cut to its first 9),
// in three groups of three joined by ".": "1234" gives "000.001.234".
QString FormatarNumeroDocumentoFiscal(const QString& numero);
