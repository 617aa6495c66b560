#include "sales/order/plano_parcelas.h"

#include <algorithm>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/datas/calendario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "business/condicoes_pagamento.h"
#include "sales/order/totais_venda.h"
#include "sales/order/venda_guarda.h"

namespace {
const Decimal UmCentavoPlano = Decimal::DeBruto(100);

Decimal AbsolutoPlano(Decimal v) { return v < Decimal() ? -v : v; }

// a x b / c with one rounding at the end (0 when c is 0).
Decimal ParteDaVendaPlano(Decimal valor, Decimal valLiqVenda, Decimal total) {
  if (total == Decimal()) return Decimal();
  return ArredondarValor(valor * valLiqVenda / total);
}

QVariant DecimalPlano(Decimal v) { return QVariant::fromValue(v); }

void InserirParcelaPlano(int codVenda, const ParcelaPlano& p) {
  ExecutarMeu(QStringLiteral("insert into parped (codped, tip, dat, val, codcat) values ($1, 'V', $2, $3, $4)"),
              {codVenda, p.Dat, DecimalPlano(p.Val), p.CodCat ? QVariant(p.CodCat) : QVariant()});
}

[[noreturn]] void FalharPlano(const QString& texto) { throw tMeuErroMeu(texto); }

// The sale locked inside the writing transaction and the guards "ReCriar
// Parcelas" read before its questions and the dialog taken again on it: a
// sale exported (not released by its reversal here) or given its
// receivable at another workstation meanwhile keeps its plan, its discount
// and its net value.  Another sale of the guide's ticket group is named.
void BloquearVendaDoPlano(int codVenda, bool nomear) {
  int conRec = 0;
  const std::optional<EstadoVenda> e = BloquearEstadoVenda(codVenda, conRec);
  const QString qual = nomear ? QStringLiteral("||Venda %1").arg(codVenda) : QString();
  if (!e)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Recriar Parcelas"), QStringLiteral("Venda não encontrada") + qual};
  if (e->exportou && !VendaExportadaLiberada(codVenda))
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Venda já exportada") + qual};
  if (conRec == 1)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Recriar Parcelas"), QStringLiteral("Venda já baixada") + qual};
}

// What a sale is worth to the plan: with the dialog's discount panel its
// value before the discount, else its net value (the dialog lists the same).
QString ValorVendaPlano(bool comDesconto, const QString& tabela = QString()) {
  const QString t = tabela.isEmpty() ? QString() : tabela + u'.';
  return comDesconto ? QStringLiteral("coalesce(%1valbru, 0) - coalesce(%1valdestro, 0) + coalesce(%1valdesadi, 0) + "
                                      "coalesce(%1valjur, 0)")
                           .arg(t)
                     : QStringLiteral("coalesce(%1valliq, 0)").arg(t);
}

// The sale's value on its locked row against the one the dialog shared the
// plan by: a sale changed at another workstation while the dialog was open
// (an item entered, a discount) is refused in the dialog's words, so no plan
// is written for a value the sale no longer has.
void ExigirValorDoDialogoPlano(const VendaCondicao& v, bool comDesconto, bool nomear) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select ") + ValorVendaPlano(comDesconto) + QStringLiteral(" from pedsai where cod = $1"),
      {v.CodPed});
  if (r.Linhas() > 0 && DecimalEm(r, 0, 0) == v.ValLiq) return;
  throw RecusaSobBloqueio{QStringLiteral("Não pode confirmar"),
                          QStringLiteral("Venda alterada em outro computador ou usuario") +
                              (nomear ? QStringLiteral("||Venda %1").arg(v.CodPed) : QString()),
                          4};
}

const QString TextoSemDespesaCreditoPlano = QStringLiteral(
    "A despesa \"CREDITO DE CLIENTE\" não está cadastrada.|Cadastre-a no Menu Inicial|Cadastros->Impostos/Taxas/"
    "Despesas.");
}  // namespace

// ---- Pure rules --------------------------------------------------------------

std::vector<ParcelaPlano> CalcularParcelasVenda(const std::vector<ParcelaCondicao>& parcelas, Decimal valLiqVenda,
                                                Decimal totalSelecionado, Decimal liquidoCondicao,
                                                Decimal creditoCliente, Decimal valImpVenda) {
  std::vector<ParcelaPlano> linhas;
  Decimal somaPartes, somaImpostos;
  for (const ParcelaCondicao& p : parcelas) {
    const Decimal parte = ParteDaVendaPlano(p.ValPar, valLiqVenda, totalSelecionado);
    somaPartes += parte;
    somaImpostos += p.ValImp;
    linhas.push_back({p.DatVen, parte + p.ValImp, p.CodCat});
  }
  if (!linhas.empty()) {
    linhas.front().Val += ParteDaVendaPlano(liquidoCondicao + creditoCliente, valLiqVenda, totalSelecionado) - somaPartes;
    linhas.front().Val += valImpVenda - somaImpostos;
  }
  return linhas;
}

Decimal SugestaoCreditoCliente(Decimal valTot, Decimal somaParcelas, Decimal valDes, Decimal valPorDes) {
  if (valTot >= UmCentavoPlano) return AbsolutoPlano(valTot - somaParcelas - valDes - valPorDes);
  return AbsolutoPlano(valTot);
}

std::vector<ParcelaPlano> DividirParcelasRapido(Decimal valLiq, Decimal entrada, int n, const QDate& hoje) {
  std::vector<ParcelaPlano> linhas;
  if (n <= 0) return linhas;
  if (entrada > Decimal()) linhas.push_back({hoje, entrada, 0});
  const Decimal valor = valLiq - entrada;
  Decimal parcela = ArredondarValor(valor / Decimal(n));
  if (parcela * Decimal(n) > valor) parcela -= UmCentavoPlano;
  const Decimal resto = valor - parcela * Decimal(n);
  QDate vencimento = hoje;
  for (int i = 0; i < n; ++i) {
    vencimento = vencimento.addDays(DiasDoMes(0, vencimento));
    linhas.push_back({vencimento, i == 0 ? parcela + resto : parcela, 0});
  }
  return linhas;
}

QDate DataBasePlano(const QDate& dat, const QDate& datPreFat, const QDate& datRec, bool porDatFat, bool porDatRec) {
  if (porDatFat && datPreFat.isValid()) return datPreFat;
  if (porDatRec && datRec.isValid()) return datRec;
  return dat;
}

// ---- On the database ---------------------------------------------------------

std::vector<ParcelaPlano> ParcelasDaVenda(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select dat, val, codcat from parped where codped = $1 and tip = 'V' order by dat, cod"), {codVenda});
  std::vector<ParcelaPlano> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({QDate::fromString(TextoEm(r, i, 0), Qt::ISODate), DecimalEm(r, i, 1), InteiroEm(r, i, 2)});
  return linhas;
}

bool AcrescentarParcelasVenda(int codVenda, const std::vector<ParcelaPlano>& parcelas, QString* recusa) {
  try {
    TransacaoGuarda t;
    // The plan table's guard on the locked sale: a sale posted (a phone
    // sale posts its stock before any receivable) or given its receivable,
    // here or at another workstation, keeps its plan.
    const ResultadoPg v = ExecutarMeu(
        QStringLiteral("select coalesce(bai, 0), coalesce(conrec, 0) from pedsai where cod = $1 for update"), {codVenda});
    if (v.Linhas() > 0 && (InteiroEm(v, 0, 0) == 1 || InteiroEm(v, 0, 1) == 1)) {
      if (recusa) *recusa = QStringLiteral("Venda já baixada");
      UltimaMensagemErro = QStringLiteral("Venda já baixada");
      return false;   // the guard rolls back
    }
    for (const ParcelaPlano& p : parcelas) InserirParcelaPlano(codVenda, p);
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    return false;
  }
}

bool LimparPlanoCategoriasMistas(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select count(distinct coalesce(codcat, 0)) from parped where codped = $1 and tip = 'V'"),
      {codVenda});
  if (InteiroEm(r, 0, 0) <= 1) return false;
  ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = 'V'"), {codVenda});
  return true;
}

std::optional<int> DespesaCreditoCliente() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from des where upper(trim(des)) = 'CREDITO DE CLIENTE' order by cod limit 1"));
  if (r.Linhas() == 0) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

std::optional<Decimal> SaldoCreditoCliente(int codCli) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select sal from salcrecli where codcli = $1 order by cod limit 1"), {codCli});
  if (r.Linhas() == 0) return std::nullopt;
  return DecimalEm(r, 0, 0);
}

bool AbaterCreditoCliente(int codVenda, int codCli, Decimal q, Decimal saldoMostrado, RecusaSobBloqueio* recusa) {
  try {
    const std::optional<int> despesa = DespesaCreditoCliente();
    if (!despesa) FalharPlano(TextoSemDespesaCreditoPlano);
    TransacaoGuarda t;
    BloquearVendaDoPlano(codVenda, false);
    const ResultadoPg venda = ExecutarMeu(QStringLiteral("select valliq from pedsai where cod = $1"), {codVenda});
    if (q < Decimal() || q > saldoMostrado || q > DecimalEm(venda, 0, 0))
      FalharPlano(QStringLiteral("Valor do crédito inválido"));
    const ResultadoPg saldo = ExecutarMeu(
        QStringLiteral("update salcrecli set sal = sal - $2 where cod = (select cod from salcrecli where codcli = $1 "
                       "order by cod limit 1) and sal >= $2 returning cod"),
        {codCli, DecimalPlano(q)});
    if (saldo.Linhas() == 0) FalharPlano(QStringLiteral("Saldo de crédito insuficiente"));
    ExecutarMeu(QStringLiteral("insert into desrec (codmov, tipmov, codmer, val) values ($1, 2, $2, $3)"),
                {codVenda, *despesa, DecimalPlano(-q)});
    ExecutarMeu(QStringLiteral("update pedsai set valdesadi = coalesce(valdesadi, 0) - $2, valliq = coalesce(valliq, 0) "
                               "- $2 where cod = $1"),
                {codVenda, DecimalPlano(q)});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    UltimaMensagemErro = r.texto;
    if (recusa) *recusa = r;
    return false;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    return false;
  }
}

void GravarCreditoCliente(int codCli, Decimal v, const std::vector<int>& vendas, int tipMov) {
  const std::optional<int> despesa = DespesaCreditoCliente();
  if (!despesa) FalharPlano(TextoSemDespesaCreditoPlano);
  if (vendas.empty()) return;
  TransacaoProcedimento t;
  ResultadoPg saldo = ExecutarMeu(
      QStringLiteral("update salcrecli set sal = coalesce(sal, 0) + $2 where cod = (select cod from salcrecli where "
                     "codcli = $1 order by cod limit 1) returning cod"),
      {codCli, DecimalPlano(v)});
  if (saldo.Linhas() == 0)
    saldo = ExecutarMeu(QStringLiteral("insert into salcrecli (codcli, sal) values ($1, $2) returning cod"),
                        {codCli, DecimalPlano(v)});
  const int codSaldo = InteiroEm(saldo, 0, 0);
  // Each sale its share; the first one takes what the division leaves.
  const Decimal parte = v / Decimal(static_cast<int>(vendas.size()));
  const Decimal resto = v - parte * Decimal(static_cast<int>(vendas.size()));
  for (std::size_t i = 0; i < vendas.size(); ++i) {
    const Decimal valor = i == 0 ? parte + resto : parte;
    ExecutarMeu(QStringLiteral("insert into movcrecli (tipmov, codmov, codcli, dat, valcre, codsalcrecli) values ($1, "
                               "$2, $3, $4, $5, $6)"),
                {tipMov, vendas[i], codCli, Relogio::Hoje(), DecimalPlano(valor), codSaldo});
    ExecutarMeu(QStringLiteral("insert into desrec (codmov, tipmov, codmer, val) values ($1, 2, $2, $3)"),
                {vendas[i], *despesa, DecimalPlano(valor)});
    ExecutarMeu(QStringLiteral("update pedsai set valdesadi = coalesce(valdesadi, 0) + $2, valliq = coalesce(valliq, 0) "
                               "+ $2 where cod = $1"),
                {vendas[i], DecimalPlano(valor)});
  }
  t.Confirmar();
}

namespace {
const QString TituloErroCreditoPlano = QStringLiteral("Erro ao gerar crédito.");
const QString TextoErroCreditoPlano = QStringLiteral(
    "Não foi possível gerar crédito para o cliente.  O cadastro do financeiro da venda será cancelado.");

// The question and the credit panel: the typed credit, 0 when declined;
// nothing when the expense kind is missing (told).
std::optional<Decimal> PerguntarCreditoPlano(CondicoesPagamento& dialogo, Decimal sugestao, int codCli) {
  if (!DespesaCreditoCliente()) {
    ExibirMensagem(TituloErroCreditoPlano, TextoSemDespesaCreditoPlano, 1, 1);
    return std::nullopt;
  }
  const int r = ExibirMensagemBotoes(
      QStringLiteral("Atenção."),
      QStringLiteral("O valor recebido do cliente ultrapassa o valor  total a receber ou o valor de troca é maior que "
                     "o valor de venda.  Se preferir, pode ser lançado um crédito para o cliente para  que em uma "
                     "próxima venda esse valor excedente possa ser abatido. Você deseja:"),
      2, {1, 2}, {QStringLiteral("&Lançar o crédito"), QStringLiteral("&Cancelar")});
  if (r != 1) return Decimal();
  const std::optional<Decimal> saldo = SaldoCreditoCliente(codCli);
  std::optional<Decimal> valor;
  if (!dialogo.PainelGerarCredito(saldo ? FormatoNDecimal(*saldo) : QString(), codCli,
                                  FormatoNDecimal(sugestao), valor))
    return Decimal();
  if (!valor || *valor <= Decimal()) return Decimal();
  return valor;
}

std::vector<int> VendasDoDialogoPlano(const CondicoesPagamento& dialogo) {
  std::vector<int> vendas;
  for (const VendaCondicao& v : dialogo.cdsPedSai()) vendas.push_back(v.CodPed);
  return vendas;
}
}  // namespace

std::optional<Decimal> GerarCreditodeCliente(CondicoesPagamento& dialogo, Decimal vValCreSug, int CodCli,
                                             const std::vector<int>& vendas, int TipMov) {
  const std::optional<Decimal> valor = PerguntarCreditoPlano(dialogo, vValCreSug, CodCli);
  if (!valor || *valor == Decimal()) return valor;
  try {
    GravarCreditoCliente(CodCli, *valor, vendas, TipMov);
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    ExibirMensagem(TituloErroCreditoPlano, TextoErroCreditoPlano + QStringLiteral("||Mensagem:|") + UltimaMensagemErro,
                   1, 1);
    return std::nullopt;
  }
  dialogo.DefinirTemCreditoCliente(true);
  return valor;
}

// ---- Building the plan --------------------------------------------------------

namespace {
struct VendaPlano {
  int cod = 0, codCli = 0;
  QString cli, codForPag, codPlaCon;
  QDate dat, datPreFat, datRec;
  Decimal valor, valImp;
};

QString ColunasVendaPlano() {
  return QStringLiteral("p.cod, coalesce(p.codcli, 0), trim(coalesce(nullif(trim(c.fan), ''), c.raz)), p.codforpag, "
                        "p.codplacon, p.dat, p.datprefat, p.datrec, ") +
         ValorVendaPlano(true, QStringLiteral("p")) + QStringLiteral(", ") + ValorVendaPlano(false, QStringLiteral("p")) +
         QStringLiteral(", coalesce(p.valimp, 0), trim(coalesce(p.numficgui, '')), coalesce(p.exportou, 0) from pedsai p "
                        "left join cliente c on c.cod = p.codcli");
}

QDate DataPlano(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

VendaPlano LerVendaPlano(const ResultadoPg& r, int i, bool comDesconto) {
  VendaPlano v;
  v.cod = InteiroEm(r, i, 0), v.codCli = InteiroEm(r, i, 1), v.cli = TextoEm(r, i, 2);
  v.codForPag = TextoEm(r, i, 3), v.codPlaCon = TextoEm(r, i, 4);
  v.dat = DataPlano(r, i, 5), v.datPreFat = DataPlano(r, i, 6), v.datRec = DataPlano(r, i, 7);
  v.valor = comDesconto ? DecimalEm(r, i, 8) : DecimalEm(r, i, 9);
  v.valImp = DecimalEm(r, i, 10);
  return v;
}

// The sale alone, or every sale of its guide form number without a
// receivable (exported ones left out).
std::vector<VendaPlano> VendasDoPlano(int codVenda, bool condicaoPadrao, bool comDesconto) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select ") + ColunasVendaPlano() + QStringLiteral(" where p.cod = $1"),
                  {codVenda});
  if (r.Linhas() == 0) return {};
  const QString ficha = TextoEm(r, 0, 11);
  if (ficha.isEmpty() || condicaoPadrao) return {LerVendaPlano(r, 0, comDesconto)};
  const ResultadoPg g = ExecutarMeu(QStringLiteral("select ") + ColunasVendaPlano() +
                                        QStringLiteral(" where trim(p.numficgui) = $1 and coalesce(p.conrec, 0) = 0 "
                                                       "order by p.cod"),
                                    {ficha});
  std::vector<VendaPlano> vendas;
  for (int i = 0; i < g.Linhas(); ++i)
    if (InteiroEm(g, i, 12) != 1) vendas.push_back(LerVendaPlano(g, i, comDesconto));
  return vendas;
}

void GravarDescontoPlano(int codVenda, Decimal porDes, Decimal valDes) {
  ExecutarMeu(QStringLiteral("update pedsai set pordesvis = $2, valdes = $3 where cod = $1"),
              {codVenda, DecimalPlano(porDes), DecimalPlano(valDes)});
  RecalcularTotaisVenda(codVenda);
}

Decimal ImpostoDaVendaPlano(int codVenda) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(valimp, 0) from pedsai where cod = $1"), {codVenda}), 0,
                   0);
}
}  // namespace

ResultadoPlanoVenda MontarPlanoVenda(int codVenda, CondicoesPagamento& dialogo, const OpcoesPlanoVenda& opcoes) {
  const bool padrao = !opcoes.CondicaoPadrao.isEmpty();
  const std::vector<VendaPlano> vendas = VendasDoPlano(codVenda, padrao, dialogo.pDesVisivel());
  if (vendas.empty()) return ResultadoPlanoVenda::NaoConfirmado;
  const VendaPlano* mostrada = &vendas.front();
  for (const VendaPlano& v : vendas)
    if (v.cod == codVenda) mostrada = &v;
  EntradaCondicoesPagamento e;
  QStringList codigos;
  for (const VendaPlano& v : vendas) e.ValBru += v.valor, codigos << QString::number(v.cod);
  e.ValImp = mostrada->valImp;
  e.vCodPed = codigos.join(u',');
  e.vCli = mostrada->cli, e.vCodCli = mostrada->codCli, e.vDatEmi = mostrada->dat.toString(QStringLiteral("dd/MM/yyyy"));
  e.vCodForPag = mostrada->codForPag, e.vCodPlaCon = mostrada->codPlaCon, e.ConPad = opcoes.CondicaoPadrao;
  e.DatVen = DataBasePlano(mostrada->dat, mostrada->datPreFat, mostrada->datRec, opcoes.PorDataFaturamento,
                           opcoes.PorDataRecebimento);
  dialogo.Preparar(e);
  if (padrao)
    dialogo.PrepararCondicaoPadrao();
  else if (!dialogo.MostrarModal())
    return ResultadoPlanoVenda::NaoConfirmado;

  const CondicaoEscolhida c = dialogo.cdsConPag();
  const std::vector<VendaCondicao> doDialogo = dialogo.cdsPedSai();
  const std::vector<ParcelaCondicao> parcelas = dialogo.Parcelas();
  const bool desconto = dialogo.pDesVisivel();
  const bool aplicar = dialogo.AplicarJuroEParcelas();
  Decimal credito;
  if (aplicar) {
    Decimal soma;
    for (const ParcelaCondicao& p : parcelas) soma += p.ValPar;
    dialogo.DefinirValorCreditoCliente(Decimal());
    const Decimal sugestao = SugestaoCreditoCliente(c.ValTot, soma, c.ValDes, c.ValPorDes);
    // Offered once for the whole closing, before anything is written.
    if (sugestao > UmCentavoPlano && opcoes.UsaCreditoCliente) {
      const std::optional<Decimal> v = PerguntarCreditoPlano(dialogo, sugestao, mostrada->codCli);
      if (!v) return ResultadoPlanoVenda::Recusado;
      if (*v == Decimal()) {
        ExibirMensagem(QStringLiteral("Não pode confirmar"),
                       QStringLiteral("Total das parcelas diferente do total da venda"), 4, 1);
        return ResultadoPlanoVenda::Recusado;
      }
      credito = *v;
    }
  }
  try {
    TransacaoGuarda t;
    // The sales this closing writes, locked in code order before their rows.
    std::vector<int> escritas;
    for (const VendaCondicao& v : doDialogo)
      if (desconto || (aplicar && (v.Sel || credito > Decimal()))) escritas.push_back(v.CodPed);
    std::sort(escritas.begin(), escritas.end());
    escritas.erase(std::unique(escritas.begin(), escritas.end()), escritas.end());
    for (int cod : escritas) BloquearVendaDoPlano(cod, cod != codVenda);
    for (const VendaCondicao& v : doDialogo)
      if (std::binary_search(escritas.begin(), escritas.end(), v.CodPed))
        ExigirValorDoDialogoPlano(v, desconto, v.CodPed != codVenda);
    if (desconto && !doDialogo.empty()) {
      const Decimal parte = ArredondarValor(c.ValDes / Decimal(static_cast<int>(doDialogo.size())));
      for (const VendaCondicao& v : doDialogo) GravarDescontoPlano(v.CodPed, c.PorDes, parte);
    }
    if (aplicar) {
      if (credito > Decimal()) GravarCreditoCliente(mostrada->codCli, credito, VendasDoDialogoPlano(dialogo), 1);
      for (const VendaCondicao& v : doDialogo) {
        if (!v.Sel) continue;
        ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = 'V'"), {v.CodPed});
        if (desconto && !padrao)
          GravarDescontoPlano(v.CodPed, c.PorDes, ParteDaVendaPlano(c.ValDes, v.ValLiq, dialogo.eValTotVenSel()));
        for (const ParcelaPlano& p : CalcularParcelasVenda(parcelas, v.ValLiq, dialogo.eValTotVenSel(), c.ValLiq,
                                                           credito, ImpostoDaVendaPlano(v.CodPed)))
          InserirParcelaPlano(v.CodPed, p);
      }
    }
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return ResultadoPlanoVenda::Recusado;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    ExibirMensagem(credito > Decimal() ? TituloErroCreditoPlano : QStringLiteral("Erro ao gravar parcelas"),
                   (credito > Decimal() ? TextoErroCreditoPlano : QStringLiteral("As parcelas não foram alteradas.")) +
                       QStringLiteral("||Mensagem:|") + UltimaMensagemErro,
                   1, 1);
    return ResultadoPlanoVenda::Recusado;
  }
  if (credito > Decimal()) {
    dialogo.DefinirValorCreditoCliente(credito);
    dialogo.DefinirTemCreditoCliente(true);
  }
  dialogo.DefinirDatRec(mostrada->dat.toString(QStringLiteral("dd/MM/yyyy")));
  dialogo.ReceberDiretoDoCondicoesDePagamento();
  return aplicar ? ResultadoPlanoVenda::Gravado : ResultadoPlanoVenda::SemParcelas;
}
