#pragma once
// Whole numbers as layout files and report settings keep them: as text.
#include <QString>

// v as a whole number (blanks around it allowed); padrao when it is not one.
int InteiroLayout(const QString& v, int padrao);
