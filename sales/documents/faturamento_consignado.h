#pragma once
// The invoicing of a consignment movement without the form: the request
// "+" + code in the print folder, the monitor run once, the wait for the
// answer, and the nota fiscal form driven through its interface (model
// "55", the configured series, no order code).  While the run lasts the
// nota fiscal forms know a local invoicing is on (FaturamentoLocal).
#include <QString>
#include <functional>

class NotaFiscalVenda;

struct PedidoFaturamentoConsignado {
  int cod = 0;                       // the movement
  QString cfop, natOpe, datSai, horSai;
  std::function<void()> monitor;     // run once after the request is written
  // The nota fiscal form (null: none registered) and its release.
  std::function<NotaFiscalVenda*()> criarNota;
  std::function<void(NotaFiscalVenda*)> liberarNota;
};

// The CFOP of the panel: the operation's code when given, else the CFOP's.
QString CfopFaturamentoConsignado(const QString& codCatCfo, const QString& codCfo);

// True when a note was imported and shown.
bool FaturarConsignado(const PedidoFaturamentoConsignado& pedido);

// The answer `Req.res` of pasta read into a new note of the nota fiscal
// form (model "55", the configured series SerNotFis, no order code), checked
// and shown; the answer is consumed whatever happens.  True when a note was
// imported and shown.  Shared by the documents invoiced through a request.
bool ImportarRespostaFaturamento(const PedidoFaturamentoConsignado& pedido, const QString& pasta);
