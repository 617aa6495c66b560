#pragma once
// "Retorno": reads a bank's return file by the layouts of retorno.ini,
// shows each title with what the database knows of its instalment, and
// acts on the rows: "Receber" settles the paid ones into the account,
// "Imprimir" lists them, "Recibo" prints the receipts, "Consulta" opens
// the receivables register.
#include <QString>
#include <memory>
#include <vector>

#include "finance/collection/casamento_retorno.h"
#include "finance/collection/retorno/leitor_retorno.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TIni;
class tRelSof1;
class ModeloRetorno;

class TImpRet : public TForm {
  Q_OBJECT
public:
  explicit TImpRet(QWidget* dono = nullptr);
  ~TImpRet() override;

  QLineEdit *Edit1, *eDatIni, *eDatRet, *eSomLiq, *eDatArq, *eArqSel;
  QToolButton *SpeedButton1, *SpeedButton2;
  QCheckBox* cbDatCre;
  QPushButton *Button1, *Button2, *bRecibo, *bCon;
  QListWidget* FileListBox1;
  QTableWidget* DBGrid1;
  QPlainTextEdit* mObs;

  // The rows as the grid shows them, in its order.
  const std::vector<LinhaRetorno>& Linhas() const { return linhas_; }
  const CabecalhoRetorno& Cabecalho() const { return cabecalho_; }

  void PreencherLista();           // the folder (or its month folder) into the list
  void BitBtn1Click();             // reads the list's current file
  void Button1Click();             // "Receber"
  void Button2Click();             // "Imprimir"
  void bReciboClick();             // "Recibo"
  void bConClick();                // "Consulta"

private:
  QString MesRevisto() const;      // "mmyyyy" when "Rever mês:" holds a valid month
  QString ArquivoSelecionado() const;
  bool LerArquivo(const QString& arquivo, bool& reler);
  bool MensagemFalhaLeitura(LeituraRetorno::Falha falha);
  bool ContaDoArquivo();
  void MostrarLinhas();
  void MostrarObs();
  bool CreditoNoMesAtual();
  QString CarteiraRemessa();
  void CabecalhoSof(tRelSof1& r);
  void ImprimeSof();

  std::unique_ptr<TIni> ini;
  std::unique_ptr<ModeloRetorno> modelo_;
  QString Banco;                   // the recognised entry (K)
  CabecalhoRetorno cabecalho_;
  ContaRetorno conta_;
  std::vector<LinhaRetorno> linhas_;
  bool Primeiro = false;
  int reciboDesde_ = 0;
  tRelSof1* RelSof1 = nullptr;
};
