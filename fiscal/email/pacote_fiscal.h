#pragma once
// One archive of the fiscal files for the accountant: the files copied into
// a working folder, listed, packed (7z or zip) and the copies taken away.
#include <QString>
#include <QStringList>

#include "fiscal/email/arquivos_fiscais.h"
#include "foundation/destino_status.h"

namespace email_fiscal {

// Packs arquivos into pasta/<nome>.7z (com7z) or pasta/<nome>.zip and
// answers the archive's path; empty when it could not be written (nothing
// of it is left).  The copies and the list file go in every case.
QString Empacotar(const QString& pasta, const QString& nome, const QStringList& arquivos, bool com7z,
                  const Progresso& progresso, const DestinoStatus& destino);

}  // namespace email_fiscal
