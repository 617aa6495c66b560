#pragma once
// Extra tab sheets of a form (telas.ini "<form>.layout.Pastas"): pages
// "pgDad"+key with scroll boxes "sb"+key (the first gets the given box),
// the sheet "99 Novos Campos" after them, menu entries "mi"+key (Ctrl+1...)
// under `exibir`, and popup entries "pm"+key (move the dragged control to
// the sheet), "Sobe"/"Desce" (shift the controls below by 1, 25 or 32).
class QMenu;
class QScrollArea;
class QTabWidget;
class TForm;

void CriarPastasTela(TForm& form, QTabWidget& pagina, QScrollArea* caixa, QMenu* popup, QMenu* exibir);
