#pragma once
// What the two receipt forms share (the step wizard TmovRecPar and the
// single-screen TmovRecParBak, chosen by the option AuxRecNov): the fields
// the opener sets, the values grid with its editing and footer, the cheques
// grid, and the checks of the typed rows at confirmation.  Neither form
// writes to the database: ReceberParcelas reads their controls after OK.
#include <QString>

#include "finance/receivables/grade_recebimento.h"
#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

class TmovRecParComum : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString Contas MEMBER Contas)
  Q_PROPERTY(bool GerarChequeAutomatico MEMBER GerarChequeAutomatico)
  Q_PROPERTY(QString vCliente MEMBER vCliente)
  Q_PROPERTY(bool vTravarJuro MEMBER vTravarJuro)
public:
  QString Contas;
  bool GerarChequeAutomatico = false;
  Decimal vlr, VlrTotJur;
  QString vCliente;
  bool vTravarJuro = false;
  int ColAtu = 0, RowAtu = 0;
  int etapa = 0;

  QLineEdit* eDatPgto = nullptr;
  QTableWidget* sgValPag = nullptr;
  QTableWidget* sgChe = nullptr;
  QLineEdit* eTot = nullptr;      // "Total+Juro:"
  QLineEdit* eTotOri = nullptr;   // "Total Original:"
  QLineEdit* eValRec = nullptr;   // "Receb:"
  QLineEdit* eValTro = nullptr;   // "Troco:"
  QLineEdit* eCodCC = nullptr;
  QPushButton* bConcluir = nullptr;
  QPushButton* bCancelar = nullptr;
  QTimer* Timer2 = nullptr;

  // Rebuilds the values grid from Contas and the payment date.
  virtual void CriaGrid() = 0;
  // Enter in the last column of the cheques grid's last row.
  virtual void ChequeEnterNoFim() = 0;
  // The values grid's edit handler (column 0 of row 0 only refreshes the
  // footer).
  void sgValPagSetEditText(int coluna, int linha);

protected:
  explicit TmovRecParComum(QWidget* dono);

  // Each form describes its own controls (its Designer file) and hands the
  // shared ones over here, where they are wired alike.
  template <class Descricao>
  void AssumirControlesComuns(const Descricao& ui) {
    eDatPgto = ui.eDatPgto;
    sgValPag = ui.sgValPag;
    sgChe = ui.sgChe;
    eTot = ui.eTot;
    eTotOri = ui.eTotOri;
    eValRec = ui.eValRec;
    eValTro = ui.eValTro;
    eCodCC = ui.eCodCC;
    bConcluir = ui.bConcluir;
    bCancelar = ui.bCancelar;
    LigarControlesComuns();
  }
  QDate DataPagamento() const;
  void AplicarGrade(const ResultadoGradeRec& r);
  virtual void AtualizarRodape() = 0;
  virtual void sgCheSetEditText(int coluna, int linha);
  // After the cheques total changed.
  virtual void ChequesAlterados();
  Decimal TotalCheques() const;
  // The first check of the values rows: a positive difference drops the new
  // due date, a new due date must be a date; the absolute differences of
  // the rows without one are summed.  The refusal text, or empty.
  QString ConferirLinhasValores(Decimal& somaDiferencas);
  // Every cheque row: code below limite a bank (integer code and agency,
  // number), then the good-for date and a positive value.
  QString ConferirLinhasCheques(int limite, bool exigirContaCheques, bool contaChequesVazia,
                                bool reescreverValor);
  bool Recusar(const QString& texto);
  // Enter where the form gives it a meaning (true: swallowed); the other
  // keys go to the shared handlers.
  virtual bool TratarEnter(QWidget* foco) = 0;
  void InstalarTeclas();
  // Enter in the cheques grid: one column on (skipping the bank name), the
  // next row, or the end of the grid.
  bool EnterNosCheques(QWidget* foco);
  // "E&xcluir" empties the current cheque row (removed while others stay);
  // "Carregar" reads the saved cheques back.
  void LigarBotoesCheques(QPushButton* excluir, QPushButton* carregar);
  void FocarCelula(QTableWidget* g, int linha, int coluna);
  // Tab in the cheques grid moves as Enter does.
  bool tabComoEnterNosCheques_ = false;
  // Cell writes of the form itself, not heard as the user's edits.
  bool editandoGrade_ = false;

private:
  void LigarControlesComuns();
  void ReformatarCelula();
  // F3 and the arrows inside the grids' cells (true: the key was used).
  bool TeclaNasGrades(int tecla, QWidget* foco);
  QLineEdit* AuxiliarOculto(const char* nome);
};

// A bank or cash account as the receipt forms show it.
struct ContaRecebimentoRec {
  bool existe = false;
  bool ativa = true;     // ativo "0" is a deleted account
  QString codBan, cc, ban, codCat, cat, age, raz;
};
ContaRecebimentoRec LerContaRecebimentoRec(const QString& codigo);
// The user's right to move the account ("Mov-" + code, area CadCc).
bool PodeMovimentarContaRec(const QString& codigo);
