#pragma once
// The bank return files older than 35 days leave the folder for a subfolder
// of their month ("mmyyyy"), so the list shows the recent ones; a name
// already archived is never overwritten (the file then stays).
#include <QString>

// Files "*.Ret" (any case) last changed at or before 00:00 of today - 35
// (Relogio).  False when a file could not be moved for another reason than
// a name already in its month folder.
bool ArquivarRetornos(const QString& pasta);
