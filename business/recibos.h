#pragma once
// Receipt texts: the receipt ("recibo") of received receivable instalments
// and of paid payable instalments.  For every instalment of the list the
// parties, the amounts (with today's late charges while it is open), the
// labels, the cheques, the real-estate contract data and the issuing
// company are gathered and handed to the receipt form "tmovEmiRec"
// (created by class name: it belongs to the receivables), which is then
// printed at once or shown so that the user checks, changes and prints it.
// Without that form registered no receipt is made.
//
// Instalment lists are codes joined by "|"; a code not found gives no
// receipt.  Every value reaches the database bound.
#include <QString>

// Set by the callers before each call: print without showing the form
// (its print action bImpClick runs at once), and print with the simple-slip
// layout (handed to the form as vBolSim).
extern bool ImprimirReciboDireto;
extern bool ReciboBoletoSimples;

// Receipts of ParRec instalments.  With the installation option
// "ImprimirReciboImpressoraFiscal" (config.ini, section
// Instalacao.<EmpresaAtual>) the list is printed instead as short receipts
// on the workstation's fiscal printer, one per customer and cost centre.
void GerarTextoReciboReceber(const QString& contas);
// Receipts of ParPag instalments.
void GerarTextoReciboPagar(const QString& contas);

// The installation prints receivable receipts on the fiscal printer.
bool ImprimirReciboImpressoraFiscal();
// The short receipts of the instalments on the fiscal printer's management
// report (see GerarTextoReciboReceber).
void ImprimirRecibosImpressoraFiscal(const QString& contas);
