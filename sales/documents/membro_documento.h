#pragma once
// What tells one document form of the template from another: its tables,
// the field that links items to the header, the quantity fields, the header
// value the items feed, the grid's shape, the kind of its instalment rows
// and its rights area.  The template form and the item road read only this;
// each member (the customer order here, the quote, exchanges and
// consignments later) is one description plus its own steps.
#include <QString>
#include <QStringList>

struct MembroDocumento {
  QString Classe;            // form class, e.g. "tcadPed"
  QString Nome;              // form name, the section of \ini\telas.ini ("cadPed")
  QString Legenda;           // caption, "Pedido"
  QString Area;              // rights area, "CadPed"
  QString TabelaLog;         // table name in the operation log, "Ped"
  QString Cabecalho;         // header table
  QString Itens;             // item table
  QString Ligacao;           // item field holding the header code
  QString Quantidade;        // ordered (or only) quantity of an item
  QString Entregue;          // delivered quantity; empty when the member has none
  QString Valor;             // header value the items feed
  int Colunas = 22;          // columns of the item grid
  QString TituloQuantidade;  // title of grid column 6
  QString TituloPedida;      // title of grid column 21; empty: none
  QString TipoParcela;       // ParPed.Tip of its plan; empty: no plan
  QString Impressao;         // print layout, "\\ini\\ImpPed.ini"
  void (*CorrigirTabela)() = nullptr;   // one-time upkeep of an old header table
  QStringList CamposProprios;  // header columns the form keeps itself (never made again as user fields)
  bool ItensComObservacao = true;  // the items have Obs and accessory lines (CodItePed)
  QStringList DireitosLivres = {}; // rights of the template the member does not check: they hold as granted
  bool ItensComAcessorios = true;  // with ItensComObservacao: accessory lines hang on CodItePed
  QString CustoItem = QStringLiteral("valcus");  // item cost field; empty: the items keep no cost
};

// The customer order.
const MembroDocumento& MembroPedido();
// The exchanges and returns.
const MembroDocumento& MembroTrocaDevolucao();
// The consignment movements (customer and supplier alike).
const MembroDocumento& MembroConsignado();
