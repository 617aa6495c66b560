#pragma once
// "Cadastro de Receitas": one receivable at a time, its header in `receber`,
// its instalments (`ParRec`) with their collection data (`DadCobRec`), the
// events of the instalment (`MovEveFin` kind 5) and the receivable's
// chart-of-accounts allocation (`MovPlaCo` kind 3).  The register decides
// what may be done and calls the shared procedures that post; the forms of
// other subsystems it opens are reached by class name, and a command whose
// form is not built stays hidden (or disabled, for the receipt buttons).
//
// Other forms open it on one receivable: AbrirNoCodigo (anything from the
// first "|" on is ignored), optionally AbrirRecebendo (start the receipt of
// the current instalment at once) and vPed (CodPed is a customer order);
// they are Qt properties too, for callers that reach the form by name.
#include <QList>
#include <QStringList>
#include <memory>

#include "business/registro_receber.h"
#include "foundation/decimal.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Consulta;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class Tabela;
class TDataSet;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBRadioGroup;
class TField;

class TcadRec : public TForm, public ComponentesCadastro, public RegistroReceber {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)
  Q_PROPERTY(bool AbrirRecebendo MEMBER AbrirRecebendo)
  Q_PROPERTY(bool vPed MEMBER vPed)
public:
  explicit TcadRec(QWidget* dono = nullptr);

  QString AbrirNoCodigo;
  bool AbrirRecebendo = false;
  bool vPed = false;

  Consulta* p;
  TDataSource* dsp;
  Tabela* tParRec;
  TDataSource* dsParRec;
  Tabela* tDadCobRec;
  TDataSource* dsDadCobRec;
  Tabela* tMovEveFin;
  TDataSource* dsMovEveFin;
  Tabela* tMovPlaCo;
  TDataSource* dsMovPlaCo;
  Consulta* qDadChe;
  Consulta* qDadChRecDep;
  Consulta* qDadCC;
  TDataSource* dsDadPag;

  TDBEdit *eCod, *eCodCli, *eDoc, *eDatEmi, *eDatLan, *eCodCat, *eObs;
  QLineEdit *eFan, *eCat, *eBru, *ePag, *eDif, *eLiq, *eForPag;
  QPushButton *btpagar, *btReceberTodas, *btEst, *BitBtn7;
  TDBGrid* gPar;
  QPushButton *bInsPar, *bAltPar, *bExcPar, *bGerPar;
  QTabWidget* pcPar;
  QWidget *tsDadCob, *tsDadPag, *tsObs, *tsEve;
  TDBEdit *eDiaPro, *eDiaBai, *eTaxMenJur, *eTaxMul, *eCodForPag, *eCar, *eValBlo;
  TDBRadioGroup *rgPro, *rgBai;
  TDBComboBox *cbEmiBlo, *cbDisBlo, *cbCodMovRem;
  QPushButton* BitBtn1;
  TDBGrid* dbgDadPag;
  TDBMemo* mObs;
  TDBGrid* gEve;
  QPushButton *spInsEve, *spExcEve;
  QGroupBox* pPlaCon;
  TDBGrid* gPlaCon;
  QPushButton* bAltPlaCon;
  QAction *Receber1, *Estornar1, *PlanodeContas1, *InserirPlanodeContas1, *CarregarPedido1, *ReceberDuplicatas,
      *ChequesdoPagar1, *Venda1, *CadastrodeCliente1, *Taxadetransferencia1;

  // The opening position (the show handler).
  void FormShow();

  // RegistroReceber: the register as the sales forms and the customer order
  // reach it (cadrec_registro.cpp).
  void DefinirPedido(bool pedido) override { vPed = pedido; }
  void Posicionar(int codReceber) override;
  int ReceberAtual() const override { return CodigoConta(); }
  std::vector<long long> Parcelas() override;
  void Excluir() override { sbDelClick(false); }
  void MostrarModal(int codReceber) override;
  // The handlers of the commands; comSender false: called by the program.
  void sbDelClick(bool comSender = true);
  void btpagarClick(bool comSender = true);
  void btReceberTodasClick();
  void btEstClick();
  void BitBtn7Click();
  void bInsParClick();
  void bAltParClick();
  void bExcParClick();
  // Moves to the receivable (and its instalments) or to one of its instalments.
  bool Localizar(int codigo);
  bool LocalizarParcela(long long codigo);
  void PlanodeContas1Click();
  void InserirPlanodeContas1Click();
  void CarregarPedido1Click();
  void ReceberDuplicatasClick();
  void ChequesdoPagar1Click();
  void Venda1Click();
  void CadastrodeCliente1Click();
  void BitBtn1Click();
  void spInsEveClick();
  void spExcEveClick();

  // Printing (cadrec_relatorios.cpp).
  QAction *ImprimirRecibo1 = nullptr, *ImprimirTodosRecibos1 = nullptr, *ImprimirComprCaixa1 = nullptr,
          *ImprimirCarn1 = nullptr, *ImprimirBoleto1 = nullptr, *ImprimirBoletoCompleto1 = nullptr,
          *ImpDupTex = nullptr;
  QWidget* pParImp = nullptr;   // "Parcelas Impressão"
  QLineEdit *eParIni = nullptr, *eParFim = nullptr;
  void ImprimirRecibo1Click(int tag);
  void ImprimirComprCaixa1Click();
  void ImprimirCarn1Click();
  void ImprimirBoleto1Click();
  void ImprimirBoletoCompleto1Click();
  void ImpDupTexClick();   // cadrec_duplicata.cpp

  // The graphical trade bill (cadrec_duplicata_grafica.cpp) and the text
  // printout of instalments (cadrec_parcela_impressao.cpp).
  QAction *ImpDupGra = nullptr, *ImprimirContaTodas = nullptr, *ImprimirContaAtual = nullptr,
          *ImprimirContaConfigurar = nullptr;
  void ImpDupGraClick();
  void ImprimirConta1Click(int tag);   // 1 "Todas", 2 "Atual", 3 "Configurar"

  // Instalment maintenance (cadrec_manutencao.cpp).
  QAction *GerarParcelas1 = nullptr, *AbatercomAdiantamento1 = nullptr, *MudardiadeVencimento1 = nullptr,
          *MudarValor1 = nullptr, *InformardatadeProrrogao1 = nullptr, *AlterarDatadeVencimento1 = nullptr,
          *DesfazerReparcelamento1 = nullptr, *Despesas1 = nullptr;
  QWidget* lValBlo = nullptr;   // "Vlr Boleto:", double-click spreads over twelve months
  QWidget* pAdi = nullptr;      // "Adiantamentos Disponíveis:"
  Consulta* qAdi = nullptr;
  TDBGrid* gAdi = nullptr;
  void MudardiadeVencimento1Click();
  void MudarValor1Click();
  void AlterarDatadeVencimento1Click();
  void InformardatadeProrrogao1Click();
  void DesfazerReparcelamento1Click();
  void GerarParcelas1Click();
  void AbatercomAdiantamento1Click();
  void Despesas1Click();
  void axadetransferncia1Click();
  void Label10DblClick();

private:
  void MontarManutencao(QAction* despesas);
  void MontarPainelAdiantamentos();
  // After a maintenance operation: the instalments read again on the same
  // one, the allocation and the totals.
  void ParcelasAlteradas(long long parcela);
  void MontarRelatorios();
  void MontarImpressoesParcela(QMenu* menu, QAction* antes);
  bool ImprimirDuplicataGrafica(bool todas);
  void ImprimirParcelasTexto(bool todas);
  void ImprimirParcelaTexto(const TDataSet& parcela, const TDataSet* cliente, const QString& quantidade,
                            const QList<QStringList>& rateio);
  // "Deseja Imprimir Todas" when there are two instalments or more: 1 all,
  // 2 the current one, 0 nothing.
  static int PerguntaTodasDuplicata(int parcelas);
  bool ClienteECidadeDuplicata(std::unique_ptr<Consulta>& cliente, std::unique_ptr<Consulta>& cidade);
  void ImprimirDuplicataTexto(long long parcela, const Decimal& total);
  QString TextoItemDuplicata(const QString& nome, const QString& formato, const QList<TDataSet*>& fontes,
                             const Decimal& total) const;
  // Set-up (cadrec.cpp).
  void MontarConsultaPrincipal();
  void LigarEventos();
  void AjustarPorModulo();
  void PrepararParcelas();
  // Header (cadrec_cabecalho.cpp).
  void AposInserirConta();
  void AntesDeGravarConta();
  void ConferirCliente(TField& campo);
  void ConferirDocumentoRepetido();
  bool RecusarExportada(bool liberavel);
  void RegistroMudou();
  void Totalizar();
  void MostrarDescricoes();
  // Instalments (cadrec_parcelas.cpp).
  void AbrirDetalhesParcela();
  void MostrarEstadoParcela();
  void MostrarDadosPagamento(int forma);
  void NovaParcela(TDataSet& ds);
  void ParcelaGravada();
  void PropagarCobranca();
  int CodigoConta() const;
  long long CodigoParcela() const;
  void PostarPendentes();
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  bool EnterNaGradeParcelas();

  QString vDatEmi, vDatLan;
  int codCatPad_ = 0;
  bool InserindoParcela = false;
  bool fechar = false;
  bool JaDeuMensagem = false;
};
