#pragma once
// The panel of a reservation's rows to send to a requisition or to close:
// one row per item with its balance ("Saldo"), what goes now
// ("Entregando"), the batch and the closing mark, the running "QTD Total:"
// and the item dialog that spreads a read quantity over a product's rows.
#include <QFrame>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

struct LinhaPainelReserva {
  int cod = 0;      // reservation item
  int codMer = 0;
  QString codBar, codTam, codPad, mer;
  Decimal quaSal;   // the item's pending quantity
  Decimal qua;      // "Entregando"
  QString numLot;
  bool sel = false;
};

class PainelEnvioRequisicao : public QFrame {
  Q_OBJECT
public:
  enum Coluna { cSel, cCod, cCodMer, cCodBar, cCodTam, cCodPad, cQuaSal, cQua, cNumLot, cMer, cColunas };
  enum class Modo { Gerar, Concluir };

  explicit PainelEnvioRequisicao(QWidget* pai);

  QTableWidget* gIteReqMat;
  QPushButton *bIns, *bZer, *bConfirmar, *bCancelar;
  QLineEdit* eQuaTot;

  // The rows, "Entregando" proposed as the balance.
  void Preencher(const std::vector<LinhaPainelReserva>& linhas);
  void Preparar(Modo modo, bool tamanhos, bool cores);
  std::vector<LinhaPainelReserva> Linhas() const;
  // Spreads q of the product over its rows in order, each taking at most
  // what it still has room for; refused (with its message) when the
  // product has no row or not room enough.  tam: the size, told in the
  // refusal when the installation has sizes.
  bool Espalhar(int codMer, const QString& tam, const Decimal& q);
  void Zerar();

  bool EntregaMaior = true;   // "Entregando" may pass the balance
  int Latencia = 140;         // the barcode reader's, for the item dialog
  QString NumTab;

private:
  void InserirClick();
  void EntregandoMudou(QTableWidgetItem* item);
  void MostrarTotal();
  Decimal Valor(int linha, int coluna) const;
  void DefinirQuantidade(int linha, const Decimal& q);

  bool naoEdi_ = false;
  bool tamanhos_ = false;
};
