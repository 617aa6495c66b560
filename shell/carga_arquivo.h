#pragma once
// What the start-up loaders of the reference tables share: the splash's
// status label, the lines of a reference file of the program folder, the
// error box of a faulty line, the download of a missing file, the size of
// a text column and one row written on its own.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/db/valor.h"

class QLabel;

// The text in the status label of the start-up splash; nothing once the
// splash is gone.
void StatusCarga(const QString& texto);
// The splash's status label (for a download's progress); nullptr without one.
QLabel* RotuloStatusCarga();

// The lines of the file (path as the program writes it, "\CIDADE.txt"):
// UTF-8 when the bytes are valid UTF-8 or carry a mark, else Windows-1252,
// the code page of files written on the workstations.  Line ends CR LF, LF
// or CR; none when the file cannot be read.
QStringList LinhasArquivoCarga(const QString& arquivo);

// The stop box of a line the load skips: heading, the text and
// " Entre em contato com o suporte da Zelkor.", button OK.
void AvisarLinhaCarga(const QString& cabecalho, const QString& texto);

// Downloads the download server's base address followed by nome into the
// program folder under that name; false when no address is configured or
// the download failed (the file then stays missing).
bool BaixarArquivoCarga(const QString& nome, const std::function<void(const QString&)>& rotulo = {});

// The n of a column declared char(n)/varchar(n); 0 for any other column.
int TamanhoColunaCarga(const QString& tabela, const QString& coluna);

// Runs one statement of a load on Conexao and answers its rows' first
// column (the code a "returning" gives), or false when the server refused
// it: the row is skipped and the load goes on.  Inside the caller's
// transaction it runs under a savepoint, so a refused row spoils nothing.
bool GravarLinhaCarga(const QString& sql, const std::vector<Valor>& valores, QString* retorno = nullptr);
