#pragma once
// The documents the volume labels are made for and their items: sales,
// customer orders or the company's own invoices, each with its customer's
// name and address, in code order.
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class Consulta;

enum class TipoDocumentoEtiqueta { Venda, Pedido, Nota };

struct FiltroEtiquetas {
  TipoDocumentoEtiqueta tipo = TipoDocumentoEtiqueta::Pedido;
  QString carga;                              // sales only: orders and invoices carry no load here
  std::optional<std::pair<int, int>> faixa;   // first and last document code
};

// Opens q over the filter's documents.  Every kind gives the same columns:
// codigo (the document's number), chave (what its items refer to: the
// sale's or order's code, the invoice's key), nome, rua, bai, cid, uf, cep,
// fon and con (the customer's spouse or contact).
void AbrirDocumentosEtiqueta(Consulta& q, const FiltroEtiquetas& filtro);

struct DocumentoEtiqueta {
  int codigo = 0, chave = 0;
  QString nome, rua, bai, cid, uf, cep, fon, con;
};

// The documents of the open q, first to last.
QList<DocumentoEtiqueta> DocumentosDaConsulta(Consulta& q);

struct ItemEtiqueta {
  int codMer = 0;
  QString referencia, mer, qua, cor, des;
};

// The document's own items in entry order: the quantity sold of a sale
// (with its free description), ordered of an order, invoiced of an
// invoice; the colour is the product's pattern.
QList<ItemEtiqueta> ItensDocumentoEtiqueta(TipoDocumentoEtiqueta tipo, int chave);

// The number of the last invoice of the last sale made from the order;
// empty when there is none.
QString UltimaNotaDoPedido(int codPed);
