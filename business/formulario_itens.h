#pragma once
// What the record forms whose items live in a grid of their own (column 0:
// the item's code; a totals row beneath) have in common: the header's code,
// the item rows, the grids' set-up, the header widths of the installation,
// the "Alterar" shortcut that follows the header, items started by entering
// the grid while a header is inserted, and the printout on a layout of the
// installation with the form's timer held still.
#include <QString>
#include <functional>
#include <initializer_list>

class QFontMetrics;
class QObject;
class QTableWidget;
class QTimer;
class QWidget;
class TDataSet;
class tRelSof1;

// The code of the record shown; 0 while none (closed, empty or being inserted).
int CodigoRegistroAtual(const TDataSet& cabecalho);
// The row whose column 0 holds the item's code; -1 when none.
int LinhaDoItemNaGrade(const QTableWidget* itens, int cod);

// The item grid and its totals row: read-only whole-row selection, no row
// numbers, one row per font line; the totals row without titles.
void PrepararGradesItens(QTableWidget* itens, QTableWidget* totais, int colunas, const QFontMetrics& fm);

// With the colour module the colour columns take room: the item grids get
// a smaller, regular font (8 points, neither bold nor italic).
void ReduzirFonteGradesComCor(std::initializer_list<QTableWidget*> grades);

// The widths (and memo heights) the installation gave the header controls
// inside `painel` (\ini\telas.ini, under the form's name).
void AplicarLargurasCabecalho(const QString& formulario, QWidget* painel);

// The form's 100 ms tick ("Timer1", not started) running `tique`.
QTimer* CriarRelogioFormulario(QObject* formulario, std::function<void()> tique);

// "Alterar" (Ctrl+Enter) only while the header rests: run on the form's timer.
void SeguirAlterarDoCabecalho(QObject& formulario, const TDataSet& cabecalho);

// Entering the item grid while its header is being inserted runs `inserir`
// (once the focus has settled).
void InserirItensAoEntrarNaGrade(QTableWidget* itens, TDataSet& cabecalho, std::function<void()> inserir);

// What a printout of such a form reads: the header on the record printed,
// the item grid and its totals row as the screen shows them, and the hidden
// work grid the run fills.
struct GradesImpressaoItens {
  TDataSet* cabecalho = nullptr;
  const QTableWidget* itens = nullptr;
  const QTableWidget* totais = nullptr;
  QTableWidget* trabalho = nullptr;
};

// The report engine on the layout \ini\<layout>.ini: `corpo` is the run
// (again for each copy and from the preview); `saida` shows or prints it
// with the engine ready and the timer still.
void ImprimirNoLayout(const QString& layout, QTimer* relogio, std::function<void(tRelSof1&, bool visualizar)> corpo,
                      bool visualizar, const std::function<void(tRelSof1&)>& saida = {});
