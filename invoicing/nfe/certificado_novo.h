#pragma once
// The search for a replacement certificate when the configured one has
// expired or is about to: once a day for the whole database (config
// DatTesCer), over the user's certificate store.
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// The certificate chooser of the company's NF-e settings, which lives in
// the main window's layer above invoicing and is installed at start-up:
// the serial and last day of the certificate the person chose; false when
// cancelled.  Without one, the store's certificates are listed here.
using EscolhaCertificadoNota =
    std::function<bool(QWidget& dono, const QString& senha, QString& numeroSerie, QDate& validade)>;
void DefinirEscolhaCertificadoNota(EscolhaCertificadoNota escolha);

// Serial: the configured serial number; Cnpj: the issuer's, sought in the
// subject; senha: the store's password; todoDia: search even when one ran
// today.  Answers a replacement's serial, the configured one while it is
// still usable, or an empty text.
QString ProcurarNovoCertificado(QWidget* dono, const QString& Serial, const QString& Cnpj, const QString& senha,
                                bool todoDia);
