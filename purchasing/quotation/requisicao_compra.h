#pragma once
// The writes of a purchase requisition (`Cot` with its items `IteCot`),
// without widgets: the form asks its questions first and then calls these.
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

// One column of the item dialog: the product variant and its quantity.
struct QuantidadeRequisicao {
  int CodMer = 0;
  Decimal Qua;
};

struct EntradaItensRequisicao {
  int CodCot = 0;
  QList<QuantidadeRequisicao> Colunas;   // columns with no quantity are skipped
  Decimal Val;
  QString DesIte;
  // Out: the items written, and the failure that stopped the series.
  QList<int> Inseridos;
  QString Falha;
};

// Each column with a quantity becomes one item in its own transaction;
// the first failure stops the series (the items before it stay).  An
// announced requisition (EnvReq 1, checked under the header's lock) takes
// no item: the refusal is the failure text.
void InserirItensRequisicao(EntradaItensRequisicao& e);

// The requisition's items and header in one transaction; false with the
// error text when anything failed (nothing is then deleted).
bool ExcluirRequisicao(int codCot, QString& erro);

// One item; false with the error text.
bool ExcluirItemRequisicao(int codItem, QString& erro);

// The mailbox part of the installation's e-mail field ("mailbox|sender").
QString CaixaPostalInstalacao();

// Claims the announcement of requisition codCot (EnvReq 1, on the locked
// header, in a short transaction), then sends it from `remetente` to the
// installation's mailbox.  One announced meanwhile is refused with
// "Requisição de compra já foi solicitada" under the heading "Não pode
// Enviar e mail" (in cabecalho).  A send failure gives the claim back (the
// user can try again); false with the error text (and, for a failure of
// the mail server the program knows, its heading in cabecalho, which the
// caller fills with its own).
bool AnunciarRequisicao(int codCot, const QString& remetente, QString& erro, QString* cabecalho = nullptr);
