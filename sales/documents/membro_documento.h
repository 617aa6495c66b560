#pragma once
// What tells one document form of the template from another: its tables,
// the field that links items to the header, the quantity fields, the header
// value the items feed, the grid's shape, the kind of its instalment rows
// and its rights area.  The template form and the item road read only this;
// each member (the customer order here, the quote, exchanges and
// consignments later) is one description plus its own steps.
#include <QString>
#include <QStringList>

class TcadDocumento;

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
  // The member's own header rows, made on the header panel before the user
  // fields, which then go below them; null: none.
  void (*CabecalhoProprio)(TcadDocumento&) = nullptr;
  bool ItensComObservacao = true;  // the items have a remark (Obs)
  // Right of the member's area to see every seller's documents, and what a
  // user without a linked seller is told (%1 the user, %2 the user's code).
  QString DireitoOutrosVendedores = QStringLiteral("VisPedOutVen");
  QString TituloSemVendedor = QStringLiteral("Cadastro incompleto");
  QString TextoSemVendedor = QStringLiteral(
      "O usuário só pode ver as vendas dele, porém nenhum vendedor está vinculado ao usuário, por favor, entre em "
      "cadastro > funcionário e escolha um funcionário e preencha o campo Usuário, feche o programa e abra novamente.");
  // Rights of the template that the member's area does not have, answered
  // without asking: granted, or refused.
  QStringList DireitosConcedidos{}, DireitosNegados{};
  bool Lote = false;                 // items carry a batch (NumLot)
  int CasasValor = 2;                // decimals of a line's quantity x value added to the header
  bool PerguntarExclusaoItem = true; // deleting an item asks first
  bool VendedorDoCliente = true;     // a typed customer brings its seller
  bool LinhasAcessorio = true;       // items have accessory lines (CodItePed)
  QString CustoItem = QStringLiteral("valcus");  // item cost field; empty: the items keep no cost
  QString ValorItem = QStringLiteral("val");     // item unit value field; empty: the items carry no value
  QString SecaoErroTransacao = QStringLiteral("Erro Pedido em Transacao");  // \ini\log.ini section of a refused insert
  QString Encerrado{};               // item field that closes a line (1: nothing pending); empty: none
  QString FormatoCusto{};            // format of the cost column; empty: ForValUniCus of the configuration
  bool LargurasSalvas = true;        // the grid's column widths are read from and saved to the layout
  int LarguraProduto = 35;           // width of grid column 4 (the product), in characters
  int LarguraQuantidade = 9;         // width of grid column 6 (the quantity), in characters
  bool PrazoAVista = false;          // terms of "0 dias" read "A Vista"
  // Rights that order the item grid: OrdIteCodBar (by reference) of this
  // area, empty: of the sales area; with OrdemPorDescricao, OrdIteMer (by
  // description) when the first is not granted.
  QString AreaOrdemItens{};
  bool OrdemPorDescricao = false;
  // Whether the headers are kept to the session's company (CodCat) when one
  // is chosen; null: always.
  bool (*FiltrarEmpresa)() = nullptr;
  // The header column that closes the items to every change when it holds
  // 1, with the refusal's heading and text: the form reads it before the
  // item dialog, the item writers again on the header locked.  Empty: none.
  QString ItensFechados{};
  QString TituloItensFechados{}, TextoItensFechados{};
  // What "Aplicar" says of an entry value or a number of instalments that is not a number.
  QString TextoValorParcelaInvalido = QStringLiteral("Valor da parcela não é válido");
  QString TextoNumeroParcelasInvalido = QStringLiteral("Número de parcelas não é válido");
};

// The customer order.
const MembroDocumento& MembroPedido();
// The exchanges and returns.
const MembroDocumento& MembroTrocaDevolucao();
// The quote.
const MembroDocumento& MembroOrcamento();
// The consignment movements (customer and supplier alike).
const MembroDocumento& MembroConsignado();
