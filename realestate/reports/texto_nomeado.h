#pragma once
// The property reports print each piece under a field name, so that the
// report's layout file can move, resize, hide or colour it.
#include <QString>

class tRelSof1;

// One named piece; a width of 0 is the text's own length.
void CampoNomeado(tRelSof1& r, int coluna, int linha, const QString& texto, const QString& nome, int largura = 0);

// The page header of a width: the program ("titulo") and "Data: " ("data")
// at largura - 21, the company and branch ("razaoFilial"), the report's
// title ("caption") and "Pág: " ("pag") at largura - 6, a rule of "-"
// ("repete").  Returns the rule's line.
int CabecalhoNomeado(tRelSof1& r, const QString& titulo, int largura);

// A rule of "-" on a new line, named "repete".
int ReguaNomeada(tRelSof1& r, int largura);
