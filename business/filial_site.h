#pragma once
// Data kept outside the main database: the stock of another branch (its own
// PostgreSQL database) and the product photos of the company's website (FTP).
//
// Settings, in \ini\servicos.ini (never shipped, mode 0640, nothing of it
// shown or logged):
//   [BancoFilial] Servidor (default 127.0.0.1), Porta (5432), Banco
//                 ("suporte"), Usuario ("postgres"), Senha (empty: libpq's
//                 own sources, such as ~/.pgpass)
//   [SiteFTP]     Servidor ("host" or "host:porta", 21 by default), Usuario,
//                 Senha
#include <QString>

#include "foundation/decimal.h"

// The estimated stock (IteEst.EstEst) of the product at the branch named
// filial (categori.Cat of the main database; an unknown name is location
// -1), read from the branch database; 0 when it has no row.  pasta is not
// used.  A branch database that cannot be opened raises its error.
Decimal PegaEstoqueFilial(const QString& filial, const QString& pasta, int codMer);

// Sends the photo to the website's photo folder under its own file name, or
// with excluir deletes the remote file of that name (the local file stays).
// A failed transfer shows "Erro ao incluir fotos".
void EnviarFotosSite(const QString& arquivo, bool excluir);
