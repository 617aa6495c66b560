#pragma once
// Binding the invoice form's service-note component to the current company
// for model "01": its DANFSE report, certificate, folders, city (and so
// provider), environment, web-service user and proxy, and the issuer.
#include <QString>

class TVAZaNFSe;
class DanfseRelatorio;

// arquivoNFe: the company's NF-e settings file.  False, with the message
// shown and the component left as it was, when an integer key of the file
// holds no integer.  A missing city table raises.
bool ConfigurarComponenteNFSe(TVAZaNFSe& componente, DanfseRelatorio& danfse, const QString& arquivoNFe);
