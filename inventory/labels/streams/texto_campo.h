#pragma once
// A field's value turned into the text lines a label prints.
#include <QString>

// Takes one line off the front of texto (which loses it).  Words are cut at
// blanks: the first word always, each further one while the line and the
// word together (the blank not counted) stay shorter than tamanho; a word is
// never split.  With quebraEmCR a CR within the first tamanho characters
// ends the line there first.  What follows a taken line keeps at most 1000
// characters.
QString TomarLinhaEtiqueta(QString& texto, int tamanho, bool quebraEmCR);

// The "d" option: a value above zero becomes its integer part (cut).  The
// "i" option: "." and "," removed and, with inverter, the characters in
// reverse order.
QString AplicarOpcoesCampo(QString texto, bool inteiro, bool digitos, bool inverter);
