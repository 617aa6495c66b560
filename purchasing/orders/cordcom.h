#pragma once
// tCadOrdCom ("Ordem de Compra"): what the company ordered from a supplier.
// The header is edited through the record form; the items live in the
// form's own grid `sgIte` (totals in `sgTot`) and change only through the
// three item buttons (itens_ordem.h); the instalment plan comes from the
// payment-conditions dialog.  The "Movimento" commands receive orders into
// a purchase, close items and import the supplier's XML (receber_ordem.h).
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "purchasing/orders/receber_ordem.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class Tabela;
class TDataSource;
class TDBEdit;
class TField;
class TmovInsPro;
struct ImpostoItemOrdem;

class tCadOrdCom : public TForm, public ComponentesCadastro {
  Q_OBJECT

public:
  explicit tCadOrdCom(QWidget* dono = nullptr);
  ~tCadOrdCom() override;

  int CodPedAtu = 0;            // the order whose items are in the grid (0: reload)
  QString vForQua, vForVal;
  int vTamForQua = 6;

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eDat, *eCodFor, *eCodCat, *eDatPreFat, *eNumPed;
  QLineEdit *eCli, *eCat;
  QLabel *lTemCom, *lValLiq, *lConPag, *Image1, *lSomaItem;
  QPushButton *BitBtn1, *SpeedButton3, *SpeedButton1, *bReCriPar, *bImprimir, *bEnvEmail;
  QTableWidget *sgIte, *sgTot, *sgTem, *gParPed, *dbOrdCom, *tDbGridNew1;
  QFrame *pGerCom, *pEnvPedSai;
  QPushButton *bInserirEnt, *bZerar, *bSomarItem, *bConfirmaEnt;
  QAction *LucratividadedoPedido1, *Fornecedor1, *GerarCompra1, *ConcluirOrdemCompra1, *ImportarXML1;
  QAction *Orcamento1, *ConfigurarImpressao1, *Fechar1;
  QTimer* Timer1;

  // The grid of the order shown, reloaded when the order changed.
  void dspDataChange();
  void SomarItems();
  int CodigoAtual() const;
  int LinhaDoItem(int cod) const;
  // Item buttons.
  void BitBtn1Click();
  void SpeedButton3Click();
  void SpeedButton1Click();
  // "ReCriar Parcelas", "Lucratividade do Pedido", "Fornecedor".
  void bReCriParClick();
  void LucratividadeClick();
  void FornecedorClick();
  // The 100 ms tick: "Alterar" (Ctrl+Enter) only while the header rests.
  void Timer1Timer();
  // "Movimento".
  void GerarCompraClick();
  void ConcluirOrdemCompraClick();
  void ImportarXmlClick();
  // The order codes ticked in the "Ordens de Compra" panel; false when
  // the panel was cancelled.
  bool EscolherOrdens(QList<int>& ordens);
  // The delivery list shown in its panel and read back.
  void MostrarListaEntrega(const std::vector<LinhaEntregaOrdem>& linhas, bool concluir);
  std::vector<LinhaEntregaOrdem> LerListaEntrega() const;
  void ZerarEntrega();
  void SomarItemEntrega();
  void DuplicarLinhaEntrega(int linha);
  // "Imprimir": printed at once, shown in the engine's form ("Configurar
  // Impressão"), or e-mailed to the supplier.
  enum class Modo { Imprimir, Visualizar, Email };
  void ImprimirOrdemClick(Modo modo);

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void FormCreate();
  // The grid fitted to the window, the user in the caption.
  void FormShow();
  void PrepararImpressao();
  void PrepararGrades();
  void AplicarDisposicaoCabecalho();
  void EncolherMercadoria();
  void ReconstruirGrade();
  void OrdenarGrade(bool novoItem);
  void MostrarPlano();
  void MostrarNomes();
  void MostrarFoto(int linha);
  void NovaOrdem();
  void AntesDeEditar();
  void AntesDeExcluir();
  bool GravarCabecalhoNovo();
  bool PodeMudarItens();
  void PrepararDialogoItem(TmovInsPro& d, bool alterando);
  void LerPaineisItem(TmovInsPro& d, ImpostoItemOrdem& ipi, ImpostoItemOrdem& icmSub) const;
  void Recarregar();
  Decimal ValorLiquido() const;
  bool dialogoAberto_ = false;
  std::vector<LinhaEntregaOrdem> entrega_;   // the delivery list as read (hidden fields)
};
