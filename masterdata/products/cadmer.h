#pragma once
// tcadMer ("Cadastro de Produto/Insumos"): the register of products ('M')
// and inputs ('I').  It edits one reference at a time: the descriptive
// fields on its visible row, its sizes and colours in two grids kept in
// memory (read-only while browsing); posting writes every variant, the
// product's row, the stock rows, the price-table rows and the cost history
// in one transaction.  The sale value follows the cost and the margin
// (CalcularValVen) for users with the right CalValVenAut; the tab "Tabela
// de Preço" shows the reference's rows of every active price table.
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QTableWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class Consulta;
class Tabela;
class TabelaMemoria;
class TDataSet;
class TDataSource;
class TDBGrid;
class TField;
class tNavigatorNew;
struct ProdutoPostado;

// The composition editor opens from the register once it is registered and
// the production module (whose tables it edits) is on.
bool ComposicaoDisponivel();

class tcadMer : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString MerIns READ LerMerIns WRITE DefinirMerIns)
public:
  explicit tcadMer(QWidget* dono = nullptr);
  ~tcadMer() override;

  Tabela* p;
  TDataSource* dsp;
  TabelaMemoria* tTam;     // the reference's sizes: CodTam, Gra, Ord and the code loaded
  TDataSource* dsTam;
  TabelaMemoria* tPadMer;  // its colours: CodPad, PadMer and the code loaded
  TDataSource* dsPadMer;
  QMenuBar* MainMenu1;
  QAction *Lista1, *TabelasPrecos1, *CodigoBarrasGrade1, *CodigoBarrasLinha1, *Padrao1, *Tamanho1, *PreencherEan131, *AlterarValorVenda1,
      *TabelaPreco2, *Fechar1;
  tNavigatorNew* nav;
  TDBGrid *DBGrid1, *DBGridTam, *DBGridPad;
  QTabWidget* pc;
  QWidget *tsTamCor, *tsTabPre, *pTam, *pPad, *pOutCam, *lNomCam;
  QTableWidget* sg;      // the reference's variants: 0 cod, 1 codbar, 2 Mer, 8 CodPad, 9 CodTam, 10 colour name
  QTableWidget* sgIte;   // "Outros Campos": one row per colour, one column per size from column 15
  QComboBox *cbEscNomCam, *cbNomCam;
  int UltEscNomCam = -1;
  QPushButton *bInsTam, *bExcTam, *bInsPad, *bExcPad, *bInsTabPre;

  QString MerIns = QStringLiteral("M");
  QString vMerIns = QStringLiteral("CadMer");
  bool salvou = false;
  bool EstaNoLoop = false;   // the grade's cost is being carried to its sizes
  Decimal vHisValCus;
  int vLucSobValVen = 0;
  QString vForValCus;   // "%" + ForValUniCus + "n": the cost's display in the list and the size grid

  QString LerMerIns() const { return MerIns; }
  void DefinirMerIns(const QString& m);

  // The sale value from the cost and the margin, while editing, for users
  // with the right; a margin of 100 or more is refused with its message.
  void CalcularValVen();

  // Deleting a size or a colour of the reference (buttons "Exc" and
  // "Manutenção" > "Excluir").
  void ExcluirTamanhoClick();
  void ExcluirCorClick();
  void InserirTamanhoClick();
  void InserirCorClick();
  // "Código de Barras em Grade": the barcode grid of the reference.
  void CodigoBarrasGradeClick();
  // "Código de Barras em Linha": the reference's extra barcodes in lines.
  void CodigoBarrasLinhaClick();
  void PreencherEan13Click();
  // "Inserir" of the tab "Tabela de Preço": the reference enters the
  // tables ticked in the chooser.
  void InserirTabelaPrecoClick();
  // "Tabela de Preço" of Relatórios: the listed products as a price list.
  void ImprimirTabelaPrecoClick();
  // A 13-digit reference whose check digit is wrong is told and, on
  // "Sim", corrected.
  void ConferirDigitoReferencia();
  void ConferirReferenciaUnica();
  void GravarVariantesPostagem();

  // "Manutenção > Estoque > Conferir": the stock recount.  Sender the item
  // "Todos" or "Atual" (the reference on screen); none: every active
  // variant, without questions or messages, for other forms that create
  // the register hidden.
  Q_INVOKABLE void Conferir1Click(QObject* Sender = nullptr);
  bool vCancelar = false;
  int vLoteConferir = 5000;               // variants per statement
  QStringList UltimasCorrecoesEstoque;    // the last recount's list, newest first

  // "Outros Campos": the chosen field of every variant, by colour and
  // size; choosing another field saves the one shown first.
  void EscolherOutroCampo(int indice);
  // Writes the shown field's cells into the variants (the product's own
  // row through the form) while the product is edited.
  void GravarOutrosCampos(const QString& referencia);

  // The saved reference on screen and its product's code (0 for a new one).
  QString ReferenciaAtual() const { return referenciaGravada_; }
  int CodigoAtual() const;
  // Shows (at the end) or hides a tab of the page control; the control
  // shows while a tab does.
  void MostrarAba(QWidget* aba, const QString& titulo, bool mostrar);
  // The list again, keeping the product on screen when it is still listed.
  void AtualizarLista();

  // Tab "Compras" (menu "Compras"): the product's purchases at the current
  // stock location, with the tax columns of items under the NotaFiscal
  // switch; a double click opens the purchase.
  Consulta* qCom;
  TDataSource* dsCom;
  void ComprasClick();
  void AtualizarCompras();
  // "Inserir Compra": the quick purchase panel.
  void InserirCompraClick();
  // "Filtrar Por" > "Marca" / "Seção" and "Remover Filtro".
  void FiltrarClick();
  void RemoverFiltroClick();
  // Change marks of the cost: drawn in red while ticked; taken off all.
  void ExibirMarcasAlteracaoClick();
  void TirarMarcasAlteracaoClick();
  // Tab "Preço/ qtd. Vendida" (installation option PrecoQuantidadeVendida).
  Consulta* qPreQua;
  TDataSource* dsPreQua;
  void PrecoQuantidadeVendidaClick();
  void InserirPrecoQuantidadeClick();
  void ExcluirPrecoQuantidadeClick();
  void AtualizarPrecosQuantidade();
  // A row of the list drawn with the change mark.
  bool LinhaMarcada(int linha) const;
  // Forms of other subsystems opened on the product.
  void ComposicaoClick();
  void LucratividadeClick();
  void EtiquetasClick();
  // "Etiq. Avulsa": one label of the product on screen, printed at once.
  void EtiquetaAvulsaClick();
  void EstoqueFiliaisClick();
  void DevolucaoAutomaticaClick();
  // "Lista de Preços" > "Vendedor" (\ini\LisPreVe.ini) or "Gerente"
  // (\ini\LisPreGe.ini): the listed products in their order and filter.
  void ListaPrecosClick(bool gerente);

  // Tab "Fotos" (menu "Fotos"): the reference's photos as thumbnails; a
  // click shows one in the viewer panel.
  QString ArqFot;        // file name of the photo last pointed at
  int vTotFot = -1;      // number of the last thumbnail
  int vNumIma = 0;       // number of the photo shown
  QString vNomFotVis;    // file of the photo shown
  void FotosClick();
  // A double click on the large picture puts the viewer panel away.
  void EsconderFotoGrande();
  void CarregarFotos();
  // Stores the JPEG for the product under the first free letter.
  void SalvaImagem(const QString& arquivo);
  void InserirFotoClick();
  void ExcluirImagemClick();
  void ImagemPrincipalClick();
  void CameraClick();
  void PassarFoto(int passo);

  // "Filtrar Por": while on, the list takes only the brand and the section
  // given (0: any).
  bool AtivouFiltro = false;
  int vFilCodMar = 0, vFilCodSecMer = 0;

signals:
  // Another product is on screen (a move while browsing, an open, a post).
  void produtoMudou();

private:
  void PrepararGrades();
  void LigarCampos();
  void AbrirLista();
  QString CondicaoLista() const;
  void CarregarGrades();
  void EsvaziarGrades();
  void EmprestarGradeSecao(bool tamanhos);
  void NovoProduto();
  // The record panel (cadmer_campos.cpp): computed fields, rights, the
  // installation's sheets and dictionary fields.
  void PrepararCamposProduto();
  void LigarCamposCalculados();
  void CalcularCamposProduto(TDataSet& ds);
  void MontarPainelDados();
  void AjustarPainelDados();
  // The reference of an exported or labelled product is read-only.
  void TravarReferenciaExportada();
  void CalcularPrecosExtras();
  void AntesPostar();
  void DepoisPostar();
  ProdutoPostado MontarPostagem() const;
  void MostrarTabelasPreco();
  void AjustarColunasPorTamanho();
  void PropagarCustoGrade();
  void ConferirCodigoUnico(TabelaMemoria& t, const char* campo);
  void DevolverCodigos(const ProdutoPostado& produto);
  void ExcluirCodigo(bool tamanho);
  void RecarregarReferencia(const QString& referencia);
  void AguardarRecalculoCusto();
  void LerFormatoCusto();
  void LigarOperacoesRegistradas();
  void LigarRelatoriosPlugin();
  void PrepararCompras();
  void PrepararExibicao();
  void PrepararFotos();
  // The "Fotos" tick the user left on brings the photo tab back.
  void MostrarAbaFotosLembrada();
  void LigarBotoesPainel(const char* painel, const char* confirmar, const char* cancelar);
  void PrepararEtiquetaAvulsa();
  QString LinhaEtiquetaAvulsa(const QString& quantidade, const QString& cor, const QString& tamanho);
  void MostrarNomeDoCodigo(const char* edit, const char* rotulo, const char* sql);
  void VerFoto(const QString& arquivo, int numero);
  void MostrarFotoVisualizador();
  bool ExcluirArquivoFoto(const QString& arquivo, bool recarregar = true);
  void FormatarCusto(TField* custo) const;
  void CarregarVariantesOutrosCampos();
  void MostrarOutrosCampos();
  bool OutroCampoEditavel() const;
  QString referenciaGravada_;
  Consulta* tSecMer_ = nullptr;    // the sections, for their names and kinds
  Consulta* tEstoque_ = nullptr;   // the stock of the current location
  bool margemIncorreta_ = false;
  bool secaoLancada_ = false;   // the post laid the default section
  int larguraCusto_ = 6, decimaisCusto_ = 2;
  QString mascaraCusto_;
  TForm* tabelaPreco_ = nullptr;
  QLabel* iFotGra_ = nullptr;
  QPushButton *bAntFot_ = nullptr, *bProFot_ = nullptr;
};
