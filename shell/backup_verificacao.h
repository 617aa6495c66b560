#pragma once
// Whether a target folder's backups look stale: no ".7z" file directly in
// it whose name contains "backup" was last written less than 4 days before
// today.  A folder that does not exist (or none given) is stale.
#include <QString>

bool PastaBackupDesatualizada(const QString& pasta);
