#pragma once
// The set-up of a record form (register, operation or report form), called
// first thing by its constructor once its components exist:
//  - the description's properties resolved (ligacao_formulario.h): data
//    sources, fields, focus controls, hints; after the data sets open, every
//    bound field checked;
//  - the form's options (opcoes_formulario.h) read into Pg, from its section
//    of \ini\config.ini (form name, ".", user code), when it has `dsp`;
//  - every table and query bound to Conexao and opened by its Tag (1 or 3:
//    left closed); a filter "cod = -1" becomes "(ativo = 1 OR ativo is null)";
//  - data-aware edits sized by their fields; "@AUTO" labels (tNovoLabel)
//    captioned from the dictionary; the main table's fields captioned;
//  - the record and the order the user left, the standard menu
//    (menu_padrao.h), the options command on `Opes1`, the advanced report on
//    `Avanado1`, the state of the components with Tag 1;
//  - the lookup exchange: a register a lookup asked for starts inserting
//    with the searched value when asked.
#include <functional>

class QWidget;
class TForm;

void PrepararFormulario(TForm& form);

// The screen-layout editor hangs its mouse handlers on the widgets of a
// record form here (it acts only while layouts are being edited).  Nothing
// installed: nothing is hung.
void InstalarEdicaoLayout(std::function<void(QWidget&)> ligar);
