#pragma once
// Where a send leaves its traces: the XML archive of the documents (one
// folder per kind, one file per access key) and the send log.
#include <QString>

// "\Db\xml\" + pasta: the archive folder of the kind ("NFe", "NFCe").
QString PastaXmlEnvio(const QString& pasta);
// The archive file's name in that folder: pasta + key + "-" + pasta + ".xml".
QString NomeXmlEnvio(const QString& pasta, const QString& chave);
// The archive file's whole path.
QString ArquivoXmlEnvio(const QString& pasta, const QString& chave);
// The key of the one archive file whose key differs from chave only in the
// emission type and the check digit (a note emitted in contingency, off-line
// or EPEC); empty when not exactly one file answers.
QString ChaveArquivadaOutraEmissao(const QString& pasta, const QString& chave);
// A document whose archive file already lies there is not sent again: an
// earlier send may have reached the authority.
void AvisarXmlJaExisteEnvio();

// "Estatus do Envio: " + batch status + " Status da NFe: " + document status.
QString TextoStatusEnvio(int lote, int documento);
// One line of "\ini\logNfe.ini": section secao, key cod + "-" + the moment.
void RegistrarLogEnvio(const QString& secao, const QString& cod, const QString& texto);
// A service note the city did not confirm, in "\ini\logNFSe.ini".
void RegistrarLogServico(const QString& cod);
// A DANFE that could not be saved as PDF, in "\ini\log.ini": section today,
// key the computer's name + "-" + the time.
void RegistrarFalhaPdfEnvio(const QString& erro);
// The line of an authorised document in "\ini\logNfe.ini" (section the
// moment, key "Postgresql " + cod), when a database server is configured.
void RegistrarAutorizadaEnvio(const QString& cod, const QString& texto);
