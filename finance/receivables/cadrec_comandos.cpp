// The commands of the register: receipt, receipt of all, reversal, the
// search, the deletion, the chart-of-accounts allocation, loading a sale,
// and the forms of other subsystems it opens by class name.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "business/contas_receber.h"
#include "business/cor_botao.h"
#include "business/estoque.h"
#include "business/estorno_recebimento.h"
#include "business/quadro.h"
#include "business/recebimento.h"
#include "business/receber_contas.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/exclusao_receber.h"
#include "finance/receivables/relrec.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/janela_frente.h"

namespace {
// A form of another subsystem, created by class name; none while it is not built.
std::unique_ptr<TForm> FormularioExternoCadRec(const char* classe) {
  const QString nome = QLatin1String(classe);
  if (!FormularioRegistrado(nome)) return nullptr;
  return std::unique_ptr<TForm>(CriarFormulario(nome));
}

QString CampoCadRec(const TDataSet* ds, const char* nome) {
  const TField* f = ds->Active() && !ds->IsEmpty() ? ds->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString().trimmed() : QString();
}
}  // namespace

void TcadRec::sbDelClick(bool comSender) {
  if (RecusarExportada(true)) return;
  if (p->State() == TDataSetState::dsInsert) {
    p->Cancel();
    return;
  }
  const int conta = CodigoConta();
  if (conta == 0 || !ExcluirContaReceber(conta, vPed, comSender)) return;
  const int linha = p->RecNo();
  p->Refresh();
  if (!p->IsEmpty()) p->SetRecNo(std::min(linha, p->RecordCount()));
  RegistroMudou();
}

// Checks 1 to 3 of a receipt; false after the message that refused it.
static bool PodeReceberCadRec(int conta, const QString& cliente) {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber")))
    return false;
  if (!VerificarPermissao(QStringLiteral("RecSemPlaCon"), QStringLiteral("CadRec")) &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from movplaco where codmov = $1 and tipmov = 3"), {conta}),
                0, 0) == 0) {
    ExibirMensagem(QStringLiteral("Falta Plano de Contas"),
                   QStringLiteral("A Conta: ") + QString::number(conta) +
                       QStringLiteral(" está sem Plano de Contas. Não é possível baixar a conta."),
                   1, 1);
    return false;
  }
  return !(RegCli.Cadastro[EmpresaAtual].Imobiliario() && VerificarChequesDevolvidos(QString::number(conta), cliente) &&
           !VerificarPermissao(QStringLiteral("RecMesCliCheDev"), QStringLiteral("CadRec")));
}

void TcadRec::btpagarClick(bool comSender) {
  Q_UNUSED(comSender);
  if (RecusarExportada(false) || !PodeReceberCadRec(CodigoConta(), eFan->text())) return;
  PostarPendentes();
  if (tParRec->IsEmpty()) return;
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Não pode receber"), QStringLiteral("Conta já recebida"), 4, 1);
    return;
  }
  const long long parcela = CodigoParcela();
  const QString lista = QString::number(parcela) + QLatin1Char('|');
  AlternarCorBotao(btpagar);
  const bool recebeu = ReceberParcelas(lista, false);
  AlternarCorBotao(btpagar);
  if (recebeu && VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec"))) GerarTextoReciboReceber(lista);
  CorrigirPlanoContasParcela(CodigoConta(), 3);
  tParRec->Refresh();
  LocalizarParcela(parcela);
  AbrirDetalhesParcela();
  tMovPlaCo->Refresh();
  Totalizar();
}

void TcadRec::btReceberTodasClick() {
  const int conta = CodigoConta();
  if (conta == 0 || RecusarExportada(false) || !PodeReceberCadRec(conta, eFan->text())) return;
  PostarPendentes();
  ExecutarMeu(QStringLiteral("update parrec set pag = 0 where codrec = $1 and pag is null"), {conta});
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from parrec where codrec = $1 and pag = 0 order by cod"), {conta});
  QString lista;
  for (int i = 0; i < r.Linhas(); ++i) lista += TextoEm(r, i, 0) + QLatin1Char('|');
  if (!lista.isEmpty()) ReceberParcelas(lista, false);
  tParRec->Refresh();
  AbrirDetalhesParcela();
  Totalizar();
}

void TcadRec::btEstClick() {
  if (RecusarExportada(true) ||
      !VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadRec"), QStringLiteral("Não pode estornar")))
    return;
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario() &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from contrato where cod = $1 and coalesce(coddis, 0) > 0"),
                            {CampoCadRec(p, "CodMov").toInt()}),
                0, 0) > 0) {
    ExibirMensagem(QStringLiteral("Não pode estornar"), QStringLiteral("Existe distrato para esta conta"), 4, 1);
    return;
  }
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (EstornarParcelaRecebida(parcela))
    RegistrarLogOperacao(QStringLiteral("Receber"), QString::number(parcela), QStringLiteral("Estornar"), {}, {}, {});
  tParRec->Refresh();
  LocalizarParcela(parcela);
  AbrirDetalhesParcela();
  CorrigirPlanoContasParcela(CodigoConta(), 3);
  tMovPlaCo->Refresh();
  Totalizar();
}

void TcadRec::BitBtn7Click() {
  if (!VerificarPermissao(QStringLiteral("ConConRec"), QStringLiteral("CadRec"),
                          QStringLiteral("Você não tem permissão para consultar")))
    return;
  std::unique_ptr<TForm> lista = FormularioExternoCadRec("TRelRec");
  if (!lista) return;
  PostarPendentes();
  lista->setProperty("CodParRecSel", QString::number(CodigoParcela()));
  if (auto* relatorio = qobject_cast<TRelRec*>(lista.get())) relatorio->vCadRec = this;
  const int resultado = lista->ShowModal();
  TrazerJanelaFrente(this);   // in front again once its list closes, as the payables register
  if (resultado == mrOk) {
    Localizar(lista->property("cod").toInt());
    LocalizarParcela(lista->property("CodParRecSel").toLongLong());
  } else if (resultado == mrCancel) {
    fechar = true;
  } else if (resultado == 6 && PermiteIncluir(QStringLiteral("cadrec"))) {
    p->Insert();
  }
}

void TcadRec::PlanodeContas1Click() {
  std::unique_ptr<TForm> plano = FormularioExternoCadRec("TMovPlaCon");
  if (!plano) return;
  const int conta = CodigoConta();
  const ResultadoPg soma = ExecutarMeu(
      QStringLiteral("select coalesce(sum(coalesce(vlrpag, 0) + coalesce(vlrdif, 0)), 0) from parrec where codrec = $1"),
      {conta});
  plano->setProperty("CodMov", conta);
  plano->setProperty("TipMov", 3);
  plano->setProperty("DatMov", p->FieldByName(QStringLiteral("DatEmi"))->AsDate());
  plano->setProperty("ValMov", QVariant::fromValue(DecimalEm(soma, 0, 0)));
  if (plano->ShowModal() == mrOk) tMovPlaCo->Refresh();
}

// Only a receivable's own allocation (kind 3) counts: a payable of the same
// code does not stand for it.
void TcadRec::InserirPlanodeContas1Click() {
  {
    TransacaoGuarda t;
    ExecutarMeu(QStringLiteral(
        "insert into movplaco (codplacon, codmov, dat, val, tipmov) "
        "select 2, r.cod, r.datemi, coalesce(sum(coalesce(p.vlrpag, 0) + coalesce(p.vlrdif, 0)), 0), 3 "
        "from receber r left join parrec p on p.codrec = r.cod "
        "where not exists (select 1 from movplaco m where m.codmov = r.cod and m.tipmov = 3) "
        "group by r.cod, r.datemi"));
    t.Confirmar();
  }
  ExibirMensagem(QStringLiteral("Operação Realizada com sucesso"), QStringLiteral("Plano de Contas Inserido"), 4, 1);
  tMovPlaCo->Refresh();
}

// The stock of the sale and its receivable in one transaction: either
// failure leaves the sale as it was.
void TcadRec::CarregarPedido1Click() {
  std::unique_ptr<TForm> leitura = FormularioExternoCadRec("tMovLeiPedSai");
  if (!leitura) return;
  leitura->setProperty("BloConRec", true);
  if (leitura->ShowModal() != mrOk) return;
  TDataSet* tPed = leitura->findChild<TDataSet*>(QStringLiteral("tPed"));
  if (!tPed || tPed->IsEmpty()) return;
  const int venda = tPed->FieldByName(QStringLiteral("Cod"))->AsInteger();
  QString erro, codigos;
  {
    TransacaoGuarda t;
    if (!BaixarEstoque(true, false, venda)) {
      erro = QStringLiteral("Erro ao baixar estoque.Mensagem:|") + UltimaMensagemErro;
    } else if (!GerarContaReceber(QString::number(venda), QStringLiteral("pedsai"), codigos) || codigos.isEmpty()) {
      erro = QStringLiteral("Erro ao Gerar Conta a Receber.Mensagem:|") + UltimaMensagemErro;
    } else {
      t.Confirmar();
    }
  }
  p->Refresh();
  if (!erro.isEmpty()) {
    RegistroMudou();
    ExibirMensagem(QStringLiteral("Baixa cancelada"), erro, 1, 1);
    return;
  }
  Localizar(codigos.section(u'|', 0, 0).toInt());
  btpagar->setFocus();
}

void TcadRec::ReceberDuplicatasClick() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode baixar"))) return;
  if (std::unique_ptr<TForm> f = FormularioExternoCadRec("tmovRecDup")) f->ShowModal();
}

void TcadRec::ChequesdoPagar1Click() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  std::unique_ptr<TForm> f = FormularioExternoCadRec("TmovCruCon");
  if (!f) return;
  f->setProperty("CodParRec", QString::number(CodigoParcela()));
  f->ShowModal();
  tParRec->Refresh();
}

void TcadRec::Venda1Click() {
  if (!VerificarAcesso(QStringLiteral("CadPedSai"))) return;
  std::unique_ptr<TForm> f = FormularioExternoCadRec("tcadPedSai");
  if (!f) return;
  f->setProperty("AbrirNoCodigo", CampoCadRec(p, "CodPed"));
  f->ShowModal();
}

void TcadRec::CadastrodeCliente1Click() {
  if (!VerificarAcesso(QStringLiteral("cadcli"))) return;
  const QString cliente = CampoCadRec(p, "CodCli");
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario()) {
    std::unique_ptr<TForm> f = FormularioExternoCadRec("tcadCli");
    if (!f) return;
    f->setProperty("vAbrCodCli", cliente.toInt());
    f->setProperty("vTipCli", CampoCadRec(p, "TipCodMov").toInt() == 102 ? 1 : 2);
    f->ShowModal();
    return;
  }
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = cliente;
  if (std::unique_ptr<TForm> f = FormularioExternoCadRec("tcadCliGen")) f->ShowModal();
}
