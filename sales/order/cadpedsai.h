#pragma once
// "Vendas": the sales order form tcadPedSai.  A sale's header (`pedsai`,
// data set `p`) is edited under the guards of its state; its items
// (`itepedsa`) are added, altered and deleted through the item dialog and
// the item road, each change one transaction with stock, taxes and totals;
// the grid `sgIte` shows the items with their sub-items folded into the
// parent's row and `sgTot` the totals row, whose check corrects a header
// that disagrees with its items.  The differences between the two sales
// order forms are the policy given at construction.
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/order/cabecalho_venda.h"
#include "sales/order/totais_venda.h"
#include "sales/order/variante_pedsai.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QWidget;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;
class TmovInsPro;
class TmovVenVen;
class ConsultaDadosClienteVenda;
class QFrame;
class Consulta;
class TabelaMemoria;
class SaidaTexto;
struct VendaTextoAntiga;
class TDBGrid;
class AcompanhamentoItem;
class TRadioGroup;
class tDbGridNew;
class tRelSof1;
class tFiltro;
struct ItemVendaImposto;
struct DadosFiscaisVenda;
enum class CustoLucratividade;
struct EstadoVenda;
enum class OperacaoVenda;

class tcadPedSai : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)
  Q_PROPERTY(bool vPed MEMBER vPed)
  Q_PROPERTY(bool vTemSalAdi MEMBER vTemSalAdi)
  Q_PROPERTY(bool NaoFechar MEMBER NaoFechar)

public:
  explicit tcadPedSai(QWidget* dono = nullptr);
  tcadPedSai(const VariantePedSai& variante, QWidget* dono);
  ~tcadPedSai() override;

  // Public state set by the forms that open this one.
  QString AbrirNoCodigo;
  bool vPed = false;
  bool vTemSalAdi = false;
  bool NaoFechar = false;
  int CodPedAtu = 0;
  QString NumTab;
  Decimal PorRea;
  int vCodCli = 0;
  bool NaoAbreCreCli = false;
  bool vVolAut = false;
  // The counter's product shortcut keys for the item dialog (empty without
  // the installation option).
  QStringList StrTecInsPro;

  // Components.
  Tabela* p;
  TDataSource* dsp;
  tNavigatorNew* nav;
  QLineEdit* eCodPedSai;
  QLineEdit* eNumMes;   // "Comanda:", under the counter option
  TDBEdit *eCod, *eDat, *eCodCli, *eCodVen, *eCodCat, *eCodCfo, *eCodCon, *eCodForPag, *eDes, *eValDes, *ePorDesAta,
      *ePorJurPra, *eValJur, *eValDesTro, *eValDesAdi, *eValBru, *eValLiq, *dbeCom, *ePorCom, *eObs, *eCodGui,
      *eNumFicGui, *eDatPreFat, *eValDesVis, *eValJurPra, *eValDesAta;
  QLineEdit* eCli;
  // The names beside the seller's, company's, agreement's, payment form's
  // and guide's codes.
  QLineEdit *eVen, *eCat, *eCon, *eForPag, *eGui;
  QLabel *lNF, *lPed, *lBaiEst, *lFin, *lComPag, *lVC, *lConPag, *lbSom, *Image1;
  QTabWidget* PageControl1;
  QWidget* tsPro;
  QTableWidget *sgIte, *sgTot;
  // The items of the sale shown (`itepedsa` with their product's columns).
  Consulta* tItePed = nullptr;
  QPushButton *BitBtn1, *SpeedButton3, *SpeedButton1;
  // The tax panel's commands and the menu operations on sale values: hooks
  // enabled once their procedures exist.
  QPushButton *bInsImp, *bAltImp, *bExcImp;
  QAction *ImpostosSuframa1, *GerarValorVendaCusto1, *AplicarTabelaPrecos1, *LucratividadePedido1, *MaodeObra1,
      *AcessoriosMercadoria1, *Fechar1;
  QTimer* Timer1;

  // The variant this form was built with.
  const VariantePedSai& Variante() const { return variante_; }

  // Data change of `dsp`: status labels, the item grid rebuilt when the
  // sale changed, the condition text.
  void dspDataChange();
  // The sale read again after its items changed, and shown once: the
  // data-change signals of the re-read are left to the one full reload;
  // codItem (when given and shown) is the item selected after it.
  void RecarregarVendaMostrada(int codItem = 0);
  // The grid rows from the sale's items: parents, then sub-items folded.
  // The selected item's panels (labour, taxes, picture) follow once, after
  // the rows are in.
  void RecarregarItens();
  // Totals row, weights, the check of the header's totals.
  void SomarItems();
  // The header's gross, net and commission rewritten from the grid.
  void Somar();
  // Item buttons.
  void BitBtn1Click();
  void SpeedButton3Click();
  void SpeedButton1Click();
  // The 100 ms timer's step.
  void Timer1Timer();
  bool InserirPedido = false;
  // Where the products of the sale being started come from: 0 shop, 1
  // factory, -1 not asked (or the question cancelled).
  int vParEnt = -1;

  // Values of the grid's data row (columns 0 to 20) as the totals read them.
  std::vector<LinhaItemVenda> LinhasDaGrade() const;
  int LinhaDoItem(int codItem) const;

  // ---- A new sale: its panel, its header, the customer checks ----------------
  QWidget* pInsPed = nullptr;
  QLineEdit *eCodVen_n1 = nullptr, *eVenIns = nullptr, *eCodCli_n1 = nullptr, *eCliIns = nullptr,
            *eCodCat_n1 = nullptr, *eCatIns = nullptr, *eDatIns = nullptr, *eDatPreFatIns = nullptr,
            *eOrdEntIns = nullptr, *eCodCfoIns = nullptr, *eCodtipMar_n1 = nullptr, *ePlaVei = nullptr,
            *eCodForPagIns = nullptr, *eCodGuiIns = nullptr, *eNumFicGuiIns = nullptr, *eCodTraIns = nullptr,
            *eSitFreIns = nullptr;
  QComboBox* eRomIns = nullptr;
  QLabel *lConCliIns = nullptr, *lObsCliIns = nullptr, *lEndCliIns = nullptr, *lCidCliIns = nullptr,
         *lFonCliIns = nullptr, *lAceProIns = nullptr, *lInsVenCon = nullptr, *lDatNas = nullptr;
  QWidget *pDatNas = nullptr, *pPlaVei = nullptr, *pDadCli = nullptr, *pBotIns = nullptr;
  QCheckBox *cbInsDevPri = nullptr, *cbNaoPodUsaCli = nullptr;
  QPushButton *BitBtn = nullptr, *BitBtn2 = nullptr;
  // The price-table panel.
  QWidget* pSolTab = nullptr;
  QLineEdit *eCodTabPre = nullptr, *eTabPre = nullptr, *ePorRea = nullptr, *ePorComTab = nullptr;
  QLabel *lRea = nullptr, *lComTab = nullptr;
  QPushButton *bOkTab = nullptr, *bCanTab = nullptr;
  // The code of the last header asked of the database manager.
  QString ProximoCodigo;
  Decimal vValLimCreCli, vValPen;

  // The new-sale panels are made when a sale is first started.
  void CriarPaineisNovaVenda() {
    if (!pInsPed) CriarPaineisInsercao();
  }
  // Runs the new-sale panel (the timer starts it when InserirPedido is set).
  void IniciarInsercao();
  // Posts the header of the new sale; true when the sale is there.
  bool LancarCabecalhoVenda(bool carregarTroca, QString* aviso = nullptr);
  // A customer changed in the header of an existing sale may take it.
  bool PodeUsarCliente(int codCli);
  // The price-table panel in a dialog with that caption; its modal result.
  int SolTab(const QString& legenda);
  // "Aplicar Tabela de Preços".
  void AplicarTabelaPrecos1Click();
  // The panel's handlers.
  void eCodCli_n1Change();
  bool eCodCli_n1Exit();
  bool DataInsercaoExit(QLineEdit* e);
  bool ePlaVeiExit();
  void ePlaVeiChange();
  bool FormInsPedClose();
  // ---- The instalment plan -------------------------------------------------
  QWidget *pInfPag = nullptr, *pCriPar = nullptr, *pDesPar = nullptr, *pAbaCreCli = nullptr;
  QLineEdit *eValEnt = nullptr, *eNumPar = nullptr, *eCliAbaCre = nullptr, *eSalAbaCre = nullptr,
            *eValAbaCre = nullptr;
  QPushButton *Button1 = nullptr, *SpeedButton9 = nullptr, *bReCriPar = nullptr;
  TDBGrid* grdParPed = nullptr;
  Tabela* tParPed = nullptr;
  TDataSource* dsParPed = nullptr;
  QAction* CondicoesPagamento1 = nullptr;
  bool RecriandoParcelas = false;
  // Builds the plan through the payment-conditions dialog (a default
  // condition applies without showing it).
  void condicoesPagamento(const QString& CondicaoPadrao);
  // "ReCriar Parcelas"; with a sender it ends on the creation panel.
  void bReCriParClick(QObject* sender);
  void CondicoesPagamento1Click();
  void eValEntEnter();
  void Button1Click();
  void SpeedButton9Click();

  // ---- Labour, expenses, transport --------------------------------------------
  QWidget *pMaoObr = nullptr, *pEntMaoObr = nullptr, *pDes = nullptr;
  QLineEdit *eCodMaoObr = nullptr, *eMaoObr = nullptr, *eComMao = nullptr, *eDatMao = nullptr, *eHorIni = nullptr,
            *eHorFin = nullptr, *eIniDes = nullptr, *eIniTra = nullptr, *eTotMao = nullptr;
  QCheckBox* cbComPag = nullptr;
  Tabela *tMaoObr = nullptr, *tDesAdi = nullptr;
  TDataSource *dsMaoObr = nullptr, *dsDesAdi = nullptr;
  QAction *Despesas1 = nullptr, *Transporte1 = nullptr;
  // The form's lookup filter (the expense sections while the expenses
  // panel shows); the item dialog takes a copy.
  tFiltro* Filtro = nullptr;
  void miMaoObrClick(bool alternar);
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void bConTraClick();
  void tMaoObrAfterInsert();
  void tMaoObrCalcFields();
  Decimal TotalComissaoMaoObra(const Decimal& com) const;
  void MostrarTotalMaoObra();
  void Despesas1Click();
  void SpeedButton8Click();
  void Transporte1Click();
  void eIniDesEnter();
  void eIniTraEnter();

  // A sale is being entered and its header is not posted yet.
  bool NovaVendaPendente() const { return novaVendaPendente_; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void Criar();
  void CriarDadosCalculados();
  // The data dictionary's user fields of the sale in the header.
  void CriarCamposUsuario();
  // The item data set: made once, opened on the sale shown.
  void CriarItensVenda();
  void AbrirItensVenda(int cod);
  void CarregarImpostosItensVenda(int cod);
  void tItePedCalcFields();
  // Per item: tax name, rate, value and base of the taxes shown in item grids.
  std::map<int, std::vector<std::array<QString, 4>>> impostosItensVenda_;
  bool colunasImpostoItens_ = false;
  void LerAtalhosBalcao();
  void MostrarCamposBalcao();
  void LigarEventos();
  void AplicarDireitos();
  void AplicarFiltroLista();
  // The list's filter with the window of the latest sales, when there is one.
  void FiltrarLista();
  void MontarGrade();
  void FormShow();
  void FecharForm(TCloseAction& acao);
  bool TeclaCabecalho(int tecla);
  void Localizar();
  // The first sale with the typed order ticket.
  void LocalizarComanda();
  // Every name beside a header code; soCampo: only that field's.
  void MostrarNomesCabecalho(const QString& soCampo = {});
  void MostrarFoto(int linha);
  // Header events.
  void pBeforeInsert();
  bool PerguntarOrigemProdutos();
  bool OrigemProdutosPerguntada() const;
  bool VendaDeProdutosDaFabrica() const;
  void pBeforeEdit();
  void pBeforePost();
  void pAfterPost();
  void ExcluirVendaAtual();
  void pCalcFields();
  void pValBruChange();
  void RestaurarSomenteLeitura();
  EstadoVenda EstadoAtual(bool reler) const;
  // opcao: the installation key that lets the operation go on.
  bool LiberarVendaExportada(const QString& cabecalho, const QString& operacao,
                             const char* opcao = "AlterarVendaExportada");
  bool Guardar(OperacaoVenda operacao, bool reler);
  // Items.
  // The texts of an item's grid row (columns 0 to 20).
  std::array<QString, 21> TextosItemGrid(const QStringList& valores) const;
  void OrdenarGrade();
  void PrepararDialogoItem(TmovInsPro& d);
  enum class ColunasDialogo { Somadas, Recusadas, Falhou };
  ColunasDialogo SomarItensDialogo(TmovInsPro& d, QString& codigos, QString& quantidades, Decimal& total);
  bool ConfirmarProdutoRepetido(TmovInsPro& d, const QString& codigo);
  bool EstoqueBastaItem(const QString& codigo, const Decimal& quantidade);
  bool TamanhosProntos(TmovInsPro& d);
  void ConcluirEntradaItens();
  void ConcluirAlteracaoItem();
  void SelecionarItem(int codItem);
  void CondicaoPagamento();
  void AtualizarStatus();
  QString CodigoItemSelecionado() const;

  const VariantePedSai& variante_;
  ConferenciaTotaisVenda conferencia_;
  QString vForQua, vForValUniVen, vForValUniCus;
  QMap<QString, bool> vCamRea;
  QString filtroLista_, janelaVendas_;
  QMap<QString, QString> instantaneo_;
  bool vCodVenLiv = false, AltDat = false, vAviMerRep = false, vParPedSaiDatFat = false;
  int sgwFator = 7, sgwCodBar = 13, sgwMer = 65;
  bool larguraLida_ = false;
  bool ajustandoValores_ = false;
  bool relendoVenda_ = false;
  // Reloading the sale shown after an item of the running entry was
  // written: what the items cannot change (the customer's data, the other
  // sellers, the exchange, the payment terms) stays as the entry read it.
  bool relendoNaEntrada_ = false;
  std::optional<std::pair<int, QStringList>> clienteDaEntrada_;
  void RecarregarAposItemDaEntrada(int codItem);
  int itemAposRecarga_ = 0;
  bool montandoLinhasItens_ = false;
  // The grid texts of each main item as the last rebuild made them, with
  // the values and formats they came from.
  std::map<int, std::pair<QStringList, std::array<QString, 21>>> textosDasLinhas_;
  QStringList formatosDasLinhas_;
  void MontarLinhasItens();
  // A panel that follows the selected item of the grid (the row given);
  // not while the grid's rows are being rebuilt.
  void SeguirItemSelecionado(const std::function<void(int)>& reacao);
  // The new sale.
  void LigarNovaVenda();
  void CriarPaineisInsercao();
  void PrepararPainelInsercao();
  void AtualizarBotaoInsercao();
  void IniciarItensNovaVenda();
  bool LancarNovoCabecalho(QString& aviso);
  void VoltarNovaVenda(const QString& codigoAnterior);
  CabecalhoVenda CabecalhoDoPainel() const;
  void CriarPainelParcelas();
  // The row under the items where the instalment, sellers, labour and
  // expense panels stand side by side (made on first use).
  QBoxLayout* LinhaPaineis();
  int CodigoVendaParcelas() const;
  void AtualizarParcelas();
  void RecarregarParcelas();
  bool OferecerCreditoCliente();
  void CriarPainelMaoObra();
  void AbrirMaoObraDoItem();
  bool PodeMudarMaoObra(const QString& titulo);
  void EditarLinhaMaoObra();
  void AbrirDespesasDaVenda();
  QString vValPadMaoObr, vForComMaoObr, vUltMaoObr;
  int codParcelas_ = -1;
  bool vParPedSaiDatRec = false;
  bool valLiqMudou_ = false;
  bool novaVendaPendente_ = false;
  bool painelAberto_ = false;
  bool vMecanica_ = false;

  // ---- The tax panel, the money operations of a sale and the drawing ----
public:
  // The tax panel `pImpVen`: the tax rows (`tImpVen`) of the item selected
  // in the grid and its buttons.
  QWidget* pImpVen = nullptr;
  Consulta* tImpVen = nullptr;
  TDataSource* dsImpVen = nullptr;
  TDBGrid* dbgImpVen = nullptr;
  // "Impostos Suframa": the grid `tImpSuf` on the panel `pImpSuf`.
  QWidget* pImpSuf = nullptr;
  TabelaMemoria* tImpSuf = nullptr;
  TDBGrid* dbgImpSuf = nullptr;
  QPushButton *bOkImpSuf = nullptr, *bCanImpSuf = nullptr;
  QAction *CustoAtualdoProduto1 = nullptr, *CustodoProdutodeQuandoVendeu1 = nullptr;

  void bInsImpIteClick();
  void bAltImpIteClick();
  void bExcImpIteClick();
  void meImpSufClick();
  void GerValVenClick();
  void LucratividadeClick(CustoLucratividade custo);
  // The tax rows shown follow the selected item.
  void AtualizarImpostosItem();
  // The last-sales window beside the item dialog, with the right VisUltVen
  // of the area (the form's own when empty).
  std::unique_ptr<AcompanhamentoItem> AbrirUltimasVendas(TForm& dialogoItem, const QString& area = {});
  // The last creation steps: the notes' size from the dictionary, the
  // header's controls as they stand (the close writes the layout only when
  // one of them was moved or resized).
  void ConcluirCriacao();
  void GravarLayoutCabecalho();

private:
  void CriarPainelImpostos();
  void CriarPainelSuframa();
  void LigarOperacoesValores();
  void PrepararDesenho();
  void AplicarTipoObs();
  void AjustarAlturaItem(int linha);
  void PintarAbas();
  ItemVendaImposto ItemImpostoSelecionado() const;
  DadosFiscaisVenda DadosFiscaisDaVenda() const;
  // After the sale's values changed outside the header: the grid and the
  // totals from the stored items, the correction of the totals silent.
  void RecarregarAposValores();
  int codItemImpostos_ = -1;
  bool impostosItens_ = false;   // the company's invoicing switch at creation
  QMap<QString, QRect> layoutCabecalho_;

  // ---- Receipt and reversal of a sale ----------------------------------------
public:
  QAction *Receber1 = nullptr, *ReceberAgrupado1 = nullptr, *EstornaraVenda1 = nullptr,
          *EstornarAcertoConsignado1 = nullptr;
  // The toolbar buttons: "Receber", "Estornar", "Troca", "Remover", "NFe"
  // and "NFCe".
  QToolButton *bRec = nullptr, *bEstVen = nullptr, *bCarTro = nullptr, *bRemTro = nullptr, *bFat = nullptr,
              *bGerNotFisConEle = nullptr;
  // "Receber": stock posted, receivable made and shown.
  void Receber1Click();
  // "Receber Agrupado": the quick receipt dialog.
  void ReceberAgrupado1Click();
  // "Estornar a Venda"; other forms and the rebuild of the plan call it
  // without a sender.
  void EstornaraVenda1Click(QObject* sender);
  void EstornarAcertoConsignado1Click();

  // ---- Exchanges inside the sale ---------------------------------------------
  QWidget* tsTroDev = nullptr;
  QTableWidget *sgIteTroDev = nullptr, *sgTotTroDev = nullptr;
  QPushButton *SpeedButton17 = nullptr, *SpeedButton19 = nullptr;
  QAction *CarregarTroca1 = nullptr, *RemoverTroca1 = nullptr;
  void CarregarTroca1Click();
  // Loads the given exchange into the sale shown (the sub-section rule
  // first, for a user with the right).
  void CarregarTrocaDevolucao(int codTroca);
  void RemoverTroca1Click();
  // Enter returned items; a new sale still pending posts its header first.
  void SpeedButton17Click();
  void SpeedButton19Click();
  // The exchange grid from the sale's exchange, and its totals row.
  void RecarregarTroca();
  void SomarItemsTroca();

  // ---- The invoicing hand-off ------------------------------------------------
  QWidget* pFat = nullptr;
  QLineEdit *eCodCfoFat = nullptr, *eNatOpe = nullptr, *eDatSai = nullptr, *eHorSai = nullptr,
            *eCodCatCfo = nullptr, *eCodPedSai2 = nullptr;
  QAction *Faturar1 = nullptr, *EmitirNFCe1 = nullptr, *GerarNovoDocumentoFiscal1 = nullptr,
          *DocFiscalJaImpresso1 = nullptr, *EmitirCupomFiscal1 = nullptr, *NotaFiscal1 = nullptr,
          *ReImprimirFatura1 = nullptr;
  // The chooser of the sales of one invoice ("..." of the panel).
  QPushButton* bSelNot = nullptr;
  QWidget* pNFeSel = nullptr;
  TabelaMemoria* cdsNFEPed = nullptr;
  tDbGridNew* grdNFEPed = nullptr;
  // The model dialog.
  QWidget* pModNotFis = nullptr;
  TRadioGroup* rgModNotFis = nullptr;
  QLineEdit* eModOutNotFis = nullptr;
  // "Emitir NFe" (tag 0) and "Emitir NFC-e" (tag 1).
  void Faturar1Click(int tag);
  void GerarNovoDocumentoFiscal1Click();
  void DocFiscalJaImpresso1Click();
  void EmitirCupomFiscal1Click();
  // "Re-Imprimir Fatura" (a hidden entry of the newer form).
  void ReImprimirFatura1Click();
  // "Nota Fiscal": the sale's note in the older nota fiscal form.
  void NotaFiscal1Click();
  void bSelNotClick();

  // ---- Printing, promissory note, labels and delivery load ---------------
  QPushButton* bImp = nullptr;
  QAction *Venda1 = nullptr, *ConfigurarVenda1 = nullptr, *Promissoria1 = nullptr, *ConfigurarPromissoria1 = nullptr,
          *EtiquetasVolumes1 = nullptr, *Romaneio1 = nullptr;
  // The run in progress is a preview.
  bool VisualizaRelatorio = false;
  // "Venda" / "Configurar Venda" and the print button: a sender with tag 1
  // previews; no sender prints.
  void OrcSofClick(QObject* sender);
  // "Promissória" / "Configurar Promissória".
  void PromissoriaClick(QObject* sender);
  void EtiquetasVolumes1Click();
  void Romaneio1Click();
  // "Ordem de Serviço" and "Controle Expedição": the sale in those layouts,
  // in the preview.
  QAction *OrdemdeServio1 = nullptr, *ControleExpedio1 = nullptr;
  void OrdemdeServio1Click();
  void ControleExpedio1Click();
  // The toolbar's e-mail button: the sale's printout as a PDF to the
  // customer's e-mail.
  QToolButton* SpeedButton16 = nullptr;
  void SpeedButton16Click();
  // "Venda Antigo" and "Configurar Venda Antiga" (the newer form; hidden by
  // its set-up): the old-style text prints of the style EstOrc.
  QAction *Orcamento1 = nullptr, *ConfigurarOrcamento1 = nullptr;
  void Orcamento1Click();
  void ConfigurarOrcamento1Click();
  // The text template style on the open text output.
  void ImprimirPedido(SaidaTexto& saida);
  // The draw of "Venda Antigo"'s notice: 0 to 8, the notice at 5.
  std::function<int()> SortearAvisoImpressaoAntiga;
  // The old prints' page: its columns (135) and lines.
  int vNumCol = 0, vNumLin = 0;

  // ---- Import from the server and FTP export -------------------------------
  QWidget* pFat2 = nullptr;
  QLineEdit* Edit9 = nullptr;
  // Set by "Importar venda TS" before the import.
  bool impSai = false;
  QAction *Importarvenda1 = nullptr, *ExportarFTP1 = nullptr, *ImprimeFTP1 = nullptr;
  void Importarvenda1Click();
  void ExportarFTP1Click();
  void ImprimeFTP1Click();

  // ---- Production ----------------------------------------------------------
  // "Produção > Enviar para Produção", shown with the production module when
  // the production source `OriPro` is "pedsai".
  QAction* EnviarparaProduo1 = nullptr;
  void EnviarparaProduo1Click();

  // ---- Customer, sellers, commission, consignment ----------------------------
  QAction *DefinirConjuntos1 = nullptr, *CadastrodoCliente1 = nullptr, *RecadoaoCliente1 = nullptr, *VendedoresAuxiliares1 = nullptr,
          *rocarVendedor1 = nullptr, *AtribuirPorcentagemComissonosItens1 = nullptr, *VendaemConsignao1 = nullptr;
  void DefinirConjuntos1Click();
  void CadastrodoCliente1Click();
  void RecadoaoCliente1Click();
  // Applies the menu item's tick (the form's start applies it once).
  void VendedoresAuxiliares1Click();
  void rocarVendedor1Click();
  void AtribuirPorcentagemComissonosItens1Click();
  void VendaemConsignao1Click();
  // The "VC" label: receivables of the loaded consignment sales.
  void lVenConClick();
  TmovVenVen* VendedoresAuxiliares() const { return vendedores_.get(); }
  // "Acessórios do Produto" (AcessoriosMercadoria1): the accessory chooser
  // on the selected item.
  void AcessriosdaMercadoria1Click();
  // "Gerar TEF": the card payment through the cash register with TEF.
  QAction* GerarTEF1 = nullptr;
  void A1Click();
  // ---- The new sale's customer by CPF or CNPJ ---------------------------------
  QFrame *pInsCGC = nullptr, *pTecCgc = nullptr;
  QLineEdit *eCGC_n1 = nullptr, *eTecCGC = nullptr;
  QLabel* lInsPro = nullptr;
  QPushButton *bInsNov = nullptr, *Button2 = nullptr;
  QTimer* tiRetCad = nullptr;
  ConsultaDadosClienteVenda* ConsultaDados() const { return consultaDados_; }
  void eCGC_n1Exit();
  void bInsNovClick();
  void tiRetCadTimer();
  void eTecCGCExit();
  void Button2Click();
  // Waits for the program's answer file and tells what it found.
  void DadosClienteViaInternet();
  // The item grid's columns and font, at every activation.
  void LayoutGrid();
  // The reference and product columns' widths, in characters, from the
  // form's settings file.
  void LerLargurasGrade();
  bool LayoutFeito() const { return layoutFeito_; }
  // The invoicing panel's CFOP lookups.
  QLineEdit* eCatCfo = nullptr;
  void eCodCfoChange();
  void eCodCatCfoChange();

private:
  void CriarComandosImpressao();
  void CriarComandosExportacao();
  // The sale printed with a layout file through the engine (preview or
  // printer), the form disabled meanwhile.
  void ImprimirComLayout(const QString& layout, bool visualizar);
  void PrepararImpressaoVenda(tRelSof1& motor);
  // The sale printed at once with a layout file (no preview, no set-up).
  void ImprimirDiretoComLayout(const QString& layout);
  void CriarComandosOutrosLayouts();
  // The sale's printout written as text into arquivo (the layout's output
  // settings changed for the run only).
  void ImprimirVendaEmArquivo(const QString& arquivo);
  // Posts the sale being edited and shows it again.
  void GravarVendaParaImpressao();
  void CriarComandosImpressaoAntiga();
  bool PerguntarCustosImpressaoAntiga();
  VendaTextoAntiga MontarVendaTextoAntiga(bool custos);
  void ClienteTextoAntigo(VendaTextoAntiga& v);

  // A command of the menu "Movimento" with its click handler (null without
  // the menu).
  QAction* ComandoMovimento(const char* nome, const QString& texto, std::function<void()> clique);
  // A button of the toolbar, before "Localizar:".
  QToolButton* BotaoBarra(const char* nome, const QString& texto, std::function<void()> clique);
  // The panels of the hand-off, made before the form's state is put back
  // (their CFOP, nature of operation and model are remembered per user).
  void CriarPaineisFaturamento();
  void CriarPainelSelecaoNotas();
  void CriarPainelModeloNota();
  void CriarComandosFaturamento();
  // The invoicing commands as the company's invoicing switch stands.
  void AtualizarComandosFaturamento();
  std::optional<QString> EscolherModeloNota();
  // The price table and readjustment asked ("Tabela de Preço"), the table
  // remembered for the user; false when cancelled.
  bool PerguntarTabelaPreco();
  void CriarComandosProducao();
  void CriarComandosOperacoes();
  void CriarComandoAcessorios();
  void CriarComandoTef();
  bool CliqueRotuloConsignacao(QObject* objeto, QEvent* evento);
  void FecharVendedoresAuxiliares();
  void LigarBuscasCfoFaturamento();
  bool layoutFeito_ = false;
  void CriarPaineisDocumento();
  void MostrarPaineisDocumento();
  void PedirCadastroCliente(const QString& valor, const QString& campo);
  ConsultaDadosClienteVenda* consultaDados_ = nullptr;
  QWidget* paineisDocumento_ = nullptr;
  int larguraInsPed_ = 0;
  std::unique_ptr<TmovVenVen> vendedores_;
  void CriarComandosRecebimento();
  void CriarAbaTroca();
  bool GuardarTroca(const QString& cabecalho, bool comPonto);
  void FormatarGradesTroca();
  // The marketing type's code and name in the header (right ExitipMar).
  void CriarTipoMarketing();

  void CarregarTrocaPendente();
  bool LiberarEstornoExportada(int codVenda);

public:
  // The sale's marketing type: its code and the type's name.
  TDBEdit* eCodTipMar = nullptr;
  QLineEdit* eTipMar = nullptr;
};
