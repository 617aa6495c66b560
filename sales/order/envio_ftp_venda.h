#pragma once
// The sale exchange by FTP: the account of section [ImportaFTP] of
// \ini\servicos.ini (Host, Usuario, Senha), the upload of one file of the
// print folder, and the remote names of the two exports.
#include <QString>

// "/nfe/venda" + branch + ".txt".
QString CaminhoRemotoVendaFtp(const QString& filial);
inline const QString kCaminhoRemotoNotaFtp = QStringLiteral("/nfe/nfe.txt");

// Uploads local to remoto with the account; a refused upload shows "erro".
// Without an account nothing is sent.  The local file is deleted either way.
void EnviarArquivoFtpVenda(const QString& local, const QString& remoto);
