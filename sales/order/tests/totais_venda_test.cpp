// The totals of a sale: computed fields, net value, commission, the check
// of the totals row with its single warning, the discount the item taxes
// use, the instalment preview and the reference summary.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "sales/order/totais_venda.h"

namespace {

Decimal Dv(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

struct CasoTotais {
  const char* nome;
  // items "qua x valor @ %com", ";"-separated
  const char* itens;
  const char* porDesVis;
  const char* valDes;
  const char* porDesAta;
  const char* porJurPra;
  const char* valJur;
  const char* valDesTro;
  const char* valDesAdi;
  const char* valBru, *valDesVis, *valJurPra, *valLiq, *valCom;
};

std::vector<LinhaItemVenda> ItensTotais(const char* texto) {
  std::vector<LinhaItemVenda> r;
  for (const QString& parte : QString::fromLatin1(texto).split(u';', Qt::SkipEmptyParts)) {
    const QStringList a = parte.split(u'x');
    const QStringList b = a[1].split(u'@');
    r.push_back({*Decimal::LerSimples(a[0]), *Decimal::LerSimples(b[0]), *Decimal::LerSimples(b[1])});
  }
  return r;
}

const CasoTotais CasosTotais[] = {
    {"UmCentavoSemComissao", "1x0.01@50", "0", "0", "0", "0", "0", "0", "0", "0.01", "0", "0", "0.01", "0"},
    {"DoisCentavosTemComissao", "1x0.02@50", "0", "0", "0", "0", "0", "0", "0", "0.02", "0", "0", "0.02", "0.01"},
    {"DescontoSobreBrutoMenosTroca", "2x110@0", "10", "0", "0", "0", "0", "20", "0", "220", "20", "0", "180", "0"},
    {"ComissaoComDescontoDeDezPorCento", "1x100@5", "10", "0", "0", "0", "0", "0", "0", "100", "10", "0", "90", "4.5"},
    {"JurosSobreOBrutoInteiro", "2x110@0", "0", "0", "0", "10", "0", "20", "0", "220", "0", "22", "222", "0"},
    {"AtacadoValorDespesasEJuros", "3x10@10", "0", "1.5", "10", "0", "2", "0", "4.25", "30", "0", "0", "31.75", "3.1749"},
    {"LinhaArredondadaADuasCasas", "3x1.115@0;1x0.004@0", "0", "0", "0", "0", "0", "0", "0", "3.35", "0", "0", "3.35",
     "0"},
    {"LiquidoComMaisDeDuasCasasGuardadoComDuas", "1x100@0", "0", "1.234", "0", "0", "0", "0", "0", "100", "0", "0",
     "98.77", "0"},
    {"SemItens", "", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
};

class TotaisVenda : public ::testing::TestWithParam<CasoTotais> {};

TEST_P(TotaisVenda, TotalizarDosItens) {
  const CasoTotais& c = GetParam();
  ValoresVenda v;
  v.PorDesVis = Dv(c.porDesVis), v.ValDes = Dv(c.valDes), v.PorDesAta = Dv(c.porDesAta);
  v.PorJurPra = Dv(c.porJurPra), v.ValJur = Dv(c.valJur), v.ValDesTro = Dv(c.valDesTro), v.ValDesAdi = Dv(c.valDesAdi);
  const std::vector<LinhaItemVenda> itens = ItensTotais(c.itens);
  const ValoresVenda t = TotalizarVenda(v, itens);
  const CamposCalculadosVenda calc = CalcularCamposVenda(t);
  EXPECT_EQ(t.ValBru.TextoSimples(), c.valBru);
  EXPECT_EQ(calc.ValDesVis.TextoSimples(), c.valDesVis);
  EXPECT_EQ(calc.ValJurPra.TextoSimples(), c.valJurPra);
  EXPECT_EQ(t.ValLiq.TextoSimples(), c.valLiq);
  EXPECT_EQ(t.ValCom.TextoSimples(), c.valCom);
  // The change handler of a value field agrees with the totals step, and
  // the totals row finds nothing to correct.
  ValoresVenda editado = t;
  EXPECT_FALSE(AjustarLiquidoVenda(editado, itens));
  EXPECT_EQ(editado.ValCom, t.ValCom);
  ConferenciaTotaisVenda conferencia;
  EXPECT_EQ(conferencia.Conferir(editado, itens), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, TotaisVenda, ::testing::ValuesIn(CasosTotais),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TotaisVendaAjuste, LiquidoSegueOsCamposEComissaoComEle) {
  const std::vector<LinhaItemVenda> itens = ItensTotais("1x100@5");
  ValoresVenda v = TotalizarVenda({}, itens);
  v.PorDesVis = Dv("10");
  EXPECT_TRUE(AjustarLiquidoVenda(v, itens));
  EXPECT_EQ(v.ValLiq.TextoSimples(), "90");
  EXPECT_EQ(v.ValCom.TextoSimples(), "4.5");
}

struct CasoConferencia {
  const char* nome;
  const char* valBru;
  const char* valLiq;
  const char* aviso;   // "" none
  const char* valBruDepois, *valLiqDepois;
};

const CasoConferencia CasosConferencia[] = {
    {"NoveMilesimosFicam", "100.009", "100.009", "", "100.009", "100.009"},
    {"UmCentavoNoBrutoECorrigido", "100.01", "100.01",
     "O erro já foi corrigido, no entanto avisar o programador.||Valor Correto:   100,00|Valor Informado: 100,01",
     "100", "100"},
    {"UmCentavoNoLiquidoECorrigido", "100", "99.99",
     "O erro já foi corrigido, no entanto avisar o programador.||Valor Correto:   100,00|Valor Informado: 99,99",
     "100", "100"},
};

class ConferenciaVenda : public ::testing::TestWithParam<CasoConferencia> {};

TEST_P(ConferenciaVenda, CorrigeEAvisaUmaVezPorVenda) {
  const CasoConferencia& c = GetParam();
  const std::vector<LinhaItemVenda> itens = ItensTotais("1x100@0");
  ConferenciaTotaisVenda conferencia;
  ValoresVenda v;
  v.ValBru = Dv(c.valBru), v.ValLiq = Dv(c.valLiq);
  EXPECT_EQ(conferencia.Conferir(v, itens), QString::fromUtf8(c.aviso));
  EXPECT_EQ(v.ValBru.TextoSimples(), c.valBruDepois);
  EXPECT_EQ(v.ValLiq.TextoSimples(), c.valLiqDepois);
  // The same sale wrong again: corrected, not told again.
  v.ValBru = Dv(c.valBru), v.ValLiq = Dv(c.valLiq);
  EXPECT_EQ(conferencia.Conferir(v, itens), "");
  EXPECT_EQ(v.ValBru.TextoSimples(), c.valBruDepois);
  // Another sale shown: told again.
  conferencia.NovaVenda();
  v.ValBru = Dv(c.valBru), v.ValLiq = Dv(c.valLiq);
  EXPECT_EQ(conferencia.Conferir(v, itens), QString::fromUtf8(c.aviso));
}

INSTANTIATE_TEST_SUITE_P(Casos, ConferenciaVenda, ::testing::ValuesIn(CasosConferencia),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TotaisVendaImposto, DescontoParaImpostoDoItem) {
  const struct {
    const char *bru, *liq, *por, *unitario;
  } casos[] = {{"200", "180", "10", "2"}, {"0", "0", "0", "0"}, {"-5", "0", "0", "0"}, {"300", "310", "-3.3333", "-0.6667"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bru);
    const Decimal por = CalculaDescontoParaImpostoDoItem(Dv(c.bru), Dv(c.liq));
    EXPECT_EQ(por.TextoSimples(), c.por);
    EXPECT_EQ(DescontoUnitarioImposto(Dv("20"), por).TextoSimples(), c.unitario);
  }
}

TEST(TotaisVendaPrevia, DescontoNoBrutoJurosNoRestante) {
  const PreviaParcelasVenda p = PreverParcelasVenda(Dv("200"), Dv("10"), Dv("5"));
  EXPECT_EQ(p.desconto.TextoSimples(), "20");
  EXPECT_EQ(p.juros.TextoSimples(), "9");
  EXPECT_EQ(p.liquido.TextoSimples(), "189");
}

TEST(TotaisVendaResumo, GruposConsecutivosPelosDoisPrimeirosCaracteres) {
  const std::vector<std::pair<QString, Decimal>> itens = {
      {"AB100", Dv("2")}, {"AB200", Dv("1.5")}, {"CD1", Dv("10")}, {"AB300", Dv("1")}, {"", Dv("4")}};
  EXPECT_EQ(ResumoReferencias(itens), (QStringList{"AB:  4", "CD: 10", "AB:  1", ":  4"}));
  EXPECT_TRUE(ResumoReferencias({}).isEmpty());
}

}  // namespace
