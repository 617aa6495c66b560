#pragma once
// Who is working: the session identity set by a login and cleared by a
// log-off.
#include <QString>

// The code of the user whose login (usuario.log) is login, and his name
// (usu) in *nome when asked; empty when there is none.
QString CodigoDoLogin(const QString& login, QString* nome = nullptr);
// Fills the session for the user usuario.cod = cod: Pg.gCodUsuario,
// Pg.gUsuario and the linked seller (vendedor.codusu, when that table and
// field exist; the previous seller is cleared otherwise so that nobody
// works under another user's seller).  The connection's application_name
// becomes NomeDaSessao(), so a row this user holds is named by it.
void IniciarSessao(const QString& cod, const QString& nome);
// "<computer> - <user>" without accents: who works at this session.
QString NomeDaSessao();
// The log-off: clears the user, the seller and the company (CategoriaAtual
// -1, cash account, stock location, the companies the user may move, the
// issuer data).  Nothing of the previous user survives to the next login.
void EncerrarSessao();
