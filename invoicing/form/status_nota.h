#pragma once
// The electronic status of a note (`SitNfe`), its texts, the freight-mode
// texts and the reason of a cancelled or denied note read from the XML
// archive.  No widgets, no database.
#include <QString>

// The display text of a status kept as text ("" or "0" "Em Digitação" ...);
// an unknown value gives an empty text.
QString TextoSitNfe(const QString& sitNfe);
// The text of a freight mode (0-4, 9), empty for any other.
QString TextoSitFre(int sitFre);
// The archive's model folder name: "NFCe" for "65", else "NFe".
QString PastaModeloNota(const QString& modelo);

// The reason of a cancelled (kind 5, or any kind but 6) or denied (6) note,
// from "\Db\xml\" + pasta + "\" + pasta + key + suffix + ".Xml", else
// "\Db\xml\nfe\" + key + suffix + ".Xml" (names matched without regard to
// case): the text of the first line holding the tag (xJust, or xMotivo for
// a denial) up to its closing tag on that line; empty when nothing is found.
QString MotivoCan(const QString& chave, int tipo, const QString& pasta);
