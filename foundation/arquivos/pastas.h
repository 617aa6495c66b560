#pragma once
// Folders of the workstation.  Every path goes through ResolverCaminho
// (foundation/ini/caminho.h): "\x" is the program folder's x, and names are
// found without regard to case.  Lists name files as folder + "/" + name.
#include <QString>

// The system's temporary folder: TMPDIR, else Qt's (the platform's) one,
// without a trailing "/".
QString PastaTemporaria();

// The template of a QTemporaryDir for a run's working files: prefixo and
// "-XXXXXX" in the workstation's folder of temporary files
// (PastaArquivosTemporarios, else PastaTemporaria()), that folder made.
QString ModeloPastaTrabalho(const QString& prefixo);

// Creates the folder and every missing parent.  A file standing where one of
// the folders must be is deleted first.  False when a level could not be made.
bool CriarCaminhoPastas(const QString& pasta);

// Deletes the folder's files (with recursivo also every subfolder and its
// files), then the folder itself; a folder that still holds something stays.
void ApagarPasta(const QString& pasta, bool recursivo);

// The part of the file's folder below the base's folder: the file's folder
// with the base's folder and the separator after it cut off ("C:\Prog\a.exe",
// "C:\Prog\Db\xml\n.xml" give "Db\xml").  "\" and "/" both separate; the
// folders compare without regard to case.  A file outside the base's folder
// gives its whole folder.
QString CaminhoRelativo(const QString& base, const QString& arquivo);

// True when every bit of the mask is set in the value.
bool ContemBits(unsigned valor, unsigned mascara);

// The folder chooser (through the dialog seam) with the title, starting at
// pasta when it names an existing folder (otherwise pasta is cleared first).
// True and the chosen folder in pasta; false when cancelled.  The root is
// the chooser's own (the desktop's file system): raiz is kept for the
// callers' sake.
bool SelecionarPasta(const QString& titulo, const QString& raiz, QString& pasta);

// The word processor's command: option "Editor" of the installation
// (\ini\config.ini, section "geral"); empty when it is not set.
QString CaminhoWord();
