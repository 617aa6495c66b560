#pragma once
// "Produto": the one dialog through which every document form takes its
// product items.  It finds a variant from a reference, a barcode, an EAN,
// a scale label or the lookup, lets the user pick colour and size (single
// mode) or type one quantity per size (grid mode), proposes price, cost and
// commission and checks the entry.  It writes no document row: after a
// confirmed close the caller reads the grid sgQua (row 0 the variant code,
// row 2 the quantity of each column) and the edits, and posts the item.
// One instance serves a whole series of items; the caller frees it.
//
// The public fields callers set by name are Qt properties as well.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/order/itementry/variantes_item.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class Consulta;
class Tabela;
class TEditCodBarra;
class tFiltro;

class TmovInsPro : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString TipMov MEMBER TipMov)
  Q_PROPERTY(QString NumTab MEMBER NumTab)
  Q_PROPERTY(double PorRea READ PorReaDouble WRITE SetPorReaDouble)
  Q_PROPERTY(double PorComPad READ PorComPadDouble WRITE SetPorComPadDouble)
  Q_PROPERTY(bool vMudValUni MEMBER vMudValUni)
  Q_PROPERTY(bool Alterando MEMBER Alterando)
  Q_PROPERTY(QString ForQua MEMBER ForQua)
  Q_PROPERTY(QString ForVal MEMBER ForVal)
  Q_PROPERTY(QString ForCus MEMBER ForCus)
  Q_PROPERTY(int vLef MEMBER vLef)
  Q_PROPERTY(int vTop MEMBER vTop)
  Q_PROPERTY(int CodPedSai MEMBER CodPedSai)
  Q_PROPERTY(QString vCodOpePro MEMBER vCodOpePro)
  Q_PROPERTY(bool vPag MEMBER vPag)
  Q_PROPERTY(bool vValVenPro MEMBER vValVenPro)
  Q_PROPERTY(bool vDesIte MEMBER vDesIte)
  Q_PROPERTY(QStringList StrTecInsPro MEMBER StrTecInsPro)

public:
  explicit TmovInsPro(QWidget* dono = nullptr);
  ~TmovInsPro() override;

  // Inputs.
  QString TipMov;
  QString NumTab;
  Decimal PorRea;
  Decimal PorComPad;
  bool vMudValUni = true;
  bool Alterando = false;
  QString ForQua = QStringLiteral("%8.2n");
  QString ForVal = QStringLiteral("%8.2n");
  QString ForCus = QStringLiteral("%8.2n");
  int vLef = 0, vTop = 0;
  bool PosicaoPadrao = false;   // the caller placed the dialog at vLef, vTop
  int CodPedSai = 0;
  QString vCodOpePro;
  bool vPag = false;
  // The product shortcut keys of the calling form ("<key code>=<refs>").
  QStringList StrTecInsPro;
  // Outputs.
  Decimal ValVen;
  bool vValVenPro = false;
  bool vDesIte = false;
  // The variant whose price was resolved last (the callers' tMer row).
  std::optional<VarianteItem> MercadoriaAtual() const { return merAtual_; }

  // Bands.
  QFrame *pCodMer, *pPad, *pGra, *pTam, *pCon, *pDadPro, *pValVenTab, *pDes, *pValVen, *pNovValVen, *pComValCus,
      *pFatCon, *pInsImpIpi, *pInsImpIcm, *pQua, *pNumLot, *pDesIte, *pQuaTam, *pBotoes;
  // Controls.
  QLabel *lCodMer, *lPad, *lPadDis, *lTam, *lTamDis, *lVal, *lPorCom, *lValCus, *lQuaTot;
  TEditCodBarra* eCodMer;
  TEditCodBarra* eCodMer_n1;
  QLineEdit *eMer, *eUni, *eCodPad, *ePad, *eCodGra, *eTam, *eCon, *eMar, *eRefFor, *eValVenAtu, *ePorDes,
      *eValPorDes, *eValDes, *eValTotDes, *eVal, *eNovValVen, *eNovDesFor, *ePorCom, *eValCus, *eQuaFor, *eFatConUni,
      *eUniFor, *eValFor, *eBasCalIpi, *ePorBasCalIpi, *eAliIpi, *eValImpIpi, *eCodSitTriIpi, *eBasCalIcm,
      *ePorBasCalIcm, *eAliIcm, *eValImpIcm, *eCodSitTriIcmSubTri, *eQua, *eNumLot;
  QCheckBox* cbAlt;
  QComboBox* cbValVen;
  QPlainTextEdit* mDesIte;
  QTableWidget* sgQua;
  QPushButton *bTer, *bAdi;
  tFiltro* Filtro;
  // `mercador` on the variant found or priced last: callers read its
  // fiscal fields; opened on first use, moved by keyed look-ups.
  Tabela* tMer;
  // With the company switch MaoObrPedSai: the section of the variant of
  // tMer (callers read its `Tip`); closed otherwise.
  Consulta* tSecMer;
  QTimer* tSeta;
  QLabel* lSeta;   // the arrow under the grid's current column

  // Bands: enabled at their design height, or disabled at 1 pixel; the
  // client height then ends at the buttons band.
  static void AtivarBanda(QFrame* banda, bool ativa);
  void ArrumarBandas();
  bool ModoGrade() const;
  // The confirmation ("Adicionar"): true when the dialog closed with OK.
  bool Confirmar();
  // Position of the arrow under the grid's current column (the 100 ms timer
  // draws it there).
  void DesenharSeta();

private:
  double PorReaDouble() const { return PorRea.ParaDouble(); }
  void SetPorReaDouble(double v) { PorRea = Decimal::DeDouble(v); }
  double PorComPadDouble() const { return PorComPad.ParaDouble(); }
  void SetPorComPadDouble(double v) { PorComPad = Decimal::DeDouble(v); }

  void CriarComponentes();
  void LigarEventos();
  void PrepararExibicao();
  // The product look-up when the reference is left.
  void BuscarProduto();
  std::optional<VarianteItem> BuscarPeloLeitor(const QString& codigo);
  std::optional<VarianteItem> BuscarComoReferencia(const QString& codigo);
  bool TratarEtiquetaBalanca(const QString& codigo);
  void MostrarProduto(const VarianteItem& v);
  // The grid of the reference's variants.
  void RefazerGrade(bool forcar = false);
  void AdicionarColuna(int cod, const QString& tam, const QString& qua);
  void OrdenarTamanhos();
  void EntradaTamanho();
  void PreencherConjuntos();
  void ProporPreco(int codMer);
  void LimparPreco();
  void PosicionarMercadoria(int cod);
  void MudouCor();
  void PrecoOperacao();
  void MudouGrade();
  void MudouConjunto();
  // Value handlers.
  void MudouValorAtual();
  void MudouValorUnitario();
  void MudouQuantidade();
  void MudouFornecedor();
  void MudouImpostoIpi();
  void MudouImpostoIcm();
  void AtualizarTotalGrade();
  // Keys.
  void TeclaPrevia(int& tecla, Qt::KeyboardModifiers estado);
  void TeclaProduto(int tecla);
  bool LetraParaBusca(QWidget* foco, int tecla, Qt::KeyboardModifiers estado);
  void PesquisarProduto();
  bool ChecarSomenteLeitura(int tecla);
  // The next (or previous) control a person can type into: read-only edits
  // and the controls of a band switched off are passed over.
  void FocarDigitavel(bool proximo);
  // Without the size grid's band the person sees one quantity, "Qtde.:":
  // it is the quantity of every variant of the grid.
  void QuantidadeMostradaNaGrade();
  bool GradeTemQuantidade() const;
  bool LiberarDescontoItem(const Decimal& percentual);

  std::optional<VarianteItem> merAtual_;
  std::vector<VarianteItem> variantes_;   // of the reference on the grid
  // The rows of the reference a look-up found, for the grid it rebuilds.
  std::optional<VariantesComPrimeira> variantesDaBusca_;
  // The price columns of the last price source asked.
  std::optional<ColunasPrecoItem> colunasPreco_;
  // During a product look-up: the product tMer was positioned on by it, so
  // the price proposal of the same look-up does not read it again.
  bool emBusca_ = false;
  int merPosicionado_ = 0;
  QString referenciaBuscada_;
  bool vLocalizar = false;
  bool vLimparTecla = false;
  bool leitor_ = false;
  bool ocupado_ = false;
};
