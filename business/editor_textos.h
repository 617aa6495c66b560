#pragma once
// Opening a file in the configured text editor (EditorTextos).
#include <QString>

// Starts the editor's command line (split into program and arguments, never
// given to a shell) with the file as its last argument; false when there is
// no command or it could not start.
bool AbrirNoEditorTextos(const QString& arquivo);
