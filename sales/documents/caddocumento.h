#pragma once
// The document form template: a header row (`p`), its item lines shown in
// a string grid the form fills itself (`sgIte`, totals in `sgTot`), items
// entered through the item dialog, every item change one transaction with
// the header's value, and an instalment plan on the payment panel.  A
// member (the customer order, ...) is this form given its description
// (membro_documento.h) plus its own commands.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "sales/documents/itens_documento.h"
#include "sales/documents/membro_documento.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class Tabela;
class TDataSource;
class TDBEdit;
class TField;
class TmovInsPro;
class CondicoesPagamento;
class tRelSof1;
struct DadosImpressaoDocumento;

class TcadDocumento : public TForm, public ComponentesCadastro {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)

public:
  TcadDocumento(const MembroDocumento& membro, QWidget* dono);
  ~TcadDocumento() override;

  const MembroDocumento& Membro;
  QString AbrirNoCodigo;
  int CodPedAtu = 0;
  bool vAtuSgIte = false;
  QString NumTab;
  Decimal PorRea;
  QString vForQua, vForValUniVen, vForValUniCus;
  int vLatLei = 140;

  Tabela* p;
  TDataSource* dsp;
  QFrame* tbPri;
  QScrollArea* sbDad;
  TDBEdit *eCod, *eDat, *eCodCli, *eCodVen, *eCodCat, *DBEdit3, *eObs, *eValBru;
  QLineEdit *eCat, *eCli, *eVen;   // names beside the company, party and seller codes
  QLabel *lCat, *lPorCom, *lValBru, *lPro, *lPedSai, *lGerFin, *Image1;
  QPushButton *BitBtn1, *SpeedButton3, *SpeedButton1;
  QTableWidget *sgIte, *sgTot, *sgTem, *gParPed;
  QGroupBox* pInfPag;
  QFrame *pCriPar, *pDesPar;
  QLineEdit *eValEnt, *eNumPar;
  QPushButton *Button1, *bReCriPar;
  QLabel* lConPag;
  QMenu *Movimento1, *Imprimir1;
  QTimer* Timer1;

  // The grid of the current header, rebuilt when the header changed or an
  // operation asks (CodPedAtu 0 or vAtuSgIte).
  void dspDataChange(TField* campo = nullptr);
  void SomarItems();
  // The header code shown (0 when none).
  int CodigoAtual() const;
  // A header field as trimmed text: empty while the header is closed, lacks
  // the field or holds no value.
  QString TextoCabecalho(const char* nome) const;
  // The grid row of an item line, or -1.
  int LinhaDoItem(int cod) const;

  virtual void BitBtn1Click();
  virtual void SpeedButton3Click();
  virtual void SpeedButton1Click();
  void Button1Click();
  // The payment-conditions dialog for the current header: the plan chosen
  // there and, when the user switched it to receiving, the receipt at once.
  void condicoesPagamento();
  // Entering "Vlr Entrada:": the dialog at once for users with SolConPag.
  void eValEntEnter();
  // The dialog's entries work only while a dialog is registered.
  static bool CondicoesPagamentoRegistradas();
  // Drops the plan; pessoa: the button was pressed (focus to the entry).
  // False when the plan stays (the receivable was not reversed).
  bool bReCriParClick(bool pessoa = false);
  void Timer1Timer();
  // The price table asked before items (right SolNumTab): 1 confirmed with a
  // table that exists and is not inactive, otherwise 2.
  int SolTab();
  // Focus on the grid, the user in the caption, and the header asked for by
  // the opener (AbrirNoCodigo).
  virtual void FormShow();
  // The company's name beside its code, as the code box reads now.
  void MostrarEmpresa();
  // The table and column of the party's name shown beside its code.
  virtual std::pair<QString, QString> NomeDaParte() const { return {QStringLiteral("cliente"), QStringLiteral("raz")}; }
  // The party's and the seller's names beside their codes (a member adds
  // the texts of its own header fields).
  virtual void MostrarNomesCabecalho();
  // The text in coluna of tabela's row whose cod is the header's campo
  // (empty without one); the names of the program's own tables only.
  QString NomeDoCodigo(const char* campo, const QString& tabela, const QString& coluna) const;
  // The photo of the current row's reference in Image1.
  void MostrarFoto(int linha);

  // Printing on the member's layout: "Pedido" prints, "Configurar
  // Impressão" (tag 1) shows the report first.
  QAction *Pedido1, *ConfigurarImpressao1;
  bool VisualizaRelatorio = false;
  virtual void OrcSofClick(QObject* sender);

protected:
  // The member's guard before every item change (the order: production).
  virtual bool PodeMudarItens();
  // After a pass of items, with the right InsAceAut: the accessories of the
  // current row (the member's; the template has none).
  virtual void AcessoriosItemInserido() {}
  // The receivable of the header is reversed before its plan is dropped;
  // the template has none.
  virtual bool EstornarFinanceiroDocumento() { return true; }
  virtual void pBeforeEdit();
  // The net value the plan splits (the order: ValBru less its discounts).
  virtual Decimal ValorLiquidoDocumento() const;
  // The customer is a debtor whose warning the user did not accept.
  bool AvisarClienteDevedorDocumento() const;
  virtual void pBeforeDelete();
  // For a member whose own service deleted the document (header, items and
  // stock in one transaction): the data set is read again through
  // `recarregar` once the delete has unwound, and the delete the data set was
  // asked for stops here without a message.
  [[noreturn]] void EncerrarExclusaoDoServico(bool excluido, std::function<void()> recarregar);
  // A new header: before (may abort by raising; a member may ask and make
  // it itself, aborting the data set's insert) and after the row is made.
  virtual void pBeforeInsert();
  virtual void pAfterInsert();
  // Before the layout is loaded: the member's files, e-mail and print options.
  virtual void PrepararImpressao(tRelSof1& motor, DadosImpressaoDocumento& dados) {
    (void)motor, (void)dados;
  }
  // After a pass of the item dialog wrote its lines; codItem the last one.
  virtual void DepoisDeInserirItem(int codItem) { (void)codItem; }
  // The plan's rows and terms; aVista: the member's "A Vista" reading of
  // "0 dias" applies (not right after the payment-conditions dialog).
  void MostrarPlano(bool aVista = true);
  void MostrarFaceCriar(bool criar);
  // The total of the items' value column, whether shown or not.
  Decimal ValorTotalItens() const;
  // The receivables register shown modally on the document's receivable
  // (while the register is registered).
  void AbrirFinanceiroDocumento(int cod);
  bool Direito(const char* chave, bool areaVenda = false) const;
  // The concluded document: the message, then the fields that stay
  // editable (the keys of section secao of \ini\TabGer.ini).
  QStringList CamposLivresConcluido(const QString& secao) const;
  // A member's own touch on a grid row just filled (the template has none).
  virtual void CompletarLinhaGrade(int) {}
  void PrepararDialogoItem(TmovInsPro& d, bool alterando);
  std::vector<ItemDocumento> ItensDoDialogo(TmovInsPro& d) const;

private:
  void FormCreate();
  void FiltrarCabecalho();
  void PrepararGrades();
  void pAfterPost();
  void ReconstruirGrade(int linhaAtual);
  // The item grid's order by the member's rights.
  QString OrdemDosItens() const;
  void Recarregar();
  void CriarComandosImpressao();
  void DeclararObservacao();
  void LigarCamposDoMembro();
  void CriarCamposUsuario();
  void AplicarLargurasSalvas();
  void GravarDisposicao();
  void ReceberPeloDialogo(CondicoesPagamento& dialogo, int cod);
  bool dialogoAberto_ = false;
};
