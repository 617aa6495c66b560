#pragma once
#include <QString>

// The names of the forms that exist now, each preceded by "|" (the main
// window is not a form of this kind and never listed): what the error log
// records as Pg.Janelas.
QString NomesJanelasAbertas();
