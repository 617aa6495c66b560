// The commands of the register: paying the current instalment, splitting
// it through the instalment wizard, the consultation list, the
// chart-of-accounts allocation and the deletion of the payable.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/cor_botao.h"
#include "business/quadro.h"
#include "business/grade_celulas.h"
#include "business/pagar_contas.h"
#include "business/receber_contas.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "finance/payables/exclusao_pagar.h"
#include "finance/payables/relpagar.h"
#include "finance/receivables/gerparcelas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/substituir.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/janela_frente.h"
#include "foundation/ui/registro.h"

namespace {
std::unique_ptr<TForm> FormularioExternoCadPag(const char* classe) {
  const QString nome = QLatin1String(classe);
  if (!FormularioRegistrado(nome)) return nullptr;
  return std::unique_ptr<TForm>(CriarFormulario(nome));
}
}  // namespace

void TCadPag::sbDelClick() {
  if (p->State() == TDataSetState::dsInsert) {
    p->Cancel();
    return;
  }
  const int conta = CodigoConta();
  if (conta == 0 || !ExcluirContaPagar(conta, !vEstCom)) return;
  const int linha = p->RecNo();
  p->Refresh();
  if (!p->IsEmpty()) p->SetRecNo(std::min(linha, p->RecordCount()));
  RegistroMudou();
}

void TCadPag::btpagarClick() {
  PostarPendentes();
  if (!tParPag->Active() || tParPag->IsEmpty()) return;
  const int pag = tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger();
  if (pag == 1) {
    ExibirMensagem(QStringLiteral("Não pode pagar"), QStringLiteral("Conta já paga"), 4, 1);
    return;
  }
  if (pag != 0) return;   // settled with an advance: nothing to pay
  const long long parcela = CodigoParcela();
  const QString lista = QString::number(parcela);
  AlternarCorBotao(btpagar);
  const bool pagou = PagarContas(lista);
  // The receipt is for a payment that happened.
  if (pagou && VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec")) &&
      RegCli.Cadastro[EmpresaAtual].Imobiliaria)
    GerarTextoReciboPagar(lista);
  AlternarCorBotao(btpagar);
  tParPag->Refresh();
  LocalizarParcela(parcela);
  AbrirDetalhesParcela();
  CorrigirPlanoContasParcela(CodigoConta(), 2);
  tMovPlaCo->Refresh();
  Totalizar();
}

void TCadPag::btParcelasClick() {
  PostarPendentes();
  if (!tParPag->Active() || tParPag->IsEmpty()) return;
  std::unique_ptr<TForm> forma = FormularioExternoCadPag("TgerParcelas");
  auto* gerador = qobject_cast<TgerParcelas*>(forma.get());
  if (!gerador) return;
  AlternarCorBotao(btParcelas);
  const Decimal mostrado = tParPag->FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  const QString valor = mostrado.Formatar(2);
  gerador->edvalor->setText(valor);
  gerador->lbValor->setText(valor);
  gerador->vcto = tParPag->FieldByName(QStringLiteral("DatVen"))->AsDate();
  gerador->edIncPar->setText(tParPag->FieldByName(QStringLiteral("NumPar"))->AsString().trimmed());
  if (gerador->ShowModal() == mrOk) GravarDivisaoParcela(*gerador->sgParcelas, mostrado);
  AlternarCorBotao(btParcelas);
}

// The wizard's rows as one transaction: the first overwrites the current
// instalment (its edit refused when it was paid meanwhile, read on the row
// as stored), the others are appended; a failure or a refusal keeps the
// instalment as it was and none of the new ones.
void TCadPag::GravarDivisaoParcela(const QTableWidget& grade, const Decimal& mostrado) {
  try {
    tParPag->Edit();
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) throw;
    return;
  }
  try {
    TransacaoGuarda t;
    // Locked first, so the post's paid check reads the row as it stays; the
    // split is of the value the wizard showed, so one changed meanwhile at
    // another workstation is refused.
    ExigirValorDaParcela(LadoParcelas::Pagar, CodigoParcela(), mostrado, QStringLiteral("Gerar Parcelas"));
    for (int i = 1; i < grade.rowCount(); ++i) {
      if (i > 1) tParPag->Append();
      tParPag->FieldByName(QStringLiteral("VlrPag"))
          ->SetAsString(RemoverTexto(QString(SeparadorMilhar), Celula(&grade, i, 2), 0));
      tParPag->FieldByName(QStringLiteral("DatVen"))->SetAsString(Celula(&grade, i, 1));
      tParPag->FieldByName(QStringLiteral("NumPar"))->SetAsString(Celula(&grade, i, 0));
      tParPag->Post();
    }
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    if (tParPag->Editando()) tParPag->Cancel();
    tParPag->Refresh();
    MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    if (tParPag->Editando()) tParPag->Cancel();
    tParPag->Refresh();
    const auto* recusa = dynamic_cast<const tMeuErro*>(&e);
    if (!recusa || !recusa->Silencioso())
      ExibirMensagem(QStringLiteral("Erro ao gravar as parcelas"), TextoDaFalha(e), 1, 1);
  }
}

void TCadPag::BitBtn7Click() {
  if (!lista_) return;
  if (!VerificarPermissao(QStringLiteral("ConConPag"), QStringLiteral("CadPag"))) {
    ExibirMensagem(QStringLiteral("Consultas"), QStringLiteral("Você não tem permissão para consultar"), 4, 1);
    return;
  }
  PostarPendentes();
  lista_->CodParPagSel = QString::number(CodigoParcela());
  const int resultado = lista_->ShowModal();
  // The list closed, the register is in front again and holds the keys:
  // nothing else hands them back (the list opens before the register has
  // ever been the active window, at once from the menu).
  TrazerJanelaFrente(this);
  if (resultado == mrOk) {
    LocalizarEntreTodas(lista_->cod.toInt());
    LocalizarParcela(lista_->CodParPagSel.toLongLong());
  } else if (resultado == mrCancel) {
    fechar = true;
  } else if (resultado == kResultadoInserirRelPagar && PermiteIncluir(QStringLiteral("CadPag"))) {
    p->Insert();
  }
}

void TCadPag::PlanodeContas1Click() {
  std::unique_ptr<TForm> plano = FormularioExternoCadPag("TMovPlaCon");
  if (!plano) return;
  PostarPendentes();
  const int conta = CodigoConta();
  const ResultadoPg soma = ExecutarMeu(
      QStringLiteral("select coalesce(sum(coalesce(vlrpag, 0) + coalesce(vlrdif, 0)), 0) from parpag where codpag = $1"),
      {conta});
  plano->setProperty("CodMov", conta);
  plano->setProperty("TipMov", 2);
  plano->setProperty("DatMov", p->FieldByName(QStringLiteral("DatEmi"))->AsDate());
  plano->setProperty("ValMov", QVariant::fromValue(DecimalEm(soma, 0, 0)));
  if (plano->ShowModal() == mrOk) tMovPlaCo->Refresh();
}
