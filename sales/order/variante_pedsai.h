#pragma once
// What the two sales order forms state differently, as one policy object
// per form: caption, list filters, creation extras, the rights table that
// shows the header's controls, the installation keys, the messages and the
// item road's options.  Every step both forms state alike is a member of
// tcadPedSai or a procedure.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "sales/order/importacao_venda.h"
#include "sales/order/impressao_venda.h"
#include "sales/order/itens_venda.h"

class tcadPedSai;

// A right of the form's area and the controls (with their labels) it shows.
struct ControlesPorDireito {
  const char* direito;
  QStringList controles;
};

// The list of sales a user may see: the filter text of `p` ("" none) and
// whether the user lacks a linked seller ("Cadastro Incompleto").
struct FiltroListaVendas {
  QString filtro;
  bool cadastroIncompleto = false;
};

struct VariantePedSai {
  QString Legenda;                 // the form's caption
  QString Area;                    // rights area
  QString ChaveAlterar;            // the edit right's form key
  QString ArquivoLarguras;         // widths of the reference and product columns
  std::vector<ControlesPorDireito> Direitos;
  // The list filters from the rights, the user's seller and the company.
  std::function<FiltroListaVendas(bool visTotPed, bool visVenOutVen, const QString& codVendedor, bool soEmpresa,
                                  int empresa)>
      FiltroLista;
  // Extra steps of the creation (none for the older form).
  std::function<void(tcadPedSai&)> ExtrasCriacao;
  QString TituloCadastroIncompleto;
  std::function<QString(const QString& usuario, const QString& codUsuario)> TextoCadastroIncompleto;
  // The item road's options from the installation.
  std::function<OpcoesItensVenda()> OpcoesItens;
  // Sales loaded at opening: the highest code and this many before it (0:
  // every sale).  A code searched outside them loads every sale for the
  // rest of the form's life.
  int JanelaVendas = 0;
  // Installation keys: the one that lets an exported sale be deleted, and
  // the one that keeps the customer free on a sale with consignment items
  // (nullptr: the customer is always locked then).
  const char* OpcaoExcluirExportada = "AlterarVendaExportada";
  const char* OpcaoClienteLivreConsignado = nullptr;
  // With the installation option PerguntarOrigemProdutos and company 1, a
  // new sale asks where its products come from (shop or factory).
  bool PerguntaOrigemProdutos = false;
  // A turn of the item dialog refused by the stock or the credit limit
  // fails only that turn: every short product is told, then "Erro ao
  // inserir item", and the dialog comes back (off: the first short product
  // ends the turn silently and the credit limit ends the entry).
  bool TurnoRecusadoAvisado = false;
  // Installation key that spares the customer 10 the last-sales window
  // beside the item dialog (nullptr: the window always shows).
  const char* OpcaoSemUltimasVendasCliente10 = nullptr;
  // Installation key under which a user with AltVenExp may reverse an
  // exported sale.
  const char* OpcaoEstornarExportada = "AlterarVendaExportada";
  // Under the counter option the order-ticket search "Comanda:" shows.
  bool BuscaComanda = true;
  // Caption of the NF-e invoicing command.
  QString LegendaFaturar = QStringLiteral("Emitir NFe");
  // The invoice-request values shared with the nota fiscal forms
  // (FaturamentoLocal, gModNotFis, gSerNotFis) are set for the run, and the
  // answers are imported on the hidden nota fiscal form kept for the whole
  // run; an NF-e is then shown in a visible form of its own.
  bool FaturamentoNaNotaOculta = false;
  // The hidden menu entry "Re-Imprimir Fatura".
  bool ReimprimirFatura = false;
  // "Importar venda TS": how the typed code is read, and whether its panel
  // shows the (disabled) "Tipo Mov.:" list.
  RegraCodigoImportacao RegraImportacao = RegraCodigoImportacao::Lista;
  bool ImportacaoComTipoMovimento = false;
  // "Enviar para Produção" with OrdemProducaoUnicaPorVenda: the sale's one
  // production order is confirmed once and written whole in one transaction
  // (a cancel or a failure keeps nothing of it); off, each item is its own
  // transaction joining the sale's transfer.
  bool OrdemUnicaNumaTransacao = false;
  // Section of \ini\PreSer.cfg read first for the labour settings, before
  // "comissao", which overrides it (nullptr: "comissao" alone).
  const char* SecaoMaoObraPadrao = nullptr;
  // The menu "Mão-de-Obra" only for a company with the labour module.
  bool MaoObraSoComModulo = false;
  // "Custo Atual do Produto" costs a product of a section of kind 0, 6 or
  // 10 at its computed cost, and a sale being edited is posted before
  // either profitability view.
  bool LucratividadePorSecao = false;
  // The FTP exports and the commission of every item sit in the submenu
  // "Movimento" > "Outros Recursos".
  bool OutrosRecursos = false;
  // What the sale's printout states differently.
  VarianteImpressaoVenda Impressao;
  // The old-style text prints "Venda Antigo" and "Configurar Venda Antiga"
  // (made hidden: the set-up switches the feature off).
  bool ImpressaoAntiga = false;
  // The new-sale window's customer by CPF or CNPJ: the customer-data
  // program looked for in the program folder (with or without ".exe") and
  // the caption of the document panels.
  const char* ProgramaDadosCliente = "ConsultaDadosCliente";
  QString LegendaDocumento = QStringLiteral("CPF/CNPJ:");
  // Captions of the new-sale window's labels that differ from the designed
  // ones (label name, caption).
  std::vector<std::pair<const char*, const char*>> LegendasInsercao;
  // Each opening of the new-sale window looks for the programs again,
  // shows and enables "Novo" and empties the lookup's label (off: the
  // panels are settled when the form is created).
  bool DocumentoConferidoAoAbrir = false;
  // "Novo"/"Importar" ask the customer register for an empty insert and
  // write the code it leaves into the window (off: the insert comes with
  // the document, which is looked up again once the register closes).
  bool CadastroDevolveCodigo = false;
};

// The older sales order form's policy.
const VariantePedSai& VariantePedSaiAntiga();

// Yes/no installation options (\ini\config.ini, section
// Instalacao.<EmpresaAtual>): FiltrarVendasEmpresa, ExigirVendaAnteriorBaixada,
// AlterarVendaExportada, ExibirResumoReferencias, AlterarItemConsignado,
// AtalhosBalcao.
bool OpcaoInstalacaoVenda(const char* chave);

// The filters both forms build alike.
FiltroListaVendas FiltroListaVendasPadrao(bool visTotPed, bool visVenOutVen, const QString& codVendedor,
                                          bool soEmpresa, int empresa);
