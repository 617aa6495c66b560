#pragma once
// "Imprimir Tabela de Preço": the options of the printed price list.  The
// output ("Enviar para:") is read from and written back, at every change,
// to \ini\TabPre.ini, section "Configuracoes", key "Saida".
#include "foundation/ui/form.h"
#include "masterdata/prices/lista_precos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TmovImpTabPre : public TForm {
  Q_OBJECT
public:
  explicit TmovImpTabPre(QWidget* dono = nullptr);

  QComboBox *cbOrd, *cbSaida, *cbOrdSec;
  QSpinBox *eNumCar, *eNumPag;
  QCheckBox *cbSel, *cbTroPro, *cbSec, *cbSubSec, *cbEst;
  QLineEdit *ePri, *eUlt, *eCodSec, *eRea;
  QLabel *lMerPri, *lMerUlt;
  QPushButton *bOk, *bCan;

  OpcoesListaPrecos Opcoes() const;
};
