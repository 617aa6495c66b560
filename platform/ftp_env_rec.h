#pragma once
// The sale exchange's uploader: one local file to a path on an FTP server,
// through the program's transfers (passive FTP, AUTH TLS when the server
// offers it).  host is "host" or "host:porta" (21 by default).  True when
// the file arrived whole; nothing of the account is logged or shown.
#include <QString>

bool ftpEnvTxt(const QString& login, const QString& senha, const QString& host, const QString& arquivoLocal,
               const QString& caminhoRemoto);
