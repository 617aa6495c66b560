#include "purchasing/entry/itens_compra.h"

#include <memory>
#include <optional>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/itens_origem.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "purchasing/entry/compra_lida.h"
#include "purchasing/entry/impostos_compra.h"

namespace {
const QString FalhaItemCompra = QStringLiteral("Não foi possível inserir.||Mensagem:|");

bool CompraTemItemConsignado(int codPed) {
  return ExecutarMeu(QStringLiteral("select 1 from itepeden where oricon = 1 and codped = $1 limit 1"), {codPed}).Linhas() > 0;
}
bool ItemDeConsignado(int codItem) {
  return ExecutarMeu(QStringLiteral("select 1 from itepeden where oricon = 1 and cod = $1"), {codItem}).Linhas() > 0;
}

// The refusal the purchase as it stands gives the operation (the date
// aside, which is the person's right and asked before).
std::optional<RecusaSobBloqueio> RecusaItemCompra(OperacaoItemCompra op, const CompraLida& c, int codItem) {
  using O = OperacaoItemCompra;
  const QString naoAlterar = QStringLiteral("Não pode Alterar");
  if (c.exportou == 1 && op != O::Alterar) return RecusaSobBloqueio{naoAlterar, QStringLiteral("Pedido já exportado")};
  if (c.bai == 1)
    return op == O::ExcluirCompra ? RecusaSobBloqueio{QStringLiteral("Não pode excluir"), QStringLiteral("Pedido já baixado"), 4}
                                  : RecusaSobBloqueio{naoAlterar, QStringLiteral("Pedido já baixado")};
  if ((op == O::Inserir || op == O::ExcluirCompra) && c.cod > 0 && CompraTemItemConsignado(c.cod))
    return RecusaSobBloqueio{op == O::Inserir ? QStringLiteral("Não pode inserir") : QStringLiteral("Não pode Excluir"),
                             QStringLiteral("Compra possui itens com origem no consignado.")};
  if ((op == O::Alterar || op == O::ExcluirItem) && ItemDeConsignado(codItem))
    return RecusaSobBloqueio{op == O::Alterar ? QStringLiteral("Não pode alterar") : QStringLiteral("Não pode excluir"),
                             QStringLiteral("Item tem origem no consignado.")};
  return std::nullopt;
}

// Inside the writing transaction: the purchase locked, its guards again.
void ExigirCompraAberta(OperacaoItemCompra op, int codPed, int codItem = 0) {
  CompraLida c;
  if (!LerCompra(codPed, c, true))
    throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Compra não encontrada")};
  if (const auto r = RecusaItemCompra(op, c, codItem)) throw *r;
}

void GravarTotalItensCompra(int codPed) {
  ExecutarMeu(QStringLiteral("update pedent set valbru = $2 where cod = $1"),
              {codPed, QVariant::fromValue(TotalItensCompra(codPed))});
}
void MoverImpostosCompra(int codPed, const Decimal& delta) {
  if (delta == Decimal()) return;
  ExecutarMeu(QStringLiteral("update pedent set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
              {codPed, QVariant::fromValue(delta)});
}

// The stock move of an item; a failure unwinds the item's transaction and
// is told after it.
void MoverEstoqueCompra(int codMer, bool subtrair, const Decimal& qua) {
  if (!BaixarEstoqueItem(QString::number(codMer), subtrair, qua, true, false))
    throw RecusaSobBloqueio{TituloFalhaEstoqueItem, UltimaMensagemErro};
}

ValoresImpostoCompra ValoresDoPainel(int codImp, const PainelImpostoItemCompra& p) {
  ValoresImpostoCompra v;
  v.CodImp = codImp, v.BasCal = p.BasCal, v.PorBasCal = p.PorBasCal, v.Ali = p.Ali, v.CodSitTri = p.CodSitTri;
  v.ValImp = ValorImpostoPainel(p.BasCal, p.PorBasCal, p.Ali);
  return v;
}

// The panels shown write their tax rows again; the other rows stay.
Decimal GravarPaineisImpostoCompra(int codItem, const PainelImpostoItemCompra& ipi, const PainelImpostoItemCompra& icmSub) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return Decimal();
  Decimal delta;
  if (ipi.Mostrado) delta += SubstituirImpostoItemCompra(codItem, ValoresDoPainel(CodigoImpostoIPI, ipi));
  if (icmSub.Mostrado) delta += SubstituirImpostoItemCompra(codItem, ValoresDoPainel(CodigoImpostoICMSSUB, icmSub));
  return delta;
}

std::unique_ptr<Consulta> LinhaCompra(const QString& tabela, int cod) {
  auto c = std::make_unique<Consulta>();
  c->SetConnection(Conexao);
  c->SQL << QStringLiteral("select * from ") + tabela + QStringLiteral(" where cod = :cod");
  c->SetParam(QStringLiteral("cod"), cod);
  c->Open();
  return c;
}

// The quantity goes back to the purchase-order item the item came from.
void VoltarItemCompraParaOrdem(int codPed, int codItem, const Decimal& quantidade) {
  const auto cabecalho = LinhaCompra(QStringLiteral("pedent"), codPed);
  const auto item = LinhaCompra(QStringLiteral("itepeden"), codItem);
  VoltarItemOrigem(false, *cabecalho, *item, nullptr, nullptr, nullptr, quantidade, QStringLiteral("OrdCom"));
}

struct ItemCompraLido {
  int codMer = 0, codIteOrdCom = 0;
  Decimal qua;
  QString val;
  QString codBar;
};

ItemCompraLido LerItemCompra(int codPed, int codItem, bool trancar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.coditeordcom, 0), coalesce(i.qua, 0), coalesce(i.val, 0)::text, "
                     "coalesce(m.codbar, '') from itepeden i left join mercador m on m.cod = i.codmer "
                     "where i.cod = $1 and i.codped = $2") +
          (trancar ? QStringLiteral(" for update of i") : QString()),
      {codItem, codPed});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
  return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), DecimalEm(r, 0, 2), TextoEm(r, 0, 3), TextoEm(r, 0, 4)};
}

// novoValVen: the new sale value when one was typed and read.
void AtualizarMercadoriaCompra(int codMer, const EntradaItensCompra& e, const std::optional<Decimal>& novoValVen) {
  if (novoValVen && *novoValVen > Decimal())
    ExecutarMeu(QStringLiteral("update mercador set valven = $2 where cod = $1"), {codMer, QVariant::fromValue(*novoValVen)});
  if (!e.NovaDesFor.trimmed().isEmpty())
    ExecutarMeu(QStringLiteral("update mercador set desfor = $2 where cod = $1"), {codMer, e.NovaDesFor});
}

int InserirLinhaItemCompra(const EntradaItensCompra& e, const VarianteCompra& v) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itepeden (codped, codmer, qua, quacom, val, numlot, oricon) "
                     "values ($1, $2, $3, $4, $5::numeric, $6, 0) returning cod"),
      {e.CodPed, v.CodMer, QVariant::fromValue(v.Qua), QVariant::fromValue(e.QuantidadeFornecedor ? e.QuaFor : v.Qua),
       ValorUnitarioCompra(e.Val, e.CasasValor), e.NumLot});
  const int cod = InteiroEm(r, 0, 0);
  if (!e.Des.isEmpty() && ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_name = "
                                                     "'itepeden' and column_name = 'des'")).Linhas() > 0)
    ExecutarMeu(QStringLiteral("update itepeden set des = $2 where cod = $1"), {cod, e.Des});
  return cod;
}
}  // namespace

QString ValorUnitarioCompra(const QString& digitado, int casas) {
  if (casas < 5) return ConverterMoeda(digitado).TextoSimples();
  return QString::number(ConverterReal(digitado), 'f', casas);
}

Decimal TotalItensCompra(int codPed) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(round(coalesce(qua, 0) * coalesce(val, 0), 2)), 0) "
                                              "from itepeden where codped = $1"),
                               {codPed}),
                   0, 0);
}

bool ItemCompraPermitido(OperacaoItemCompra op, int codPed, int codItem) {
  CompraLida c;
  if (!LerCompra(codPed, c)) return op == OperacaoItemCompra::Inserir;   // a header not yet stored
  if (c.dat.isValid() && c.dat < Relogio::Agora().date() &&
      !VerificarPermissao(QStringLiteral("AltComDatAnt"), QStringLiteral("CadPedEnt"),
                          QStringLiteral("Data do pedido é menor que a data atual.")))
    return false;
  if (const auto r = RecusaItemCompra(op, c, codItem)) return MostrarRecusaSobBloqueio(*r);
  return true;
}

bool InserirItensCompra(EntradaItensCompra& e) {
  e.Inseridos.clear();
  e.Falhas.clear();
  // An unreadable sale value is told before any transaction and the
  // entry goes on without it.
  std::optional<Decimal> novoValVen;
  if (!e.NovoValVen.trimmed().isEmpty()) {
    novoValVen = Decimal::Ler(e.NovoValVen.trimmed());
    if (!novoValVen)
      ExibirMensagem(QStringLiteral("Erro ao corrigir valor de venda"), QStringLiteral("Valor de Venda incorreto"), 4, 1);
  }
  for (const VarianteCompra& v : e.Variantes) {
    if (v.Qua <= Decimal()) continue;
    int cod = 0;
    const bool ok = EmTransacaoCompra(FalhaItemCompra, [&] {
      ExigirCompraAberta(OperacaoItemCompra::Inserir, e.CodPed);
      MoverEstoqueCompra(v.CodMer, false, v.Qua);
      cod = InserirLinhaItemCompra(e, v);
      AtualizarMercadoriaCompra(v.CodMer, e, novoValVen);
      MoverImpostosCompra(e.CodPed, GravarPaineisImpostoCompra(cod, e.Ipi, e.IcmSub));
      GravarTotalItensCompra(e.CodPed);
      return true;
    });
    if (ok)
      e.Inseridos << cod;
    else if (!UltimaMensagemErro.isEmpty())
      e.Falhas << UltimaMensagemErro;
  }
  return !e.Inseridos.isEmpty();
}

namespace {
// One log row per logged field the edit changes, with the value before.
struct MudancaItemCompra {
  QString campo, anterior;
};

QList<MudancaItemCompra> MudancasItemCompra(const AlteracaoItemCompra& a, const ItemCompraLido& antes) {
  QList<MudancaItemCompra> m;
  if (a.CodMer != antes.codMer) m.append({QStringLiteral("CodMer"), QString::number(antes.codMer)});
  if (ConverterMoeda(a.Qua) != antes.qua) m.append({QStringLiteral("Qua"), antes.qua.TextoSimples()});
  if (ConverterMoeda(a.Val) != Decimal::LerSimples(antes.val).value_or(Decimal()))
    m.append({QStringLiteral("Val"), antes.val});
  return m;
}

// Whether the edit, on the item as it stands now, writes log rows: their
// reason is then asked before the transaction.  An item that cannot be read
// is refused inside the transaction, in its usual order.
bool AlteracaoItemCompraRegistra(const AlteracaoItemCompra& a) {
  try {
    return !MudancasItemCompra(a, LerItemCompra(a.CodPed, a.CodItem, false)).isEmpty();
  } catch (const RecusaSobBloqueio&) {
    return false;
  }
}

void RegistrarAlteracoesItemCompra(const AlteracaoItemCompra& a, const ItemCompraLido& antes, bool motivoPedido) {
  const QList<MudancaItemCompra> mudancas = MudancasItemCompra(a, antes);
  // Changed at another workstation since it was read: no reason was asked.
  if (!motivoPedido && !mudancas.isEmpty())
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Item alterado em outra estação")};
  for (const MudancaItemCompra& m : mudancas)
    RegistrarLogOperacao(QStringLiteral("ItePedEn"), QString::number(a.CodItem), QStringLiteral("Alteração"), m.campo,
                         QString(), QStringLiteral("Valor Anterior = ") + m.anterior);
}
}  // namespace

bool AlterarItemCompra(const AlteracaoItemCompra& a) {
  const bool registra = AlteracaoItemCompraRegistra(a);
  std::optional<MotivoLogAntecipado> motivo;
  if (registra) motivo.emplace(QStringLiteral("ItePedEn"), QStringLiteral("Alteração"));
  return EmTransacaoCompra(FalhaItemCompra, [&] {
    ExigirCompraAberta(OperacaoItemCompra::Alterar, a.CodPed, a.CodItem);
    const ItemCompraLido antes = LerItemCompra(a.CodPed, a.CodItem, true);
    BloquearLinhasEstoque({antes.codMer, a.CodMer});
    MoverEstoqueCompra(antes.codMer, true, antes.qua);
    const Decimal novaQua = ConverterMoeda(a.Qua);
    const QString novoVal = ValorUnitarioCompra(a.Val, a.CasasValor);
    RegistrarAlteracoesItemCompra(a, antes, registra);
    ExecutarMeu(QStringLiteral("update itepeden set codmer = $2, qua = $3, val = $4::numeric where cod = $1"),
                {a.CodItem, a.CodMer, QVariant::fromValue(novaQua), novoVal});
    GravarTotalItensCompra(a.CodPed);
    MoverEstoqueCompra(a.CodMer, false, novaQua);
    if (novaQua < antes.qua && a.VoltarParaOrigem && antes.codIteOrdCom > 0)
      VoltarItemCompraParaOrdem(a.CodPed, a.CodItem, antes.qua - novaQua);
    MoverImpostosCompra(a.CodPed, GravarPaineisImpostoCompra(a.CodItem, a.Ipi, a.IcmSub));
    return true;
  });
}

namespace {
// Stock back, tax rows gone (their signed sum answered), the order item
// given its quantity back, the row deleted.
Decimal RetirarItemCompra(int codPed, int codItem, bool voltarParaOrigem) {
  const ItemCompraLido item = LerItemCompra(codPed, codItem, true);
  MoverEstoqueCompra(item.codMer, true, item.qua);
  const Decimal impostos = RegCli.Cadastro[EmpresaAtual].NotaFiscal ? ApagarImpostosItemCompra(codItem) : Decimal();
  if (voltarParaOrigem && item.codIteOrdCom > 0) VoltarItemCompraParaOrdem(codPed, codItem, item.qua);
  ExecutarMeu(QStringLiteral("delete from itepeden where cod = $1"), {codItem});
  return impostos;
}

}  // namespace

bool ExcluirItemCompra(int codPed, int codItem, bool voltarParaOrigem) {
  // The log row's operation carries the item's reference; the reason is
  // kept by the operation's first words, asked before the transaction.
  const MotivoLogAntecipado motivo(QStringLiteral("PedEnt"), QStringLiteral("Exclusão Item: Ref "));
  return EmTransacaoCompra(FalhaItemCompra, [&] {
    ExigirCompraAberta(OperacaoItemCompra::ExcluirItem, codPed, codItem);
    const QString ref = LerItemCompra(codPed, codItem, false).codBar;
    RegistrarLogOperacao(QStringLiteral("PedEnt"), QString::number(codPed), QStringLiteral("Exclusão Item: Ref ") + ref,
                         QString(), QString(), QString());
    MoverImpostosCompra(codPed, -RetirarItemCompra(codPed, codItem, voltarParaOrigem));
    GravarTotalItensCompra(codPed);
    return true;
  });
}

bool ExcluirCompra(int codPed) {
  const MotivoLogAntecipado motivo(QStringLiteral("PedEnt"), QStringLiteral("Exclusão"));
  return EmTransacaoCompra(FalhaItemCompra, [&] {
    ExigirCompraAberta(OperacaoItemCompra::ExcluirCompra, codPed);
    const ResultadoPg itens = ExecutarMeu(QStringLiteral("select cod from itepeden where codped = $1 order by cod"), {codPed});
    BloquearEstoqueDoDocumento(QStringLiteral("itepeden"), QStringLiteral("codped"), codPed);
    for (int i = 0; i < itens.Linhas(); ++i) RetirarItemCompra(codPed, InteiroEm(itens, i, 0), true);
    ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip in ('C', 'F')"), {codPed});
    ExecutarMeu(QStringLiteral("delete from trapeden where codpedent = $1"), {codPed});
    RegistrarLogOperacao(QStringLiteral("PedEnt"), QString::number(codPed), QStringLiteral("Exclusão"), QString(), QString(),
                         QString());
    ExecutarMeu(QStringLiteral("delete from pedent where cod = $1"), {codPed});
    return true;
  });
}

bool ItemCompraVeioDeOrdem(int codItem) {
  return ExecutarMeu(QStringLiteral("select 1 from itepeden where cod = $1 and coditeordcom > 0"), {codItem}).Linhas() > 0;
}

Decimal RequisicoesCompraAbertas(int codMer) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(qua), 0) from reqcom where sta = 0 and codmer = $1"), {codMer}),
                   0, 0);
}

void BaixarRequisicoesCompra(int codMer) {
  ExecutarMeu(QStringLiteral("update reqcom set sta = 1 where sta = 0 and codmer = $1"), {codMer});
}

QList<int> RequisicoesMateriaisCompra(int codPed) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct r.codreqmat from itereqma r join itepeden i "
                                                   "on i.coditereqmat = r.cod where i.codped = $1 and i.coditereqmat > 0 "
                                                   "order by 1"),
                                    {codPed});
  QList<int> codigos;
  for (int l = 0; l < r.Linhas(); ++l) codigos << InteiroEm(r, l, 0);
  return codigos;
}

void LimparRequisicoesSumidasCompra(int codPed) {
  ExecutarMeu(QStringLiteral("update itepeden i set coditereqmat = null where i.codped = $1 and i.coditereqmat > 0 "
                             "and not exists (select 1 from itereqma r where r.cod = i.coditereqmat)"),
              {codPed});
}
