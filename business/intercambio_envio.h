#pragma once
// The exchange mailbox between branches and the head office, section
// [Intercambio] of \ini\servicos.ini (a file readable only by the
// installation, never shown or logged):
//   ServidorPop   POP3 server ("host" or "host:porta")
//   ServidorSmtp  SMTP server
//   Porta         SMTP port (587)
//   Endereco      the mailbox's address (sender and recipient)
//   Usuario, Senha
// and the FTP area of [ImportaFTP] (Host, Usuario, Senha).
#include <QString>
#include <QStringList>

struct ContaIntercambio {
  QString pop, smtp;
  int porta = 587;
  QString endereco, usuario, senha;
  QString remetente, nomeRemetente;   // the sending account and its display name (Remetente, NomeRemetente)
};
// The account of a section of \ini\servicos.ini laid out as [Intercambio]
// ([TabelaProdutos] for the product table adds Remetente and
// NomeRemetente; without them the mailbox's own address sends).
ContaIntercambio LerContaIntercambio(const QString& secao = QStringLiteral("Intercambio"));

struct FtpIntercambio {
  QString host, usuario, senha;
};
FtpIntercambio LerFtpIntercambio();

// Packs the files (relative to base) into exportar.7z of the temporary
// folder and mails it to the exchange mailbox with the subject
// palavra + " " + the installation's trade name.  False when packing
// failed; a failure of the sending raises.
bool EnviarIntercambio(const QString& palavra, const QStringList& arquivos, const QString& base);
// Mails an archive already packed, same subject rule.
bool EnviarArquivoIntercambio(const QString& palavra, const QString& arquivo);

// The subject of the installation's messages: palavra + " " + Fantasia.
QString AssuntoIntercambio(const QString& palavra);
