#pragma once
// tMovNovConLoc ("Novo Contrato"): a rental contract of one property drawn
// up for the customer the caller gives (CodCliSel, the first tenant): the
// property is chosen and checked, then the terms, the tenants with their
// shares, the guarantors and the monthly events are typed, and
// "&Confirmar" writes the contract with its rents, owner transfers and
// events.  A modal result of OK means a contract was saved.  With InsCon
// false (the customer form's restructure) the property's active rental gets
// the new rents; vVisCon keeps the form from filling its defaults.
#include "foundation/ui/form.h"

class LinhasContratoLocacao;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TabelaMemoria;
class TDBGrid;
class TRadioGroup;
class tEditFind;
class tFiltro;
struct DadosContratoLocacao;

class tMovNovConLoc : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodCliSel MEMBER CodCliSel)
  Q_PROPERTY(bool InsCon MEMBER InsCon)
  Q_PROPERTY(int codcon MEMBER codcon)
  Q_PROPERTY(bool vVisCon MEMBER vVisCon)
public:
  explicit tMovNovConLoc(QWidget* dono = nullptr);

  int CodCliSel = 0;
  bool InsCon = false;
  int codcon = 0;
  bool vVisCon = false;

  QGroupBox *pImo, *pCon, *pEve;
  QLineEdit *eCodDesImo, *eImo;
  QLabel* lSit;
  QPushButton *bCon, *bConfirmar, *bCancelar, *bInsEve, *bExcEve;
  QLineEdit *eDatAss, *eDatCon, *ePraAdi, *eDatDurAdi, *eDurCon, *eDatVenCon;
  QLineEdit *eDiaBas, *eDiaVenPar, *eDiaVenPro, *eValPar, *eValBon, *eValCau, *ePorMulCon;
  QLineEdit *eCodPlaCon, *ePlaCon, *ePlaConCod, *eProPar, *eProPro;
  tEditFind *eCodCat, *eCodFor_nCor;
  QPlainTextEdit* mPen;
  TRadioGroup *rgCalPro, *rgTipAlu, *rgIpt;
  QCheckBox *cbMul, *cbJur, *cbIrrf, *cbCor, *cbBon, *cbEve;
  QScrollArea *sbLoc, *sbFia;
  TDBGrid* dbgEve;
  TabelaMemoria* tEve;
  tFiltro* tFiltro1;
  LinhasContratoLocacao *linhasLoc, *linhasFia;
  QTimer* timer1;

  void bConClick();
  void InserirEventoClick();
  void ConfirmarClick();

protected:
  void showEvent(QShowEvent* e) override;

private:
  void LigarSinais();
  void PrepararEventos();
  void CodigoImovelMudou();
  void DataAssinaturaMudou();
  void PrazoAditamentoMudou();
  void TempoContratoMudou();
  bool Validar();
  DadosContratoLocacao LerDados() const;
  void Gravar();

  int codImo_ = 0;
  bool mostrado_ = false;
};
