#pragma once
// "Relatório Situação da Ordem de Produção": the production manager's
// board.  The filters choose the production orders; "Consultar" reads
// their stage transfers, shows the situation printout and fills the board,
// one row per order with the pieces standing in every active operation,
// each cell drawn as not started, producing, finished, late or in error.
#include <QDate>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/ui/form.h"
#include "production/planning/situacao_producao.h"

struct GradeQuantidades;
struct LinhaQuadro;
struct tDadosProducao;
class tItemGraficoProducao;
struct SaldoCelula;
struct UltimoMovimento;

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QGroupBox;
class QTabWidget;
class QTableWidget;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
class TRadioGroup;
class tEditFind;
class tOrder;
class tRelSof1;

class TrelSitOrdPro : public TForm {
  Q_OBJECT
public:
  explicit TrelSitOrdPro(QWidget* dono = nullptr);
  ~TrelSitOrdPro() override;

  QGroupBox* pFil;
  QLineEdit *eCodPedProIni, *eCodPedProFin;
  tEditFind *eCodMer, *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodCli, *eCodOpePro_n1, *eCodCat, *eCodPedSai,
      *eCodColMer;
  TRadioGroup *rgSta, *rgEnt, *eNomCamCli;
  QCheckBox *cbConQuaPed, *cbDadPed, *cbAgrCenCusOpe, *cbApeErr;
  tOrder* lbOrd;
  QListWidget* lbCol;   // the visible fixed columns
  QPushButton *bImp, *bEstUltMov;
  QAction *Filtro1, *Colunas1, *Relatorios1;
  QTabWidget* pgPla;
  TDBGrid *DBGrid2, *DBGrid3;
  TabelaMemoria *tPlaPro, *tDetOpeProMer;
  TDataSource *dsPlaPro, *dsDetOpeProMer;
  QLineEdit *eTec, *eCenCus, *eDetOrdProObs, *eObs;
  QLabel* iFoto;
  // "Nova Transferência" (pTra) and the choice of a sub-divided stage's cell (pSelOri).
  QFrame *pTra, *pDadTra, *pQuaTra, *pQuaTam, *pSelOri;
  QLineEdit *eDatTra, *eValIte, *eQuaTra;
  tEditFind *eCodEtaDes, *eCodCelOri, *eCodCelDes;
  QTableWidget* sgQua;
  QLabel *lQtdTot, *lSelOriLeg, *lSelOri, *lSelOriNom, *iTriangulo;
  QComboBox* cbSelOri;
  // "Horários": the period, "Executar" and the chart.
  tEditFind* eDatPer;
  QPushButton* bExe;
  QWidget* wGra;
  QMenu* pmGra;
  // Scheduling a sale's reference: its service order, the first day, the
  // dialogs "Itens da Venda" and "Possíveis datas".
  QLineEdit *eOs, *eDatIniAge;
  QPushButton *bProTemLiv, *bProduzir;
  QFrame *pIteGerPro, *pPosDat;
  QTableWidget *sgIteGerPro, *sgPosDat;
  QMenu* pmIteGerPro;

  // "Consultar".
  void bImpClick();
  // A double-click on the current row: "Prev. Término" sets the expected
  // end, an operation's column sends its pieces on.
  void DBGrid2DblClick(int coluna);
  // "Estornar Ultimo Movimento".
  void bEstUltMovClick();
  // "Executar": the chart of the period from the board.
  void bExeClick();
  // "Excluir Todas Operações da OP" on a chart item.
  void ExcluirOrdemDoGrafico(const tDadosProducao& item);
  // "Procurar tempo livre": the items of the sale of the service order.
  void bProTemLivClick();
  // "Enviar para Produção" on an item of the sale: the proposed days.
  void EnviarReferenciaParaProducao(const QString& codBar);
  // "Visualizar Ficha Técnica": the composition of the reference.
  void VisualizarFichaTecnica(const QString& codBar);
  // "Imprimir" on a chart item: the production programme of its lane.
  void ImprimirFaixa(QWidget* faixa);
  // "Relatórios": the position, the delayed orders (model 1 or 2), the
  // movement and the planning of the orders.
  void EtapadaProduo1Click();
  void PedidosemAtraso1Click(int modelo);
  void Movimentao1Click();
  void Consulta1Click();
  // "Colunas": the fixed columns shown from the next opening on.
  void Colunas1Click();
  // The cell's state as drawn (board row recNo, operation code).
  EstadoCelula EstadoDaCelula(int recNo, int codOpePro) const;
  QDate vDatMaxPla() const { return vDatMaxPla_; }
  bool PedidoDeVenda() const { return pedidoDeVenda_; }

private:
  void MontarFiltros();
  void MontarMenu();
  void MontarListaColunas();
  void CriarQuadro();
  void AplicarColunasVisiveis();
  bool LerFiltro(FiltroSituacao& filtro);
  QStringList LinhasFiltroImpressas(char conjunto) const;
  void ImprimeSof();
  void PreencherQuadro();
  void OrdenarQuadro();
  void LinhaMudou();
  void MostrarFoto(const QString& codBar);
  void MostrarCentroDaColuna(int coluna);
  void GravarLarguras();
  void MontarAcoes();
  void MontarRelatorios(QMenu* relatorios);
  void MontarHorarios();
  void MontarAgenda();
  QString ReferenciaDaVenda() const;
  int codVendaAgenda_ = 0;
  void ExecutarRelatorioQuadro(const std::function<void()>& imprimir);
  void ImprimirPlanejamento();
  std::vector<LinhaQuadro> LinhasDoQuadro();
  void AlterarPrevisaoTermino();
  void EnviarProximaEtapa(int codOpePro);
  // A cell of a comma-separated list; the only one without asking, nothing when cancelled.
  std::optional<int> EscolherCentro(const QString& centros, const QString& titulo, const QString& legenda,
                                    const QString& rotulo);
  void MostrarGradeEnvio(const GradeQuantidades& grade);
  void LerGradeEnvio(GradeQuantidades& grade) const;
  void SomarGradeEnvio();
  void MarcarColunaGrade();
  int ExibirNovaTransferencia(bool comDados, bool comGrade);
  void AtualizarLinhaEnvio(int codOpePro, int codOpeDes, int enviado, int codCelDes, const QString& tempo);
  void AtualizarLinhaEstorno(const UltimoMovimento& m, int pecas);
  void ImprimirTransferenciaNova(int codTra);
  int Inteiro(const QString& campo) const;
  int EtapasRecebidas() const;

  bool pedidoDeVenda_ = false;
  bool comColecao_ = false;
  QList<OperacaoProducao> ativas_;
  QSet<QString> operacoesReferencias_;
  DadosSituacao dados_;
  bool quadroPreenchido_ = false;
  QDate vDatMaxPla_;
  QString fotoAtual_;
  tRelSof1* relatorio_ = nullptr;
};
