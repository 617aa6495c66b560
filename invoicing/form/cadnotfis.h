#pragma once
// The nota fiscal form.  One implementation, FormNotaFiscal, holds the
// note header `p` on `NotFis`, its item query and detail tables, the
// opening by model and series, the header rules (numbering, guards,
// deletion) and the status display; the twin classes tCadNotFisNew and
// tCadNotFis only pass their policy (variante_notfis.h).
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ui/form.h"
#include "invoicing/form/guardas_nota.h"
#include "invoicing/imports/importar_venda.h"
#include "invoicing/form/itens_nota.h"
#include "invoicing/form/precos_itens_nota.h"
#include "invoicing/form/variante_notfis.h"
#include "invoicing/imports/importar_nota_xml.h"
#include "sales/order/nota_fiscal_venda.h"

class QAction;
struct SequenciaNota;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class tEditFind;
class QPushButton;
class QTimer;
class Consulta;
class Tabela;
class TDataSet;
class TabelaMemoria;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TRadioGroup;
class tFiltro;
class tNavigatorNew;
class tDbGridNew;
class TransacaoProcedimento;
class TransacaoGuarda;
class TMovAltConImp;
class TVAZaNFe;
class TVAZaNFSe;
class tRelSof1;
struct RelatoriosDanfe;
struct NcmAusenteNFe;
struct TNFSe;
enum class ResultadoEnvio;

class FormNotaFiscal : public TForm, public NotaFiscalVenda {
  Q_OBJECT
  Q_PROPERTY(QString ProTer MEMBER ProTer)
  Q_PROPERTY(int vcNotFis MEMBER vcNotFis)
  Q_PROPERTY(bool ImpSai MEMBER ImpSai)
  Q_PROPERTY(bool ImpNotEnt MEMBER ImpNotEnt)

public:
  FormNotaFiscal(const VarianteNotaFiscal& variante, QWidget* dono);
  ~FormNotaFiscal() override;
  const VarianteNotaFiscal& Variante() const { return variante_; }

  // ---- Form state ------------------------------------------------------------
  QString ProTer = QStringLiteral("P");
  int vcNotFis = 0;
  bool vBotConImpVis = false;
  bool CanNot = false, vPerImpNot = false, PaiBra = false, TemST = false, ImpSai = false, ImpNotEnt = false;
  QString UsaAssImp, CodSitOpeSimNacDos, vForValUni, vDesMer, vPasNot, vSqlImp;
  QDateTime t;

  // ---- Components ---------------------------------------------------------------
  Tabela* p;
  TDataSource* dsp;
  Consulta *qIte, *qImp;
  TDataSource* dsIte;
  Tabela *tIteNot, *tParNotFis, *tNotFisRef;
  // In memory: the notes chosen for sending; the items whose NCM must be
  // corrected, shown in the grid tDbGridNew2 of the panel pLeiTra.
  TabelaMemoria *tNotFisEnv, *tAceNcm;
  TDataSource* dsAceNcm;
  tFiltro* Filtro;
  tNavigatorNew* nav;
  QLineEdit *eCodNot, *eCodFor, *eChaAceNfe, *eAviCan, *eCodFor_ntra;
  QLabel *lCodFor, *lSitNfe, *lChaAce, *lIte, *lCod;
  QPushButton *bEnvNfe, *bPesVol;
  QToolButton *bInsImp, *bAltImp, *bExcImp;
  QCheckBox *cbCan, *cbImp, *cbEnt;
  TDBEdit *eCod, *eSer, *eMod, *eDat, *eCFOP, *eRua;
  TDBComboBox* dbSitFre;
  QFrame *pAviCan, *pFat, *pModNotFis, *pOpeNotFis, *pImpNF, *pLeiTra;
  tDbGridNew* tDbGridNew2;
  QComboBox* cbTipMov;
  TRadioGroup *rgEntSai, *rgModNotFis, *rgOpe;
  // The party kind of the note: "Cliente" (C) or "Fornecedor" (F).
  TDBRadioGroup* rgCliFor = nullptr;
  QLineEdit *eOutMod, *eCodNotFis_n1, *eImpIni, *eImpFin;
  QPushButton *bSaiAss, *bConOpe, *bConMod;
  TDBGrid* grdIte;
  QAction *EnviarNFe1, *EnviarTodasNFe1, *N1, *BuscarPedido1, *N2, *CancelarNFe1, *InutilizarNFe1, *EnviarEmailNFe1,
      *ImportadosistemaDOS1, *NotaFiscal1, *CopiadaNota1, *Intervalo1, *DANFE1, *N3, *ListagemNotas1, *Fechar1;
  // "Alterar configuração do Cfop / Imposto": the rule behind the current tax row.
  QMenu* AlterarConfiguracao1 = nullptr;
  // The correction letter: send ("Movimento") and print ("Imprimir").
  QAction *gerCarCorEle, *CartadeCorreoEletrnica1;
  QTimer* tSitNfe;
  // Header details, totals, instalments and the CFOP commands.
  QMenu *Exibir1, *Notafiscalcomplementar1;
  QAction *CondiesdePagamento1, *PreencherCFOp1, *Icms1, *Valor1, *Quantidade1;
  TDBEdit *eValFre, *eValSeg, *eValOut, *eValDes, *eValCom, *DBEdit2;
  QLineEdit* eCodCid;   // the party city by code
  QLineEdit *eCodCid_n1, *eCodCid_n2;   // the transport's origin and destination cities
  QFrame *pOutInf, *pDecExp, *pInsCotMoeEst;
  QAction *DeclaraodeExportao1, *Informarcotaodamoedaestrangeria1, *Observao1;
  QFrame *pObsNotFis, *pRur;
  QAction* DadosProdutorRural1;
  QPlainTextEdit* mMenFis;
  QPushButton* bAltObsNotFis;
  QWidget* pConPag;   // "Condições Pgto"
  TDataSource *dsImp, *dsParNotFis;
  TDBGrid *DBGrid4, *dbgImpVen;
  QToolButton *SpeedButton6, *SpeedButton10;
  TVAZaNFe* VAZaNFe1 = nullptr;
  // The DANFE reports of the component, one per paper.
  std::unique_ptr<RelatoriosDanfe> Danfes;

  // ---- Fiscal-document component ------------------------------------------------
  // Binds the component to the company's NF-e settings for the current model.
  void ConfigurarComponenteVAZA();
  // A replacement for the configured certificate (see certificado_novo.h);
  // vencido: the configured one has expired (the older form searches again
  // the same day then).
  QString ProcurarNovoCertificado(const QString& Serial, const QString& Cnpj, bool vencido = false);
  // Before the documents are generated: an expired certificate replaced
  // from the store (the component then signs with the new one); false, with
  // the message shown, when it has expired and none replaces it.
  bool ConferirCertificadoEnvio();
  // The notes of the keys ("12;15") as documents of the component's list
  // (invoicing/nfe/preparar_componente.h); false when the user would not
  // send a note with unknown NCMs.
  bool PrepararComponente(const QString& chaves);
  bool NcmInc = false;
  float ValTotImpNot = 0, PerTotImpNot = 0;

  // ---- Output: DANFE, copies, e-mail, change of model ----------------------------
  QAction *ConfigurarImpresso1 = nullptr, *rocarModelodeNota1 = nullptr, *CpiadaNota2 = nullptr,
          *ConfigurarNotaFiscal1 = nullptr, *Etiquetas1 = nullptr;
  bool vVisualizaRelatorio = false;
  void ImprimirNFe1Click();
  void ConfigurarImpresso1Click();
  void EnviarEmailNFe1Click();
  // After an authorised send: the note to its party's address, unseen.
  void EnviarEmailNotaCliente();
  void rocarModelodeNota1Click();
  void CpiadaNota2Click(bool visualizar);
  void ImprimeCopiaNota();
  void Orcamento1Click();
  // "Intervalo": the range of numbers through the printed note.
  void Intervalo1Click();
  void ConfigurarNotaFiscal1Click();
  void Etiquetas1Click();

  // ---- Service notes ---------------------------------------------------------------
  TVAZaNFSe* VAZaNFSe1 = nullptr;
  // "Movimento > Nota Fiscal de Serviços Eletrônica > Sarandi > Exportar".
  QAction* Exportar1 = nullptr;
  QFrame* pNotFisEnv = nullptr;
  tDbGridNew* dbgSelNot = nullptr;
  // The component's list filled with one RPS per key of lista ("c;c;...").
  void PrepararComponenteNFSe(const QString& lista);
  // The day's service notes chosen in pNotFisEnv; empty when none or cancelled.
  QString SelecionarNotasLote();
  void Exportar1Click();
  // The archived service note "\Db\Xml\NFSe\" + numero + "-nfse.xml".
  QString XmlNotaServico(const QString& numero) const;
  // Its DANFSE as PDF beside it, made when missing.
  void PdfNotaServico(const QString& xml);
  // The DANFSE of the current note (NumNFS) on the current printer.
  void ImprimirNotaServico(int copias);
  // The listed service notes ("c;c;...") sent to the city and settled.
  ResultadoEnvio EnviarNotaServico(const QString& chaves);
  bool MarcarNotasServicoEmEnvio(const QString& chaves);

  // ---- The record (invoice record and its tables) ------------------------------
  // Writes the status triple of the current note without the edit guard and
  // the post checks.
  void MudaStatusNotFis(int Imp, int SitNfe, int Can);
  QString pSitNfeGetText() const;
  // The cancelled (5) / denied (6) warning with the reason of the key shown.
  void AvisoNfe(int tipo);
  // The status triple and model of the current note.
  EstadoNota Estado() const;
  // Shows a refusal (and aborts silently): the guard of every command that
  // writes what the signed document carries.
  void ConferirDocumentoPodeMudar();
  std::optional<EstadoNota> EstadoNotaBloqueada(int c);
  // Inside a command's transaction: the note locked and guarda taken again
  // on it; the refusal answered, or raised (BloquearNotaDoComando).
  std::optional<RecusaNaTransacao> RecusaNotaDoComando(
      const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda);
  void BloquearNotaDoComando(const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda);

  // ---- Opening ----------------------------------------------------------------------
  void FormShow() override;
  void OperacaoNotaFiscal(int pOpe, int pCodNotFis);
  void tSitNfeTimer();
  void Fechar1Click();
  // An operation of the assistant (1 to 5) that another part installs.
  using OperacaoAssistente = std::function<void(FormNotaFiscal&)>;
  static void InstalarOperacaoAssistente(int pOpe, OperacaoAssistente op);
  // Runs an installed operation on the current note; false when none is.
  bool ExecutarOperacaoInstalada(int pOpe);
  // Commands of other parts that opening runs: the send of the current note
  // (as its menu item does), the sale import of the TS file, and the
  // totals (run before the note is printed).
  enum class AcaoNota { EnviarNota, ImportarVendaTs };
  static void InstalarAcaoNota(AcaoNota acao, OperacaoAssistente op);
  bool ExecutarAcaoNota(AcaoNota acao);
  static bool AcaoNotaInstalada(AcaoNota acao);
  // The incident report of a close that found a transaction open (subject,
  // list); by default the export mail.  Returns the previous one.
  using AvisoIncidente = std::function<void(const QString& assunto, const QStringList& lista)>;
  static AvisoIncidente InstalarAvisoIncidente(AvisoIncidente aviso);
  // The company's CNPJ digits, from its NF-e settings file.
  QString CnpjEmpresa() const;

  // ---- Header rules ----------------------------------------------------------------
  void pBeforeInsert();
  void pAfterInsert();
  void pBeforeEdit();
  void pBeforePost();
  void pBeforeDelete();
  std::optional<RecusaNota> RecusaExclusaoBloqueada(int c, const SequenciaNota& s, int numero);
  void pAfterPost();
  void pAfterCancel();
  void pAfterDelete();

  // ---- Status display ---------------------------------------------------------------
  void dspDataChange(const QString& campo);
  void dspStateChange();
  void cbTipMovChange();
  // Enter in the search edits.
  void Localizar();
  void eDatChange();
  void ListagemNotas1Click();
  // A click in the NCM grid: the NCM column edits, with its mask.
  void tDbGridNew2CellClick(const QString& campo);

  // ---- Header details ------------------------------------------------------------------
  // A carrier code typed: the carrier's columns from the supplier register.
  void eCodFor_ntraChange();
  // A city code typed: the party's city, state and country.
  void eCodCidChange();
  // eCodCid_n1Change (1, origin) and eCodCid_n2Change (2, destination).
  void CidadeTransporteChange(int qual);
  void DeclaraodeExportao1Click();
  void Observao1Click();
  void DadosProdutorRural1Click();
  void bAltObsNotFisClick();
  void Informarcotaodamoedaestrangeria1Click();
  // Exibir > "Volumes": the transport dialog on the note's volumes.
  QAction* Volumes1 = nullptr;
  void Volumes1Click();
  // The import declaration of the current item and its addition.
  QFrame* pDecImp = nullptr;
  QAction* DeclaraodeImportao1 = nullptr;
  void DeclaraodeImportao1Click();
  // The referenced documents of the note.
  QFrame *pNotFisRef = nullptr, *pInsNotFisRef = nullptr;
  TDataSource* dsNotFisRef = nullptr;
  TDBGrid* grdNotFisRef = nullptr;
  TRadioGroup* rgModNotFisRef = nullptr;
  QToolButton *SpeedButton11 = nullptr, *SpeedButton13 = nullptr;
  QAction* InformarNotasFiscaisReferenciadas1 = nullptr;
  void InformarNotasFiscaisReferenciadas1Click();
  void rgModNotFisRefClick();
  void SpeedButton11Click();   // "&Inserir"
  void SpeedButton13Click();   // "E&xcluir"
  // The presence indicator; its first character goes into the NF-e.
  QFrame* pIndPres = nullptr;
  QComboBox* cbIndPre = nullptr;
  QAction* IndicadordePresena1 = nullptr;
  void IndicadordePresena1Click();
  QString IndicadorPresenca() const;
  // The links to the public consultation sites.
  QLabel *Label1 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
  void Label1Click();
  void Label16Click();
  void Label17Click();
  // The CFOP and category edits of the import panels, and the note's category.
  QFrame *pImpSisDos = nullptr, *pOpeImpVen = nullptr;
  QLineEdit *eCodCfo = nullptr, *eNatOpe = nullptr, *eCodCatCfo = nullptr, *eCatCfo = nullptr;
  QLineEdit *eCodCfo2 = nullptr, *eNatOpe2 = nullptr, *eDatSai2 = nullptr, *eCodCatCfo2 = nullptr,
            *Edit12 = nullptr;
  void eCodCatCfoChange(QLineEdit* codigo);
  void pCatCfoChange();
  void eDatSaiEnter();
  // The net value of the note being edited (the value columns hold their
  // new values; the tax summary is read again when open).
  void pValFreValidate();

  // ---- Instalment plan ----------------------------------------------------------------
  void CondiesdePagamento1Click();
  void SpeedButton6Click();    // "A"
  void SpeedButton10Click();   // "E"
  void GravarCondicoesPagamento(const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda);
  // Deletes the note's plan without asking (its items or prices changed).
  void ExcluirParcelas();

  // ---- CFOP and tax rules ----------------------------------------------------------
  void VerificarCFO() override;
  void PreencherCFOp1Click();
  void eCfoChange();
  void eCfoKeyDown(int tecla);
  void Icms1Click();

  // ---- Recipient code field ----------------------------------------------------------
  void DBEdit2Enter();
  void DBEdit2Exit();
  void DBEdit2KeyDown(int tecla);
  void DBEdit2KeyPress(QChar tecla);
  void DBEdit2Change();

  // ---- Items -------------------------------------------------------------------------
  // "&Inserir" (through the product dialog), "E&xcluir" and "&Alterar"
  // (shown disabled: an item changes by going out and in again).
  QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
  void BitBtn1Click();
  void SpeedButton1Click();

  // The current item's tax rows and the rows typed by hand ("I", "A", "E").
  Consulta* tImpNF = nullptr;
  TDataSource* dsImpNF = nullptr;
  TDBGrid* DBGrid2 = nullptr;
  void bInsImpIteClick();
  void bAltImpIteClick();
  void bExcImpIteClick();
  // "Alterar configuração do Cfop / Imposto": Tag 1 change, 2 insert, 3 delete the rule.
  void AlterarConfiguraodoImposto1Click(int tag);

  // "Despesas de importação": the note's import expenses and the items'
  // values in reais.
  Tabela* tDesImp = nullptr;
  QFrame *pDesImp = nullptr, *pInsDesImp = nullptr;
  QLabel* tNovoLabel107 = nullptr;
  QToolButton *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
  QAction* mDesImp = nullptr;
  void mDesImpClick();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();

  // The bulk price commands of "&Movimento".
  QAction *AplicarReajustenosItens1 = nullptr, *AplicarPreoUltimaCompra1 = nullptr,
          *AplicarDescontoPorcentagem1 = nullptr, *AplicarDescontoValor1 = nullptr, *AplicarSeo1 = nullptr,
          *CorrigirArredondamento1 = nullptr, *AplicarCustoaosProdutos1 = nullptr;
  QFrame *pSolTab = nullptr, *pSolSecMer = nullptr;
  void AplicarReajustenosItens1Click();
  void AplicarPreoUltimaCompra1Click();
  // comando: Tag 1 percentage, 2 value; its caption names the dialog.
  void AplicarDesconto1Click(QAction* comando);
  void ePorReaChange();
  void AplicarSeo1Click();
  void CorrigirArredondamento1Click();
  void AplicarCustoaosProdutos1Click();

  // The other item commands of "&Movimento".
  QAction *InserirItemnocadastrado1 = nullptr, *Alterardescriodoitem1 = nullptr, *EditarObservaonosItens1 = nullptr,
          *EditarObservaonoItemselecionado1 = nullptr, *InformarDadosdoPedidodeCompraTodososItens1 = nullptr,
          *EditarDadosdoPedidodeCompraItemSelecionado1 = nullptr;
  QFrame *pInsIteNaoCad = nullptr, *pDadPedCom = nullptr;
  void InserirItemnocadastrado1Click();
  void Alterardescriodoitem1Click();
  // Every item's remark in turn (todos), or the current item's.
  void EditarObservacaoItens(bool todos);
  // The purchase order of every item (todos), or of the current item.
  void DadosPedidoCompra(bool todos);

  // ---- Sale imports: the TS request, the FTP sale file, the former DOS system ----
  QAction *ImportaVendaTS1 = nullptr, *ImportarVendaFTP1 = nullptr;
  // The import dialog's own edits on pFat (the header has its own eDatSai).
  QLineEdit *eDatSaiImp = nullptr, *eHorSaiImp = nullptr, *eCodPedSai = nullptr;
  QLabel* lCodPedSai = nullptr;
  QLineEdit *eHorSai2 = nullptr, *eCodPedSai2 = nullptr;
  QComboBox* cbTipMovImpDos = nullptr;
  // The request line of the DOS import (load number and movement code).
  QString Cha;
  void ImportaVendaTS1Click();
  void ImportarVendaFTP1Click();
  void ImportaDOS1Click();
  // Running: disabled, "Importa TS (Importando...)"; else back to "Importa TS".
  static void AlternarLegendaImportaTS(QAction* item);
  // The FTP sale file read into a new note; its c, or 0.
  int ImportarVendaTxtFTP(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                          const QString& NatOpe, const QString& DatSai, const QString& HorSai);
  // Builds the note of the answer Req.res of gDirTabImp: the form's own
  // ImportarVendaTxt unless another builder stands in its place; 0 when
  // nothing was made.
  using ConstrutorNotaResposta =
      std::function<int(FormNotaFiscal&, const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                        const QString& NatOpe, const QString& DatSai, const QString& HorSai)>;
  static ConstrutorNotaResposta InstalarConstrutorNotaResposta(ConstrutorNotaResposta construtor);
  int ConstruirNotaResposta(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                            const QString& NatOpe, const QString& DatSai, const QString& HorSai);
  // ---- Suppliers' NF-e XML files as entry notes -------------------------------------
  QAction* ImportarXML1 = nullptr;
  // The entry's CFOP asked per file, and the supplier-product link dialog.
  QFrame *pCfoNotEnt = nullptr, *pInsPro = nullptr;
  tEditFind *eCfoNotEnt_n1 = nullptr, *eCodMer = nullptr, *eCodTriIcm = nullptr, *eCodSitTriIpi = nullptr,
            *eCodTriPisCof = nullptr;
  void ImportarXML1Click();
  // Links the supplier's product code ref to one of our products (and its
  // tax situation codes); true when the link was saved.
  std::optional<VinculoEscolhidoXml> VincularProdutoXml(const QString& ref, const QString& descricao,
                                                       const VinculoProdutoXml& atual);
  // ---- Sale import and the sales forms' invoicing --------------------------------
  void FaturarVendasNaImportacao(bool primeiraPassagem) override;
  // Builds a note from gDirTabImp/Req.res (invoicing/imports) and stands on
  // it; its key, or 0.
  int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO, const QString& NatOpe,
                       const QString& DatSai, const QString& HorSai) override;
  void DefinirFaturamento(bool fatVen, const QString& modNotFat, const QString& serNotFat) override;
  QString CidUltimaNota() const override;
  void AlterarUltimaNota(const QString& cgc, const QString& uf, const QString& cid) override;
  void DefinirPerguntarImpressao(bool perguntar) override;
  bool EnviarNota(bool pTod) override;
  void ExcluirUltimaNota() override;
  void MostrarUltimaNota() override;
  // "Buscar Pedido": the order search is no longer offered.
  void BuscarPedido1Click();

  // ---- Totals -------------------------------------------------------------------------
  // The item sums and the tax summary of the shown note; the stored gross
  // value and quantity corrected when they disagree with the items.
  void Somar();

private:
  void LigarComandosSaida();
  void LigarComandosNFSe();
  void LigarComandosImportacao();
  void CriarCamposImportacao();
  void LigarImportacaoXml();
  // One chosen file: loaded, its CFOP asked, imported and renamed "Imp-".
  // False when the file holds no document, which ends the command.
  bool ImportarArquivoXml(const QString& arquivo);
  bool ConfirmarImportacaoTs(QString& marca, QString& cfop);
  void ImportarTsConfirmado();
  // After the controls by model: the output commands that can run.
  void HabilitarComandosSaida();
  tRelSof1* relCopia_ = nullptr;   // the copy report's engine while it runs
  void CriarDados();
  void CriarTabelasMemoria();
  void DeclararObservacaoItens();
  void LigarComponentes();
  void FormCreate();
  void AbrirArquivoNFe();
  bool EscolherModelo();
  void DefinirSerie();
  QString ClausulaOnde() const;
  void ReabrirNotas();
  void AplicarControles();
  void AplicarLegendas();
  void PrepararAssistente();
  void VerificarUltimaNota();
  void LigarImportacaoVenda();
  bool ExcluirNotaNaoImpressa(int numero);
  bool LocalizarNotaImportada();
  void TratarUltimaNota(bool importa);
  bool ApagarUltimaNota(bool importa) const;
  void FormClose(TCloseAction& acao);
  void PostarAntesDoDetalhe();
  void AbrirItens();
  void MostrarChave();
  void MostrarMotivoCancelamento();
  void MontarNatureza();
  void MostrarRecusa(const RecusaNota& r);
  RecusaNaTransacao CaixaDaRecusa(const RecusaNota& r);
  RecusaNaTransacao CaixaAvisoNfe(int tipo);
  [[noreturn]] void RecusarNota(const RecusaNota& r);
  void IniciarTransacaoRegistro();
  void ConcluirTransacaoRegistro(bool confirmar);
  bool LocalizarNumero(const QString& cod, const QString& fornecedor);
  void AbrirResumoImpostos(bool temItens);
  void CriarComponentesCabecalho();
  bool AplicarRegrasItens();
  void ConcluirRegrasNota();
  void LerCfopCabecalho(const QString& cfop);
  void MostrarBotoesImpostoItem();
  void TravarDocumentosParte(bool travar);
  void AplicarDocumentosExterior(bool isento);
  void LigarDestinatario();
  void CopiarCidadeParte(int codCid, bool importacao);
  void LimparParteNota(bool importacao);
  void CopiarDocumentosParte();
  void CriarMenusCabecalho();
  void CriarPaineisCabecalho();
  void CriarPainelObservacao();
  void CriarComandoVolumes();
  void CriarPainelDeclaracaoImportacao();
  void MostrarDeclaracaoImportacao(int item);
  void GravarDeclaracaoImportacao(int item, QVariantList valores, const QVariantList& adicao);
  void CriarPaineisReferencias();
  void GravarReferencia();
  void CriarLinksConsulta();
  void CriarEditsImportacao();
  class SuspensaoCabecalho;
  // The grids of the panels under the items (values' taxes, instalments,
  // the item's taxes) hold a few narrow columns: at most this wide, so the
  // row of panels fits the window.
  static constexpr int LarguraGradeLateral = 200;
  void PrepararExibicaoItens();
  void FormatarValorUnitarioItens(const QString& declaracao);
  void qIteCalcFields(TDataSet& ds);
  // The item grid's import columns by the note's CFOP (eCfoChange, opening).
  void MostrarColunasImportacao();
  void CriarComandosItens();
  void GravarItemNaoCadastrado();
  void CriarPainelItemNaoCadastrado();
  void MostrarRespostasItemNaoCadastrado();
  void CriarComandosPrecos();
  void ConferirPrecosPodemMudar();
  void CorrigirMeioCentavo(int c, TransacaoGuarda& t);
  void AplicarPrecosItens(const std::function<std::optional<Decimal>(const ItemPrecoLido&)>& novoPreco,
                          bool arredondar, std::optional<Decimal> restante = std::nullopt);
  void ImpostosDosPrecos(const NotaDoItem& nota);
  void GravarLiquidoDosPrecos(const std::optional<Decimal>& restante);
  void CriarPainelDespesasImportacao();
  void AplicarDespesasImportacao(int c, const Decimal& cotacao);
  void CriarPainelImpostosItem();
  void CriarMenuConfiguracaoImposto();
  void AbrirImpostosItem();
  void ConferirImpostosPodemMudar();
  std::unique_ptr<TMovAltConImp> DialogoLinhaImposto();
  bool GravarLinhaImposto(int item, const QString& cfo, bool observacao, const std::function<void()>& escrever);
  void MostrarImpostosDoItem(int item);
  void FalhaLinhaImposto(const std::exception& e);
  void CriarBotoesItens();
  void ConferirItensPodemMudar(const QString& titulo);
  NotaDoItem NotaAtualDoItem() const;
  OpcoesItemNota OpcoesItens() const;
  bool InserirItemColuna(const ItemDigitadoNota& digitado, const OpcoesItemNota& opcoes);
  void ConcluirMudancaItens(int c, const Decimal& impostos, TransacaoGuarda& transacao);
  void AbrirItensDaNota(int c);
  void ExcluirItem(int item);
  void LigarComponentesCabecalho();
  void MostrarParcelas();
  int CodigoNota() const;
  void CorrigirValorBruto(const Decimal& quantidade, const Decimal& bruto);
  // The panel pLeiTra over the items with unknown NCMs; true to send anyway,
  // with the NCMs the user typed written back into ausentes.
  bool ConfirmarNcmAusentes(std::vector<NcmAusenteNFe>& ausentes);
  void MostrarNcmsCorrigidos();
  void GravarNumeroNotaServico(const QString& numero);
  void GravarNotaSemGuarda(const std::function<void()>& preencher);
  void AssentarNotaServicoConfirmada(TNFSe& nota);
  void ConferirCertificadoServico();

  const VarianteNotaFiscal& variante_;
  std::unique_ptr<TransacaoProcedimento> transacaoRegistro_;
  bool abertura_ = false;      // FormShow ran
  bool semGuarda_ = false;       // MudaStatusNotFis writes
  bool semMudanca_ = false;      // data-change handling off
  bool somando_ = false;         // Somar is running
  QObject* eventosDestinatario_ = nullptr;   // DBEdit2's event filter
  int somaRecusadaDe_ = -2;      // the note whose gross-value correction was refused
  QString arquivoNFe_;
  QString janela_;
  QHash<QString, QString> valoresEdicao_;
  int cImportada_ = 0;          // the note the last import made
  // How the next import treats the listed sales' invoiced mark (once).
  FormularioImportacaoVenda::VendasFaturadas vendasFaturadas_ = FormularioImportacaoVenda::VendasFaturadas::Nao;
  int itensDe_ = -2;            // the note whose items qIte holds   // the note as its edit began               // the window condition of the older form
};

// An item's fiscal stock shown in red: below -0.0001.
bool EstoqueNegativoItem(const QVariant& estoque);

class tCadNotFisNew : public FormNotaFiscal {
  Q_OBJECT
public:
  explicit tCadNotFisNew(QWidget* dono = nullptr);
};

class tCadNotFis : public FormNotaFiscal {
  Q_OBJECT
public:
  explicit tCadNotFis(QWidget* dono = nullptr);
};
