#pragma once
// "Relatório de Despesas": payable instalments chosen by a panel of filters
// (consulta_pagar.h) in a string grid whose column order the user keeps
// (colunas_relpagar.h).  The user marks rows, sees their total, and pays the
// marked open instalments in one call of the shared payment; receipts of
// paid instalments go through the shared receipt procedure.
//
// It is also the consultation dialog of the payables register (TCadPag):
// shown modally, a double-click ends it with OK (cod and CodParPagSel then
// hold the row's payable and instalment), "&Cadastro" with
// kResultadoCadastroRelPagar, "+" with kResultadoInserirRelPagar, "&Sair"
// with cancel.  Closing only hides it: the register shows it again with the
// last filters and rows.
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QString>
#include <vector>

#include "finance/payables/colunas_relpagar.h"
#include "finance/payables/consulta_pagar.h"
#include "foundation/ui/form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TCadPag;
class tRelSof1;
class ImpressaoRelPagar;
struct SomasImpRelPagar;
struct LinhaRelPagar;

inline constexpr int kResultadoCadastroRelPagar = 5;
inline constexpr int kResultadoInserirRelPagar = 6;

class TRelPagar : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString cod MEMBER cod)
  Q_PROPERTY(QString CodParPagSel MEMBER CodParPagSel)
  Q_PROPERTY(QString CampoRel MEMBER CampoRel)
public:
  explicit TRelPagar(QWidget* dono = nullptr);
  ~TRelPagar() override;

  QString cod;            // payable of the row chosen by double-click
  QString CodParPagSel;   // instalment pre-selected by the opener / chosen
  QString CampoRel;       // the supplier field shown as its name
  bool Final = false;     // "ResGerPorMes"
  bool MudouColunas = false;
  LayoutRelPagar Layout;         // the grid's columns as built at creation
  LayoutRelPagar LayoutMovido;   // the order the user sees after moving columns
  QPointer<TCadPag> vCadPag;   // the register whose allocations filter the rows

  QLineEdit *eCodFor, *eCodCat, *eDoc, *eCodPlaCon, *eCodCenCus, *eCodCc, *eBan, *eCc, *eCodForPag, *eObs;
  QLineEdit *eValIni, *eValFin, *eCodLot;
  QLineEdit *eDatIniVct, *eDatFinVct, *eDatIniPgt, *eDatFinPgt, *eDatIniEmi, *eDatFinEmi, *eDatIniLan, *eDatFinLan;
  QLineEdit *eDatIniLanPag, *eDatFinLanPag;
  QCheckBox *cbSemPlaCon, *cbAba, *cbChe, *cbRepGar, *cbImpTex2, *cbLisTot;
  QComboBox *cbTemDup, *cbOrd;
  QRadioButton *rbApa, *rbPag, *rbTod;
  QLabel *lCodLot, *lVlrAba, *Rodape;
  QPushButton *BitBtn1, *bPag, *bRecRep, *bImp, *Inserir, *BitBtn2, *BitBtn3;
  QTableWidget* s;
  QLineEdit *eTot, *eSel, *eQua, *eVlrAba, *eRefBan;
  QMenu* PopupMenu1;
  QAction *MarcarTodas1, *DesmarcarTodas1, *InverterSelecao1;

  void BitBtn1Click();    // "&Aplicar"
  void bPagClick();       // "&Pagar" and Enter in the grid
  void bRecRepClick();    // "Recibo" / "Repasse"
  void bImpClick();       // "&Imprime" (relpagar_impressao.cpp); "Cancelar" while printing
  bool Imprimindo = false, CancelarImpressao = false;
  bool SoMarcadas = false;          // "Selecionadas" was chosen for the run
  tRelSof1* RelSof1 = nullptr;      // the engine while a print lasts
  void MarcarLinha(int linha);   // toggles the mark of a data row
  void MarcarTodas();
  void DesmarcarTodas();
  void InverterSelecao();
  void sDblClick(int linha);
  // The grid column of a data column key (its position) and the text there.
  int Coluna(int chave) const { return Layout.posicao[chave]; }
  QString Texto(int linha, int chave) const;
  bool Marcada(int linha) const;
  int Linhas() const;     // data rows (the empty row of an empty list not counted)

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  void FormShow();
  void MontarCabecalho();
  FiltrosPagar LerFiltros() const;
  bool ConferirPermissoes(bool& planoRestrito);
  void LerLinhas(Consulta& q, std::vector<LinhaRelPagar>& linhas);
  void AcrescentarCheques(std::vector<LinhaRelPagar>& linhas);
  void Ordenar(std::vector<LinhaRelPagar>& linhas) const;
  void MostrarLinhas(const std::vector<LinhaRelPagar>& linhas);
  void Definir(int linha, int chave, const QString& texto);
  void Definir(LinhaRelPagar& linha, int chave, const QString& texto) const;
  static LinhaRelPagar& NovaLinha(std::vector<LinhaRelPagar>& linhas);
  void Pintar(int linha);
  static bool Atrasada(const QString& vencimento, const QString& pago, const QDate& hoje);
  void SomarSelecao(int linha, bool somar);
  QString CodigosMarcadosNaoPagos(QList<int>& linhas) const;

  // Printing (relpagar_impressao.cpp).
  void Imprimir(bool porCampo);
  void CabecalhoImpressao(ImpressaoRelPagar& s, const QString& titulo, bool filtros);
  void ImprimirLinha(ImpressaoRelPagar& s, int linha, SomasImpRelPagar& somas);
  void ImprimirTotais(ImpressaoRelPagar& s, const SomasImpRelPagar& somas);
  void ImprimirResumoMensal(ImpressaoRelPagar& s);
  int TipoOrigemImpressao(int pagar);
  QHash<int, int> origensImpressao_;

  int linhasDados_ = 0;
  QString dicaAplicacao_;   // the application hint while the list shows
};

// The shared list variable of the register's openers.
extern QPointer<TRelPagar> RelPagar;
