#pragma once
// Qt's own texts (message box and dialog buttons, the line edits' menu, the
// MDI window menu, the file, colour and font dialogs) in Brazilian
// Portuguese, whatever the workstation's language: Qt's pt_BR translation,
// installed before any widget exists.
class QCoreApplication;

// Installs the translator on the application; false (and a line on stderr)
// when Qt's translation file is missing: the texts then stay in English.
bool InstalarTraducaoQt(QCoreApplication& app);
