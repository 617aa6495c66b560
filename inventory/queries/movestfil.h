#pragma once
// "Estoque das Filiais": the stock of one reference per colour and size in
// every branch of \ini\ip.ini, what each branch sold in a period (with pie
// charts of the sales) and the quantities still in production.  Opened
// modally from the product register with the reference filled in.
#include <QString>

#include "foundation/ui/form.h"

class QChartView;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;

class TmovEstFil : public TForm {
  Q_OBJECT
  // The product register hands the reference over by this name.
  Q_PROPERTY(QString eCodMer READ Referencia WRITE DefinirReferencia)
public:
  explicit TmovEstFil(QWidget* dono = nullptr);
  ~TmovEstFil() override;

  QString Referencia() const;
  void DefinirReferencia(const QString& referencia);

  QTabWidget* pcEstFil;
  QLineEdit *eCodMer, *eMer, *eCod, *eDatIni, *eDatFin;
  QCheckBox* cbPro;
  QPushButton* bAtu;
  QTableWidget* sgGra;
  QScrollArea* sbGra;
  QChartView* Chart1;
  QPlainTextEdit* mFil;
  // Working grids, never shown: the raw stock rows, the sold quantity of
  // each cell of sgGra, and (row 0) the quantity in production per size.
  QTableWidget *sgIte, *sgIteVen, *sgPro;

  // The first size column of sgGra.
  static constexpr int kPrimeiroTamanho = 30;

  // "Atualiza".
  void bAtuClick();
  // Whether the sold quantities were read (they are drawn in the cells).
  bool VendasLidas() const { return vendasLidas_; }
  int ColunaTotal() const;

private:
  void LerEstoques();
  void MontarGrade();
  void LerVendas();
  void LerProducao();
  void DesenharGraficos();
  void ReferenciaMudou();

  bool vendasLidas_ = false;
};
