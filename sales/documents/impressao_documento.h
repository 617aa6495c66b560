#pragma once
// The printout of a document of the template through the report engine:
// the items pivoted by size into the work grid, the plan and totals in the
// start and end bands, one item band per reference and colour with its
// observation lines, and, when asked, the items grouped by section.  The
// form owns the engine, its layout and its print routine.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

class QTableWidget;
class TDataSet;
class tRelSof1;
struct MembroDocumento;

struct DadosImpressaoDocumento {
  const MembroDocumento* membro = nullptr;
  TDataSet* cabecalho = nullptr;        // the header table, on the document printed
  const QTableWidget* itens = nullptr;  // the item grid
  const QTableWidget* totais = nullptr; // its totals row
  QTableWidget* trabalho = nullptr;     // the work grid the print fills
  QString condicao;                     // the terms shown (lConPag)
  bool todasAsLinhas = false;           // rows of quantity 0 too (else the right ImpRefQuaZer decides)
  bool lotes = false;                   // ImpPedSaiOrdLot / ImpPedSaiAgrLot order or group by the items' batches
  int linhasObservacao = 0;             // the header's observation in at most so many lines of 70 ("obs")
  bool transporte = true;               // the transport of the document (TraPed) with ImpDadTra
};

// The pieces of a printed item row, shared by the document printouts:
// name and observation (the description split at its first carriage
// return), the size titles of the work grid and a row's quantities per
// size (whole pieces, 0 blank), each right-aligned in 5 characters, and
// the observation's lines at most largura wide.
std::pair<QString, QString> DividirDescricaoDoc(const QString& texto);
QString TamanhosTitulosDoc(const QTableWidget* g);
QString TamanhosLinhaDoc(const QTableWidget* g, int l);
QStringList LinhasObservacaoDoc(QString texto, int largura);

// The whole unit values and costs of the item grid's rows, read from the
// member's item table by the line code in column 0: the grid shows them
// rounded by the configured formats, the document charges the quantity
// times the whole value.  A row whose line is not found, or a member
// without the field, keeps the figure its text shows.
struct ValoresInteirosDoc {
  std::vector<Decimal> valores, custos;
};
ValoresInteirosDoc LerValoresInteirosDoc(const MembroDocumento& m, const QTableWidget* itens);
// The same from an item table of the program's own whose unit value is
// `val` and whose cost, when `comCusto`, is `valcus`.
ValoresInteirosDoc LerValoresInteirosItens(const QString& tabela, bool comCusto, const QTableWidget* itens);

// The work grid from the item grid: one row per reference and colour with
// the sizes from column 30 on, or, with the installation option
// PedidoSemGradeTamanhos, a copy of the item grid.  With the rows' whole
// values a line's totals multiply them, as the document charges.
void MontarGradeImpressaoDocumento(const QTableWidget* itens, QTableWidget* trabalho,
                                   const ValoresInteirosDoc* inteiros = nullptr);

// The observation width the layout asks for ("<<DES...SILABA=n,..."), 0
// when it names none.
int LarguraObservacaoLayout(tRelSof1& motor);

// Fills the report (the engine's print routine, run again from the preview).
void ImprimirDocumento(tRelSof1& motor, const DadosImpressaoDocumento& dados, bool visualizar);
