#pragma once
// tMovNovCon ("Novo Contrato"): the sale of one property to one or more
// buyers.  The property is chosen and confirmed first; then the buyers with
// their shares, the entries, the instalment groups, the balloons and the
// brokers are typed as rows, a price table of the development may fill the
// first entry and group, and "&Confirmar" checks everything, asks, and
// writes the contract with its receivable.  The customer form opens it
// modally, giving its customer (codcli), and reads vGerCon afterwards.
#include <QList>
#include <QPointer>
#include <QString>

#include "foundation/decimal.h"
#include "realestate/contracts/movnovcon_consultas.h"
#include "foundation/ui/form.h"

class LinhasPainel;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class tEditFind;
struct DadosContratoVenda;

class tMovNovCon : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString codcli MEMBER codcli)
  Q_PROPERTY(int codImo MEMBER codImo)
  Q_PROPERTY(bool TemPro MEMBER TemPro)
  Q_PROPERTY(bool vGerCon MEMBER vGerCon)
  Q_PROPERTY(int CodCliProprietario MEMBER CodCliProprietario)
public:
  explicit tMovNovCon(QWidget* dono = nullptr);

  // Set by the caller before showing: "code" or "code|share" items joined
  // by ","; the property to start with (0: none); kept for the caller.
  QString codcli;
  int codImo = 0;
  bool TemPro = false;
  // After it closes: the contract was written and committed; for a
  // property the firm owns in part, the owner charged (0 otherwise), on
  // whom the customer form positions itself.
  bool vGerCon = false;
  int CodCliProprietario = 0;

  // One per entry row and per balloon row, in creation order: the edits
  // the entry total reads (a balloon has only its value).
  struct tParEnt {
    QPointer<QLineEdit> vRefEdiQua, vRefEdiVal, vRefEdiTot;
  };
  QList<tParEnt> ParEnt;

  QLineEdit *eCodDesImo, *eDesImo, *eData, *eQua, *eCodLot, *eLot;
  QLineEdit *eValTotVis, *eVlrTotImo, *ePorImo, *eValPorImo;
  QLineEdit *eVlrTotPar, *eVlrTotEnt, *eVlrTotFin, *eVlrDif;
  QLineEdit *eCodPlaCon, *ePlaCon, *ePlaConCod, *eDatInc, *eCodCon, *eMesBas, *eJurCon, *eValCau;
  tEditFind *eCodCat, *eCodCenCus;
  QLabel* lSit;
  QPushButton *bCon, *BitBtn1, *bCancelar;
  QCheckBox* cbReaMen;
  QFrame* pCon;
  QTabWidget* pcPar;
  QWidget *tsEnt, *tsPar, *tsBal;
  QGroupBox* pTabPre;
  QTableWidget* gTabPre;
  LinhasPainel *Clientes, *Entradas, *Parcelas, *Corretores, *Baloes;

  // The property code changed: look it up and offer it (Confirma enabled
  // when available).
  void ImovelMudou();
  // "Confirma": the property is locked and the contract may be typed.
  void ConfirmaClick();
  void ValorVistaMudou();
  // A price-table row applied to entry 1 and group 1.
  void AplicarTabelaPreco(int linha);
  void TotalizarEntradas();
  void TotalizarParcelas();
  void BaseDoPrimeiroGrupo();
  // "&Confirmar": the checks in order, the question, the writing.
  void ConfirmarClick();

  // The firm's share of the property value: the base of the brokers'
  // commission and, for a part-owned property, the amount charged.
  Decimal ValorParteImovel() const { return vValPorImo; }

private:
  void MontarLinhas();
  void LigarCampos();
  void AoMostrar();
  void DistribuirCompradores();
  void LimparImovel();
  void OferecerImovel(int cod);
  void SugerirNumeroContrato();
  void PreencherCorretoresDoImovel(int cod);
  void AbrirTabelaPreco(int codLot);
  void EntradaMudou(QWidget* linha);
  void CorretorMudou(QWidget* linha);
  void PorcentagemCorretorMudou(QWidget* linha);
  void PlanoContasMudou();
  void LoteamentoMudou();
  void TotalizarFinanciado();
  // The category or cost centre left: its own check (required, known).
  void ConferirObrigatorio(tEditFind& campo);

  // The checks of "&Confirmar"; false at the first that fails (its message
  // shown, the focus on its field).
  bool Verificar();
  bool VerificarMesBase();
  bool VerificarPlanoContas();
  bool VerificarPorcentagens();
  bool VerificarRepetidos();
  bool VerificarNumeroContrato();
  bool VerificarQuantidadesGrupos();
  bool VerificarEntradas();
  bool VerificarGrupos();
  bool VerificarRetroativo();
  bool VerificarBaloes();

  // The form's values as the writing takes them; a typed text the field
  // cannot take raises EConvertError.
  DadosContratoVenda DadosDigitados() const;
  void Gravar();

  Decimal vValPorImo;
  bool vSemValor = false;     // the chosen property has no value of its own
  bool vImovelConfirmado = false;
  bool vConferindo = false;   // a required box is being checked (its message moves the focus)
  QList<QWidget*> vPaineisContrato;   // enabled once the property is confirmed
  QVector<LinhaTabelaPreco> vTabPre;   // the development's price table, as the grid shows it
};
