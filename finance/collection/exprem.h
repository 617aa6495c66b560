#pragma once
// "Remessa": one CNAB remittance file for one bank account from the
// instalments its opener gives (CodParRec, codes followed by "|" or
// separated by ",").  "Consultar" prepares the slips, names the file, takes
// the account's file sequence and writes the file through the writer of the
// account's bank and standard; "Gerar Arquivo" marks the instalments written
// as remitted, "Cancela" deletes the file and gives the sequence back while
// no later file took the next one.  The form refuses to close between the
// two.
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct LeiauteRemessa;

class tExpRem : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodParRec MEMBER CodParRec)
  Q_PROPERTY(QString NomArq MEMBER NomArq)
public:
  explicit tExpRem(QWidget* dono = nullptr);

  QString CodParRec;  // the instalments given; a comma list after the preparation
  QString NomArq;     // the file written, empty when none
  bool ConCan = true; // the form may close

  QTabWidget* pc;
  QLineEdit *eCodCc, *eCodBan, *eBan, *eAge, *eAgeDig, *eCon, *eCcDig, *eAgeCcDig, *eCodCed, *eCodCedDig, *eCar,
      *eVar, *eModSer, *eAce, *eCodEmp, *eProBol, *ePadCNA, *ePasArqRem, *eSeqArqRem, *eRaz, *eCgc, *ePos,
      *eCodCcCor;
  QPlainTextEdit* dbmInsBol;
  QCheckBox* cbCobBem;
  QPushButton *bGerArq, *bCon, *bCan, *BitBtn3;
  QTableWidget* DBGrid1;

  void eCodCcChange();
  void eCodBanChange();
  void eCarChange();
  bool PasArqRem(const QString& pasta);
  void bImpClick();   // "Consultar"
  void bConClick();   // "Gerar Arquivo"
  void bCanClick();   // "Cancela"
  void BitBtn3Click();  // "Abrir Arquivo"
  // Space on the grid: the current row in or out of the file.
  void AlternarInclusao(int linha);

  const std::vector<TituloRemessa>& Titulos() const { return titulos_; }

private:
  RemessaContexto Contexto() const;
  QString GerarArquivo();
  bool EscreverArquivo(const QString& caminho);
  bool TomarSequencia(QString& sequencia);
  void DevolverSequencia();
  void MostrarTitulos();
  bool PodeFechar();
  void EnviarBoletosEmail(const QStringList& codigos);
  void ExigirParcelasComoLidas(const QString& lista) const;
  bool eventFilter(QObject* alvo, QEvent* evento) override;

  CarteiraRemessa carteira_;
  std::vector<TituloRemessa> titulos_;
  std::vector<std::int64_t> escritas_;  // instalments in the file
  QString sequenciaArquivo_;            // the sequence this file took
  std::set<std::int64_t> enviadas_;     // sent in an earlier remittance when the file was made
};
