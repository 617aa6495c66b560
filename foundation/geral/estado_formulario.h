#pragma once
// What a form leaves behind per user when it closes, in its section of
// \ini\config.ini (form name, ".", user code), and what the set-up puts
// back: "p.CodigoAtual" (the record's `cod`), "p.IndexFieldNames" (the
// main table's order) and the state of every component whose Tag is 1
// (estado_componentes.h).
#include <QString>

class TForm;
class TIni;
enum class TCloseAction;

// The shared close handler: a register form (name beginning "CAD") posts
// its pending edits and hands the searched value back to a lookup; the
// state is saved; the form is freed.  A post that fails refuses the close.
void SalvarEstadoFormulario(TForm& form, TCloseAction& acao);

// Puts back the state of the components with Tag 1 from the form's section
// (config: the file as the set-up read it).  A saved edit text with blanks
// at either end loses its key.
void RestaurarEstadoComponentes(TForm& form, const TIni& config, const QString& secao);
// A dialog that the program shows and frees itself: the state of its
// components with Tag 1 put back from, and saved to, the user's section.
void RestaurarEstadoDialogo(TForm& form);
void SalvarEstadoDialogo(TForm& form);
