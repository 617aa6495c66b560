#pragma once
// The desk cash register ("Movimentação de Caixa"): the desk of this
// computer, its entries of the day and balances, and the operation typed by
// code and run by "Efetuar".  One form serves both registers; what differs
// between them is a policy given at creation.  The money operations
// themselves are procedures without widgets (lancamentos_caixa.h,
// cancelar_cupom.h): the form asks, they write.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <set>

#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "finance/treasury/caixa/venda_caixa.h"
#include "foundation/ui/form.h"
#include "sales/order/caixa_tef.h"

namespace Ui {
class MovCai;
}
class QTimer;

// What the two registers do differently.
struct PoliticaMovCai {
  VarianteCaixa variante;
  bool prepararImpressora;   // port, tax rates, serial; else the extended state switch
  bool enterExecuta;         // Enter in the code field runs the operation
  bool fecharPorta;          // the close closes the printer's port
  std::set<int> codigos;     // the operations offered
  std::set<int> legenda;     // the codes the legend shows (empty: all)
};
const PoliticaMovCai& PoliticaMovCaiDesk();
const PoliticaMovCai& PoliticaMovCaiTef();

// The operation's name shown beside its code; empty when the register does
// not offer it.
QString NomeOperacaoCaixa(const PoliticaMovCai& politica, const QString& codigo);

class MovCaiBase : public TForm {
  Q_OBJECT
public:
  MovCaiBase(QWidget* dono, const PoliticaMovCai& politica);
  ~MovCaiBase() override;

  bool ErroNoInicio = false;
  int CodUltOpe = 0;
  const std::optional<CaixaComputador>& Caixa() const { return caixa_; }
  ImpressoraCaixa* Impressora() const { return impressora_.get(); }

  // "Efetuar": the operation of the code field, then the list of the day.
  void bEfeClick();

protected:
  Ui::MovCai& Tela() { return *ui_; }
  // The sale (operation 2) of this register.
  virtual void Venda() { VendaDoPedido(); }
  // The sale imported from a text file (operation 5, the card register's).
  virtual void VendaImportada() {}
  std::optional<int> LerPedido(bool cai, const QString& codPedSai);
  std::optional<PagamentoCaixa> PedirPagamento(const PrefillPagamentoCaixa& prefill, bool cartao = true);
  QDate Data() const { return data_; }

private:
  bool Iniciar();
  void CodigoAlterado();
  void Executar(int codigo);
  void Suprimento();
  void Retirada(bool cheque);
  void ImprimirCupomDoPedido();
  void VendaDoPedido();
  void RecebimentoParcela();
  void AbrirListaDoDia();

  const PoliticaMovCai& politica_;
  std::unique_ptr<Ui::MovCai> ui_;
  std::optional<CaixaComputador> caixa_;
  std::unique_ptr<ImpressoraCaixa> impressora_;
  QDate data_;
  QTimer* timer_ = nullptr;
};

// The desk register of the main menu's "Caixa".
class tMovCai : public MovCaiBase {
  Q_OBJECT
public:
  explicit tMovCai(QWidget* dono = nullptr);
};

// The register with card payment (TEF), never shown: the sales order's
// "Gerar TEF" creates it, asks the printer's state and runs one sale
// through it.
class tMovCaiTef : public MovCaiBase, public CaixaTef {
  Q_OBJECT
public:
  explicit tMovCaiTef(QWidget* dono = nullptr);

  bool vPedSai = false;             // driven by a sales order form
  QString vCodPedSai = QStringLiteral("0");
  QString vCodConRec;               // the receivable of the last sale

  int EstadoImpressora() override;
  void EfetuarVenda(int codPedSai) override;

protected:
  void Venda() override;
  void VendaImportada() override;

private:
  void VendaTef(bool importada);
};
