#pragma once
// "Condições de Pagamento": the conditions that fit the document kind, the
// plan of the chosen one, the grouping of several sales into one plan, the
// checks on confirmation and, in receipt mode, how each row is paid and the
// direct receipt at sale closing.  The plan arithmetic and the checks are
// plano_condicao.h; the dialog writes nothing by itself except through the
// direct receipt.
#include <QDate>
#include <QString>
#include <vector>

#include "finance/receivables/plano_condicao.h"
#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "business/condicoes_pagamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

// One condition of the list (`cdsConPag`).
struct CondicaoLista {
  int cod = 0;
  QString ConPag;
  Decimal Por;
  QString Tip;
  int Ord = 0;
  Decimal PorDes, ValDes, ValCreCli;
  bool digitada = false;   // typed on the spot (codes from 5000)
  ValoresCondicao valores;
};

// One document of the grouping list (`cdsPedSai`).
struct VendaAgrupada {
  bool Sel = true;
  int CodPed = 0;
  QString Fan;
  Decimal ValLiq;
  int CodCli = 0;
  Decimal ValCreCli;
};

class TmovConPag : public TForm, public CondicoesPagamento {
  Q_OBJECT
public:
  explicit TmovConPag(QWidget* dono = nullptr);
  ~TmovConPag() override;

  // Set by the caller before showing.
  Decimal ValBru;
  Decimal ValImp;
  QDate DatVen;
  QChar TipMov = u'V';
  QString vCli;
  int vCodCli = 0;
  QString vDatEmi, vCodForPag, vCodPlaCon, DatRec;
  QString ConPad;
  bool vAtiRec = false;
  bool vPed = false;
  Decimal vValTro;
  void DefinirCodPed(const QString& codigos) { codPed_ = codigos; }

  QTableWidget* gConPag;     // the conditions
  QLineEdit* eNovCon;        // "Nova condição:"
  QWidget* pDes;             // the discount panel
  QLineEdit* ePorDes;
  QLineEdit* eValPorDes;
  QLineEdit* eValDes;        // "Desc. R$:"
  QTableWidget* gPar;        // the plan
  QLabel* lTro;              // "Troco:"
  QLineEdit* eTro;
  QPushButton* bAgrVen;      // "Agrupar Venda"
  QWidget* pAgr;             // the grouping panel
  QLineEdit* eVen;           // "Venda:"
  QPushButton* bIns;         // "Inserir"
  QTableWidget* gPedSai;
  QLabel* lQuaSel;           // selected sales and their sum
  QPushButton* bRec;         // "&Receber"
  QPushButton* bExcPar;      // "Excluir Parcela"
  QPushButton* bImpChe;      // "Imprime Cheque"
  QPushButton* bConfirma;
  QPushButton* bCancela;
  QComboBox* rgApl;          // hidden: "Juro (pgto em cheque)", "Juro e Parcelas"
  QWidget* pGerCreCli;       // "Crédito de Cliente"
  QLineEdit* eSalAtuCreCli;
  QLineEdit* eValCreCli;
  QLineEdit* eCodCli_n11;

  // The show handler (also run without showing when ConPad is given).
  void FormShow();
  // Enters a typed condition ("30/60/90") and makes it current.
  void NovaCondicao(const QString& texto);
  void SelecionarCondicao(int linha);
  void MontarPlano();
  void bRecClick();
  void ExcluirParcela();
  void EnterNaUltimaColuna();
  // The checks of "Confirma"; true closes with OK.
  bool Confirmar();
  // Adds the typed documents ("12,15") to the grouping list.
  void InserirVendas(const QString& codigos);
  void AgruparVenda();
  void ImprimirCheques();

  bool ModoRecebimento() const;
  const std::vector<LinhaPlano>& Plano() const { return plano_; }
  std::vector<LinhaPlano>& PlanoEditavel() { return plano_; }
  void MostrarPlano();
  const std::vector<CondicaoLista>& Condicoes() const { return condicoes_; }
  const std::vector<VendaAgrupada>& VendasAgrupadas() const { return vendas_; }
  int CondicaoAtual() const { return atual_; }
  Decimal ValLiqAtual() const;

  // CondicoesPagamento
  void Preparar(const EntradaCondicoesPagamento& entrada) override;
  void PrepararCondicaoPadrao() override;
  bool MostrarModal() override;
  CondicaoEscolhida cdsConPag() const override;
  std::vector<ParcelaCondicao> Parcelas() const override;
  std::vector<VendaCondicao> cdsPedSai() const override;
  Decimal eValTotVenSel() const override;
  bool pDesVisivel() const override;
  bool AplicarJuroEParcelas() const override;
  bool bExcParVisivel() const override { return ModoRecebimento(); }
  Decimal vValCreCli() const override { return valCreCli_; }
  void DefinirValorCreditoCliente(Decimal valor) override { valCreCli_ = valor; }
  bool vTemCreCli() const override { return temCreCli_; }
  void DefinirTemCreditoCliente(bool tem) override { temCreCli_ = tem; }
  bool PainelGerarCredito(const QString& saldoAtual, int codCli, const QString& sugestao,
                          std::optional<Decimal>& valor) override;
  void DefinirDatRec(const QString& datRec) override { DatRec = datRec; }
  void ReceberDiretoDoCondicoesDePagamento() override;
  // CondicoesPagamentoTEC
  QString vCodPed() const override { return codPed_; }
  std::vector<ParcelaTEC> cdsPar() const override;

private:
  void MontarJanela();
  void PreencherCondicoes();
  void MostrarCondicoes();
  void CalcularValores(CondicaoLista& c) const;
  void LinhaEditada(int linha, int coluna);
  void RecalcularCreditoCliente();
  void AtualizarTroco();
  void AtualizarSomaVendas();
  void MostrarVendas();
  bool TratarTecla(int tecla, Qt::KeyboardModifiers estado);
  QString TabelaDocumentos() const;

  QString codPed_;
  std::vector<CondicaoLista> condicoes_;
  std::vector<LinhaPlano> plano_;
  std::vector<VendaAgrupada> vendas_;
  int atual_ = -1;
  int codaux = 5000;
  int vCodCliDiv = 0;
  bool vCalCreCli = false;
  bool vEstAlt = false;
  bool mostrandoPlano_ = false;
  bool preenchendo_ = false;
  bool listaPronta_ = false;   // the condition list was filled since showing
  Decimal valCreCli_;
  bool temCreCli_ = false;
  QTimer* tRec_ = nullptr;
};
