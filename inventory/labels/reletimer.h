#pragma once
// "Etiquetas para Mercadorias": the check lists of the items to label
// (products, production stages, employees), filled here or by the forms that
// hand over their items, the layout designer, and the printing of the
// labels on a printer or as a label printer's stream.
//
// Callers set vTipEti, append ticked lines to the kind's list, call
// SomarQtdeEtiqueta and show the form modally, or choose a layout in
// cbTipEti and call Imprimir without showing it.
#include <QStringList>
#include <vector>

#include "foundation/ui/form.h"
#include "inventory/labels/streams/pedido_etiquetas.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class tEditFind;
class DesignerEtiquetas;

class tRelEtiMer : public TForm {
  Q_OBJECT
  Q_PROPERTY(int vTipEti MEMBER vTipEti)
public:
  explicit tRelEtiMer(QWidget* dono = nullptr);
  ~tRelEtiMer() override;

  int vTipEti = 0;

  QComboBox* cbTipEti;
  QLineEdit *eIniEti, *eTotEti, *eTotEtiEta, *eTotEtiFun;
  QTabWidget *pc, *pcCon;
  QWidget *tsMer, *tsEta, *tsFun, *tsMal, *tsCon;
  QListWidget *lbMer, *lbEta, *lbFun;
  QPushButton *bIns, *Button2, *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
      *bInsFun, *BitBtn2, *Button1, *Button4, *Button5, *Button6, *BitBtn1, *BitBtn3, *bReg, *bFec;
  QLineEdit *eQua, *eCodBar, *eMer, *eValVen, *eMar, *eTamanhos, *ePadroes, *eDoc, *eArqImp, *eQuaEti;
  QFrame* pInsFun;
  tEditFind* eCodVen;
  QTimer* tAbrir;

  // The total of the current kind over its ticked lines.
  Q_INVOKABLE void SomarQtdeEtiqueta();
  // Loads the chosen layout and prints, as the tab's "&Imprimir" does.
  Q_INVOKABLE void Imprimir();

  // The kind's list, its total and its layout file.
  QListWidget* ListaAtual() const;
  QString ArquivoLayout() const;
  int Tipo() const;

  // The print routine: without imprimir it draws the preview.
  void Button4Click(bool imprimir);
  // The product chooser, in a loop until it is cancelled.
  void bInsClick();
  // Imports a document's items: tipo 1 goods-in, 2 sales order, 10 customer order.
  void ImportarDocumento(int tipo);
  void bInsFunClick();
  void BitBtn2Click();
  void LimparListaClick();
  void ExcluirClick();
  void lbMerClick();
  // The header the PPLA stream prints; set by a document import.
  const QString& Cabecalho() const { return Cab; }

  DesignerEtiquetas* Designer() const { return designer_; }

private:
  void FormShow();
  void LigarEventos();
  void AcrescentarLinha(QListWidget* lista, const QString& linha);
  void SalvarIndiceLayout();
  std::vector<LinhaEtiqueta> LinhasDaLista(const QListWidget* lista) const;
  void DevolverMarcas(QListWidget* lista, const std::vector<LinhaEtiqueta>& linhas);
  void MarcarProdutosExportados();
  bool ImprimirNaStream(SaidaEtiqueta saida);
  void ImprimirNoWindows();
  void GerarArquivoClick();
  void TestarArqImp();
  void DesenharPrevia();
  void ImprimirReguaClick();
  // "&Imprimir" of the designer: saved, printed, every line ticked again.
  void ImprimirConfiguracaoClick();
  static QString MensagemSemLayout();
  // The layout chooser and the "Ferramentas" commands.
  void LigarLayouts();
  void CarregarLayout();
  void NovoLayoutClick();
  void RenomearLayoutClick();
  void ImportarLayoutClick();
  void ExcluirLayoutClick();
  void RecarregarLayouts(const QString& escolher);

  QString Cab;
  QStringList camposItem_;    // the selected product line's fields
  bool mostrado_ = false;
  DesignerEtiquetas* designer_ = nullptr;
};
