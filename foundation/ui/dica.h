#pragma once
// The application's hint event: one handler, program-wide, that hears the
// long hint of whatever the mouse is over (a control's status tip, a menu
// item's while it is highlighted).  The main window installs the handler
// that writes it in its footer; a form may install its own while it is
// active, and take it away again.
#include <QString>
#include <functional>

using TratadorDica = std::function<void(const QString& dica)>;

// Installs the handler (an empty one removes it); returns the one before.
TratadorDica DefinirTratadorDica(TratadorDica tratador);
bool TemTratadorDica();
