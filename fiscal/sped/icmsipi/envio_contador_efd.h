#pragma once
// The hand-off of a bookkeeping file to the accountant: the fiscal e-mail
// form, reached by its class name, on its attachment page.
#include <QString>

// True when the fiscal e-mail form is part of the program.
bool EnvioContadorDisponivel();
// Shows the e-mail form modally with the file attached and the accountant's
// address (the one the user keeps on that form) as the recipient.  With
// soAnexo the form's other pages (single note, accountant's export) are
// hidden, so only the attachment page can be used.
void EnviarAoContador(const QString& arquivo, bool soAnexo = false);
