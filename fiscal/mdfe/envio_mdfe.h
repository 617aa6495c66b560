#pragma once
// What the manifest form does with the tax authority: the set-up of its
// MDF-e component from \NFe\NFe.ini, the send of the current manifest with
// its status recording, and the stored files of a manifest.
#include <QString>

class TVAZaMDFe;
class tCadManDocFisEle;

// The component as the form uses it: the certificate of the settings (its
// validity not checked by the component), the schema and XML folders, the
// emission form, the state and environment, no pause before the receipt
// query and five attempts.
void ConfigurarComponenteMdf(TVAZaMDFe& componente);

// The folder of the manifests' files (\Db\Xml\MDFe), with its final "/".
QString PastaXmlMdf();
// The stored XML of the manifest whose Id ("MDFe" + 44 digits) is id.
QString ArquivoXmlMdf(const QString& id);
// Removes the stored XML of id whatever the letter case of its name.
void ApagarXmlMdf(const QString& id);

// The text shown for a failed send: the authority's usual refusals in the
// user's words, any other text as it came.
QString TraduzirErroEnvioMdf(const QString& erro);

// "Enviar MDF-e": the guards, the filling and signing, the send and its
// outcome recorded on the manifest, in the log and on disk.
void EnviarManifestoMdf(tCadManDocFisEle& form);
