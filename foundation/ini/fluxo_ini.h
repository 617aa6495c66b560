#pragma once
// Bytes kept in an INI value as text: two upper-case hexadecimal digits a
// byte ("48690A" for "Hi\n"), the binary-stream convention of the INI
// object.  The fiscal-document settings keep the e-mail message so.
#include <QByteArray>
#include <QString>

class TIni;

// A missing key, or a value that is not pairs of hexadecimal digits, gives
// no bytes.
QByteArray LerFluxoBinario(const TIni& ini, const QString& secao, const QString& chave);
void GravarFluxoBinario(TIni& ini, const QString& secao, const QString& chave, const QByteArray& dados);
