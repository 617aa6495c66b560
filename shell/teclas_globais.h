#pragma once
// The program-wide keys, on the key's release in any window:
//   F10        the product search ("Lista de Mercadorias"), unless the
//              product register "cadMer" or the menu's own product search
//              is open; the key is swallowed.
//   Ctrl+F12   the SQL console (tMovSql), as the menu's "Executar SQL"
//              opens it: one window, shown without waiting.
//   Ctrl+F10   the product consultation (TmovConMer), modal, then freed.
//   F11 / F12  the calculator / the calendar, stand-alone.
// A form of a subsystem not built yet is simply not opened.
#include <Qt>

// True when the key is swallowed.
bool TratarTeclaGlobal(int tecla, Qt::KeyboardModifiers modificadores);
