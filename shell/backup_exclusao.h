#pragma once
// Deleting old archives after the daily backup (and by the "manual"
// button).  Every ".7z" counts: Linux has no archive attribute to tell
// backups from other archives.
#include <QString>
#include <QStringList>

// When the folder and its subfolders hold more than mantidos ".7z" files,
// the ".7z" files directly in the folder last written more than dias days
// before today are old; when they are more than mantidos, the oldest of them
// (by last-write time) are deleted until mantidos are left.  The deleted
// files, oldest first.
QStringList deletarBackuDia(const QString& pasta, int mantidos, int dias);
