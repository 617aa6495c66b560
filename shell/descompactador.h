#pragma once
// The outside program that installs the update packages.  It replaces the
// program's own files, so it never runs from where it is kept: before each
// start it is copied over its name + "_" and the copy runs.  Its arguments
// are an argument vector (the package, the temporary folder, the program
// folder, the mode word, the program's executable, the running version),
// never a command line for a shell.
#include <QString>
#include <QStringList>

// [Atualizacao] Descompactador of \ini\servicos.ini: an absolute path or a
// path under the program folder.  Empty when it is not configured or names
// no file.
QString Descompactador();

// Copies the program over its name + "_" (replacing it) and returns the
// copy's path; empty when the copy failed.
QString CopiarDescompactador(const QString& programa);

// What the unpacker is told to do with a package of the temporary folder.
struct PedidoDescompactacao {
  QString pacote;        // the package's file name
  QString temporaria;    // where the package is
  QString sistema;       // the program folder
  QString modo;          // "corrige" (install now) or "atualiza" (restart)
  QString executavel;    // the program's executable file name
  QString versao;        // the running version
};
QStringList ArgumentosDescompactador(const PedidoDescompactacao& pedido);

// The executable's file name of this program.
QString ExecutavelPrograma();
