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
class QMenuBar;
class QTableWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class Tabela;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
class TField;
class tNavigatorNew;
struct ProdutoPostado;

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

  // "Manutenção > Estoque > Conferir": the stock recount.  Sender the item
  // "Todos" or "Atual" (the reference on screen); none: every active
  // variant, without questions or messages, for other forms that create
  // the register hidden.
  void Conferir1Click(QObject* Sender = nullptr);
  bool vCancelar = false;
  int vLoteConferir = 1000;               // variants per statement
  QStringList UltimasCorrecoesEstoque;    // the last recount's list, newest first

  // "Outros Campos": the chosen field of every variant, by colour and
  // size; choosing another field saves the one shown first.
  void EscolherOutroCampo(int indice);
  // Writes the shown field's cells into the variants (the product's own
  // row through the form) while the product is edited.
  void GravarOutrosCampos(const QString& referencia);

private:
  void PrepararGrades();
  void LigarCampos();
  void AbrirLista();
  QString CondicaoLista() const;
  void CarregarGrades();
  void EsvaziarGrades();
  void EmprestarGradeSecao(bool tamanhos);
  void NovoProduto();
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
  void FormatarCusto(TField* custo) const;
  void CarregarVariantesOutrosCampos();
  void MostrarOutrosCampos();
  bool OutroCampoEditavel() const;
  QString referenciaGravada_;
  bool margemIncorreta_ = false;
  int larguraCusto_ = 6, decimaisCusto_ = 2;
  QString mascaraCusto_;
  TForm* tabelaPreco_ = nullptr;
};
