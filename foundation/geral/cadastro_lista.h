#pragma once
// What the small registers (regions, assets, sections, units...) share:
// the main table shows its active rows (or, somenteAtivos false, every
// row) in code order, the list grid takes
// its place under the tool bar, "Lista" switches between the grid and the
// record panel (applied from the user's saved state), and a register opened
// to insert for a lookup closes once the new record is written.
class QAction;
class QWidget;
class Tabela;
class TDataSet;
class TDBGrid;
class TForm;

// Before PrepararFormulario: the rows of p ordered by "cod", the grid
// placed, "Lista" bound.
void PrepararCadastroLista(Tabela& p, QAction* Lista1, TDBGrid* DBGrid1, QWidget* pDad, bool somenteAtivos = true);
// After PrepararFormulario: the saved list view applied; a lookup's
// insertion closes the form when posted.
void ConcluirCadastroLista(TForm& form, Tabela& p, QAction* Lista1, TDBGrid* DBGrid1, QWidget* pDad);
// A register opened to insert for a lookup closes once its new record is
// written; a post refused leaves it open.
void FecharAoGravarParaBusca(TForm& form, TDataSet& p);
