#pragma once
// Who may read a file the program writes.  Restrito: owner read and write,
// the installation's group read, nobody else (0640), whatever mode the file
// had: files that hold a secret (the password of a mail account, say).
// Comum: a new file gets the usual mode and an existing one keeps its own
// (so a file once restricted stays so whoever writes it next).
enum class ModoArquivo { Comum, Restrito };
