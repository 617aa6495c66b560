#pragma once
// The printed event of an NF-e (a correction letter above all) on one A4
// page: the document it refers to (its key as digits and Code-128, model,
// series, number, parties), the event as sent, the authority's
// registration (status, protocol, moment), the correction or reason and,
// for a correction letter, its condition of use.
#include <QString>

class FolhaDanfe;
class TNFe;
struct TInfEventoCollectionItem;

struct LayoutEventoDanfe {
  double x0 = 6.1, y0 = 6.1, largura = 197.8, fim = 290.9;   // mm
  QString sistema;
};

// nfe: the document of the event's key when it is loaded, else nullptr
// (what the key tells is printed all the same).
void DesenharEventoNFe(FolhaDanfe& f, const TInfEventoCollectionItem& evento, const TNFe* nfe,
                       const LayoutEventoDanfe& l);
// The file name of the event's PDF: the digits of its Id (kind, key and
// sequence) + "-procEventoNFe.pdf".
QString NomePdfEvento(const TInfEventoCollectionItem& evento);
