#pragma once
// The name of a remittance file in the account's folder:
//   "Nrv" + the five-digit sequence + ".rem", unless
//   bank 748 (240: wallet 01, 11 or 14; 400: wallet 01, 11 or 15): the
//     account number, the month ("1".."9", "O", "N", "D"), the day "dd" and
//     ".crm"; when taken, ".rm2" ... ".rm9", ".rm0"; the eleventh of a day
//     is refused (empty name);
//   bank 756, 240, with a correspondent account: "CBR" + "yyyymmdd" + "01"
//     + ".REM", then "02", "03" ... the first free.
// existe answers whether a name is taken in the folder.
#include <QDate>
#include <QString>
#include <functional>

QString NomeArquivoRemessa(const QString& banco, const QString& padrao, const QString& carteira,
                           const QString& conta, bool correspondente, const QString& sequencia, const QDate& hoje,
                           const std::function<bool(const QString&)>& existe);
