#pragma once
// Date-time text of the XML.  Date-times are wall-clock values as written:
// nothing here converts between zones.
#include <QDateTime>
#include <QString>

// "2019-05-10T14:30:00": no fraction, no offset.  A null date-time is the
// zero date, 30/12/1899 00:00.
QString FormatarDataHoraXml(const QDateTime& dataHora);

// The decimal text of valor left-padded with zeros and cut to its last
// tamanho characters (12345 with 3 gives "345").
QString FormatarInteiroComZeros(int valor, int tamanho);
