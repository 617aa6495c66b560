#pragma once
// The reference-table loaders the corrective routines run: the fuel codes
// (right after their table is declared and created), the city list (while
// \CIDADE.txt exists) and the NCM/NBS table (with invoicing on).  The part
// that owns them installs them; nothing installed, nothing is loaded.  The
// city and NCM/NBS loads are unguarded: their exception ends the routines.
#include <functional>

struct CarregadoresReferencia {
  std::function<void()> CodigosAnp;
  std::function<void()> Cidades;
  std::function<void()> NcmNbs;
};

CarregadoresReferencia& CarregadoresReferenciaAtuais();
