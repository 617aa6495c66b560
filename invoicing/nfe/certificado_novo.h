#pragma once
// The search for a replacement certificate when the configured one has
// expired or is about to: once a day for the whole database (config
// DatTesCer), over the user's certificate store.
#include <QString>

class QWidget;

// Serial: the configured serial number; Cnpj: the issuer's, sought in the
// subject; senha: the store's password; todoDia: search even when one ran
// today.  Answers a replacement's serial, the configured one while it is
// still usable, or an empty text.
QString ProcurarNovoCertificado(QWidget* dono, const QString& Serial, const QString& Cnpj, const QString& senha,
                                bool todoDia);
