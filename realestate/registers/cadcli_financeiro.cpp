// tcadCli's money of the customer outside the contract forms: his payables
// in the payables register and the slips of the selected contract's open
// instalments.  Both forms are reached by class name; a button whose form is
// not registered stays hidden.
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/ui/registro.h"
#include "realestate/contracts/distrato_contrato.h"
#include "realestate/registers/cadcli.h"

namespace {

const QString kListaPagar = QStringLiteral("TRelPagar");
const QString kRegistroPagar = QStringLiteral("TCadPag");
const QString kBoletos = QStringLiteral("trelImpBol");

}  // namespace

void tcadCli::LigarFinanceiro() {
  bDespesas->setVisible(FormularioRegistrado(kListaPagar) && FormularioRegistrado(kRegistroPagar));
  bImprimirBoletos->setVisible(FormularioRegistrado(kBoletos));
  connect(bDespesas, &QPushButton::clicked, this, [this] { DespesasClick(); });
  connect(bImprimirBoletos, &QPushButton::clicked, this, [this] { ImprimirBoletosClick(); });
  HabilitarComandos();
}

// The customer's payable: one whose supplier is the customer (the same
// CPF/CNPJ, as a rescission's refund makes him, or as he was registered as
// a supplier: the digits compared, whatever punctuation either register
// stored), the selected contract's first, else the latest; 0 when he has
// none.  A document of zeros stands for none.
int tcadCli::PagarDoCliente() const {
  QString documento = p->FieldByName(QStringLiteral("cgc"))->AsString();
  documento.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  if (documento.count(u'0') == documento.size()) return 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pagar.cod from pagar join forneced on forneced.cod = pagar.codfor "
                     "where regexp_replace(coalesce(forneced.cgc, ''), '[^0-9]', '', 'g') = $1 "
                     "order by (pagar.codmov = $2 and pagar.tipcodmov between $3 and $4) desc, pagar.cod desc "
                     "limit 1"),
      {documento, ContratoSelecionado(), kOrigemContratoPrimeira, kOrigemContratoUltima});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

// As every opener of the payables register: its list created first, then
// the register on the customer's payable, shown modally in front (the list
// is never shown over it), both freed after.  A customer without a payable
// is told so, as the slips of a contract without instalments are.
void tcadCli::DespesasClick() {
  if (CodigoCliente() <= 0) return;
  if (!VerificarAcesso(QStringLiteral("cadpag"))) return;
  const int pagar = PagarDoCliente();
  if (pagar <= 0) {
    ExibirMensagem(QStringLiteral("Despesas do Cliente"), QStringLiteral("O cliente não tem contas a pagar."), 1, 1);
    return;
  }
  std::unique_ptr<TForm> lista(CriarFormulario(kListaPagar));
  std::unique_ptr<TForm> cadastro(CriarFormulario(kRegistroPagar));
  if (!lista || !cadastro) return;
  cadastro->setProperty("AbrirNoCodigo", QString::number(pagar));
  cadastro->ShowModal();
  cadastro.reset();
}

// The open instalments of the customer's receivables of the selected
// contract, in due-date order, as the slip form takes them ("12|15|").
QString tcadCli::ParcelasAbertasDoContrato() const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select parrec.cod from parrec join receber on receber.cod = parrec.codrec "
                     "where receber.codmov = $1 and receber.tipcodmov between $2 and $3 and receber.codcli = $4 "
                     "and coalesce(parrec.pag, 0) = 0 order by parrec.datven, parrec.cod"),
      {ContratoSelecionado(), kOrigemContratoPrimeira, kOrigemContratoUltima, CodigoCliente()});
  QString codigos;
  for (int i = 0; i < r.Linhas(); ++i) codigos += TextoEm(r, i, 0) + u'|';
  return codigos;
}

void tcadCli::ImprimirBoletosClick() {
  if (ContratoSelecionado() <= 0) return;
  const QString parcelas = ParcelasAbertasDoContrato();
  if (parcelas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Boleto"),
                   QStringLiteral("O contrato selecionado não tem parcelas a receber do cliente."), 1, 1);
    return;
  }
  std::unique_ptr<TForm> boletos(CriarFormulario(kBoletos));
  if (!boletos) return;
  boletos->setProperty("pCodParRec", parcelas);
  boletos->ShowModal();
}
