#pragma once
// "Alterar Valores dos Produtos / Insumos": recomputes the sale or the
// promotion price of many products at once, in a price table or in the
// products themselves.  The user filters, chooses a rule and a percentage,
// consults the list of current and new values, unticks what must not
// change and executes; nothing is written before "Executar".  The
// promotion stand collects products one by one through the item dialog
// with a number of labels each.
#include <QList>

#include "foundation/ui/form.h"
#include "masterdata/prices/alteracao_valores.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

class tmovValMer : public TForm {
  Q_OBJECT
public:
  explicit tmovValMer(QWidget* dono = nullptr);

  QFrame *pFil, *pVal;
  QGroupBox* gbReg;
  QLineEdit *eCodTab, *eTab, *eCodSec, *eSec, *eCodSubSec, *eSubSec, *eCodMar, *eMar, *eRef, *eMer, *ePorRea,
      *eValFix, *eCodTabBas, *eTabBas, *eDatPro;
  QLabel *lCodTab, *lPorRea, *lValFix, *lCodTabBas, *lDatPro;
  QRadioButton *rbCus, *rbMarCus, *rbVenAtu, *rbOutTab, *rbValFix;
  QComboBox* cbCam;
  QCheckBox* cbBanPro;
  QTreeWidget* lbMer;
  QPushButton *bCon, *bIns, *bExc, *bExe, *bEti;
  QTimer* Timer1;

  // Adds a product to the list (a product already there grows its quantity).
  void InsereItem(int codMer, const Decimal& quantidade);

  void bConClick();
  void bInsClick();
  void bExcClick();
  void bExeClick();
  void bEtiClick();
  void Timer1Timer();

private:
  OpcoesAlteracaoValores Opcoes() const;
  bool ConferirOpcoes();
  bool PromocaoEscolhida() const;
  void LimparLista();
  void MostrarLista();
  void LerMarcas();
  void MudouCampo();
  void MudouBanca();
  void DescreverTabela(QLineEdit* codigo, QLineEdit* nome);
  void BuscarReferencia();
  void PrepararSemTabelas();

  QList<LinhaAlteracaoValor> linhas_;
  QList<int> produtosReferencia_;
};
