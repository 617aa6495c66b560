#pragma once
// The optional outside programs of the program folder (the customer-data
// program, the credit-bureau query, the camera capture): started only when
// present, with an argument vector, never through a shell.
#include <QString>
#include <QStringList>

// The program's path in the program folder; empty when it is not there.
QString CaminhoProgramaOpcional(const QString& nome);
// Started without waiting; false when absent or it could not start.
bool IniciarProgramaOpcional(const QString& nome, const QStringList& argumentos);
// The camera program (DemoWebCam), run from the program folder as its
// working folder and waited for while the windows keep painting: the
// picture it left (the program folder's ImagemCapturada.jpg, which stays in
// place); empty when the program is missing or left none.
QString CapturarImagemCamera();
