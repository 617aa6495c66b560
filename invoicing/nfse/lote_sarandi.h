#pragma once
// The service-note batch file of the city portal of Sarandi: a header, one
// fixed-width detail line per note and a trailer, in ASCII without accents
// and in upper case, lines ended by CR LF.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// One field of the file.  tipo: 1 text (blanks on the right, cut, accents
// removed, upper case), 3 date (size 6 "ddmmyy", 8 "ddmmyyyy", other sizes
// nothing), 4 decimal ("%.2f", letters and digits, zeros on the left),
// 5 digits (letters and digits, cut, zeros on the left), 6 time "hhmmss",
// 7 date "yyyymmdd".
QString FormatarCampoLote(const QVariant& valor, int tamanho, int tipo);

// The lines of the file for the notes of lista ("c;c;..."), today being
// hoje; im: the provider's municipal registration.
QStringList MontarLoteSarandi(const QString& lista, const QString& im, const QDate& hoje);

// "NFE_LOTE-" + yyyymmdd + ".Txt" in pasta.
QString NomeArquivoLoteSarandi(const QString& pasta, const QDate& hoje);

// Writes the lines (temporary file, then rename) and marks the listed notes
// authorised (SitNfe 3) in one transaction once the file is in place.
// False, with nothing marked, when the file cannot be written.
bool GravarLoteSarandi(const QString& arquivo, const QStringList& linhas, const QString& lista);

// The menu command: the day's notes chosen by the user (selecionar gives
// the list), the folder asked, the file written, the notes marked, and the
// message "Concluído".  arquivoNFe: the company's settings file.
void GerarNotaFiscalServicoLoteSarandi(const QString& lista, const QString& arquivoNFe);
