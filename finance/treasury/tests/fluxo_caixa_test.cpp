// test-label: unit
// The cash flow projection over plain rows: the projection days, the
// average delay and the discard limit of receipts, card payments net of the
// operator's fee, automatic debits on the account's projected balance, the
// orders counted once, the balance rows, the grand total and what remains
// after the period.
#include <gtest/gtest.h>

#include <vector>

#include "finance/treasury/fluxo/fluxo_caixa.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {

Decimal ValorFluxoTeste(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }
QDate MarcoFluxo(int dia) { return QDate(2026, 3, 1).addDays(dia - 1); }

ItemFluxo ItemFluxoTeste(TipoItemFluxo tipo, const char* ref, const QDate& data, const char* valor) {
  ItemFluxo i;
  i.tipo = tipo;
  i.referencia = QString::fromLatin1(ref);
  i.data = data;
  i.descricao = QStringLiteral("Pessoa ") + i.referencia;
  i.valor = ValorFluxoTeste(valor);
  return i;
}

FiltrosFluxo FiltrosFluxoTeste(int inicio, int fim, int intervalo = 1) {
  FiltrosFluxo f;
  f.inicio = MarcoFluxo(inicio);
  f.fim = MarcoFluxo(fim);
  f.hoje = MarcoFluxo(inicio);
  f.intervalo = intervalo;
  return f;
}

// "kind ref" of each row, in order; totals as "kind:value".
QStringList ResumoFluxo(const ResultadoFluxo& r) {
  QStringList s;
  for (const LinhaFluxo& l : r.linhas) {
    if (l.tipo.startsWith(u"Nivel") || l.tipo.isEmpty())
      s << (l.tipo.isEmpty() ? QStringLiteral("Total") : l.tipo) + u':' + l.valor.TextoSimples();
    else
      s << l.tipo + u' ' + l.referencia + u'@' + l.data.left(2);
  }
  return s;
}

TEST(FluxoCaixa, DiasDaProjecao) {
  struct Caso {
    int inicio, fim, intervalo;
    std::vector<int> dias;
  };
  const std::vector<Caso> casos = {
      {1, 20, 7, {1, 8, 15, 20}},
      {1, 3, 1, {1, 2, 3}},
      {5, 5, 3, {5}},
      {1, 15, 7, {1, 8, 15}},
      {1, 4, 0, {1, 2, 3, 4}},   // no interval below one day
      {10, 5, 1, {}},
  };
  for (const Caso& c : casos) {
    std::vector<QDate> esperados;
    for (int d : c.dias) esperados.push_back(MarcoFluxo(d));
    EXPECT_EQ(DiasProjecaoFluxo(MarcoFluxo(c.inicio), MarcoFluxo(c.fim), c.intervalo), esperados)
        << c.inicio << "-" << c.fim << "/" << c.intervalo;
  }
}

// A cheque good for the 10th, two days of delay: under the first
// projection day on or after the 12th, dated the 12th.
TEST(FluxoCaixa, AtrasoMedioAdiaOsRecebimentos) {
  FiltrosFluxo f = FiltrosFluxoTeste(1, 20, 5);   // days 1, 6, 11, 16, 20
  f.atraso = 2;
  FontesFluxo fontes;
  fontes.recebidos = {ItemFluxoTeste(TipoItemFluxo::CheRec, "000010", MarcoFluxo(10), "50")};
  fontes.pagar = {ItemFluxoTeste(TipoItemFluxo::ConPag, "7-1", MarcoFluxo(11), "20")};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {}, fontes);
  EXPECT_EQ(ResumoFluxo(r), (QStringList{"ConPag 7-1@11", "Nivel5:20", "Nivel4:20", "Nivel3:-20",
                                    "CheRec 000010@12", "Nivel5:50", "Nivel4:50", "Nivel3:30", "Total:30"}));
  ASSERT_EQ(r.movimentos.size(), 2u);
  EXPECT_EQ(r.movimentos[1].data, MarcoFluxo(12));
  EXPECT_EQ(r.TotSomCheRec, ValorFluxoTeste("50"));
}

// Period from 60 days ago, discard 30: due 40 days ago is out, 20 days ago
// in; issued cheques and payables know no discard.
TEST(FluxoCaixa, DescarteDeVencidasHaMuitoTempo) {
  FiltrosFluxo f;
  f.hoje = QDate(2026, 6, 30);
  f.inicio = f.hoje.addDays(-60);
  f.fim = f.hoje;
  f.intervalo = 30;
  f.descarte = 30;
  FontesFluxo fontes;
  ItemFluxo antiga = ItemFluxoTeste(TipoItemFluxo::ConRec, "1-1", f.hoje.addDays(-40), "100");
  ItemFluxo recente = ItemFluxoTeste(TipoItemFluxo::ConRec, "1-2", f.hoje.addDays(-20), "70");
  recente.comBoleto = true;
  fontes.receber = {antiga, recente};
  fontes.pagar = {ItemFluxoTeste(TipoItemFluxo::ConPag, "2-1", f.hoje.addDays(-50), "10")};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {}, fontes);
  QStringList itens;
  for (const LinhaFluxo& l : r.linhas)
    if (!l.referencia.isEmpty()) itens << l.referencia;
  EXPECT_EQ(itens, (QStringList{"2-1", "1-2"}));
  EXPECT_EQ(r.TotSomBol, ValorFluxoTeste("70"));
  EXPECT_EQ(r.TotSomCar, Decimal());
}

// A card payment of 100.00 at 3 %: listed as 97.00, 100.00 in the card
// totals, neither in the received cheques' total nor in the day balance.
TEST(FluxoCaixa, CartaoPeloLiquido) {
  FiltrosFluxo f = FiltrosFluxoTeste(1, 1);
  FontesFluxo fontes;
  ItemFluxo cartao = ItemFluxoTeste(TipoItemFluxo::Cartao, "000001", MarcoFluxo(1), "100");
  cartao.porAdm = ValorFluxoTeste("3");
  cartao.operadora = 901;
  fontes.recebidos = {cartao};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {{1, "Banco", "1-0", ValorFluxoTeste("10"), true}}, fontes);
  EXPECT_EQ(ResumoFluxo(r), (QStringList{"ConCc 000001@Sa", "Nivel4:10", "Cartão 000001@01", "Total:107"}));
  EXPECT_EQ(r.linhas[2].valor, ValorFluxoTeste("97"));
  EXPECT_EQ(r.SomaEntCar, ValorFluxoTeste("100"));
  EXPECT_EQ(r.cartoes.at(901), ValorFluxoTeste("100"));
  EXPECT_EQ(r.saldoFinal, ValorFluxoTeste("10"));
  EXPECT_TRUE(r.comCartao);
  EXPECT_EQ(LiquidoCartao(ValorFluxoTeste("33.33"), ValorFluxoTeste("2.5")), ValorFluxoTeste("32.50"));
}

// Automatic debits and issued cheques lower their account's projected
// balance, for any account code; the others keep theirs.
TEST(FluxoCaixa, DebitosProgramadosNaContaProjetada) {
  FiltrosFluxo f = FiltrosFluxoTeste(1, 3);
  FontesFluxo fontes;
  ItemFluxo debito = ItemFluxoTeste(TipoItemFluxo::ConPag, "5-1", MarcoFluxo(2), "40");
  debito.conta = 57;
  ItemFluxo cheque = ItemFluxoTeste(TipoItemFluxo::CheEmi, "000300", MarcoFluxo(3), "25");
  cheque.conta = 57;
  ItemFluxo conciliado = ItemFluxoTeste(TipoItemFluxo::CheEmi, "000301", MarcoFluxo(3), "999");
  conciliado.conta = 57;
  conciliado.conciliado = true;
  fontes.emitidos = {cheque, conciliado};
  fontes.pagar = {debito};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {{57, "B", "57", ValorFluxoTeste("500"), true}, {3, "C", "3", ValorFluxoTeste("80"), false}}, fontes);
  EXPECT_EQ(r.SalCc.at(57), ValorFluxoTeste("435"));
  EXPECT_EQ(r.SalCc.at(3), ValorFluxoTeste("80"));
  EXPECT_EQ(r.saldoInicial, ValorFluxoTeste("500"));   // the account outside the cash flow is not shown
  EXPECT_EQ(r.saldoFinal, ValorFluxoTeste("435"));
  EXPECT_EQ(r.TotSomCheEmi, ValorFluxoTeste("25"));
  EXPECT_EQ(r.linhas[2].conta, 57);
}

// Each order once, on the first projection day on or after its day; orders
// alone move no balance, and they add to the day's balance only with money.
TEST(FluxoCaixa, PedidosEOrdensUmaVez) {
  FiltrosFluxo f = FiltrosFluxoTeste(1, 10, 3);   // days 1, 4, 7, 10
  FontesFluxo fontes;
  fontes.pedidos = {ItemFluxoTeste(TipoItemFluxo::Ped, "000020", MarcoFluxo(2), "60"),
                    ItemFluxoTeste(TipoItemFluxo::Ped, "000021", MarcoFluxo(5), "0")};
  fontes.ordens = {ItemFluxoTeste(TipoItemFluxo::OrdCom, "000030", MarcoFluxo(6), "15")};
  fontes.receber = {ItemFluxoTeste(TipoItemFluxo::ConRec, "8-1", MarcoFluxo(7), "5")};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {}, fontes);
  EXPECT_EQ(ResumoFluxo(r), (QStringList{"Ped 000020@02", "Nivel5:60", "Nivel4:60", "ConRec 8-1@07", "Nivel5:5",
                                    "Nivel4:5", "OrdCom 000030@06", "Nivel5:15", "Nivel4:15", "Nivel3:-10",
                                    "Total:50"}));
  EXPECT_TRUE(r.movimentos.size() == 1u && r.movimentos[0].tipo == "ConRec");
}

// The boxes: without accounts the balance starts at zero; hidden receipts
// leave the rows and the grand total.
TEST(FluxoCaixa, CaixasDeVisualizacao) {
  FontesFluxo fontes;
  fontes.receber = {ItemFluxoTeste(TipoItemFluxo::ConRec, "1-1", MarcoFluxo(1), "30")};
  fontes.pagar = {ItemFluxoTeste(TipoItemFluxo::ConPag, "2-1", MarcoFluxo(1), "10")};
  const std::vector<ContaFluxo> contas = {{1, "Banco", "1-0", ValorFluxoTeste("100"), true}};
  FiltrosFluxo f = FiltrosFluxoTeste(1, 1);
  f.naoVisualizarContas = true;
  ResultadoFluxo r = ProjetarFluxoCaixa(f, contas, fontes);
  EXPECT_EQ(r.saldoInicial, Decimal());
  EXPECT_EQ(r.saldoFinal, ValorFluxoTeste("20"));
  EXPECT_EQ(r.SalCc.at(1), ValorFluxoTeste("100"));
  f.naoVisualizarContas = false;
  f.naoVisualizarReceber = true;
  r = ProjetarFluxoCaixa(f, contas, fontes);
  EXPECT_EQ(ResumoFluxo(r), (QStringList{"ConCc 000001@Sa", "Nivel4:100", "ConPag 2-1@01", "Nivel5:10", "Nivel4:10",
                                    "Nivel3:90", "Total:90"}));
}

// After the period: receipts at face value and payables, by the same
// tests; orders are left out.
TEST(FluxoCaixa, RestanteAposOPeriodo) {
  FiltrosFluxo f = FiltrosFluxoTeste(1, 5);
  FontesFluxo fontes;
  ItemFluxo cartao = ItemFluxoTeste(TipoItemFluxo::Cartao, "000002", MarcoFluxo(9), "200");
  cartao.porAdm = ValorFluxoTeste("5");
  ItemFluxo conciliado = ItemFluxoTeste(TipoItemFluxo::CheRec, "000003", MarcoFluxo(9), "900");
  conciliado.conciliado = true;
  fontes.recebidos = {cartao, conciliado};
  fontes.receber = {ItemFluxoTeste(TipoItemFluxo::ConRec, "1-1", MarcoFluxo(8), "30")};
  fontes.emitidos = {ItemFluxoTeste(TipoItemFluxo::CheEmi, "000004", MarcoFluxo(7), "12")};
  ItemFluxo debito = ItemFluxoTeste(TipoItemFluxo::ConPag, "2-1", MarcoFluxo(6), "8");
  debito.conta = 4;
  fontes.pagar = {debito};
  fontes.ordens = {ItemFluxoTeste(TipoItemFluxo::OrdCom, "000005", MarcoFluxo(6), "70")};
  const ResultadoFluxo r = ProjetarFluxoCaixa(f, {}, fontes);
  EXPECT_EQ(r.vSomCreRes, ValorFluxoTeste("230"));
  EXPECT_EQ(r.vSomDebRes, ValorFluxoTeste("20"));
  EXPECT_EQ(ResumoFluxo(r), QStringList{"Total:0"});
}
}  // namespace
