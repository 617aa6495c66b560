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

// "Estatus do Envio: " + batch status + " Status da NFe: " + document status.
QString TextoStatusEnvio(int lote, int documento);
// One line of "\ini\logNfe.ini": section secao, key cod + "-" + the moment.
void RegistrarLogEnvio(const QString& secao, const QString& cod, const QString& texto);
