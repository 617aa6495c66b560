#pragma once
// The archive library through libarchive: 7z archives are written with
// LZMA2, zip entries deflated; reading takes 7z and zip.  Every archive is
// written under a temporary name and renamed when complete, so a failure
// never leaves half an archive behind.
#include "foundation/arquivos/compactacao.h"

class CompactadorLibarchive : public BibliotecaCompactacao {
public:
  bool Compactar7z(const QString& arquivo, const QString& base, const QStringList& arquivos,
                   const DestinoStatus& progresso) override;
  bool Extrair(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso) override;
  bool Testar(const QString& arquivo, const DestinoStatus& progresso) override;
  bool AdicionarZip(const QString& zip, const QString& arquivo) override;
  bool ExtrairArquivo(const QString& pasta, const QString& arquivo, const QString& nome,
                      const DestinoStatus& progresso) override;
};

// Installs the libarchive implementation for the rest of the run (start-up).
void InstalarCompactadorLibarchive();
