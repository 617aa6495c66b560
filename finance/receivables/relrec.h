#pragma once
// "Relatório de Receitas": the receivables list.  Its filters make the list
// query (relrec_consulta.h), its rows carry the late charges of the day
// (relrec_linhas.h), and the marked rows go on to the letter file and the
// printed lists.  The register TcadRec shows it modally as its search
// dialog: a double-click ends it with 1 (cod and CodParRecSel then hold the
// row's receivable and instalment), "&Cadastro" with 5, "+" or Ctrl+Insert
// with 6.  The received-cheques register uses it as an instalment picker
// (bPag with modal result 1, rows of cdLis with Sel and Pag "não").
// Its public fields are Qt properties too, for callers that reach the form
// by class name.
#include <QColor>
#include <QPointer>
#include <QString>
#include <vector>

#include "finance/receivables/relrec_linhas.h"
#include "finance/receivables/relrec_selecao.h"
#include "foundation/ui/form.h"

class Consulta;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TabelaMemoria;
class TcadRec;
class tContador;
class tRelSof1;
class TDataSource;
class tDbGridNew;
class tEditFind;
class TRadioGroup;
struct FiltrosRelRec;

class TRelRec : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString cod MEMBER cod)
  Q_PROPERTY(QString CodParRecSel MEMBER CodParRecSel)
  Q_PROPERTY(int Ordem MEMBER Ordem)
  Q_PROPERTY(QString CampoRel MEMBER CampoRel)
public:
  explicit TRelRec(QWidget* dono = nullptr);
  ~TRelRec() override;

  QString CampoRel;
  QString cod;
  QString CodParRecSel;
  int Ordem = -1;
  bool Imprimindo = false, CancelarImpressao = false, ImpApeSel = false;
  QString vSqlHisCob;

  Consulta* qLista;
  TabelaMemoria* cdLis;
  TDataSource* dsLis;

  QTabWidget* PageControl1;
  QRadioButton *rbTod, *rbPag, *rbApa;
  QLineEdit *eCodCli, *eCli, *eCgcCli, *eCodCat, *eCat, *eCodCid, *eCid, *eValIni, *eValFin;
  QLineEdit *eCodForPag, *eForPag, *eObs, *eCodCon, *eCon, *eCodVen, *eVen, *eCodFor, *eFor;
  QLineEdit *eDatIniVct, *eDatFinVct, *eDatIniPgt, *eDatFinPgt, *eDatIniEmi, *eDatFinEmi, *eDatIniLan, *eDatFinLan;
  QLineEdit *eTpoPgt, *eCodCc, *eBan, *eCc, *eDoc, *eDatIniEmiBlo, *eDatFinEmiBlo, *eCodBanRem, *eSomCom;
  QCheckBox *cbAgrFil, *cbSemPlaCon, *cbCodCob, *cbDatPro, *cbExiCom, *cbLot, *cbLoc, *cbExiDadImo, *cbImpTex2;
  QCheckBox *cbLisTot, *cbImpHIs;
  QComboBox* cbOrd;
  TRadioGroup *rgTemBlo, *rgCliGerRem, *rgLisGerRem;
  tEditFind *eCodLot, *eCodPlaCon, *eCodCenCus, *eCodCob;
  QWidget *pVen, *pCor;
  QLabel *Label5, *lValJur, *lVlrAba;
  tDbGridNew* dgnLis;
  QLineEdit *eTot, *eSel, *eValPar, *eValJur, *eQua, *eVlrAba;
  QLineEdit *eTaxMen, *eValTriCal;
  QPushButton *BitBtn2, *BitBtn4, *BitBtn56, *inserir, *bPag, *bImp, *BitBtn1;
  QLabel *Rodape, *lhora, *ldata;
  QTimer* Timer1;
  tContador* tCon;   // the progress of the rows being built
  tRelSof1* RelSof1 = nullptr;
  QMenu* PopupMenu1;
  QAction *Relatorios1, *CartacomPendencias1;
  QAction *ImprimirBoletos1, *ImprimirCarne1 = nullptr, *GerarRemessa1, *Cobranca1, *ReParcelar1, *NotificacaoExtrajudicial1;
  QAction *EtiquetadeCliente1, *ImprimirBoletoSimplificado1, *ProrrogarVencimento1, *Excluir1;
  QPointer<TcadRec> vCadRec;
  // The customer panels: observation, photo, names memo.
  QWidget *pObsCli, *pFot;
  QPlainTextEdit *DBMemo1, *mNomCli;
  QLabel* Image3;  // the register that opened the list ("Excluir" works on it)
  QPushButton* Button1;       // "Mudar Categoria"
  QLineEdit* eCodCat_Nov;     // the new category

  // The collection history under the list ("Histórico de Cobrança").
  QWidget* pHisCob;
  tDbGridNew* dgHisCob;
  QPlainTextEdit* mHisCob;
  QCheckBox* cbHisCom;   // "Exibir Histórico Completo"
  Consulta* tHisCob;
  TDataSource* dsHisCob;
  QString vCodCobHisAnt;   // the case shown last

  // The row test of a receipt or a collection-history entry and its state
  // for one run (TemCheDev, vCodCli, vCobIni).
  TesteRegistroRelRec vTesReg;
  QString vConCodCat;   // the categories of the last hand-over, "1" or "1,2"

  // "Rece&ber" (and Enter in the grid), with Ctrl held the late-charge
  // check first; "Recib&o" and "Cai&xa".
  void BitBtn5Click();
  void VerificarAcrescimosBitBtn5();
  void BitBtn4Click();
  void BitBtn56Click();
  bool TestaRegistro();
  // The instalments handed to slips or a remittance ("Boletos", "Remessa").
  QString SelecionarParcelas(const QString& quem);
  void ImprimirBoletos1Click();
  void ImprimirCarne1Click();
  void GerarRemessa1Click();
  void CobrancaClick();
  // The charge for discounting the marked open rows at eTaxMen a month.
  void CalculaTributos();
  // "Re-Parcelar": a new plan for the marked open instalments.
  void ReParcelar1Click();
  // The history of the current row; a new entry (Insert in its grid) for
  // the marked instalments; the extrajudicial notices of the marked
  // overdue contracts.
  void MostrarHistoricoCobranca();
  void InserirHistoricoCobranca();
  void NotificacaoExtrajudicial1Click();
  // "Mudar Categoria", "Etiqueta de Cliente", "Prorrogar Vencimento".
  void Button1Click();
  void EtiquetadeCliente1Click();
  void ProrrogarVencimento1Click();
  void Excluir1Click();
  void AbrirObservacaoCliente();
  void CapturarFotoCliente();
  void BuscarNomesClientes();

  // "&Aplicar".
  void BitBtn1Click();
  // "Carta com Pendências".
  void NegativaClick();
  // "&Imprime" and the print routine the report engine runs again for
  // further copies (a second start while one runs asks it to stop).
  void bImpClick();
  void ImprimeSof();
  // "Imprime texto2": every piece under its field name.
  void ImprimeTexto2Sof();
  // The start both print routines share: a second press while one runs
  // asks it to stop (null), else the engine started with rotina as the
  // routine it runs again for further copies.
  tRelSof1* ComecarImpressao(void (TRelRec::*rotina)());

  // Per-allotment totals of the printed list, in the order first met.
  struct tTotLot {
    QString CodLot, Lot;
    int QuaParLot = 0;
    Decimal ValDifLot, ValTotLot;
  };
  std::vector<tTotLot> LisNumPar;

private:
  // The walk of a print run: the rows printed (only the marked ones with
  // ImpApeSel), so a group break looks at the next row that is printed.
  void PrimeiraImpressa();
  void ProximaImpressa();
  void CabecalhoSof(tRelSof1& r);
  void CabecalhoTexto2(tRelSof1& r);
  void PaginaTexto2(tRelSof1& r);
  void HistoricoTexto2(tRelSof1& r, const QString& caso);
  void FiltrosCabecalhoSof(tRelSof1& r, int& linha);
  tTotLot& TotalLoteamento(const QString& codLot, const QString& lot);
  void CriarConjuntos();
  void LigarComponentes();
  void ConfigurarControles();
  void CriarMenu();
  void LigarEventos();
  FiltrosRelRec LerFiltros() const;
  bool AbrirLista(const QStringList& sql, const QVariantList& valores, const QString& literal);
  bool PedirAoGerenciador(const QString& literal);
  void MostrarTotais(const TotaisRelRec& t);
  void Esvaziar();
  void DesabilitarImpressao();
  void Situacao();
  void EscolherLinha();
  void Tique();
  void InstalarDica();
  TotaisRelRec MontarLinhas(bool exiCom, const QString& codCid);
  void CriarMenuAcoes();
  void PrepararHistoricoCobranca();
  void CriarMenuOperacoes();
  void LigarOperacoes();
  void RegraListarTotais();
  QColor CorLinhaLista(int linha) const;
  void FormClose(TForm& f, TCloseAction& acao);
  void PrepararPaineisCliente();
  void MostrarCliente();
  void MostrarFotoCliente(int cliente);
  void LigarAcoes();
  void PrepararTesteRecebimento();
  // The receipts of the marked rows (or the current one): checarAbertas
  // refuses open rows, direto prints several at once, simplificado uses
  // the simplified-slip layout.
  void EmitirRecibosRelRec(bool checarAbertas, bool direto, bool simplificado);
  void MarcarRecebidas(const QString& lista);

  bool podeProrrogar_ = false;   // right CadRec.ProVenBol ("Data Prorrogação")
  bool imobiliario_ = false;     // ModuloImobiliario
  int vCodCliFot = -1;           // the customer whose photo shows
  QString dicaAplicacao_;        // the application hint while the list shows
};
