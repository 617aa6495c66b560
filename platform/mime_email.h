#pragma once
// Messages in MIME through GMime: writing one to send (UTF-8 headers
// encoded as RFC 2047/2231 ask, attachments in base64, CR LF line ends) and
// reading what a mailbox holds.
#include <QByteArray>
#include <vector>

#include "foundation/internet/email_tipos.h"

// Raises EArquivo when an attachment cannot be read.
QByteArray ComporMensagem(const MensagemEmail& m);
// From a header block (TOP n 0) or a whole message.
CabecalhoEmail LerCabecalho(const QByteArray& bytes);
// Every part that is an attachment or has a file name, decoded.
std::vector<AnexoEmail> LerAnexos(const QByteArray& bytes);
