// test-label: unit
// The commission of "v2.1": the index by the calculation form, the base per
// sale or per item with discounts, interest and exchange credit, the share
// of a received instalment; its options' defaults and "Configurar".
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/ini/perfil.h"
#include "sales/reports/commissions/calculo_comissao.h"
#include "sales/reports/commissions/opcoes_comissao.h"

namespace {

Decimal D3(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

// Gross 1000; discounts 30 + 1 % + 2 % (D = 60), interest 40 + 1 % (J = 50),
// exchange credit T = 100, the sale's own rate as given; items 2 x 300 at
// 5 % and 4 x 100 at 10 % (7000 rate-units, 50 units of quantity x rate).
VendaComissao VendaV3(const char* porCom, const char* bruto = "1000", int bai = 1) {
  VendaComissao v;
  v.Bai = bai;
  v.ValBru = D3(bruto);
  v.PorDesVis = D3("1");
  v.PorDesAta = D3("2");
  v.ValDes = D3("30");
  v.PorJurPra = D3("1");
  v.ValJur = D3("40");
  v.ValDesTro = D3("100");
  v.PorCom = D3(porCom);
  v.Itens = {{D3("5"), D3("300"), D3("2"), D3("1")}, {D3("10"), D3("100"), D3("4"), D3("2")}};
  return v;
}

struct CasoV3 {
  int LocInd, SubDes, AcrJur, UniVal, ForCal;
  bool PagPedPen, prazo;
  const char* porComVenda;
  const char* porComAuxiliar;   // 0 for the sale's own seller
  const char* bruto;
  int bai;
  const char* esperado;         // worked out by hand
};

TEST(ComissaoV3, ValorPelasOpcoes) {
  const CasoV3 casos[] = {
      // sale's rate over gross less exchange credit: 900 x 4 %
      {0, 0, 0, 0, 0, false, false, "4", "0", "1000", 1, "36"},
      // no rate on the sale: the cash index 3
      {0, 0, 0, 0, 0, false, false, "0", "0", "1000", 1, "27"},
      // an auxiliary seller's own 2 % first
      {0, 0, 0, 0, 0, false, false, "4", "2", "1000", 1, "18"},
      // less discounts, plus interest: 890 x 4 %
      {0, 1, 1, 0, 0, false, false, "4", "0", "1000", 1, "35.6"},
      // money per unit: the base times the rate, not divided
      {0, 0, 0, 1, 0, false, false, "4", "0", "1000", 1, "3600"},
      // term sale with ForCal 1: the term index 2.5
      {0, 0, 0, 0, 1, false, true, "0", "0", "1000", 1, "22.5"},
      // ForCal 1 makes the item options per sale and in percent
      {1, 0, 0, 1, 1, false, false, "4", "0", "1000", 1, "36"},
      // any other ForCal has no index
      {0, 0, 0, 0, 2, false, false, "0", "0", "1000", 1, "0"},
      // per item: 7000 / 100, the auxiliary's rate playing no part
      {1, 0, 0, 0, 0, false, false, "4", "2", "1000", 1, "70"},
      // per item less the discount share (60 + 100) / 1000
      {1, 1, 0, 0, 0, false, false, "4", "0", "1000", 1, "58.8"},
      // and plus the interest share 50 / 1000
      {1, 1, 1, 0, 0, false, false, "4", "0", "1000", 1, "61.74"},
      // per item in money: 2 x 5 + 4 x 10
      {1, 0, 0, 1, 0, false, false, "4", "0", "1000", 1, "50"},
      // no gross: the items' value unchanged by the shares
      {1, 1, 1, 0, 0, false, false, "4", "0", "0", 1, "70"},
      // stock not posted: nothing, unless pending sales are paid
      {0, 0, 0, 0, 0, false, false, "4", "0", "1000", 0, "0"},
      {0, 0, 0, 0, 0, true, false, "4", "0", "1000", 0, "36"},
  };
  for (const CasoV3& c : casos) {
    OpcoesComissao o = PadroesComissaoVendedor3();
    o.LocInd = c.LocInd, o.SubDes = c.SubDes, o.AcrJur = c.AcrJur, o.UniVal = c.UniVal, o.ForCal = c.ForCal;
    o.PagPedPen = c.PagPedPen;
    o.ValIndPra = D3("2.5");
    const Decimal valor = VlrComissao(VendaV3(c.porComVenda, c.bruto, c.bai), o, D3(c.porComAuxiliar),
                                      IndiceComissaoVendedor3(o, c.prazo));
    EXPECT_EQ(valor.TextoSimples(), QString::fromLatin1(c.esperado))
        << c.LocInd << c.SubDes << c.AcrJur << c.UniVal << c.ForCal << " " << c.porComVenda << "/" << c.porComAuxiliar;
  }
}

TEST(ComissaoV3, ParteDaParcelaRecebida) {
  OpcoesComissao o = PadroesComissaoVendedor3();
  // 70 of items over net 900 / gross 1000
  EXPECT_EQ(ComissaoItensVenda(VendaV3("0"), D3("900"), o).TextoSimples(), "63");
  o.UniVal = 1;
  EXPECT_EQ(ComissaoItensVenda(VendaV3("0"), D3("900"), o).TextoSimples(), "45");
  EXPECT_EQ(ComissaoItensVenda(VendaV3("0", "0"), D3("900"), o).TextoSimples(), "0");
  // 5 % of 63 in the share 300 / 900 of the group
  EXPECT_EQ(ComissaoParcelaRecebida(D3("5"), D3("63"), D3("300"), D3("900")).TextoSimples(), "1.05");
  // a third of a group: no rounding of the share on the way
  EXPECT_EQ(ComissaoParcelaRecebida(D3("3"), D3("100"), D3("100"), D3("300")).TextoSimples(), "1");
  EXPECT_EQ(ComissaoParcelaRecebida(D3("5"), D3("63"), D3("300"), D3("0")).TextoSimples(), "0");
}

class OpcoesV3Arquivo : public ::testing::Test {
protected:
  QTemporaryDir pasta;
  QString Arquivo() const { return pasta.filePath(QStringLiteral("ComVen.cfg")); }
  void Escrever(const QByteArray& texto) {
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  }
};

TEST_F(OpcoesV3Arquivo, PadroesEIndicesInvalidos) {
  Escrever("[parametros]\r\nLocInd=1\r\nUniVal=1\r\n");
  QStringList invalidos;
  OpcoesComissao o = LerOpcoesComissao(TPerfil(Arquivo()), PadroesComissaoVendedor3(), &invalidos);
  // ForCal absent reads 1, and with it the item options are off.
  EXPECT_EQ(o.ForCal, 1);
  EXPECT_EQ(o.LocInd, 0);
  EXPECT_EQ(o.UniVal, 0);
  EXPECT_EQ(o.ValIndVis.TextoSimples(), "3");
  EXPECT_EQ(o.ValIndPra.TextoSimples(), "3");
  EXPECT_EQ(o.ValPad, 0);
  EXPECT_TRUE(invalidos.isEmpty());
  Escrever("[parametros]\r\nForCal=\r\nValIndVis=\r\nValIndPra=2,5\r\nBasRec=x\r\n");
  o = LerOpcoesComissao(TPerfil(Arquivo()), PadroesComissaoVendedor3(), &invalidos);
  EXPECT_EQ(o.ForCal, 1);
  EXPECT_FALSE(o.BasRec);
  EXPECT_EQ(o.ValIndVis.TextoSimples(), "0");
  EXPECT_EQ(o.ValIndPra.TextoSimples(), "2.5");
  EXPECT_EQ(invalidos, QStringList{"ValIndVis"});
}
// The options dialog stores an option group left without a choice as -1:
// each such choice reads its default, as when it is missing, so the run
// still works out a commission.
TEST_F(OpcoesV3Arquivo, EscolhaNenhumaLeOPadrao) {
  Escrever("[parametros]\r\nLocInd=-1\r\nUniVal=-1\r\nForCal=-1\r\nValIndVis=4\r\nValIndPra=4\r\n");
  OpcoesComissao o = LerOpcoesComissao(TPerfil(Arquivo()), PadroesComissaoVendedor3());
  EXPECT_EQ(o.ForCal, 1);
  EXPECT_EQ(o.LocInd, 0);
  EXPECT_EQ(o.UniVal, 0);
  EXPECT_EQ(IndiceComissaoVendedor3(o, false).TextoSimples(), "4");
  Escrever("[parametros]\r\nLocInd=-1\r\nUniVal=-1\r\nForCal=0\r\nBasRec=1\r\n");
  o = LerOpcoesComissao(TPerfil(Arquivo()), PadroesComissaoVendedor3());
  EXPECT_EQ(o.ForCal, 0);
  EXPECT_EQ(o.LocInd, 0);
  EXPECT_EQ(o.UniVal, 0);
}

// ForCal 1 turns the item options off in a sale-based run; the v2.1 form
// keeps them in a receipt-based one, the older form never does.
TEST_F(OpcoesV3Arquivo, ItensDoIndiceSoSaemNaVendaDoV3) {
  struct Caso {
    const char* arquivo;
    bool v3;
    int locInd, uniVal;
  };
  const Caso casos[] = {
      {"ForCal=1\r\nLocInd=1\r\nUniVal=1\r\nBasRec=0\r\n", true, 0, 0},
      {"ForCal=1\r\nLocInd=1\r\nUniVal=1\r\nBasRec=1\r\n", true, 1, 1},
      {"ForCal=1\r\nLocInd=1\r\nUniVal=1\r\nBasRec=1\r\n", false, 0, 0},
      {"ForCal=0\r\nLocInd=1\r\nUniVal=1\r\nBasRec=0\r\n", true, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.arquivo) + (c.v3 ? " v3" : " v2"));
    Escrever(QByteArray("[parametros]\r\n") + c.arquivo);
    const OpcoesComissao o =
        LerOpcoesComissao(TPerfil(Arquivo()), c.v3 ? PadroesComissaoVendedor3() : PadroesComissaoVendedor());
    EXPECT_EQ(o.LocInd, c.locInd);
    EXPECT_EQ(o.UniVal, c.uniVal);
  }
}
}  // namespace
