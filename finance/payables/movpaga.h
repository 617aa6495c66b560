#pragma once
// TmovPaga ("Assistente de Pagamento"): how a set of payable instalments is
// paid.  Step 0 the payment date, 1 the form of payment, 2 the account,
// 3 the own cheques or the customers' cheques, 4 the value paid per
// instalment.  It writes nothing: PagarContas creates it by class name,
// hands it `contas` and `vlr`, shows it before opening its transaction and,
// after "&Concluir", reads its controls (names fixed in
// business/pagar_contas.h) and writes the payment.
//
// The own cheques live in memory (`tCheEmiTem`) until the payment writes
// them: no other workstation sees, counts or deletes a cheque of a payment
// still being typed, and a payment that fails leaves none behind.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class Consulta;
class TabelaMemoria;
class TDataSource;
class TDBGrid;

class TmovPaga : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString contas MEMBER contas)
  Q_PROPERTY(QString vlr READ VlrTexto WRITE DefinirVlr)
public:
  explicit TmovPaga(QWidget* dono = nullptr);

  QString contas;      // instalment codes joined by "|", in the order shown
  Decimal vlr;         // their sum: the first own cheque's value
  int etapa = 0;
  Decimal vlrCheEmi;   // the own cheques' total

  // Step 0 to 2.
  QLineEdit* eDatPgto;
  QRadioButton *cheque, *dinheiro, *CC, *rbCheCli, *rbConRec;
  QLineEdit *eCodCC, *lbBan, *lbCC;
  QLabel* lbCodCC;
  // Step 3: own cheques.
  TabelaMemoria* tCheEmiTem;
  TDBGrid* gCheEmi;
  QLineEdit* eValCheEmi;
  QPushButton *bIncChe, *bExcChe;
  // Step 3: customers' cheques.
  TabelaMemoria* cCheCli;
  Consulta* qCheDev;
  TDBGrid *gCheCli, *gCheDev;
  QLineEdit *eNumChe, *eQuaChe, *eVlrTotCheCli, *eVlrFal, *eDatPreIni, *eDatPreFim;
  QPushButton* bSelAut;
  QProgressBar* pbSelAut;
  QLabel* lbCliDev;
  // Step 4.
  QTableWidget* sgValPag;
  QLineEdit *eValTot, *eValPag, *eValDif, *eValChe;
  QLineEdit* eDatnovovcto;
  QPushButton *bAnt, *bPro, *bCon, *bCan;

  void MostrarEtapa(int nova);
  void Proximo();
  void Anterior();
  // A new own cheque proposed from the current one (or the first).
  void NovoCheque();
  // The number typed or read by a cheque reader in eNumChe.
  void AlternarChequeCliente();
  void SelecaoAutomatica();
  // The value grid: cell (linha, coluna) of a data row changed.
  void CelulaEditada(int linha, int coluna);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool TeclaAssistente(QObject* alvo, int tecla, Qt::KeyboardModifiers estado = Qt::NoModifier);
  QString VlrTexto() const;
  void DefinirVlr(const QString& texto);
  int EtapaAnterior() const;
  bool PodeIrParaValores();
  void ProcurarConta();
  // Value grid (movpaga_grade.cpp).
  void PrepararGradeValores();
  bool MontarGradeValores();
  void SomarGradeValores();
  void TeclaGradeValores(int tecla);
  void AuxiliarGradeValores();
  // Own cheques (movpaga_cheques.cpp).
  void PrepararChequesProprios();
  void SomarChequesProprios();
  void ContaDoChequeMudou();
  void ConferirChequeProprio();
  void TeclaChequesProprios(QWidget* foco, int tecla);
  // Customers' cheques (movpaga_cheques_clientes.cpp).
  void PrepararChequesClientes();
  void MontarChequesClientes();
  void MarcarChequeCliente(bool sel);
  void SomarChequesClientes();
  void MostrarDevolvidosCliente();
  // Closing (movpaga_fechamento.cpp).
  bool PodeFechar();
  bool ConferirFechamento(bool& repetir);
  bool CorrigirBaixa(int linha, bool& repetir);

  QStackedWidget* pEtapas;
  TDataSource *dsCheEmi, *dsCheCli, *dsCheDev;
  bool chequesClientesMontados_ = false;
  int linhaDoChequeAtual_ = 0;
};
