#pragma once
// User passwords.
//
// A password is never kept in clear: usuario.SenHas holds a salted, slow
// hash (PBKDF2-HMAC-SHA256, random 16-byte salt, 100,000 rounds), written
// as "pbkdf2-sha256$<rounds>$<salt base64>$<hash base64>"; usuario.Sen stays
// empty.  A row still carrying a clear password in Sen (written before the
// hashes) is accepted once and re-stored hashed at that moment.
//
// Failed attempts are throttled per workstation: from the third consecutive
// failure on, each failure waits (through Relogio::Dormir) 1 s, then 2 s,
// 4 s ... up to 30 s before answering; a success resets the count.  Every
// check of a typed password (login, password change, supervisor release)
// goes through ConferirSenhaUsuario, so they share one count.
#include <QString>

// The stored form of senha (a fresh salt each call).
QString GerarHashSenha(const QString& senha);
// senha against a stored form; false for a text that is not a stored form.
bool ConferirHashSenha(const QString& armazenado, const QString& senha);

// Stores senha for the user of usuario.cod = cod (hash in SenHas, Sen
// emptied).  Joins the caller's transaction when one is open.
void DefinirSenhaUsuario(const QString& cod, const QString& senha);
// Whether senha is the password of user cod; a clear password that matches
// is re-stored hashed.  A failure counts towards the throttle (and may wait).
bool ConferirSenhaUsuario(const QString& cod, const QString& senha);

// The throttle: a failure that did not reach ConferirSenhaUsuario (an
// unknown login) counts too.
void RegistrarFalhaSenha();
void ZerarFalhasSenha();
// The wait after the n-th consecutive failure, in milliseconds.
int EsperaAposFalhas(int falhas);
