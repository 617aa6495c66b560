#pragma once
// The city of a register found by its name: the name box beside the city
// code takes typing; leaving it (or Enter) with a name other than the one
// shown looks the name up in `cidade` (case and surrounding blanks
// ignored).  One city of that name: its code goes into the code field.
// None, or one in several states: the city lookup opens from the code
// edit, as F3 there opens it, so the person chooses.
class QLineEdit;
class TDataSet;
class TDBEdit;

void LigarCidadePorNome(QLineEdit& nome, TDBEdit& codigo, TDataSet& dados);
