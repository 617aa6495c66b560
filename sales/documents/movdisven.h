#pragma once
// "Disque Venda": orders taken by telephone for delivery.  The operator
// finds the customer by telephone or code, sees the customer's open sale
// and last purchases, adds items through the item entry dialog (held in
// memory, one entry per product and unit value) and confirms them onto the
// open sale; the sale is later received or its coupon asked for.  A tab
// lists every sale not yet received.
#include <vector>

#include "foundation/ui/form.h"
#include "sales/documents/disque_venda.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;
class QWidget;

class TMovDisVen : public TForm {
  Q_OBJECT
  Q_PROPERTY(int vLatLei MEMBER vLatLei)
public:
  explicit TMovDisVen(QWidget* dono = nullptr);

  int vLatLei = 140;   // the barcode reader's delay handed to the item dialog

  QLineEdit* eFon;
  QLineEdit* eCodCli;
  QLineEdit* eCli;
  QTableWidget* sgNovIte;
  QPushButton* bIns;
  QPushButton* bExc;
  QPushButton* bCon;
  QTableWidget* sgVenAtu;
  QPushButton* bRec;
  QPushButton* bCup;
  QTabWidget* pcVen;
  QWidget* tsUltVen;
  QWidget* tsPen;
  QTableWidget* sgUltVen;
  QTableWidget* sgPen;
  QPushButton* bRecPen;
  QPushButton* bCupPen;
  QTimer* Timer1;

  const std::vector<NovoItemDisque>& NovosItens() const { return novos_; }
  // The 200 ms step: both edits usable again while no customer is shown.
  void Timer1Timer();

private:
  void TelefoneDigitado();
  void CodigoDigitado();
  void MostrarCliente(int cliente);
  void LimparCliente();
  void AtualizarListas();
  void AtualizarPendentes();
  void MostrarNovosItens();
  void Inserir();
  void Excluir();
  void Confirmar();
  void Receber(int venda);
  void Cupom(int venda);
  int VendaAtual() const;
  int VendaPendente() const;
  int Cliente() const;

  std::vector<NovoItemDisque> novos_;
};
