#pragma once
// TformEnvEmailNFE ("Enviar Email NFE"): mails fiscal files — invoices or
// manifests chosen by number, a month's files for the accountant (packed
// into one archive when asked), or any file as an attachment.  The invoice,
// manifest, tax-file, backup and report forms create it, fill its fields and
// either show it or run its send themselves (PageControl1Change and
// BitBtn1Click by name).
#include <QString>

#include "fiscal/email/arquivos_fiscais.h"
#include "fiscal/email/textos_email_fiscal.h"
#include "foundation/internet/email_tipos.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TformEnvEmailNFE : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool vMDF MEMBER vMDF)
  Q_PROPERTY(QString vModNotFis MEMBER vModNotFis)
  Q_PROPERTY(QString vEmaRes MEMBER vEmaRes)
  Q_PROPERTY(QString vAssEma MEMBER vAssEma)
public:
  explicit TformEnvEmailNFE(QWidget* dono = nullptr);

  bool vMDF = false;    // manifest mode
  QString vModNotFis;   // model of the invoices
  QString vEmaRes;      // reply-to that replaces the company's own
  QString vAssEma;      // subject of an attachment mail

  QTabWidget* PageControl1;
  QWidget* tsEnvSim;
  QWidget* tsEnvCon;
  QWidget* tsEnvAne;
  QLineEdit* eNotFisNum;
  QLineEdit* eMesAno;
  QLineEdit* eEmi;
  QLineEdit* eModNot;
  QCheckBox* cbEnvPdf;
  QCheckBox* cbCom;
  QCheckBox* cbGuaCopAne;
  QWidget* pEmp;
  QLineEdit* eEmp;
  QLineEdit* eSer;
  QLineEdit* ediAnexo;
  QLineEdit* eMail;
  QPlainTextEdit* Memo2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QLabel* lStatus;
  QPlainTextEdit* Memo1;
  QGroupBox* pConfig;
  QLineEdit* eEmaRes;
  QLineEdit* eEmaCon;
  QLineEdit* eEmaSup;
  QLineEdit* eSmt;
  QLineEdit* eCon;
  QLineEdit* eSen;
  QLineEdit* ePor;
  QCheckBox* CheckBox1;

  Q_INVOKABLE void PageControl1Change();
  Q_INVOKABLE void BitBtn1Click();
  void eMesAnoChange();

private:
  email_fiscal::Pagina PaginaAtual() const;
  email_fiscal::TipoEnvio TipoAtual() const;
  void Progresso(const QString& linha);
  bool RespostaValida(QString& resposta);
  bool DestinatariosValidos(QStringList& destinatarios);
  ContaEmail ContaAnexo() const;
  ContaEmail ContaExportacao() const;
  QString Corpo(const QString& abertura) const;
  bool Enviar(const QStringList& anexos, const QString& assunto, const QString& resposta,
              const QStringList& destinatarios, const QString& corpo, const ContaEmail& conta);
  void EnviarAnexo(const QString& assunto, const QString& resposta, const QStringList& destinatarios);
  void Exportar(const QString& assunto, const QString& resposta, const QStringList& destinatarios);
  bool PedidoDaPagina(email_fiscal::PedidoArquivos& pedido);
  void GuardarCopia(const QString& pacote);
  void EscolherAnexo();
};
