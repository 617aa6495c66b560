#pragma once
// "Relatório de Contas Corrente": the statement of one bank account, or of
// every account the user may move, for a period.  Also the balance
// calculator: with the preview off it leaves the balances at the end of the
// period in gSalConCor and gSalBlo.
#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class tRelSof1;

class TRelCc : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool gVisRel MEMBER gVisRel)
  Q_PROPERTY(Decimal gSalConCor MEMBER gSalConCor)
  Q_PROPERTY(Decimal gSalBlo MEMBER gSalBlo)

public:
  explicit TRelCc(QWidget* dono = nullptr);

  bool gVisRel = true;
  Decimal gSalConCor;
  Decimal gSalBlo;

  void button10Click();

  QLineEdit *eCodCc, *eCc, *eCodBan, *eBan, *eCodCat, *eCat, *eDatIni, *eDatFin;
  QCheckBox *cbSalDia, *cbPre, *cbChe;
  QPushButton* button10;
  QProgressBar* pb;

private:
  void MostrarConta();
  void Executar(tRelSof1& r);
  void CabecalhoPagina(tRelSof1& r);
  void CabecalhoConta(tRelSof1& r, int linha, const char* colunas);
  QList<int> Contas(bool& encontrada);

  int fimCabecalho_ = 0;   // the last line of the page header
};
