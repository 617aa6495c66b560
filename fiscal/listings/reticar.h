#pragma once
// tRelEtiCar ("Etiquetas para Carga"): shipping-volume labels.  The
// documents of a kind (sales or customer orders, or the company's own
// invoices), or each of their items, are listed with their customer's
// address; the user types per row the number of volumes, carrier, control
// and weight, ticks the rows and prints one label per volume through the
// report engine's label layout ("001/003", "002/003", ...).  Opened from
// the main menu and from the sales and invoice forms, which set TipMov and
// may fill the code range and the load.
#include <QString>
#include <memory>

#include "foundation/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Consulta;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
class TRadioGroup;
class tRelSof1;
struct DocumentoEtiqueta;
enum class TipoDocumentoEtiqueta;

class tRelEtiCar : public TForm {
  Q_OBJECT
  Q_PROPERTY(int TipMov READ TipMov WRITE SetTipMov)
public:
  // The document kinds.
  static constexpr int kVendas = 2;
  static constexpr int kNotas = 9;
  // rgTip with kind 2.
  static constexpr int kPedido = 0;
  static constexpr int kVenda = 1;

  explicit tRelEtiCar(QWidget* dono = nullptr);
  ~tRelEtiCar() override;

  int TipMov() const { return tipMov_; }
  void SetTipMov(int tipo) { tipMov_ = tipo; }

  QLabel *tNovoLabel1, *tNovoLabel4;
  QLineEdit *eCodIni, *eCodFin, *eRom, *eNumCarCli, *eNumVol, *eTra, *eCon, *ePes, *eNF, *eCli;
  TRadioGroup* rgTip;
  QCheckBox* cbEtiPorProd;
  QPushButton *BitBtn1, *BitBtn2, *Button1;
  TDBGrid* dbgNF;
  TabelaMemoria* cdsPed;
  TDataSource* dsPed;

  // "Confirma": the documents (or their items) of the filter in the grid.
  void BitBtn1Click();
  // "ok": the typed values into the current row, then the next row.
  void BitBtn2Click();
  // "&Imprimi": the labels of the ticked rows.
  void Button1Click();

protected:
  void showEvent(QShowEvent* e) override;

private:
  TipoDocumentoEtiqueta TipoDocumento() const;
  // The filter's documents, checked; false (after the message) when the
  // code range is not two whole numbers.
  bool LerDocumentos(QList<DocumentoEtiqueta>& documentos);
  void AcrescentarDocumento(const DocumentoEtiqueta& d);
  void AcrescentarItens(const DocumentoEtiqueta& d);
  // A new row with the document's party and the typed fields.
  void NovaLinha(const DocumentoEtiqueta& d);
  // The volumes and the typed carrier, control, weight and document into
  // the row being edited.
  void GravarDigitados(int volumes);
  void AlternarSel();
  // The engine's print procedure: one band per volume of each ticked row.
  void ImprimeEtiCar();

  int tipMov_ = kVendas;
  int caracteresCliente_ = 100;
  std::unique_ptr<Consulta> q;   // the documents loaded last; the layout may read its fields
  tRelSof1* relatorio_ = nullptr;
};
