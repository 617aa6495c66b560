#pragma once
// trelIteOrdCom ("Relatório de Itens Ordem de Compra"): what is still to be
// received from purchase orders, merged per reference, colour and unit
// value with the open quantity per size, totals per reference and overall
// and a size summary, as a 132-column text report on \ini\MovCai.ini.  The
// form keeps itself maximised with the time, the date and the hint in its
// status bar.
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class tEditFind;
class tRelSof1;

class trelIteOrdCom : public TForm {
  Q_OBJECT
public:
  explicit trelIteOrdCom(QWidget* dono = nullptr);

  Consulta* qMer;
  // Typed codes with the name read beside them; eCodPro holds the product
  // of the typed reference.
  QLineEdit *eCodCat, *eCat, *eCodSecMer, *eSecMer, *eCodMer, *eMer, *eCodPro, *eCodFor, *eFor;
  QLineEdit *eDatIni, *eDatFin;
  tEditFind* eCodColMer;   // shown only where products have a collection
  QRadioButton *rbReferencia, *rbDescricao;   // "Ordem"
  QPushButton* bImp;
  QLabel *lHora, *lData, *lDica;   // the status bar
  QTimer* Timer1;
  QTableWidget *sg, *sgImp;        // the open items, and by size

  // "Consultar": nothing at all when no item is open.
  void bImpClick();
  // The 300 ms tick: time, date and the hint of the control under focus.
  void Timer1Timer();

private:
  bool Condicoes(QStringList& condicoes, QVariantMap& valores);
  QStringList LinhasFiltros() const;
  void Cabecalho();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
