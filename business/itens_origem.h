#pragma once
// Documents made from other documents: a sale from a customer order
// ("Ped"), a requisition from a goods reservation ("ResMer"), a purchase
// from a purchase order ("OrdCom").  The current item keeps its origin item
// in "CodIte" + Origem, the current header its origin header in "Cod" +
// Origem; the origin's tables are Origem and "Ite" + Origem.
#include <QString>

#include "foundation/decimal.h"

class TDataSet;

// The current document's item goes away (or comes back): the origin item
// gets Quantidade back as pending (`QuaEnt` lowered), and the origin
// header's value with it.  Nothing happens for an item without origin.
// Perguntar asks first ("Voltar item para pendente?").  CabecalhoOrigem,
// ItensOrigem, DescricoesItens: the caller's open tables, or null (the
// origin's are opened here).  One transaction, joining the caller's.
void VoltarItemOrigem(bool Perguntar, TDataSet& Cabecalho, TDataSet& Item, TDataSet* CabecalhoOrigem,
                      TDataSet* ItensOrigem, TDataSet* DescricoesItens, const Decimal& Quantidade,
                      const QString& Origem);

// The question VoltarItemOrigem asks ("Voltar item para pendente?"), for
// callers that ask before their transaction and then call it without
// asking: true on "Sim".
bool PerguntarVoltarItemOrigem(const QString& Origem);

// An item of the origin still has something to deliver; otherwise shows
// "Não pode gerar movimento, todos os produtos já foram entregues".  A user
// with the right CadPed.EntMaiPed may always deliver more of a customer order.
bool ExisteQuantidadePendente(TDataSet& Itens, const QString& Origem);

// The customer order exists, is marked sold (`TemVen` 1) and every item is
// delivered in full.
bool VerificarPedidoAtendido(int CodPed);
