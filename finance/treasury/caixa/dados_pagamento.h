#pragma once
// "Dados do Pagamento": the operator splits the amount to receive into
// cash, cheques, card and deferred instalments.  The figures follow every
// change of a field; the cheques typed stay in the dialog (no row is
// written while it waits) and are written by the posting's transaction.
#include <QDate>
#include <QString>
#include <vector>

#include "finance/treasury/caixa/pagamento_caixa.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

struct ChequeCaixa {
  int CodBan = 0;
  QString Age, NumCon, Ch;
  Decimal Vlr;
  QDate DatPre;
};

struct ParcelaPrazoCaixa {
  QDate DatVen;
  Decimal Val;
};

// What the dialog holds when confirmed.
struct PagamentoCaixa {
  EntradaPagamentoCaixa entrada;
  FigurasPagamentoCaixa figuras;
  std::vector<ChequeCaixa> cheques;
  std::vector<ParcelaPrazoCaixa> parcelas;
};

class DadosPagamentoCaixa : public TForm {
  Q_OBJECT
public:
  // descontosEditaveis: the discount and increase fields may be typed (the
  // desk register); cartao: the card field is enabled.
  DadosPagamentoCaixa(QWidget* dono, bool descontosEditaveis, bool cartao);

  // The fields as the operation prefills them; one empty grid row when no
  // instalment is given.
  void Preencher(const EntradaPagamentoCaixa& e, const std::vector<ParcelaPrazoCaixa>& parcelas);
  PagamentoCaixa Pagamento() const;

  QLineEdit *eValTot, *ePorDes, *eValPorDes, *eValDes, *ePorJur, *eValPorJur, *eValJur, *eValLiq;
  QLineEdit *eValDin, *eValChe, *eValCar, *eValPra, *eValTro;
  QTabWidget* pcDados;
  QTableWidget* gCheques;
  QTableWidget* sgParcelas;
  QLineEdit *eValTotChe, *eTotPar, *eDif;
  QPushButton *bExcChe, *bExcPar, *bCon, *bCan;

  // "E&xcluir" of each tab.
  void ExcluirCheque();
  void ExcluirParcela();

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  QLineEdit* AuxiliarCheque(int coluna);
  void Calcular();
  void MostrarAbas();
  void EnterNosCheques();
  void EnterNasParcelas();
  void Confirmar();
  Decimal TotalCheques() const;
  Decimal TotalParcelas() const;
  EntradaPagamentoCaixa Entrada() const;
};
