#pragma once
// tcadPedEnt ("Cadastro de Compra"): the purchase entry over `PedEnt`.  The
// header is edited through the record form; items are added, altered and
// deleted only through their buttons (the item dialog `TmovInsPro`), each
// in its own transaction moving the estimated stock (itens_compra.h); the
// tax panel keeps the items' tax rows (impostos_compra.h).
#include <QList>
#include <functional>
#include <QMap>
#include <QStringList>
#include <optional>
#include <vector>
#include <QString>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "purchasing/entry/financeiro_compra.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Consulta;
class Tabela;
class TDataSource;
class TDataSet;
class tRelSof1;
class TDBGrid;
class TDBEdit;
class TmovInsPro;
class VinculoCompra;
struct PainelImpostoItemCompra;

class tcadPedEnt : public TForm, public ComponentesCadastro {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)
  Q_PROPERTY(int CodOrdCom MEMBER CodOrdCom)
  Q_PROPERTY(bool vEstFin MEMBER vEstFin)

public:
  explicit tcadPedEnt(QWidget* dono = nullptr);
  ~tcadPedEnt() override;

  // Public fields callers set by name.
  QString AbrirNoCodigo;
  int CodOrdCom = 0;
  bool vEstFin = false;   // the finance side edits a posted purchase
  bool ComImp = false;    // the last XML document was imported
  int codpedatu = -1;
  QString vForQua, vForVal;
  int vLatLei = 140;
  int vLefInsPro = 0, vTopInsPro = 0;
  QString sqlIte, vqTotImp;

  Tabela* p;
  TDataSource* dsp;
  Consulta* qIte;
  TDataSource* dsIte;
  Consulta* tParPed;
  TDataSource* dsParPed;
  Consulta* tImpPedEnt;
  TDataSource* dsImpPedEnt;
  Consulta* qTotImp;
  TDataSource* dsTotImp;

  QLabel *lBai, *lNomFor, *lNomCat, *lPra, *lValBru, *lValImp, *lValProImp, *lQua, *lValDesAdi, *iFoto;
  QLabel *lCfo, *lNumPed;
  TDBEdit *eDat, *eCodFor, *eNumNot, *eCodCat, *eCodCfo, *eNumPed;
  QGroupBox* pIte;
  QFrame *pImp, *pPag;
  QPushButton *bIns, *bAlt, *bExc, *bInsImp, *bAltImp, *bExcImp, *bExcPar, *bReCriar, *bEstornar, *bImp;
  QWidget* pGerVen = nullptr;   // the panel "Gerando Venda"
  TDBGrid *gIte, *gPar, *gImp, *gTotImp, *DBGrid1;
  QLineEdit* eLoc;
  QAction *Foto1, *Fornecedor1, *Insercao1, *Referencia1, *Descricao1, *AlterarImposto1, *ExcluirTodas1,
      *ExibirRecados1, *Fechar1;
  QAction *Despesas1, *Transporte1, *CondicoesPagamento1, *GerarContasPagar1, *EstornarFinanceiro1, *PlanoContas1,
      *AlterarCusto1, *AlterarValorVenda1, *GerarVenda1, *BaixarPedido1, *EstornarPedido1;
  QAction *ImportarXML1 = nullptr, *EditarVinculacao1 = nullptr, *GerarNotaEntrada1 = nullptr, *Importar1 = nullptr,
          *ImportarTxt1 = nullptr, *GerarReqMat1 = nullptr;
  VinculoCompra* pInsPro = nullptr;   // the supplier-product link panel
  QFrame* pCfoNotEnt = nullptr;       // the entry invoice's CFOP and operation
  QAction *ImprimirCompra1, *ConfigCompra1, *EtiquetasMercadorias1, *Velinto1, *Voziv1;
  bool VisualizaRelatorio = false;

  // The operations, as the buttons and menu run them.
  void InserirItens();
  void AlterarItem();
  void ExcluirItem();
  void ExcluirCompraAtual();
  void ExcluirRequisicoesMateriais();
  void OrdenarItens(QAction* item);
  void Localizar();
  void AbrirFornecedor();
  // "Exibir os Recados": the customer notes waiting for this entry's goods.
  void ExibirRecados();
  void AtualizarFoto();
  void InserirImposto();
  void AlterarImposto();
  void ExcluirImposto();
  void AtualizarTotaisImpostos();
  void AlterarIpi();
  // The 300 ms tick: the "Alterar" entry while the header rests.
  void AtualizarMenuAlterar();
  // The instalment grid's "E&xcluir".
  void ExcluirParcela();
  // The materials-entry plate typed (the field's change runs it).
  void BuscarPlaca();
  // The money side (cpedent_financeiro.cpp).
  void CondicoesPagamentoCompra();
  void GerarContasPagar(bool peloMenu);
  void EstornarFinanceiro();
  void PlanoContasCompra();
  void DespesasCompra();
  void TransporteDaCompra();
  void AlterarCustoProdutos();
  void AlterarValorVendaProdutos();
  void GerarVendaCompra();
  void BaixarPedidoEstoque(bool estornar);
  // The imports (cpedent_importacoes.cpp).
  void ImportarXml();
  void EditarVinculacaoProduto();
  void GerarNotaEntradaCompra();
  void ImportarTransferencia();
  void ImportarTxt();
  // "Requisição de Materiais" > "Gerar" (gerreqmat.h).
  void GerarRequisicaoMateriaisCompra();
  // Printing (cpedent_impressao.cpp).
  void ImprimirCompraForm(bool visualizar);
  void EtiquetasCompra();
  void ImprimirTextoEspecifico(const std::function<void(tRelSof1&, TDataSet*)>& imprimir);
  void ImprimirVoziv();
  void ImprimirVelinto();

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void PrepararConsultas();
  void LerConfiguracoes();
  void MostrarCabecalho();
  void AbrirItens(int posicionarEm = 0);
  void AbrirDetalhes();
  void CalcularItem();
  void AntesDeEditar();
  void AntesDeGravar();
  void DepoisDeGravar();
  void NovaCompra();
  int CodigoAtual() const;
  int ItemAtual() const;
  bool GravarCabecalhoNovo();
  void PrepararDialogo(TmovInsPro& d, bool alterando);
  void LerPaineis(TmovInsPro& d, PainelImpostoItemCompra& ipi, PainelImpostoItemCompra& icmSub) const;
  void PerguntarRequisicoes(const QList<int>& itens);
  void GuardarPosicaoDialogo(const TmovInsPro& d);
  void RefazerTotalCabecalho();
  // Columns and fields beyond the designed ones (cpedent_colunas.cpp).
  QString SecaoLargurasItens() const;
  void LerLargurasItens();
  void AplicarColunasItens();
  void GuardarLargurasItens();
  void PrepararColunasItens();
  void CarregarImpostosItens(int codPed);
  void PreencherImpostosItem();
  void CriarCamposUsuario();
  void PrepararPlaca();
  void PrepararMenuFinanceiro(QWidget* painelVenda);
  void PrepararImpressao();
  void PrepararImportacoes();
  void AtualizarCompraMostrada();
  bool AbrirTransporte();
  DecisaoFrete PerguntarFrete(DecisaoFrete d, const ValoresCompra& v);
  std::optional<std::vector<ParcelaCondicao>> DialogoCondicoes(const Decimal& valor, const Decimal& valImp, const QDate& data,
                                                               QChar tipo);

  QMap<QString, QString> instantaneo_;   // the header as editing began
  bool registrarAlteracoes_ = true;
  QTimer* relogio_ = nullptr;
  QMap<QString, int> larguras_;                 // remembered widths of the product columns
  bool descricaoItens_ = false, colunasImposto_ = false;
  QMap<int, QList<QStringList>> impostosItens_;  // item -> (tax, rate, value, base) shown in the list
};
