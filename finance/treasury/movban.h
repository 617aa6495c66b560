#pragma once
// "Conciliação Bancária": the entries of one bank account typed, listed
// while pending, reversed and confirmed; issued cheques cleared.  Also run
// by the cash book, shown on its account or unshown for one transfer.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class TmovBan : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool LivCai MEMBER LivCai)
  Q_PROPERTY(QString CodCcAtu MEMBER CodCcAtu)
  Q_PROPERTY(QString CodCcTra MEMBER CodCcTra)
  Q_PROPERTY(bool vNotPod MEMBER vNotPod)

public:
  explicit TmovBan(QWidget* dono = nullptr);

  bool LivCai = false;
  QString CodCcAtu;
  QString CodCcTra;
  bool vNotPod = false;

  // comSender: the button was pressed (not the opening nor the cash book).
  void BitBtn3Click(bool comSender = false);
  void btlancarClick();
  int Conta() const { return conta_; }

  QLineEdit *eConta, *eBan, *eSal, *eCc, *eCat;
  QLineEdit *eDat, *edDocumento, *edTipo, *eVlr, *eSalAnt;
  QLabel *lTipNom, *lDebCre, *lNom, *lPreDat, *lDica, *lHora, *lData;
  QFrame *pMsg, *pRodape, *pPendentes;
  QTableWidget *gTipos, *gPendentes;
  QPushButton *btlancar, *BitBtn3, *bPendentes, *bRelatorio, *bEstorna, *bConfirma, *bEstornaSaldo, *bSair;
  QTimer* Timer1;

private:
  void Mostrar();
  void AtualizarTipos();
  void MostrarConta();
  void edTipoChange();
  void Tique();
  void AlternarPendentes();
  void AbrirPendentes();
  void FecharPendentes();
  void RecarregarPendentes();
  void Estornar();
  void ConfirmarSaldo();
  void EstornarSaldo();
  void AbrirRelatorio();
  void LimparEntrada();
  void ChequeDevolvido(const QDate& data);
  // Checks of the typed entry; false after the refusal's message.
  bool DataAceita(QDate& data);
  bool ValorAceito(int tipo, Decimal& valor);
  bool DestinoTransferencia(int& destino);

  int conta_ = 0;
};
