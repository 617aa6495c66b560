#pragma once
// The warning before opening a form that moves stock while a stock count is
// unfinished.  It never refuses: the caller goes on either way.
void VerificaBalanco();
