#pragma once
// The printed transfer on \ini\ImpTra.ini: the document that travels with the
// goods.  One item band per row of the item grid (references apart by two
// empty bands), the description wrapped at the layout's width, the order
// item's accessories, and per operation of the reference its materials and
// operation details; then the totals and the page footer.  With the
// installation option ImprimirGradeTamanhosTransferencia the rows are the
// size pivot and the materials come per size.
#include <QPointF>
#include <QString>
#include <vector>

class QTableWidget;
class TDataSet;
class TIni;
class tRelSof1;
struct MembroDocumento;

struct DadosImpressaoTransferencia {
  TDataSet* cabecalho = nullptr;       // the transfer (`p`)
  const QTableWidget* itens = nullptr; // `sgIte`
  const QTableWidget* totais = nullptr;
  QTableWidget* trabalho = nullptr;    // the print grid `sgTem`
  double dpiTela = 96;                 // the form's pixels per inch (photos on a printer)
  // The register's member: with the size grid, the items' whole unit values
  // are read from its item table, so a line's total is the transfer's own.
  const MembroDocumento* membro = nullptr;
};

// The description width of the layout: the number after "SILABA" in the
// first caption that begins "<<DES"; 10000 without one.
int LarguraDescricaoTransferencia(const TIni& layout);

// One transfer into the run: the header on the first (primeira), the start
// band on later ones of the same run.  The caller ends the run.
void ImprimirDocumentoTransferencia(tRelSof1& motor, const DadosImpressaoTransferencia& dados, bool visualizar,
                                    bool primeira = true);

// Where the photos of a transfer go, in screen units from the layout's
// Image_001 section (Left, Top, Height, Width): each photo's top-left
// corner, four to a row (x from Left, + Height + 5 each; the next row at
// Left, y + Width + 15).
std::vector<QPointF> PosicoesFotosTransferencia(int quantas, int esquerda, int topo, int altura, int largura);

// The photos of the transfer's references (<reference>_a.jpg in the photo
// folder; a missing one takes no place), each with its reference under it,
// below the current print line.  Nothing in text mode.
void DesenharFotosTransferencia(tRelSof1& motor, int codTra, double dpiTela);
