#pragma once
// The consignment settlement screen: for one party it lists the pending
// movements (each ticked), the products netted per variant and unit value
// with the totals and efficiencies, and settles the ticked movements into
// one sale (customer mode) or purchase entry (supplier mode).  The figures
// come from MotorConsignado; the register keeps a hidden instance of this
// form (NaoFechar) to check lines against the open balance.
#include <QString>
#include <memory>

#include "foundation/ui/form.h"
#include "sales/documents/motor_consignado.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tRelSof1;

class tmovVenCon : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool VenCon READ ModoCliente WRITE DefinirModo)
  Q_PROPERTY(bool NaoFechar MEMBER NaoFechar)

public:
  explicit tmovVenCon(QWidget* dono = nullptr);
  ~tmovVenCon() override;

  MotorConsignado Motor;
  bool NaoFechar = false;

  QLineEdit *eCodCli, *eCli, *eCodCat, *eCat, *eCodVen, *eVen;
  QLineEdit *eQuaRet, *eQuaDev, *eQuaTot, *ePorEfi, *eValRet, *eValDev, *eValTot, *eValEfi, *eTotRet;
  QLabel *lCli, *lCat, *lTotRet, *lPorEfi, *lAle, *lTitulo;
  QFrame* pSalVal;
  QPushButton *BitBtn1, *bEfeVen, *bImp, *SpeedButton16;
  QTableWidget *gVenCon, *DBGrid1;
  QTableWidget *sg1, *sg2;   // hidden work grids of the printout

  bool ModoCliente() const { return Motor.VenCon; }
  void DefinirModo(bool venCon) { Motor.VenCon = venCon; }
  // The captions, labels and visibility of the mode.
  void CriarObjetoCodCliFor();
  // "Consultar": lists and marks the party's pending movements.
  void BitBtn1Click();
  void bEfeVenClick();
  // Ticks or unticks the movement of row linha.
  void cVenConAfterPost(int linha, bool sel);
  void eCodCliChange();
  // The lines behind the current product, by movement and date.
  void DBGrid1DblClick();
  // Prints the settlement on \ini\ImpMovVenCon.ini (preview first).
  void BitBtn2Click();
  // E-mails the printout to the party's address.
  void SpeedButton16Click();
  // The lists and totals of the engine on the screen.
  void MostrarAcerto();

private:
  void MontarTela();
  void MostrarMovimentos();
  void MostrarProdutos();
  void MostrarTotais();
  void AbrirDocumento(int cod);
  std::unique_ptr<tRelSof1> RelatorioAcerto(const QString& email);
  bool preenchendo_ = false;
};
