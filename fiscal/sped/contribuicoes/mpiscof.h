#pragma once
// TMovPisCof ("Gerador Arquivo Sped Fiscal Pis/Cofins"): the declarant's
// choices for the month's PIS/COFINS bookkeeping file, kept per user, the
// credits carried over from earlier periods, the run that writes the file
// into a folder the user picks and the hand-off to the accountant.
#include <QList>
#include <QString>
#include <memory>

#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;
class tEditFind;
struct EstadoEfdPisCof;
struct UsoCreditoEfd;

class TMovPisCof : public TForm {
  Q_OBJECT
public:
  explicit TMovPisCof(QWidget* dono = nullptr);
  ~TMovPisCof() override;

  QTabWidget* pSpePisCof;
  QWidget *tabGer, *tabCon, *indexDe, *tabConCrePerAnt;
  QLineEdit *eDatIni, *eDatFin, *eCodRecAnt;
  QComboBox *cbGerArq, *cbTipEsc;
  QFrame* pFor;
  tEditFind *eCodFor, *eCodCat, *eCodForSocConPar;
  QCheckBox* cbSomJurFin;
  QLabel *lNomEmp, *lCgcEmp, *lIeEmp;
  QLineEdit *eNomCon, *eCpfCon, *eCrcCon, *eEndEsc, *eBaiEsc, *eCgcEsc, *eCepEsc, *eCodIbgCidEsc, *eEmaEsc,
      *eTelEsc, *eFaxEsc;
  QLineEdit *eCodSufEmp, *eInsMunEmp, *eCodRecEmp;
  QComboBox *cbAtiEmp, *cbRegEmp, *cbSitEsp, *cbLucPre, *cbAprCreCom, *cbConSocApu, *cbIndIncTri, *cbIndNatPesJur,
      *cbCodRecPisPas, *cbCodRecCof, *cbImp, *cbIndTipOpe, *cbIndTipUniVen;
  QFrame* pImo;
  QTableWidget *dbgConCreAntPis, *dbgConCreAntCof;
  QPushButton *bInsCreAntPis, *bExcCreAntPis, *bInsCreAntCof, *bExcCreAntCof;
  QFrame* pInsCreAnt;
  QLineEdit *ePerCreAnt, *eTipCre, *eValCreApuPerAnt, *eValCreUtiMedDesPerAnt, *eCgcCed;
  QComboBox* cbOriCre;
  QFrame* pUtiCreApuPer;
  QTableWidget *tUtiCreApuPerPis, *tUtiCreApuPerCof;
  QFrame* pPro;
  QLabel* Progresso;
  QProgressBar* pbPro;
  QPushButton* bGer;

  void bGerClick();
  // The credits typed in the grids, in the order entered.
  const QList<CreditoAnteriorEfd>& CreditosPis() const { return tConCreAntPis_; }
  const QList<CreditoAnteriorEfd>& CreditosCof() const { return tConCreAntCof_; }
  // The state of the last run (its text, counters and totals).
  const EstadoEfdPisCof& Estado() const { return *estado_; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void PreencherListas();
  void RefazerListasRegime(bool manterContribuicao);
  void AtividadeMudou();
  void RegimeMudou();
  void TipoEscrituracaoMudou();
  bool SaiuDoControle(QObject* controle);
  void InserirCredito(bool pis);
  void ExcluirCredito(bool pis);
  void MostrarCreditos(bool pis);
  bool ParametrosValidos(QList<int>& categorias);
  void Recusar(const QString& texto, QWidget* controle);
  ParametrosEfdPisCof Parametros(const QList<int>& categorias) const;
  bool EscolherPasta(QString& pasta);
  void AvisarAliquotas();
  void OferecerEnvio();
  bool UsarCreditos(QList<UsoCreditoEfd>& pis, QList<UsoCreditoEfd>& cofins);
  void MostrarUsoCreditos(QTableWidget* grade, const QList<UsoCreditoEfd>& linhas);
  bool LerUsoCreditos(QTableWidget* grade, QList<UsoCreditoEfd>& linhas);

  std::unique_ptr<EstadoEfdPisCof> estado_;
  EmitenteEfdPisCof emitente_;
  QList<CreditoAnteriorEfd> tConCreAntPis_, tConCreAntCof_;
  QString ultimoArquivo_;   // the folder dialog starts beside it
};
