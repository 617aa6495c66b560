#pragma once
// "Cadastro de Despesas": one payable at a time, its header in `pagar`, its
// instalments (`ParPag`) with their collection data (`DadCobPag`), the
// operation log of the instalment and the payable's chart-of-accounts
// allocation (`MovPlaCo` kind 2).  The register decides what may be done and
// calls the shared procedures that post (the payment, the deletion by
// origin); the forms of other subsystems are reached by class name.
//
// It always works with a payables list (TRelPagar, its consultation
// dialog): the one its opener put into RelPagar, or one it creates itself
// and frees with itself when the opener gave none.
//
// Openers set AbrirNoCodigo (and AbrirRecebendo: pay the current instalment
// at once) and vEstCom (delete without the confirmation); they are Qt
// properties too, for callers that reach the form by name.
#include <QPointer>
#include <QStringList>
#include <optional>
#include <utility>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Consulta;
class Decimal;
class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBRadioGroup;
class TRelPagar;
class tRelSof1;

// The instalment editing commands of the refusal table.
enum class AcaoParcelaPagar { Inserir, Alterar, Excluir };

// The refusal of an instalment command by the payable's origin (title and
// text), or none; alterarOrigem: the right CadPag.AltParOriCom.
std::optional<std::pair<QString, QString>> RecusaParcelaPagar(AcaoParcelaPagar acao, int tipCodMov, int codMov,
                                                             bool alterarOrigem);

class TCadPag : public TForm, public ComponentesCadastro {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)
  Q_PROPERTY(bool AbrirRecebendo MEMBER AbrirRecebendo)
  Q_PROPERTY(bool vEstCom MEMBER vEstCom)
  Q_PROPERTY(bool fechar MEMBER fechar)
  Q_PROPERTY(int vCodAtu MEMBER vCodAtu)
public:
  explicit TCadPag(QWidget* dono = nullptr);
  ~TCadPag() override;

  QString AbrirNoCodigo;
  bool AbrirRecebendo = false;
  bool vEstCom = false;
  bool fechar = false;
  int vCodAtu = 0;
  QString vDatEmi, vDatLan;
  QString vUltAca;        // "alterar" or "inserir"
  QStringList vArrAnt;    // field texts at the start of an edit
  QString vqLanCc;        // payables paid through the user's accounts (CadPag.VisMovCon), or empty

  Consulta* p;
  TDataSource* dsp;
  Tabela* tParPag;
  TDataSource* dsParPag;
  Tabela* tDadCobPag;
  TDataSource* dsDadCobPag;
  Tabela* tMovPlaCo;
  TDataSource* dsMovPlaCo;
  Consulta* tLog;
  TDataSource* dsLog;
  Consulta* vqPlaCon;     // (codseq, codmov) of every payable allocation
  Consulta* qDadPag;
  TDataSource* dsDadPag;

  TDBEdit *eCod, *eCodFor, *eDoc, *eDatEmi, *eDatLan, *eCodCat, *eObs;
  QLineEdit *eFor, *eCat, *eBru, *ePag, *eDif, *eLiq;
  QPushButton *btpagar, *btParcelas, *btEst, *BitBtn7;
  TDBGrid* gPar;
  QPushButton *SpeedButton2, *SpeedButton3, *SpeedButton1;   // insert, edit, delete an instalment
  QTabWidget* pcPar;
  QWidget *tsDadCob, *tsDadPag, *tsObs, *tsLog;
  TDBRadioGroup* rgRecDup;
  QCheckBox* cbExiChe;
  TDBGrid* dbgDadPag;
  TDBMemo* mObs;
  TDBGrid* gLog;
  TDBGrid* gPlaCon;
  QPushButton* bAltPlaCon;
  QAction *Excluir1, *Fechar1, *PlanodeContas1;
  // The operations' menu items (cadpag_operacoes.cpp).
  QAction *Compra1 = nullptr, *CarregarCompra1 = nullptr, *Desprogramar1 = nullptr, *ProgramarDebito1 = nullptr;
  QAction *Estornar1 = nullptr, *AlterarDiaVencimento1 = nullptr, *AlterarValor1 = nullptr;
  QAction *AbatercomAdiantamento1 = nullptr, *ImprimirRecibo1 = nullptr;
  Consulta* qAdi = nullptr;     // the supplier's open advances
  QWidget* pAdi = nullptr;      // "Adiantamentos Disponíveis:"
  TDBGrid* gAdi = nullptr;
  // The "Eventos" tab (cadpag_eventos.cpp).
  Consulta* tMovEveFin = nullptr;
  QWidget* tsEve = nullptr;
  TDBGrid* gEve = nullptr;
  QPushButton *spInsEve = nullptr, *spExcEve = nullptr;
  void spInsEveClick();
  void spExcEveClick();
  // "Cheques de Clientes" (cadpag_relatorios.cpp).
  QAction* ChequesdeClientes1 = nullptr;
  tRelSof1* RelSof1 = nullptr;   // the engine while a print lasts
  void ImprimirChequesClientes();
  // "Imprimir Parcela": 1 "Todas", 2 "Atual", 3 "Configurar" (cadpag_parcela_impressao.cpp).
  void ImprimirParcela(int tag);
  void ImprimirParcelasBandas(bool todas);

  // The list this register consults (its opener's or its own).
  TRelPagar* Lista() const;

  void FormShow();
  void sbDelClick();
  void btpagarClick();
  void btParcelasClick();
  void GravarDivisaoParcela(const QTableWidget& grade, const Decimal& mostrado);
  void BitBtn7Click();
  void SpeedButton2Click();   // "&Inserir"
  void SpeedButton3Click();   // "&Alterar"
  void SpeedButton1Click();   // "E&xcluir"
  void PlanodeContas1Click();
  bool Localizar(int codigo);
  bool LocalizarEntreTodas(int codigo);
  void btEstClick();
  void ProgramarDebito1Click();
  void Desprogramar1Click();
  void AbatercomAdiantamento1Click();
  void AlterarDiaVencimento1Click();
  void AlterarValor1Click();
  void Compra1Click();
  void CarregarCompra1Click();
  void ImprimirRecibo1Click();
  void PreencherRecibo(TForm& recibo);
  bool LocalizarParcela(long long codigo);
  int CodigoConta() const;
  long long CodigoParcela() const;

private:
  // Set-up (cadpag.cpp).
  void MontarConsultaPrincipal();   // cadpag_visao.cpp
  void LembrarContaAtual();
  void LigarEventos();
  void ObterLista();
  void MontarOperacoes();   // cadpag_operacoes.cpp
  void ParcelasAlteradas(long long parcela);
  void ExibirColunasAdiantamento();
  void MontarEventos();
  void MontarRelatorios();
  void MontarImpressaoParcela();
  void AbrirEventos();
  // Header (cadpag_cabecalho.cpp).
  void AposInserirConta();
  void AntesDeEditarConta();
  void AntesDeGravarConta();
  void AposGravarConta(bool novo);
  void LiberarCamposCabecalho();
  void RegistroMudou();
  void Totalizar();
  void MostrarDescricoes();
  // Instalments (cadpag_parcelas.cpp).
  void PrepararParcelas();
  void AbrirDetalhesParcela();
  void MostrarEstadoParcela();
  void MostrarDadosPagamento(int forma);
  void NovaParcela(TDataSet& ds);
  void ParcelaGravada(bool novo);
  bool RecusarParcela(AcaoParcelaPagar acao);
  void PostarPendentes();
  bool EnterNaGradeParcelas();
  bool eventFilter(QObject* alvo, QEvent* evento) override;

  QPointer<TRelPagar> lista_;
  bool listaPropria_ = false;
  bool inserindoParcela_ = false;
  bool novoCabecalho_ = false;
  bool novaParcela_ = false;
  QStringList arrAntParcela_;
};
