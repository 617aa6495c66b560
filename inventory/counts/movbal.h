#pragma once
// "Balanço": the stock count as staff read it on the shelves.  The form
// shows the current count (the last one it can see), takes readings by
// code or through the item dialog, and concludes, starts or reverses
// counts; the work itself is balanco.h's.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "inventory/counts/balanco.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tEditFind;

class TmovBal : public TForm {
  Q_OBJECT
public:
  explicit TmovBal(QWidget* dono = nullptr);

  bool vIniBal = true;       // false once the start dialog was declined
  Decimal vTotPec, vTotPecSet;
  QString BalCon;            // copy of key ConBal
  BalancoAtual Bal;

  QLineEdit *eCod, *eDatIni, *eCodCat, *eLei, *eQua, *eSet, *eRef, *eTam, *eMer, *eTotPec, *eTotPecSet;
  QLabel *lTam, *lTotPecSet, *Image1;
  QPushButton *bAdi, *bIns, *bExc, *bConBal, *SpeedButton1;
  QTableWidget* gIteBal;
  QGroupBox* pBalPar;
  tEditFind *eCodSecMer, *eCodSubSecMer, *eCodEstMer, *eCodGenMer, *eCodColMer;
  QAction *IniciarNovoBalano1, *EstornarBalano1, *Foto1, *ConsultarBalano1, *Fechar1;

  // The start dialog; on "Iniciar Agora" a new count (ReiniciarBalanco).
  // False when declined.
  bool InicioDeBalanco();
  void bAdiClick();
  void bInsClick();
  void bExcClick();
  void bConBalClick();
  void SpeedButton1Click();
  void EstornarBalano1Click();
  void ConsultarBalano1Click();
  void eSetChange();

private:
  void FormCreate();
  void MostrarBalanco();
  void MostrarParcial();
  void CalcularTotais();
  void MostrarTotais();
  void CarregarGrade();
  void MostrarSelecionado();
  // The concluded count's refusal of a change; true when refused.
  bool RecusarConcluido(const QString& titulo, bool comDica);
  // A reading of the count (none yet: the start dialog first).
  void Ler(const QString& codigo, const Decimal& quantidade);
  void PrepararColunas();
};
