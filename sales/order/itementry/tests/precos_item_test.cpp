// The item dialog's arithmetic: the proposed price by price source and area,
// the discounts, the tax bases, the supplier conversion, the scale labels
// and the quantity check.
#include <gtest/gtest.h>

#include "foundation/decimal.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/precos_item.h"

namespace {

Decimal D(const char* t) { return *Decimal::LerSimples(QString::fromLatin1(t)); }

struct CasoPreco {
  const char* nome;
  EntradaPrecoItem entrada;
  ProdutoPrecoItem produto;
  bool tabelaExiste;
  std::optional<LinhaTabelaPrecoItem> linha;
  const char* ValVen;
  bool promocao;
  const char* eValVenAtu;
  const char* ePorCom;
  const char* eValCus;
  std::optional<bool> eValHabilitado;
};

EntradaPrecoItem Entrada(const char* tipMov, const char* numTab, const char* porRea, const char* porComPad,
                         bool mudValUni = true) {
  EntradaPrecoItem e;
  e.TipMov = QString::fromLatin1(tipMov);
  e.NumTab = NormalizarNumTab(QString::fromLatin1(numTab));
  e.PorRea = D(porRea);
  e.PorComPad = D(porComPad);
  e.vMudValUni = mudValUni;
  return e;
}

ProdutoPrecoItem Produto(std::optional<const char*> valVen, const char* porCom, const char* valCus,
                         const char* valCusCal) {
  ProdutoPrecoItem p;
  if (valVen) p.ValVenColuna = D(*valVen);
  p.PorComColuna = D(porCom);
  p.ValCus = D(valCus);
  p.ValCusCal = D(valCusCal);
  return p;
}

TEST(PrecosItem, PropostaPorFonteEArea) {
  const LinhaTabelaPrecoItem promocao{D("20"), D("18"), D("4")};
  const CasoPreco casos[] = {
      {"coluna do produto com reajuste e comissão do documento", Entrada("CadPedSai", "", "5", "3"),
       Produto("10", "7", "6", "0"), false, std::nullopt, "10.5", false, "   10,50", " 3,00", "    6,00", true},
      {"coluna do produto, comissão própria", Entrada("CadPedSai", "0", "0", "0", false),
       Produto("10", "7", "6", "0"), false, std::nullopt, "10", false, "   10,00", " 7,00", "    6,00", false},
      {"segunda coluna de preço", Entrada("", "2", "0", "0"), Produto("12.5", "2", "6", "0"), false, std::nullopt,
       "12.5", false, "   12,50", " 2,00", "    6,00", std::nullopt},
      {"tabela com promoção, a comissão da tabela vence", Entrada("CadPedSai", "7", "0", "3", false),
       Produto(std::nullopt, "0", "6", "0"), true, promocao, "18", true, "     18,00", " 4,00", "    6,00", false},
      {"tabela sem linha: preço livre mesmo sem direito", Entrada("CadPedSai", "7", "0", "3", false),
       Produto(std::nullopt, "0", "6", "0"), true, std::nullopt, "0", false, "0", " 3,00", "    6,00", true},
      {"compra propõe o custo calculado", Entrada("CadPedEnt", "", "0", "0"), Produto("10", "0", "7", "7.2"), false,
       std::nullopt, "7", false, "      7,00", " 0,00", "    7,20", std::nullopt},
      {"requisição a custo", Entrada("CadReqMat", "", "0", "0"), Produto("10", "0", "7", "0"), false, std::nullopt,
       "7", false, "      7,00", " 0,00", "    7,00", std::nullopt},
      {"transferência: valor atual zero", Entrada("CadTraPro", "", "0", "0"), Produto("10", "0", "7", "0"), false,
       std::nullopt, "7", false, "      0,00", " 0,00", "    7,00", std::nullopt},
  };
  for (const CasoPreco& c : casos) {
    SCOPED_TRACE(c.nome);
    const PropostaPrecoItem r = ProporPrecoItem(c.entrada, c.produto, c.tabelaExiste, c.linha);
    EXPECT_FALSE(r.mantido);
    EXPECT_EQ(r.ValVen, D(c.ValVen));
    EXPECT_EQ(r.vValVenPro, c.promocao);
    EXPECT_EQ(r.eValVenAtu, QString::fromLatin1(c.eValVenAtu));
    EXPECT_EQ(r.ePorCom, QString::fromLatin1(c.ePorCom));
    EXPECT_EQ(r.eValCus, QString::fromLatin1(c.eValCus));
    EXPECT_EQ(r.eValHabilitado, c.eValHabilitado);
  }
}

TEST(PrecosItem, RequisicaoSemCustoPropoeOPrecoEAlteracaoMantem) {
  EntradaPrecoItem e = Entrada("CadReqMat", "", "0", "0");
  e.CadReqMatValCus = false;
  EXPECT_EQ(ProporPrecoItem(e, Produto("10", "0", "7", "0"), false, std::nullopt).ValVen, D("10"));
  e.Alterando = true;
  e.ValVenAtuAtual = "12,00";
  EXPECT_TRUE(ProporPrecoItem(e, Produto("10", "0", "7", "0"), false, std::nullopt).mantido);
  e.ValVenAtuAtual = " ";
  EXPECT_FALSE(ProporPrecoItem(e, Produto("10", "0", "7", "0"), false, std::nullopt).mantido);
}

TEST(PrecosItem, DescontosEValorUnitario) {
  const DescontosItem r = CalcularDescontosItem(D("100"), D("10"), D("5"), false, "%8.2n");
  ASSERT_TRUE(r.eVal);
  EXPECT_EQ(*r.eVal, "   85,00");
  EXPECT_EQ(r.eValPorDes, "  10,00");
  EXPECT_EQ(r.eValTotDes, "  15,00");
  EXPECT_FALSE(CalcularDescontosItem(D("100"), D("10"), D("5"), true, "%8.2n").eVal);
  EXPECT_EQ(DescontoPeloValorUnitario(D("100"), D("95")), "   5,00");
  EXPECT_EQ(BaseCalculoItem(D("3"), D("1234.5")), "3.703,50");
  EXPECT_EQ(ValorImpostoItem(D("200"), D("100"), D("10")), " 20,00");
  EXPECT_EQ(ValorImpostoItem(D("200"), D("50"), D("10")), " 10,00");
}

TEST(PrecosItem, ConversaoDoFornecedor) {
  const ConversaoFornecedor c = ConverterFornecedor(D("12"), D("2"), D("60"), "%8.2n", "%8.2n");
  EXPECT_EQ(c.eQua, "   24,00");
  ASSERT_TRUE(c.eVal);
  EXPECT_EQ(*c.eVal, "    5,00");
  EXPECT_FALSE(ConverterFornecedor(D("0"), D("2"), D("60"), "%8.2n", "%8.2n").eVal);
  EXPECT_EQ(ValorPelaQuantidadeFornecedor(D("2"), D("60"), D("24"), "%8.2n"), QString("    5,00"));
  EXPECT_FALSE(ValorPelaQuantidadeFornecedor(D("2"), D("60"), D("0"), "%8.2n"));
}

TEST(PrecosItem, EtiquetasDeBalanca) {
  EXPECT_EQ(CodigoLidoCompleto("000078912345"), "0000078912345");
  EXPECT_EQ(CodigoLidoCompleto("000178912345"), "000178912345");
  EXPECT_TRUE(EtiquetaBalanca("2012300015006"));
  EXPECT_FALSE(EtiquetaBalanca("7891234567895"));
  const EtiquetaPreco e = LerEtiquetaPreco("2012300015006");
  EXPECT_EQ(e.referencia, "0123");
  EXPECT_EQ(e.total, D("15"));
  struct {
    const char* unitario;
    std::optional<const char*> quantidade;
  } casos[] = {{"6", "2.5"}, {"7", "2.143"}, {"0.01", "1500"}, {"0", std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unitario);
    const std::optional<Decimal> q = QuantidadeEtiquetaPreco(e.total, D(c.unitario));
    ASSERT_EQ(q.has_value(), c.quantidade.has_value());
    if (q) {
      EXPECT_EQ(*q, D(*c.quantidade));
    }
  }
  const EtiquetaPeso p = LerEtiquetaPeso("2000042012508");
  EXPECT_EQ(p.codigo, 42);
  EXPECT_EQ(p.quantidade, 1250);
  EXPECT_EQ(QuantidadeEtiquetaPeso(p.quantidade, "kg"), D("1.25"));
  EXPECT_EQ(QuantidadeEtiquetaPeso(p.quantidade, "KG"), D("1.25"));
  EXPECT_EQ(QuantidadeEtiquetaPeso(p.quantidade, "UN"), D("1250"));
}

TEST(PrecosItem, QuantidadeDoModoSimples) {
  const struct {
    const char* texto;
    bool aceita;
  } casos[] = {{"0", false},      {"-1", false},     {"1000000", false}, {"123456", false},
               {"999999", false}, {"123.456", true}, {"99999", true},    {"1,5", true}};
  for (const auto& c : casos) EXPECT_EQ(QuantidadeItemAceita(c.texto), c.aceita) << c.texto;
}

TEST(PrecosItem, FormatosDoDocumento) {
  EXPECT_EQ(FormatarValorItem("%8.2n", D("1234.565")), "1.234,57");
  EXPECT_EQ(FormatarValorItem("%.3f", D("2.5")), "2,500");
  EXPECT_EQ(FormatarValorItem("%-6.1f", D("2.25")), "2,3   ");
  EXPECT_EQ(LarguraFormatoItem("%8.2n"), 8);
  EXPECT_EQ(LarguraFormatoItem("%8n"), 0);
}

TEST(PrecosItem, FormatosNosSeparadoresDaSessao) {
  struct Caso {
    const char* formato;
    const char* valor;
    QChar decimal, milhar;
    const char* esperado;
  };
  const QChar virgula(u','), ponto(u'.'), nenhum;
  const Caso casos[] = {
      {"%10n", "-1234567.891", virgula, ponto, "-1.234.567,89"},
      {"%10n", "999.995", virgula, ponto, "  1.000,00"},
      {"%5.0f", "2.5", virgula, ponto, "    3"},
      {"%5.0f", "-2.5", virgula, ponto, "   -3"},
      {"%6.3f", "-0.0004", virgula, ponto, " 0,000"},   // rounds to zero: no sign
      {"%8.3f", "0", virgula, ponto, "   0,000"},
      {"%5.0f", "1234567", virgula, ponto, "1234567"},   // wider than the width
      {"%n", "1234567.5", virgula, ponto, "1.234.567,50"},
      {"%.4f", "0.0001", virgula, ponto, "0,0001"},
      {"Total: %-8.1n un", "1234.56", virgula, ponto, "Total: 1.234,6  un"},
      {"%10n", "1234567.891", ponto, nenhum, "1234567.89"},
      {"%12.2n", "-1234567.891", ponto, virgula, "-1,234,567.89"},
      {"sem formato", "1.5", virgula, ponto, "1.5"},
  };
  const QChar decimal = SeparadorDecimal, milhar = SeparadorMilhar;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.formato) + " " + c.valor);
    SeparadorDecimal = c.decimal, SeparadorMilhar = c.milhar;
    EXPECT_EQ(FormatarValorItem(QString::fromLatin1(c.formato), D(c.valor)).toStdString(), c.esperado);
    EXPECT_EQ(FormatoValorItem(QString::fromLatin1(c.formato)).Aplicar(D(c.valor)).toStdString(), c.esperado);
  }
  SeparadorDecimal = decimal, SeparadorMilhar = milhar;
}

TEST(PrecosItem, LarguraDosFormatos) {
  EXPECT_EQ(LarguraFormatoItem("%8.2n"), 8);
  EXPECT_EQ(LarguraFormatoItem("%8n"), 0);
  EXPECT_EQ(PercentualDescontoItem(D("15"), D("100")), D("15"));
}

}  // namespace
