#pragma once
// TMovCot ("Movimento de Cotação"): compares the prices of several
// suppliers for the open requisition items.  On showing it offers the cost
// centres, sections and requisition items still to quote; "Cotar" builds
// the item grid and the supplier list (cotacao.h), which the buyer then
// edits: items, suppliers, discounts and the marks.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "foundation/decimal.h"

#include "foundation/ui/form.h"
#include "purchasing/quotation/impressoes_cotacao.h"

class QAction;
class QFrame;
class QGroupBox;
class tEditFind;
class QLineEdit;
class QPushButton;
class Cotacao;
class ResultadoPg;
class TabelaMemoria;
class TDataSource;
class TDBGrid;

// The requisition items for the list of the quotation's opening, under a
// fixed condicao with its bound valores: requisition, date, cost centre,
// section, material, product and cost centre name.
ResultadoPg RequisicoesCotacao(const QString& condicao, const QVariantList& valores = {});

class TMovCot : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool EditNoGrid MEMBER EditNoGrid)

public:
  explicit TMovCot(QWidget* dono = nullptr);
  ~TMovCot() override;

  bool EditNoGrid = false;
  bool vImportando = false;
  bool limpou = false;

  std::unique_ptr<Cotacao> cotacao;
  TabelaMemoria* tcotSel;
  TabelaMemoria* cdsAux;
  TDataSource *dsCot, *dsFor, *dsCotSel;
  TDBGrid *gCot, *gFor, *gReq;
  QGroupBox* pReq;
  // "Inserir Fornecedor": the supplier looked up by code or by name.
  QFrame* pInsFor;
  tEditFind* eCodFor;
  QPushButton *bCotar, *bAlt;
  QLineEdit* eArq;   // the quotation file or the spreadsheets imported
  QAction *MarcarTodas1, *DesmarcarTodas1, *InverterSelecao1, *ExcluirMaterial1, *AlterarNomeMaterial1;
  QAction *InserirFornecedor1, *DescontoFornecedor1, *EnviarEmailFornecedores1, *Fechar1;
  QAction *InserirFornecedor2, *ExcluirFornecedor2, *DescontoFornecedor2;

  // Orders from the quotation, the ceiling and its review (movcot_ordem.cpp).
  bool vExcTxt = false;   // the generation may still delete the files of the list at its end
  bool vExdTet = false;   // saving and printing a quotation above the ceiling: chosen items only
  QPushButton *bGerOrdCom, *bReFazCot, *bCotAciTet;
  QAction *GerarOrdemCompra1, *ReFazerCotacao1;
  // Limited by the cost centre's ceiling (holds "MovCot.ValTetPerCot").
  bool LimitadoPeloTeto() const;
  void GerarOrdemCompra(bool porBotao);
  void AbrirCotacaoAcimaTeto();
  void ReFazerCotacao();
  void HabilitarOrdemCompra(bool sim);

  // The printouts of the menu "Relatórios" (movcot_relatorios.cpp).
  QString vNomRel;
  QAction *Insumos1, *TudoFornecedor1, *MenoresPrecos1, *MenorPrecoFornecedor1, *TodaCotacao1, *TodaCotacaoFornecedores1;
  // False with the reason when the text file could not be written.
  bool ImprimirCotacaoForm(ImpressaoCotacao qual, QAction* comando, bool visualizar, QString* erro = nullptr,
                           QString* arquivoTexto = nullptr);

  // Opening: the cost centres, sections and requisition items to quote.
  void Abrir();
  void Cotar();
  void AlterarItem();
  void InserirFornecedor();
  void ExcluirFornecedor();
  void DescontoFornecedor();
  void AbrirFornecedor();
  void ExcluirMaterial();
  void AlterarNomeMaterial();
  void MarcarRequisicoes(int op);

  // The exchange with suppliers and the quotation file (movcot_troca.cpp).
  // The program's command line, whose first positional argument may name
  // a quotation file to open on showing.
  QStringList ArgumentosInicio;
  // Saves the quotation to the current file, or to one the save dialog
  // asks for (cancelling writes nothing); false when the file could not be
  // written (already told).
  bool SalvarCotacaoMenu();
  // The current quotation file (a list of imported spreadsheets is none), or
  // the one the save dialog names; empty when the dialog is cancelled.
  QString CaminhoCotacaoMenu();
  // Saves it under a name made in \Cota from the current item's cost
  // centre and the time, which becomes the current file; soEscolhidos as
  // for a quotation above the ceiling.  The file, empty when not written.
  QString SalvarCotacaoBotao(bool soEscolhidos = false);
  void Novo();
  void AbrirArquivoCot();
  bool AbrirCotacao(const QString& arquivo);
  void EnviarEmailFornecedores();
  void ImportarCotacao();
  void ImportarFornecedorCotado();

protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  // Fills cdsAux from sql (code, description) and lets the user choose;
  // the codes chosen (the one row's when fewer than 2).
  QList<int> Escolher(const QString& sql, const QString& titulo);
  void Atualizar();
  void LigarOrdemCompra();
  void LigarRelatorios();
  // The opening question of a user not limited; true when "Sim" opened a
  // quotation above the ceiling.
  bool PerguntarCotacaoAcimaTeto();
  enum class FimOrdem { Manter, Esvaziar, Gerou };
  FimOrdem EtapasOrdemCompra(bool porBotao);
  FimOrdem CaminhoTeto(bool porBotao, const Decimal& teto, int codCenCus);
  bool SalvarAcimaTeto(bool porBotao, const QString& centro, QString& erro, bool& cancelado);
  void TerminarOrdemCompra(FimOrdem fim);
  void PrepararTrocaCotacao();
  void AbrirArquivoCotInicio();
  void PreencherRequisicoes(const ResultadoPg& r);
  void EsvaziarCotacao();

  bool aberto_ = false;
  QList<int> centros_, secoes_;
};
