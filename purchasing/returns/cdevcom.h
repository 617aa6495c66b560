#pragma once
// tcadDevCom ("Devolução de Compras"): goods sent back to a supplier, a
// header in `DevCom` and one item per product variant in `IteDevCo`, shown
// in a string grid the form fills itself.  Items leave both stocks when
// entered (itens_devolucao.h); printing blocks the return; a blocked return,
// or one linked to a sale, refuses every change until "Desbloquear".
#include <QString>
#include <memory>

#include "foundation/decimal.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class AcompanhamentoItem;
class QAction;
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

class tcadDevCom : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadDevCom(QWidget* dono = nullptr);
  ~tcadDevCom() override;

  // Public state, as the operations read it.
  int vOrdIte = 0;        // order after an insertion: 0 insertion, 1 reference, 2 description
  int CodPedAtu = 0;      // the return whose items fill the grid; 0 forces a reload
  QString NumTab;         // price table handed to the item dialog
  Decimal PorRea;         // its readjust percent
  int vLatLei = 140;      // barcode-reader latency
  bool VisualizaRelatorio = false;
  int sgwFator = 0, sgwMer = 0;

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eDat, *eCodFor, *eCodCat, *eValLiq;
  QLineEdit *eCli, *eCat;
  QLabel* lBlo;
  QPushButton *BitBtn1, *SpeedButton1;
  QTableWidget *sgIte, *sgTot, *sgTem;
  QAction *miOrdIteIns, *miOrdIteRef, *miOrdIteDes, *Desbloquear1, *DevolucaoCompra1, *ConfigurarImpressao1;
  QTimer* Timer1;   // the menu state, every 100 ms

  // The operations, as the buttons and menu run them.
  void BitBtn1Click();
  void SpeedButton1Click();
  void Desbloquear1Click();
  void OrcSofClick(QObject* sender);
  void miOrdIteInsClick(QAction* item);
  // The grid of the return shown (a reload when its code differs from
  // CodPedAtu), the "Blo" mark and the totals.
  void dspDataChange();
  void SomarItems();
  // The 100 ms tick: "Alterar" only while the header rests.
  void Timer1Timer();
  // The last-purchases window beside the item dialog while items are added.
  AcompanhamentoItem* UltimasCompras() const { return ultimasCompras_.get(); }

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  void FormCreate();
  void FiltrarCabecalho();
  void AplicarLayoutTela();
  void PrepararGrades();
  void FormShow();
  int CodigoAtual() const;
  // The guard message of the return shown (read from the database); true
  // when it refused.
  bool RecusarGuarda();
  void ReconstruirGrade();
  void Recarregar(int codItemAtual = 0);
  void OrdenarItens(int ordem);
  bool PedirTabela();
  void PrepararDialogo(TmovInsPro& d);
  void MostrarNomes();
  void pOnNewRecord();
  void pBeforeEdit();
  void pBeforeDelete();

  std::unique_ptr<AcompanhamentoItem> ultimasCompras_;
  bool inserindoItens_ = false;
};
