#pragma once
// TRelEstIteVen ("Relatório Estatística de Itens Vendidos"): what was sold
// product by product (or section by section), side by side for each day,
// each month or each of two intervals, with the exchanges netted out, the
// stock of each row and a view of the sold quantity and the stock by size.
// The grid prints, exports to a tab-separated file and offers a chart menu.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/reports/estatistica_itens.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QWidget;
class TDBGrid;
class TDataSource;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class TRelEstIteVen : public TForm {
  Q_OBJECT
public:
  explicit TRelEstIteVen(QWidget* dono = nullptr);

  static constexpr int kColunasBloco = 13;

  QLineEdit *eDatIni, *eDatFin, *eDatIni2, *eDatFin2, *eAgrDig, *ePlaVei, *eNumMes;
  TRadioGroup *rg, *rgGru, *rgOrdTam;
  tEditFind *eCodCat, *eCodCat_n1, *eCodCli, *eCodMer, *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodVen, *eCodGenMer,
      *eCodEstMer;
  QWidget* pEstGen;
  QCheckBox *cbPedBai, *cbDatPreFat, *cbApeItePro, *cbUsaFatCon, *cbImpDet;
  QCheckBox *cbQua, *cbCusMed, *cbCusTot, *cbVenMed, *cbVenTot, *cbPorVenTot, *cbLucMed, *cbLucTot, *cbMarCon,
      *cbMarkUp, *cbPerLucro, *cbEst;
  QComboBox* cbOrd;
  QPushButton *bApl, *bImp, *bExp, *bGra;
  QTableWidget *sg, *gTam;
  QTabWidget* pcRes;
  TDBGrid* DBGrid1;
  TDataSource* dsPedSai;
  Consulta* qPedSai;
  QMenu* pmGra;

  int vLucSobValVen = 0;
  int vNumCol = 132;
  int vLarCol = 0;
  bool vProcessando = false, vCancelar = false;

  // "&Aplicar": the run; while it goes on the same button ("Cancelar")
  // stops it after the period being loaded.
  void bAplClick();
  void bImpClick();
  void bExpClick();
  void bGraClick();
  void rgClick();
  void rgGruClick();
  void OcultarExibirColunas();
  void SomaTamanhos();

private:
  struct LinhaEstatistica {
    QString chave, descricao;
    std::vector<std::array<std::optional<Decimal>, kColunasBloco>> blocos;
  };
  struct TamanhoEstatistica {
    Decimal vendido, estoque;
  };

  FiltrosEstatistica LerFiltros() const;
  bool LerPeriodos(std::vector<PeriodoEstatistica>& periodos);
  void IniciarGrade();
  void CabecalhoBloco(int bloco, const PeriodoEstatistica& periodo);
  void SomarCarga(int bloco, const CargaEstatistica& carga);
  void Derivados(int bloco);
  void Participacoes();
  static QString TextoValor(int bloco, int coluna, const std::optional<Decimal>& v);
  void PreencherGrade();
  void Larguras();
  void Ordenar();
  void LinhaTotais();
  void CarregarEstoque();
  void AbrirVendasLinha(int linha);
  void AvisarTrocasSemVenda();
  void ImprimeSof();
  void ImprimirCabecalho();
  int ImprimirLinha(int linha, int coluna);
  void ImprimirDetalhes(int linha);
  void ImprimirCategorias();
  void EmDesenvolvimento();
  QList<QCheckBox*> CaixasVisualizar() const;

  int blocos_ = 0;
  int linhaImp_ = 0;
  std::vector<LinhaEstatistica> linhas_;
  QHash<QString, std::size_t> indice_;   // a row key's place in linhas_ while the periods are summed
  std::vector<TotalCategoriaEstatistica> categorias_;
  std::vector<TrocaSemVendaEstatistica> trocas_;
  QMap<QString, TamanhoEstatistica> tamanhos_;
  FiltrosEstatistica filtros_;
  std::optional<PeriodoEstatistica> ultimoPeriodo_;
  tRelSof1* relatorio_ = nullptr;
};
