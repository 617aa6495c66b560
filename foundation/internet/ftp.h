#pragma once
// One file up or down by passive FTP, through the transfer seam
// (transferencias.h).  host is "host" or "host:porta" (21 by default); the
// remote file is a path on the server.  TLS (AUTH TLS) is used when the
// server offers it.  True on success.
#include <QString>

bool ftpEnvTxt(const QString& usuario, const QString& senha, const QString& host, const QString& local,
               const QString& remoto);
bool ftpRecTxt(const QString& usuario, const QString& senha, const QString& host, const QString& local,
               const QString& remoto);
