#pragma once
// Archives: 7z and zip.  Foundation knows the archive library through one
// seam, BibliotecaCompactacao, which start-up fills with the platform's
// (platform/compactador_libarchive.h); with nothing installed every call
// fails.  Tests use the platform's too.
//
// The routines keep the names the program has always called them by
// (compactar7z, extrair7z, testeF7z, verifMen).  Their progress lines go to
// a DestinoStatus (a memo of the caller, or nothing).
#include <QString>
#include <QStringList>

#include "foundation/destino_status.h"

class BibliotecaCompactacao {
public:
  virtual ~BibliotecaCompactacao() = default;
  // Writes arquivo as a 7z archive of the files, each stored under its path
  // relative to base (a file outside base: its bare name).  True on success;
  // a failed write leaves no archive.
  virtual bool Compactar7z(const QString& arquivo, const QString& base, const QStringList& arquivos,
                           const DestinoStatus& progresso) = 0;
  // Unpacks a 7z or zip archive into pasta (entries that would land outside
  // it are refused).  True when every entry was written.
  virtual bool Extrair(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso) = 0;
  // Reads every entry to its end, checking its checksum; false when one is
  // damaged or the archive cannot be read.
  virtual bool Testar(const QString& arquivo, const DestinoStatus& progresso) = 0;
  // Adds the file, under its bare name and deflated, to the zip archive
  // (created when missing; an entry of the same name is replaced).  The
  // archive is written whole under a temporary name, then renamed.
  virtual bool AdicionarZip(const QString& zip, const QString& arquivo) = 0;
  // Writes only the entry whose bare name is nome (without regard to case)
  // as pasta/nome; every other entry is skipped, never written.  False when
  // the archive holds no such entry or cannot be read.
  virtual bool ExtrairArquivo(const QString& pasta, const QString& arquivo, const QString& nome,
                              const DestinoStatus& progresso) = 0;
};

BibliotecaCompactacao& BibliotecaCompactacaoAtual();
// Installs b (not owned) and returns the previous one; nullptr: none.
BibliotecaCompactacao* InstalarBibliotecaCompactacao(BibliotecaCompactacao* b);

// Paths as ResolverCaminho takes them.
bool compactar7z(const QString& arquivo, const QString& base, const QStringList& arquivos,
                 const DestinoStatus& progresso = {});
bool extrair7z(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso = {});
// Only the entry named nome, as pasta/nome (ExtrairArquivo).
bool extrairArquivo7z(const QString& pasta, const QString& arquivo, const QString& nome,
                      const DestinoStatus& progresso = {});
// Tests the archive (a name relative to pasta, or a full path); true when it
// is sound.  verifMen afterwards answers true when this thread's last test
// found an error.
bool testeF7z(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso = {});
bool verifMen();

// Whether archives are made with 7z: option "use7z" of section "7z" of
// \ini\config.ini (default 1); a 1 is written back so that the key exists.
bool Usar7z();
// AdicionarZip on the current library; true.  Raises EArquivo when the
// archive could not be written.
bool AdicionarArquivoZip(const QString& zip, const QString& arquivo);
