#pragma once
// Sending e-mails with attachments (SMTP) and taking the attachments of the
// newest message with a given subject out of a POP3 mailbox, through the
// transfer seam (transferencias.h).  Progress goes to the caller's
// destination as the status lines of TFormStatus (status_email.h).
//
// Accounts: the current user's in \ini\config.ini, section
// "formEnvEmailNFE." + user code (eSmt server, eCon login, eSen password,
// ePor port, 587 by default); the maker's in \ini\servicos.ini
// (servicos.h).  No password is ever written to a status line or a log.
#include <QString>
#include <QStringList>

#include "foundation/destino_status.h"
#include "foundation/internet/email_tipos.h"

// The current user's account of the e-mail form (port 587 when none).
ContaEmail ContaDoUsuario();

// With rotaTls the message goes through EnviarEmailTls (port, server, login
// and password unused).  Otherwise a login equal (in upper case) to the
// maker's contact mailbox is replaced by the current user's account; a
// login that is then still the contact mailbox, or empty, by the maker's
// fallback relay; then EnviarEmailSmtp.  True when the server took the
// message; failures raise EInternet.
bool EnviarAnexoMessagemEmail(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                              const QString& enderecoRemetente, const QStringList& destinatarios,
                              const QString& corpo, int porta, const QString& servidor, const QString& login,
                              const QString& senha, const DestinoStatus& status = {}, bool rotaTls = false);

// The plain route: one recipient per line of destinatarios, the sender as
// reply-to too, every file attached ("anexo: " + file), "iniciar Connect"
// before the exchange.  TLS is used when the server offers it.
bool EnviarEmailSmtp(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                     const QString& enderecoRemetente, const QStringList& destinatarios, const QString& corpo,
                     int porta, const QString& servidor, const QString& login, const QString& senha,
                     const DestinoStatus& status = {});

// The TLS route: the maker's fixed account ([EnvioTls]), STARTTLS demanded
// with TLS 1.2 or later and a verified certificate; only the first line of
// destinatarios is used, as addresses separated by commas ("email: " + it).
bool EnviarEmailTls(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                    const QString& enderecoRemetente, const QStringList& destinatarios, const QString& corpo,
                    const DestinoStatus& status = {});

// Looks at the mailbox (servidor "host" or "host:porta", 110 by default)
// from its newest message down and takes the first whose trimmed subject
// equals assunto without regard to case and, with a dataTexto
// ("dd/mm/yyyy"), was sent on that day or later: its attachments are saved
// into pasta (each under its bare name; a name without one becomes "anexo"
// + its number), replacing files of the same name, and with apagar the
// message is deleted from the server.  True when one was taken.  Never
// raises: on false, status is 3 when the workstation is off line (nothing
// touched), 2 when the mailbox could not be reached, 1 when it was reached
// but no message was taken (or pasta does not exist); on true status keeps
// the caller's value.
bool ReceberEmails(const QString& pasta, const QString& assunto, const QString& servidor, const QString& login,
                   const QString& senha, const QString& dataTexto, bool apagar, int& status,
                   const DestinoStatus& destino = {});

// The messages of the mailbox whose trimmed subject equals assunto
// (without regard to case).  ApagarEmailsAntigos deletes the oldest
// quantidade of them and answers how many: a sender counts the older
// messages first, sends, and only then deletes that many.  Both raise
// EInternet when the mailbox cannot be reached.
int ContarEmails(const QString& assunto, const QString& servidor, const QString& login, const QString& senha,
                 const DestinoStatus& destino = {});
int ApagarEmailsAntigos(const QString& assunto, int quantidade, const QString& servidor, const QString& login,
                        const QString& senha, const DestinoStatus& destino = {});

// An address typed into a register: empty, or one "@" and a "." placed
// sensibly, none of the refused characters, no "..", and a domain whose
// first label is not "com" and does not begin with "-" or "_".
bool ValidarEmail(const QString& endereco);
