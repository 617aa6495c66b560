#pragma once
// "Receber Contas": the open instalments of a contract at the counter, with
// today's interest, marked and received through the receipt form, or
// printed as a receipt.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class TmovRecRap : public TForm {
  Q_OBJECT
public:
  explicit TmovRecRap(QWidget* dono = nullptr);

  QWidget* pCli;           // the customer panel (hidden by the sales forms)
  QLineEdit* eCodCli;
  QLineEdit* eCli;
  QLineEdit* eCodCon;
  QLineEdit* eDesImo;
  QTableWidget* sg;
  QLineEdit* eTotGer;      // "Total Geral"
  QLineEdit* eTotSel;      // "Total Selecionado"
  QPushButton* bExc;       // "Excluir Ultimo Cliente (-)"
  QPushButton* bAdi;       // "Adicionar Cliente (+)"
  QPushButton* bRec;       // "&Receber"
  QPushButton* bRecibo;    // "Reci&bo"
  QPushButton* bCaixa;     // "Cai&xa"

  void ListarContrato();
  void Marcar(int linha);
  void Receber();
  void Recibo(const QString& marca);
  void ExcluirUltimoCliente();
  void AdicionarCliente();

private:
  void Esvaziar();
  void AcrescentarLinhas(const QString& condicao, const QVariant& valor);
  void AtualizarTotais();
  bool Listada(const QString& cod) const;
  bool TratarTecla(int tecla);
  QString sql;
  bool adicionando_ = false;
};
