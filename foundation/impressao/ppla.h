#pragma once
// The PPLA label-printer sheet framing shared by the report engine and the
// label streams (STX is byte 2, SOH byte 1; every command one line, CR LF).
#include <QByteArray>
#include <QString>

// The values a sheet header carries; the defaults are the ones the report
// engine has always sent.
struct FolhaPPLA {
  QString sensor = QStringLiteral("0000");      // after STX "c": the gap sensor's setting
  QString avanco = QStringLiteral("323");       // after STX "f": the feed at the end
  QString temperatura = QStringLiteral("12");   // after "H": the darkness
};

QByteArray InicioEtiquetaPPLA(const FolhaPPLA& folha = {});
QByteArray FimEtiquetaPPLA();
