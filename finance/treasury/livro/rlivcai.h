#pragma once
// tRelLivCai ("Relatório Livro Caixa"): one account's or cash box's day,
// every movement listed with the cash that must be in the box, the
// cheques in hand, the card sums and the day's sales; from it the account's
// pending entries, a transfer to another account and the daily closing
// assistant, which compares what was counted with the last run.
#include <algorithm>
#include <map>
#include <optional>

#include "finance/treasury/livro/assistente_fechamento.h"
#include "finance/treasury/livro/fontes_livro.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class tRelSof1;

class tRelLivCai : public TForm {
  Q_OBJECT
public:
  explicit tRelLivCai(QWidget* dono = nullptr);

  QLineEdit *eDat, *eCodCc, *eCc, *eCodBan, *eBan, *eCodCat, *eCat;
  QRadioButton *rbDetalhado, *rbResumido;
  QCheckBox *cbCheNaoCon, *cbAgrCli, *cbImpRed, *cbComanda;
  QListWidget* lbOrd;
  QPushButton *bSobe, *bDesce, *Button1, *Button2, *bMovPen, *bAssFec;
  QFrame* pTransferencia;
  QLineEdit *eCodCcTra, *eAgeTra, *eCcTra, *eVlrTra;
  QPushButton *bConfirmarTra, *bCancelarTra;
  QFrame* pAssFec;
  QFrame* pPasso[AssistenteFechamento::Passos];
  QLabel* lMarca[AssistenteFechamento::Passos];
  QLineEdit* eValor[AssistenteFechamento::Passos];
  QPushButton *bProximo, *bCancelarAss;

  // What the last run computed; the closing assistant compares with it.
  Decimal SomaEntDin, SomaSaiDin, SaldoAnt, ValDinCai;

  void Consultar();
  void Transferir();
  void Pendentes();
  void AbrirAssistente();
  void ImprimeSof();

private:
  void MostrarConta();
  bool UmaConta();
  FiltroLivroCaixa Filtro() const;
  // The report's parts (rlivcai_impressao.cpp).
  void Colunas();
  void Cabecalho(tRelSof1& r);
  void LinhaPaginada(tRelSof1& r);
  int NomeCol(bool somada) const { return col_.tipo + (somada ? 1 : 2); }
  // The comanda column starts inside the name's width: the name stops a
  // column before it.
  int LarguraNome(int coluna) const { return comanda_ ? std::min(col_.nome, col_.valor - 17 - coluna) : col_.nome; }
  void ImprimirDinheiro(tRelSof1& r, const SomasLivroCaixa& s);
  void ImprimirMovimentos(tRelSof1& r);
  void ImprimirLancamentos(tRelSof1& r, const SomasLivroCaixa& s);
  void ImprimirTotais(tRelSof1& r, const SomasLivroCaixa& s);
  void ImprimirCartoes(tRelSof1& r, const SomasLivroCaixa& s);
  void ImprimirVendas(tRelSof1& r);
  void ImprimirComandas(tRelSof1& r);
  void Observacao(tRelSof1& r, int& linha, const QString& texto);
  // Real estate: an instalment's line with its contract, what ends a
  // receipt's rows, and the day's cheque exchanges.
  void ImprimirContrato(tRelSof1& r, int linha, const ContratoLivro& contrato);
  void ImprimirParcelaImovel(tRelSof1& r, const ParcelaImovelLivro& parcela);
  void FimDaParcelaImovel(tRelSof1& r, const DinheiroImpressoLivro& ultima);
  void ImprimirTrocas(tRelSof1& r);
  void ColunasVenda(tRelSof1& r, int linha, const VendaLivro& venda);
  void MarcaVenda(tRelSof1& r, int linha, const VendaLivro& venda);
  // The assistant's panel over its state machine.
  void MostrarPassos();
  void Proximo();

  bool imobiliario_ = false, comanda_ = false;
  QDate data_;
  std::map<std::pair<QString, int>, Decimal> comandas_;   // NumMes, sale -> its net value
  LeituraLivroCaixa leitura_;
  std::optional<AssistenteFechamento> assistente_;
  struct Colunas_ {
    int tipo = 9, nome = 30, valor = 55, debito = 70, observacao = 81, largura = 120;
  } col_;
};
