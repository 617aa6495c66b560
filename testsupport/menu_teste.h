#pragma once
// The main menu's commands as a person reaches them: by their captions,
// menu by menu, "&" ignored.
#include <QStringList>

class QAction;
class QMenuBar;
class QWidget;

// The command at the end of caminho ({"Comercial", "Compras"}) from the
// menu bar; nullptr when any step is missing.
QAction* AcaoDoMenu(const QMenuBar& barra, const QStringList& caminho);

// The same from the main window's own menu bar (not an open form's).
QAction* AcaoDoMenu(const QWidget& janela, const QStringList& caminho);
