// The money side of the purchase form: the payment conditions with the
// freight decision, the payables and their reversal, the allocation, the
// expenses and transport, the costs, the sale values and the sale made
// from the purchase.  Every question is asked before the writing
// transaction (financeiro_compra.h, custo_compra.h, venda_compra.h).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "business/condicoes_pagamento.h"
#include "business/contas_pagar_compra.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/financeiro_compra.h"
#include "purchasing/entry/venda_compra.h"
#include "sales/documents/travol.h"
#include "sales/order/despesas_adicionais.h"
#include "ui_painel_venda_compra.h"

namespace {
const QString kAreaCompraFin = QStringLiteral("CadPedEnt");

template <typename Interface>
std::unique_ptr<TForm> CriarDialogoCompra(const char* classe, Interface*& interface) {
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(classe)));
  interface = dynamic_cast<Interface*>(f.get());
  if (!interface) f.reset();
  return f;
}

void MostrarFalhaFinanceiroCompra(const QString& titulo) {
  if (!UltimaMensagemErro.isEmpty()) ExibirMensagem(titulo, UltimaMensagemErro, 1, 1);
}
}  // namespace

void tcadPedEnt::PrepararMenuFinanceiro(QWidget* painelVenda) {
  pGerVen = painelVenda;
  Ui::PainelVendaCompra ui;
  ui.setupUi(pGerVen);
  pGerVen->setVisible(false);
  LigarBotoesPainel(ui.bCon, ui.bCan);
  // The seller's and the customer's names beside their codes (F3 on a code
  // opens its look-up).
  auto nomeAoLado = [](QLineEdit* codigo, QLabel* nome, const QString& sql) {
    QObject::connect(codigo, &QLineEdit::textChanged, nome, [codigo, nome, sql] {
      bool numero = false;
      const int cod = codigo->text().trimmed().toInt(&numero);
      nome->setText(numero ? TextoEm(ExecutarMeu(sql, {cod}), 0, 0).trimmed() : QString());
    });
  };
  nomeAoLado(ui.eCodVen, ui.lVen, QStringLiteral("select ven from vendedor where cod = $1"));
  nomeAoLado(ui.eCodCli, ui.lCli, QStringLiteral("select fan from cliente where cod = $1"));
  CondicoesPagamento1->setVisible(FormularioRegistrado(QLatin1String(ClasseCondicoesPagamento)));
  bReCriar->setVisible(CondicoesPagamento1->isVisible());
  Despesas1->setVisible(FormularioRegistrado(QLatin1String(ClasseDespesasAdicionais)));
  Transporte1->setVisible(FormularioRegistrado(QStringLiteral("TMovTraVol")));
  PlanoContas1->setVisible(FormularioRegistrado(QStringLiteral("TMovPlaCon")));
  AlterarValorVenda1->setVisible(FormularioRegistrado(QStringLiteral("tmovValMer")));
  AlterarCusto1->setVisible(FormularioRegistrado(QStringLiteral("TmovCusMerPedEnt")));
  connect(CondicoesPagamento1, &QAction::triggered, this, [this] { CondicoesPagamentoCompra(); });
  connect(bReCriar, &QPushButton::clicked, this, [this] { CondicoesPagamentoCompra(); });
  connect(GerarContasPagar1, &QAction::triggered, this, [this] { GerarContasPagar(true); });
  connect(EstornarFinanceiro1, &QAction::triggered, this, [this] { EstornarFinanceiro(); });
  connect(bEstornar, &QPushButton::clicked, this, [this] { EstornarFinanceiro(); });
  connect(PlanoContas1, &QAction::triggered, this, [this] { PlanoContasCompra(); });
  connect(Despesas1, &QAction::triggered, this, [this] { DespesasCompra(); });
  connect(Transporte1, &QAction::triggered, this, [this] { TransporteDaCompra(); });
  connect(AlterarCusto1, &QAction::triggered, this, [this] { AlterarCustoProdutos(); });
  connect(AlterarValorVenda1, &QAction::triggered, this, [this] { AlterarValorVendaProdutos(); });
  connect(GerarVenda1, &QAction::triggered, this, [this] { GerarVendaCompra(); });
  connect(BaixarPedido1, &QAction::triggered, this, [this] { BaixarPedidoEstoque(false); });
  connect(EstornarPedido1, &QAction::triggered, this, [this] { BaixarPedidoEstoque(true); });
}

// The older stock posting, kept behind hidden entries.
void tcadPedEnt::BaixarPedidoEstoque(bool estornar) {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (BaixarEstoqueCompra(cod, estornar))
    ExibirMensagem(QStringLiteral("Baixa concluida"), QStringLiteral("Estoque atualizado"), 4, 1);
  else if (!UltimaMensagemErro.isEmpty())
    ExibirMensagem(QStringLiteral("Baixa cancelada"), QStringLiteral("Arquivo de mercadoria em uso"), 1, 1);
  AtualizarCompraMostrada();
}

void tcadPedEnt::AtualizarCompraMostrada() {
  p->Refresh();
  codpedatu = -1;
  MostrarCabecalho();
}

// The transport dialog on the purchase; true when it was shown.
bool tcadPedEnt::AbrirTransporte() {
  QPointer<TMovTraVol> d;
  if (!CriarFormulario(d)) return false;
  d->CodPed = CodigoAtual();
  d->TipMov = QStringLiteral("PedEnt");
  d->ShowModal();
  delete d.data();
  return true;
}

// "Não" to the freight going with the supplier: the transport dialog until
// it names a freight supplier, says the issuer pays, or the person leaves.
DecisaoFrete tcadPedEnt::PerguntarFrete(DecisaoFrete d, const ValoresCompra& v) {
  if (v.ValFre == Decimal() || d.Destino != DestinoFrete::Fornecedor) return d;
  if (ExibirMensagem(QStringLiteral("Existe frete"), QStringLiteral("O frete será pago ao fornecedor da compra?"), 2, 2) == 1)
    return d;
  d = {DestinoFrete::FornecedorFrete, 0};
  while (d.CodFornecedorFrete == 0) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("O Fornecedor para pagamento do Frete não foi informado. Será aberta a tela de "
                                  "configuração do transporte, onde você deverá informar o fornecedor para pagamento ou "
                                  "alterar o tipo de frete para Emitente."),
                   4, 1);
    if (!AbrirTransporte()) return d;
    const ::TransporteCompra t = LerTransporteCompra(CodigoAtual());
    if (!t.Existe) {
      if (ExibirMensagem(QStringLiteral("Atenção!"),
                         QStringLiteral("Se não confirmar os dados do transporte não será gerado a conta a pagar para o "
                                        "frete. Tem certeza que quer sair sem informar os dados do transporte?"),
                         2, 2) == 1)
        return d;
    } else if (t.SitFre == QStringLiteral("0")) {
      return {DestinoFrete::Nenhum, 0};
    } else if (t.CodTraFre > 0) {
      d.CodFornecedorFrete = t.CodTraFre;
    }
  }
  return d;
}

// One payment-conditions dialog; the instalments when confirmed with "Juro
// e Parcelas" (an empty plan with another choice), nothing when cancelled.
std::optional<std::vector<ParcelaCondicao>> tcadPedEnt::DialogoCondicoes(const Decimal& valor, const Decimal& valImp,
                                                                          const QDate& data, QChar tipo) {
  CondicoesPagamento* dialogo = nullptr;
  const std::unique_ptr<TForm> f = CriarDialogoCompra(ClasseCondicoesPagamento, dialogo);
  if (!f) return std::nullopt;
  EntradaCondicoesPagamento e;
  e.ValBru = valor;
  e.ValImp = valImp;
  e.DatVen = data;
  e.vDatEmi = data.toString(QStringLiteral("dd/MM/yyyy"));
  e.TipMov = tipo;
  dialogo->Preparar(e);
  if (!dialogo->MostrarModal()) return std::nullopt;
  return dialogo->AplicarJuroEParcelas() ? dialogo->Parcelas() : std::vector<ParcelaCondicao>{};
}

void tcadPedEnt::CondicoesPagamentoCompra() {
  if (CodigoAtual() == 0 || !ParcelasCompraEditaveis(CodigoAtual())) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  ValoresCompra v;
  if (!LerValoresCompra(cod, v)) return;
  const DecisaoFrete d = PerguntarFrete(DecidirFreteCompra(LerTransporteCompra(cod), v.CodFor), v);
  const bool comFornecedor = d.Destino == DestinoFrete::Fornecedor;
  const auto parcelas = DialogoCondicoes(ValorCondicoesCompra(v, comFornecedor), v.ValImp, v.Dat, u'C');
  bool confirmado = false;
  if (parcelas) {
    confirmado = GravarParcelasCompra(cod, PlanoParcelasCompra(*parcelas, ValorCondicoesCompra(v, comFornecedor), v.ValImp));
    if (!confirmado) MostrarFalhaFinanceiroCompra(QStringLiteral("Erro ao gravar as parcelas"));
  }
  if (confirmado && !comFornecedor && d.CodFornecedorFrete > 0 && v.ValFre > Decimal()) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Como o frete não será pago ao Fornecedor da compra, agora o sistema irá abrir a tela de "
                                  "condições de pagamento para você gerar as parcelas do frete para o Fornecedor de Frete "
                                  "que foi informado para pagamento."),
                   4, 1);
    if (const auto frete = DialogoCondicoes(v.ValFre, Decimal(), v.Dat, u'F'))
      if (!GravarParcelasFreteCompra(cod, *frete, v.ValFre)) MostrarFalhaFinanceiroCompra(QStringLiteral("Erro ao gravar as parcelas"));
  }
  MostrarCabecalho();
  if (confirmado && VerificarAcesso(QStringLiteral("cadpag"), false)) GerarContasPagar(false);
}

void tcadPedEnt::GerarContasPagar(bool peloMenu) {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (peloMenu && !VerificarAcesso(QStringLiteral("cadpag"))) return;
  if (p->Editando()) p->Post();
  QString codigos;
  if (!CadastrarContaPagarComCodigoPedidoEntrada(QString::number(cod), codigos)) {
    ExibirMensagem(QStringLiteral("Não foi possível gerar contas a pagar"), UltimaMensagemErro, 1, 1);
    AtualizarCompraMostrada();
    return;
  }
  AtualizarCompraMostrada();
  if (!VerificarAcesso(QStringLiteral("cadpag"), false) || !VerificarPermissao(QStringLiteral("VisConPagGer"), kAreaCompraFin))
    return;
  std::unique_ptr<TForm> busca(CriarFormulario(QStringLiteral("TRelPagar")));
  std::unique_ptr<TForm> registro(CriarFormulario(QStringLiteral("TCadPag")));
  if (!registro) return;
  registro->setProperty("AbrirNoCodigo", codigos.section(u'|', 0, 0));
  registro->ShowModal();
}

void tcadPedEnt::EstornarFinanceiro() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (!VerificarPermissao(QStringLiteral("EstCom"), kAreaCompraFin, QStringLiteral("Sem Permissão para Estornar a Compra")))
    return;
  if (p->FieldByName(QStringLiteral("bai"))->AsInteger() != 1) {
    ExibirMensagem(QStringLiteral("Erro ao Estornar Compra"), QStringLiteral("A compra ainda não foi baixada."), 1, 1);
    return;
  }
  if (!PermiteExcluir(QStringLiteral("cadpag"), false)) {
    ExibirMensagem(QStringLiteral("Erro ao Estornar Compra"),
                   QStringLiteral("Você não tem permissão para excluir uma conta a pagar."), 1, 1);
    return;
  }
  if (ExibirMensagemBotoes(QStringLiteral("Estornando o financeiro da Compra"),
                           QStringLiteral("Deseja realmente estornar o financeiro da compra?"), 2, {1, 2},
                           {QStringLiteral("&Não Estornar"), QStringLiteral("&Estornar")}) != 2)
    return;
  AtualizarCompraMostrada();
  if (!VerificarAcesso(QStringLiteral("CadPag")) ||
      !VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadPag"), QStringLiteral("Não pode estornar conta a pagar")))
    return;
  vEstFin = true;
  const bool ok = EstornarFinanceiroCompra(cod);
  vEstFin = false;
  if (!ok && !UltimaMensagemErro.isEmpty())
    ExibirMensagem(QStringLiteral("Erro ao Estornar o financeiro da compra."), UltimaMensagemErro, 1, 1);
  AtualizarCompraMostrada();
}

void tcadPedEnt::PlanoContasCompra() {
  ValoresCompra v;
  if (CodigoAtual() == 0 || !LerValoresCompra(CodigoAtual(), v)) return;
  std::unique_ptr<TForm> d(CriarFormulario(QStringLiteral("TMovPlaCon")));
  if (!d) return;
  d->setProperty("CodMov", CodigoAtual());
  d->setProperty("ValMov", QVariant::fromValue(ValorPlanoContasCompra(v)));
  d->setProperty("DatMov", v.Dat);
  d->setProperty("TipMov", 4);
  d->ShowModal();
}

void tcadPedEnt::DespesasCompra() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (p->FieldByName(QStringLiteral("bai"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar Despesas"), QStringLiteral("Venda já baixada"), 1, 1);
    return;
  }
  if (ExecutarMeu(QStringLiteral("select 1 from des where (ativo = 1 or ativo is null) limit 1")).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"),
                   QStringLiteral("Não tem Despesas cadastradas. Favor cadastrar.|no Menu Inicial|"
                                  "Cadastros->Impostos/Taxas/Despesas."),
                   1, 1);
    return;
  }
  DespesasAdicionais* d = nullptr;
  const std::unique_ptr<TForm> f = CriarDialogoCompra(ClasseDespesasAdicionais, d);
  if (!f) return;
  f->SetCaption(QStringLiteral("Despesas Adicionais"));
  if (p->Editando()) p->Post();
  d->Preparar(cod, 1);
  // The header's total goes with the dialog's rows, on the purchase locked
  // and read open again (posted at another workstation while the dialog was
  // open, it keeps its expenses).
  d->DefinirGravacaoDocumento([cod](const Decimal& total) { GravarDespesasCompraNaTransacao(cod, total); });
  if (f->ShowModal() != mrOk) return;
  AtualizarCompraMostrada();
}

void tcadPedEnt::TransporteDaCompra() {
  if (CodigoAtual() == 0) return;
  if (p->FieldByName(QStringLiteral("bai"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar Transporte"), QStringLiteral("Pedido já baixado"), 1, 1);
    return;
  }
  AbrirTransporte();
}

void tcadPedEnt::AlterarValorVendaProdutos() {
  const int cod = CodigoAtual();
  if (cod == 0 || !VerificarPermissao(QStringLiteral("MovAltVal"), QStringLiteral("CadMer"), QStringLiteral("Sem permissão")))
    return;
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tmovValMer")));
  auto* referencias = f ? f->findChild<QLineEdit*>(QStringLiteral("eCodMer")) : nullptr;
  if (!referencias) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select string_agg(codbar, ',' order by primeiro) from (select trim(m.codbar) as codbar, min(i.cod) "
                     "as primeiro from itepeden i join mercador m on m.cod = i.codmer where i.codped = $1 "
                     "and coalesce(trim(m.codbar), '') <> '' group by trim(m.codbar)) s"),
      {cod});
  referencias->setText(TextoEm(r, 0, 0));
  f->ShowModal();
}

void tcadPedEnt::GerarVendaCompra() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  for (QLineEdit* e : pGerVen->findChildren<QLineEdit*>()) e->clear();
  if (ExibirPainelModal(pGerVen, QStringLiteral("Gerando Venda"), QStringLiteral("fGerVen")) != mrOk) return;
  auto campo = [this](const QString& nome) { return pGerVen->findChild<QLineEdit*>(nome)->text().trimmed(); };
  PercentuaisVendaCompra por;
  for (int i = 0; i < 6; ++i) por[i] = ConverterMoeda(campo(QStringLiteral("ePor") + QString::number(i + 1)));
  const int cliente = campo(QStringLiteral("eCodCli")).toInt();
  if (cliente <= 0) {
    ExibirMensagem(QStringLiteral("Não pode gerar venda"), QStringLiteral("Informe o cliente"), 1, 1);
    return;
  }
  const int venda = GerarVendaDaCompra(cod, campo(QStringLiteral("eCodVen")).toInt(), cliente, por);
  if (venda == 0) {
    MostrarFalhaFinanceiroCompra(QStringLiteral("Não pode gerar venda"));
    return;
  }
  ExibirMensagem(QStringLiteral("Gerado com Sucesso"), QStringLiteral("Venda de código: ") + QString::number(venda), 4, 1);
}

void tcadPedEnt::AlterarCustoProdutos() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (ExecutarMeu(QStringLiteral("select 1 from itepeden where codped = $1 limit 1"), {cod}).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não pode Alterar Custo"), QStringLiteral("Não existem itens para serem alterados"), 1, 1);
    return;
  }
  if (p->FieldByName(QStringLiteral("AplCus"))->AsInteger() == 1 &&
      ExibirMensagem(QStringLiteral("Custo já aplicado"),
                     QStringLiteral("O custo já aplicado nessa compra, deseja aplicar novamente?"), 1, 1) != 1)
    return;
  std::unique_ptr<TForm> d(CriarFormulario(QStringLiteral("TmovCusMerPedEnt")));
  if (!d) return;
  d->setProperty("codped", cod);
  // The mark is the dialog's outcome, written past the header's guards.
  if (d->ShowModal() == mrOk) MarcarCustoAplicadoCompra(cod);
  AtualizarCompraMostrada();
}
