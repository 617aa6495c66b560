#pragma once
// tcadCli ("Clientes Imobiliária"): one customer of a real-estate
// installation with the contracts he takes part in, and the "Contrato" menu
// that opens the contract forms on him (sale, rental, restructure,
// rescission, the contract's money), and the customer's payables and slips.
// The customer's own data (code, names,
// CPF/CNPJ) are read only here: they are edited in the general customer
// register.  The contract forms are reached by class name; an item whose
// form is not registered stays hidden.  Each of them gets the caller's
// values as Qt properties, set right after it is created, and the fields it
// finds by name typed in before it is shown.
#include "foundation/ui/form.h"

class Consulta;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;

class tcadCli : public TForm {
  Q_OBJECT
  // Set by a caller that opens the form on a customer (the receivables
  // register's "Cadastro de Cliente").
  Q_PROPERTY(int vAbrCodCli MEMBER vAbrCodCli)
  Q_PROPERTY(int vTipCli MEMBER vTipCli)
public:
  explicit tcadCli(QWidget* dono = nullptr);

  int vAbrCodCli = 0;   // the customer to show when the form opens (0: none)
  int vTipCli = 0;      // the caller's kind of receivable: 1 rental, 2 sale

  Tabela* p;            // cliente
  TDataSource* dsp;
  Consulta* qCliImo;    // the customer's contracts (through ConCli)
  TDataSource* dsCliImo;
  QLineEdit* eCodCli;
  TDBEdit *eRaz, *eFan, *eCgc;
  TDBGrid* gCliImo;
  QMenu *Contrato1 = nullptr, *Venda1 = nullptr, *Locacao1 = nullptr;
  QAction *Novo2 = nullptr, *Novo4 = nullptr, *Reestruturar2 = nullptr, *Reciso1 = nullptr,
          *MovimentoFinanceiro1 = nullptr;
  QPushButton *bDespesas = nullptr, *bImprimirBoletos = nullptr;

  // Shows the customer of that code; false (nothing moved) when there is
  // none.
  bool PosicionarCliente(int cod);
  // The customer's contracts read again, the same contract kept current.
  void AtualizarContratos();

  // "Venda > Novo": a new sale contract for the customer.
  void Novo2Click();
  // "Locação > Novo": a new rental contract for the customer.
  void Novo4Click();
  // "Locação > Reestruturar": the rental form on the selected contract's
  // property.
  void Reestruturar2Click();
  // "Distrato": the rescission of the selected contract.
  void Reciso1Click();
  // "Movimento Financeiro": the contracts' money, searched by the customer.
  void MovimentoFinanceiro1Click();
  // "&Despesas": the payables register (with its list) on the customer's
  // payable, after the payables access check.
  void DespesasClick();
  // "Imprimir &Boletos": the slip form on the open instalments of the
  // selected contract's receivables of the customer.
  void ImprimirBoletosClick();

private:
  void CriarMenuContrato();
  void MostrarCliente();
  void CodigoDigitado();
  void HabilitarComandos();
  int CodigoCliente() const;
  int ContratoSelecionado() const;
  int ImovelSelecionado() const;
  bool BloqueadoParaNovosContratos() const;
  bool PodeDistratar();
  void LigarFinanceiro();
  int PagarDoCliente() const;
  QString ParcelasAbertasDoContrato() const;

  bool mostrando_ = false;   // the code edit is being filled from the record
  bool digitado_ = false;    // the person typed in the code edit
};
