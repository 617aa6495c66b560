#pragma once
// The sale file fetched by FTP made into a note.  The file holds, one record
// a line (Windows-1252, "TABLE=name=value<TAB>..."), the customer's city,
// the customer, the sale's values, its products and its items.  The note
// names its customer by the file's data only: no register is read or
// written and no stock moves.  The note, its items and their tax rows are
// written in one transaction, all or nothing.
#include <QByteArray>
#include <QString>

struct PedidoVendaFtp {
  QString codCfo, natOpe, datSai, horSai;   // as typed in the dialog
  QString modelo, serie;                    // of the new note
  QString cnpjEmitente;                     // digits of the company's CNPJ
  bool simplesNacional = false;             // CRT 1 of the company
  QString observacao;                       // the option ObsNotFis
  bool ignoraUltimaNaoImpressa = false;     // the right IgnUltNaoImp
  int ultimoCodigo = 0;                     // UltimoCodigo of an empty series
};

// The new note's c, or 0 when none was made (the reason shown).
int GravarVendaFtp(const QByteArray& conteudo, const PedidoVendaFtp& pedido);
