// test-label: unit
// The commission of one sale: the base per sale or per item, discounts,
// interest and exchange discount, the percentage's precedence and the
// unposted sales; the options' reading and "Configurar"'s keys.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/ini/perfil.h"
#include "sales/reports/commissions/baixa_comissao.h"
#include "sales/reports/commissions/calculo_comissao.h"
#include "sales/reports/commissions/opcoes_comissao.h"

namespace {

Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

// Gross 1000; discounts A 2 % (20) and V 1 % (10) plus 30 in value (D = 60);
// interest J 1 % (10) plus 40 (I = 50); exchange discount T 100; own
// percentage 4; items 2 x 300 at 5 % and 4 x 100 at 10 %.
VendaComissao VendaDoCaso(int bai = 1) {
  VendaComissao v;
  v.Bai = bai;
  v.ValBru = D("1000");
  v.PorDesAta = D("2");
  v.PorDesVis = D("1");
  v.ValDes = D("30");
  v.PorJurPra = D("1");
  v.ValJur = D("40");
  v.ValDesTro = D("100");
  v.PorCom = D("4");
  v.Itens = {{D("5"), D("300"), D("2"), D("1")}, {D("10"), D("100"), D("4"), D("2")}};
  return v;
}

struct CasoComissao {
  int LocInd, SubDes, AcrJur, UniVal, ForCal;
  bool PagPedPen;
  int bai;
  const char* percentual;   // the seller's own
  const char* esperado;
};

TEST(VlrComissao, TabelaDasOpcoes) {
  const CasoComissao casos[] = {
      // Per sale: base 1000 - T 100 = 900 at the seller's 2 %.
      {0, 0, 0, 0, 0, false, 1, "2", "18"},
      // Discounts and interest: 1000 - 60 + 50 - 100 = 890.
      {0, 1, 1, 0, 0, false, 1, "2", "17.8"},
      // No own percentage: the sale's 4 %.
      {0, 0, 0, 0, 0, false, 1, "0", "36"},
      // Per item: 600 x 5 % + 400 x 10 % = 70, T does not count by itself.
      {1, 0, 0, 0, 0, false, 1, "2", "70"},
      // Per item less (D + T) / gross = 16 %: 58.8; with interest 5 % more: 61.74.
      {1, 1, 0, 0, 0, false, 1, "2", "58.8"},
      {1, 1, 1, 0, 0, false, 1, "2", "61.74"},
      // Money per unit: 2 x 5 + 4 x 10 = 50.
      {1, 0, 0, 1, 0, false, 1, "2", "50"},
      // ForCal 1 works per sale and in percentages whatever LocInd and UniVal say.
      {1, 0, 0, 1, 1, false, 1, "2", "18"},
      // Stock not posted: nothing, unless pending sales are paid.
      {0, 0, 0, 0, 0, false, 0, "2", "0"},
      {0, 0, 0, 0, 0, true, 0, "2", "18"},
  };
  for (const CasoComissao& c : casos) {
    OpcoesComissao o = PadroesComissaoVendedor();
    o.LocInd = c.LocInd;
    o.SubDes = c.SubDes;
    o.AcrJur = c.AcrJur;
    o.UniVal = c.UniVal;
    o.ForCal = c.ForCal;
    o.PagPedPen = c.PagPedPen;
    const Decimal valor = VlrComissao(VendaDoCaso(c.bai), o, D(c.percentual), Decimal(3));
    EXPECT_EQ(valor.TextoSimples(), QString::fromLatin1(c.esperado))
        << "LocInd " << c.LocInd << " SubDes " << c.SubDes << " AcrJur " << c.AcrJur << " UniVal " << c.UniVal
        << " ForCal " << c.ForCal << " bai " << c.bai;
  }
}

TEST(VlrComissao, SemPercentualDaVendaNemDoVendedorUsaOPadrao) {
  VendaComissao v = VendaDoCaso();
  v.PorCom = Decimal();
  v.ValDesTro = Decimal();
  OpcoesComissao o = PadroesComissaoVendedor();
  EXPECT_EQ(VlrComissao(v, o, Decimal(), PercentualPadraoComissao(o, false)).TextoSimples(), "30");
  o.ForCal = 1;
  o.ValIndVis = D("1.5");
  o.ValIndPra = D("2.5");
  EXPECT_EQ(VlrComissao(v, o, Decimal(), PercentualPadraoComissao(o, true)).TextoSimples(), "25");
  EXPECT_EQ(VlrComissao(v, o, Decimal(), PercentualPadraoComissao(o, false)).TextoSimples(), "15");
}

TEST(VlrComissao, CustoSomaOsItens) { EXPECT_EQ(CustoVendaComissao(VendaDoCaso()).TextoSimples(), "10"); }

class OpcoesComissaoArquivo : public ::testing::Test {
protected:
  QString Escrever(const QByteArray& texto) {
    const QString arquivo = dir.filePath("ComVen.cfg");
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
    return arquivo;
  }
  QTemporaryDir dir;
};

TEST_F(OpcoesComissaoArquivo, InteirosEDecimaisComoOFormularioLe) {
  const QString arquivo = Escrever(
      "[parametros]\r\nValPad=2.5\r\nValIndVis=\r\nBasRec=2\r\nForCal=1\r\nLocInd=1\r\nUniVal=1\r\nDivPra= 30,60 \r\n");
  const OpcoesComissao o = LerOpcoesComissao(TPerfil(arquivo), PadroesComissaoVendedor());
  EXPECT_EQ(o.ValPad, 3);                        // whole numbers only
  EXPECT_EQ(o.ValIndVis.TextoSimples(), "0");    // present but empty
  EXPECT_EQ(o.ValIndPra.TextoSimples(), "3");    // missing: the form's default
  EXPECT_TRUE(o.BasRec);
  EXPECT_EQ(o.LocInd, 0);                        // ForCal 1 works per sale
  EXPECT_EQ(o.UniVal, 0);
  EXPECT_EQ(o.DivPra, "30,60");
  const QString milhar = Escrever("[parametros]\r\nValIndPra=1.234,5\r\nValPad=7\r\n");
  const OpcoesComissao m = LerOpcoesComissao(TPerfil(milhar), PadroesComissaoVendedor());
  EXPECT_EQ(m.ValIndPra.TextoSimples(), "1234.5");
  EXPECT_EQ(m.ValPad, 7);
}

TEST_F(OpcoesComissaoArquivo, ConfigurarEscreveSoAsChavesQueFaltam) {
  const QString arquivo = Escrever("[parametros]\r\nValPad=5\r\n");
  {
    TPerfil ini(arquivo);
    CompletarOpcoesComissao(ini);
  }
  const TPerfil ini(arquivo);
  EXPECT_EQ(ini.ReadString("parametros", "ValPad"), "5");
  EXPECT_TRUE(ini.ValueExists("parametros", "NaoGerPag"));
  EXPECT_EQ(ini.ReadString("parametros", "DivPra", "#"), "");
  EXPECT_FALSE(ini.ValueExists("Descricoes", "ValPad"));   // kept as it was
  EXPECT_EQ(ini.ReadString("Descricoes", "ForCal"), "Forma do Calculo|Diferenciar Pedidos a prazo e a vista|o");
  EXPECT_EQ(ini.ReadString("Descricoes", "PlaCon"), "Plano de Contas|Plano de Contas usado para consultar pgtos ao vendedor|");
  EXPECT_EQ(ini.ReadString("ForCal.opcoes", "1"), "Diferenciar");
  EXPECT_EQ(ini.ReadString("LocInd.opcoes", "0"), "Pedido");
  EXPECT_EQ(ini.ReadString("UniVal.opcoes", "1"), "Unidade Monetaria");
  EXPECT_EQ(ini.ReadSection("parametros").size(), 14);
}

TEST(PrazoComissao, DiasEVencimentos) {
  QList<int> dias;
  EXPECT_TRUE(DiasPrazoComissao("", dias));
  EXPECT_EQ(dias, QList<int>{0});
  EXPECT_TRUE(DiasPrazoComissao("30, 60,90", dias));
  EXPECT_EQ(dias, (QList<int>{30, 60, 90}));
  EXPECT_FALSE(DiasPrazoComissao("30,sessenta", dias));
  // A month of days at a time, the month reached so far each time.
  const QDate base(2026, 1, 31);
  EXPECT_EQ(VencimentoPrazoComissao(base, 30), QDate(2026, 3, 3));
  EXPECT_EQ(VencimentoPrazoComissao(base, 60), QDate(2026, 4, 3));
  EXPECT_EQ(VencimentoPrazoComissao(QDate(2026, 6, 10), 90), QDate(2026, 9, 10));
  EXPECT_EQ(VencimentoPrazoComissao(base, 45), QDate(2026, 3, 17));
}

}  // namespace
