#pragma once
// "Leitura de Pedido de Saída (venda)": an operation takes one existing
// document by its code.  The caller sets the public fields, shows the
// dialog modally and, on OK, reads the document from tPed (and its items,
// instalments and party), which stand on it; then it frees the dialog.
// Tip says which kind of document: 2 sale, 10 customer order, 8 exchange
// or return, 1 purchase entry.  A document the caller may not take leaves
// "&Confirmar" disabled with the reason on the warning line.  In the cash
// registers' import mode (Cai) Enter asks the central workstation for the
// sale first (leitura_importacao.h).
#include <QString>

#include "foundation/ui/form.h"
#include "sales/order/formularios_troca.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class Tabela;

class tMovLeiPedSai : public TForm, public LeituraDocumentoVenda {
  Q_OBJECT
  Q_PROPERTY(int Tip MEMBER Tip)
  Q_PROPERTY(bool Cai MEMBER Cai)
  Q_PROPERTY(bool BloDocFis MEMBER BloDocFis)
  Q_PROPERTY(bool BloConRec MEMBER BloConRec)
  Q_PROPERTY(int CodCli MEMBER CodCli)
  Q_PROPERTY(int CodVen MEMBER CodVen)
  Q_PROPERTY(QString vCodPedSai MEMBER vCodPedSai)
  Q_PROPERTY(bool ImpSai MEMBER ImpSai)
public:
  explicit tMovLeiPedSai(QWidget* dono = nullptr);

  int Tip = 2;
  bool Cai = false;
  bool BloDocFis = false;
  bool BloConRec = false;
  int CodCli = 0;
  int CodVen = 0;
  QString vCodPedSai;
  bool ImpSai = false;

  Tabela* tPed;
  Consulta* tItePedSai;
  Consulta* tParPed;
  Consulta* tCli;
  Consulta* tMer;

  QLineEdit* eCodPed;
  QLabel* lFan;
  QLabel* lDat;
  QLabel* lValTit;
  QLabel* lVal;
  QLabel* lAvi;
  QLabel* lAgu;
  QPushButton* bNovTro;
  QPushButton* bCon;
  QPushButton* bCan;

  // The showing step: tables bound by Tip, vCodPedSai looked up.  Callers
  // that use the dialog unseen run it themselves.
  void FormShow();
  // Looks the code of the edit up: party, date, value, warning line and
  // whether "&Confirmar" may be pressed.
  void eCodPedChange();
  // Enter in the code edit.
  void eCodPedEnter();
  void bNovTroClick();

  void Preparar(int tip, bool cai, int codCli, int codVen) override;
  bool MostrarModal() override;
  int Documento() const override;

private:
  void AbrirTabelasDocumento();
  void MostrarDocumento(bool achado);
  QString RecusaDocumento() const;
  void ImportarVendaCaixa();
  int TrocaDeHoje() const;
  int NovaTroca() const;

  bool ligado_ = false;
};
