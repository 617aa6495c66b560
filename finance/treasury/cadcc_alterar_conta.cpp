// "Movimento > Alterar Conta": the account and a new wallet filled from the
// typeable line of one slip the bank issued for the account.  The three
// fields' check digits are checked first: a mistyped line would write a
// wrong agency or account.  Everything is asked before anything is written.
#include <QLineEdit>
#include <QTabWidget>

#include "finance/treasury/cadcc.h"
#include "finance/treasury/contas/linha_conta.h"
#include "finance/treasury/linha_digitavel_conta.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"

namespace {
// The bank's own data replace the account's, even where the form locks
// them against typing.
void PreencherCampos(TDataSet& ds, const ValoresLinha& valores) {
  for (const auto& [campo, valor] : valores) {
    TField* f = ds.FieldByName(campo);
    const bool travado = f->ReadOnly;
    f->ReadOnly = false;
    f->SetAsString(valor);
    f->ReadOnly = travado;
  }
}
}  // namespace

void tcadCC::AlterarConta1Click() {
  if (!p->Active() || p->IsEmpty() || p->Editando() || !PermiteAlterar(QStringLiteral("CadCC"), true)) return;
  tLinDigCon dialogo(this);
  if (dialogo.ShowModal() != mrOk) return;
  const std::optional<QString> digitos =
      DigitosLinhaConta(dialogo.eCam1->text(), dialogo.eCam2->text(), dialogo.eCam3->text());
  if (!digitos) {
    ExibirMensagem(QStringLiteral("Linha digitável inválida"), QStringLiteral("Confira os dígitos dos campos"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Anterando dados da conta"),
                     QStringLiteral("Esta operação substituirá os dados cadastrados na conta corrente, confirma?"), 2, 2) != 1)
    return;
  if (!LinhaContaConhecida(*digitos)) {
    ExibirMensagem(QStringLiteral("Rotina não desenvolvida"),
                   QStringLiteral("Essa rotina não foi desenvolvida para o banco selecionado"), 4, 1);
    return;
  }
  const bool quinze = LinhaContaPerguntaNossoNumero(*digitos) &&
                      ExibirMensagem(QStringLiteral("CEF"), QStringLiteral("Nosso Número tem 15 Dígitos?"), 2, 2) == 1;
  const CamposLinhaConta campos = CamposDaLinhaConta(*digitos, quinze);
  p->Edit();
  PreencherCampos(*p, campos.conta);
  p->Post();
  MostrarCarteiras();
  tCarCobCc->Append();
  PreencherCampos(*tCarCobCc, campos.carteira);
  try {
    tCarCobCc->Post();
  } catch (const tMeuErro&) {
    // The wallet refused stays on its grid, to be completed by the user.
    pgCC->setCurrentWidget(tsCar);
  }
}
