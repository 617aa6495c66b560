#pragma once
// tmovOrdCor ("Movimento Ordem de Corte"): what the cutting room cuts.  The
// header (date, expected delivery) is edited through the record form; the
// variants to cut live in the form's own grid `sgIte` (totals in `sgTot`)
// and change only through the items panel (ordem_corte.h): added one
// reference at a time through the item dialog, deleted one by one.  The
// sales orders the cut serves are linked in the "Pedido de saída" panel as
// references only.  "Imprimir" prints on \ini\OrdCor.ini.
#include <QString>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class ResultadoPg;
class QGroupBox;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;
class Tabela;
class TDataSource;
class TDBEdit;
class TmovInsPro;

class tmovOrdCor : public TForm, public ComponentesCadastro {
  Q_OBJECT

public:
  explicit tmovOrdCor(QWidget* dono = nullptr);
  ~tmovOrdCor() override;

  int CodOrdAtu = 0;   // the order whose items are in the grid (0: reload)

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eDat, *eDatPreEnt;
  QPushButton *BitBtn1, *sbAlterar, *sbExcluir, *sbInserirPS, *sbExcluirPS;
  QTableWidget *sgIte, *sgTot, *sgTem, *gPedSai;
  QMenu *Movimento1, *Imprimir1;
  QAction *OrdemCorte1, *ConfigurarImpressao1, *Fechar1;
  QTimer* Timer1;

  // The grid of the order shown, reloaded when the order changed.
  void dspDataChange();
  void SomarItems();
  int CodigoAtual() const;
  int LinhaDoItem(int cod) const;
  // Items panel: "Inserir" and "Excluir".
  void BitBtn1Click();
  void sbExcluirClick();
  // "Pedido de saída" panel: "Inserir" and "Excluir".
  void sbInserirPSClick();
  void sbExcluirPSClick();
  // "Imprimir": straight to the layout's output, or (tag 1) with the preview.
  void RelSofClick(QObject* sender);
  // The 100 ms tick: "Alterar" (Ctrl+Enter) only while the header rests.
  void Timer1Timer();
  // The linked sales orders of the current order.
  void AbrirPedidosVinculados();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void FormCreate();
  void FormShow();
  void AplicarDisposicaoCabecalho();
  void PrepararGrades();
  void PrepararPedidosVinculados();
  void ReconstruirGrade();
  void InserirItemGrid(int linha, const ResultadoPg& r, int linhaResultado);
  void OrdenarItens();
  void NovaOrdem();
  void AntesDeExcluir();
  // Posts a header being typed; false when there is still no order.
  bool GravarCabecalho();
  void Recarregar();
  bool PrepararDialogoItem(TmovInsPro& d);

  int ultimoItem_ = 0;   // the item the print takes its product from
};
