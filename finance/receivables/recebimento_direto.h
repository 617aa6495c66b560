#pragma once
// The direct receipt at sale closing: posts the stock of the documents,
// makes their receivable and receives at once the plan rows paid in cash
// or by cheque, all in one transaction (a failure keeps nothing of it).
//
// Grouped mode (config "AgrRec" = 1, and always for customer orders): one
// receivable per document, generated from the plan rows the caller wrote;
// the instalment of each receivable whose number is a cash or cheque row's
// position is received.  Single mode: the receivable is made here from the
// plan rows.  Only the cheques this receipt inserts are linked to the
// instalments it receives.
#include <QList>
#include <QString>
#include <vector>

#include "finance/receivables/plano_condicao.h"
#include "foundation/decimal.h"

struct PedidoRecebimentoDireto {
  std::vector<LinhaPlano> plano;
  QList<int> documentos;
  bool pedido = false;        // customer orders (`ped`), no stock
  Decimal ValBru, ValDes, ValPorDes;
  Decimal vValCreCli;
  Decimal vValTro;            // change given, written on the cash row's instalments
  int vCodCli = 0;
  QString vDatEmi;            // "dd/mm/yyyy"
  QString vCodForPag, vCodPlaCon;
  // The sales as the dialog listed them, compared under their lock with
  // their value now (valorComDescontos: gross less exchange plus extras and
  // interest, as the discount panel shows it; else the net value).
  struct VendaListada {
    int CodPed = 0;
    Decimal ValLiq;
  };
  std::vector<VendaListada> conferir;
  bool valorComDescontos = false;
};

// Document codes typed or listed as whole numbers separated by ","
// (anything else dropped), and back into a list.
QList<int> LerCodigosDocumentos(const QString& texto);
QString JuntarCodigosDocumentos(const QList<int>& codigos, QChar separador = u',');

// Both modes lock the sales first (code order) and take again, on them as
// they are now, what the dialog decided on: a sale given its receivable
// meanwhile ("Venda já tem financeiro", single mode) or whose value changed
// since it was listed refuses the receipt, nothing written.
// True when the receipt was committed; false after the refusal or failure
// message (nothing of the receipt kept).
bool ReceberDiretoAgrupado(const PedidoRecebimentoDireto& p);
bool ReceberDiretoIndividual(const PedidoRecebimentoDireto& p);
