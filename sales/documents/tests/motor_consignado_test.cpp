// test-label: db
// The consignment engine on small fixtures: netting per product and unit
// value, the totals with the excess returns and the efficiencies, the
// stock answer for reports, and the marks a locking listing leaves.
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/tests/consignado_teste.h"

namespace {

class MotorConsignadoBanco : public ConsignadoBanco {};

QString ProdutosMotor(const MotorConsignado& m) {
  QStringList s;
  for (const ProdutoConsignado& p : m.cIteCon)
    s << QStringLiteral("%1@%2=%3").arg(p.codmer).arg(p.valuni.TextoSimples(), p.QuaVen().TextoSimples());
  return s.join(QLatin1Char(' '));
}

MotorConsignado MotorDoCliente(const char* parte = "1") {
  MotorConsignado m;
  m.eCodCli = QLatin1String(parte);
  m.ConsultarPedidos();
  m.ConsultarItens();
  return m;
}

struct CasoValorRetorno {
  const char* retorno;
  const char* produtos;
};

class MotorConsignadoValores : public ConsignadoBanco, public ::testing::WithParamInterface<CasoValorRetorno> {};

TEST_P(MotorConsignadoValores, DevolucaoCompensaDentroDeUmCentavo) {
  Movimento("S", QStringLiteral("1:10@10.00"));
  Movimento("E", QStringLiteral("1:10@") + QLatin1String(GetParam().retorno));
  EXPECT_EQ(ProdutosMotor(MotorDoCliente()), QLatin1String(GetParam().produtos));
}

INSTANTIATE_TEST_SUITE_P(Valores, MotorConsignadoValores,
                         ::testing::Values(CasoValorRetorno{"10.005", "1@10=0"},
                                           CasoValorRetorno{"9.991", "1@10=0"},
                                           CasoValorRetorno{"10.02", "1@10=10 1@10.02=-10"},
                                           CasoValorRetorno{"9.99", "1@10=10 1@9.99=-10"}));

TEST_F(MotorConsignadoBanco, DevolucaoAlemDaRetiradaFicaParaOProximoAcerto) {
  Movimento("S", QStringLiteral("1:10@10 3:4@20"));
  Movimento("E", QStringLiteral("1:12@10 3:1@20"));
  const MotorConsignado m = MotorDoCliente();
  EXPECT_EQ(m.Totais.eQuaRet, "     14,00");
  EXPECT_EQ(m.Totais.eQuaDev, "     11,00");   // 10 + 1: the 2 beyond the 10 withdrawn do not count
  EXPECT_EQ(m.Totais.eQuaTot, "      3,00");
  EXPECT_EQ(m.Totais.ePorEfi, " 21");
  EXPECT_EQ(m.Totais.eValRet, "    180,00");
  EXPECT_EQ(m.Totais.eValTot, "     60,00");
  EXPECT_EQ(m.Totais.eTotRet, m.Totais.eValTot);
  EXPECT_EQ(m.Totais.eValEfi, " 33");
  EXPECT_EQ(m.Totais.lAle, QStringLiteral("Além das 11,00 peças devolvidas, existem mais 2,00 peças que já foram "
                                          "devolvidas mas fazem parte do próximo acerto"));
  // The product list is ordered by reference; the return line shows whole pieces, negative.
  EXPECT_EQ(ProdutosMotor(m), "3@20=3 1@10=-2");
  QStringList detalhe;
  for (const DetalheConsignado& d : m.cDetIteCon) detalhe << d.EntSai + d.Qua.TextoSimples();
  EXPECT_EQ(detalhe.join(QLatin1Char(' ')), "S10 S4 E-12 E-1");
}

struct CasoEficiencia {
  const char* linhasSaida;
  const char* linhasRetorno;
  const char* porEfi;
  const char* valEfi;
};

class MotorConsignadoEficiencia : public ConsignadoBanco, public ::testing::WithParamInterface<CasoEficiencia> {};

TEST_P(MotorConsignadoEficiencia, EficienciasSemRetiradaValemZero) {
  const CasoEficiencia& c = GetParam();
  if (*c.linhasSaida) Movimento("S", QLatin1String(c.linhasSaida));
  if (*c.linhasRetorno) Movimento("E", QLatin1String(c.linhasRetorno));
  const MotorConsignado m = MotorDoCliente();
  EXPECT_EQ(m.Totais.ePorEfi, QLatin1String(c.porEfi));
  EXPECT_EQ(m.Totais.eValEfi, QLatin1String(c.valEfi));
}

INSTANTIATE_TEST_SUITE_P(Eficiencias, MotorConsignadoEficiencia,
                         ::testing::Values(CasoEficiencia{"", "1:3@10", "0", "0"},
                                           CasoEficiencia{"1:4@0", "1:1@0", " 75", "0"},
                                           CasoEficiencia{"1:8@10", "1:1@10", " 88", " 88"},
                                           CasoEficiencia{"", "", "0", "0"}));

TEST_F(MotorConsignadoBanco, EstoqueConsignadoSomaOsValoresDoProduto) {
  Movimento("S", QStringLiteral("1:5@10 1:2@30 2:1@10"));
  Movimento("E", QStringLiteral("1:1@10"));
  Movimento("S", QStringLiteral("1:50@10"), "2026-03-09", 1, "F");   // a supplier's: not counted
  MotorConsignado m = MotorDoCliente("");
  QString qua = QStringLiteral("x"), uni = QStringLiteral("x");
  EXPECT_TRUE(m.PegarEstoqueConsignado(QStringLiteral("1"), {QStringLiteral("QuaVen"), QStringLiteral("Uni")},
                                       {&qua, &uni}));
  EXPECT_EQ(qua, "6");
  EXPECT_EQ(uni, "UN");
  QString semLinhas = QStringLiteral("x");
  EXPECT_FALSE(m.PegarEstoqueConsignado(QStringLiteral("3"), {QStringLiteral("QuaVen")}, {&semLinhas}));
  EXPECT_EQ(semLinhas, "0");
}

TEST_F(MotorConsignadoBanco, FiltrosDigitadosSoAceitamNumeros) {
  Movimento("S", QStringLiteral("1:5@10"));
  conexao->ExecSQL(QStringLiteral("update vencon set codcat = 4"));
  struct Caso {
    const char* cat;
    const char* mer;
    int movimentos;
  };
  for (const Caso& c : {Caso{"4", "", 1}, Caso{"3, 4", ",1,2", 1}, Caso{"3", "", 0}, Caso{"4) or (1=1", "", 0},
                        Caso{"4", ",1) or (1=1", 0}, Caso{"", ",2", 0}}) {
    MotorConsignado m;
    m.eCodCli = QStringLiteral("1");
    m.eCodCat = QLatin1String(c.cat);
    m.vCodMerCon = QLatin1String(c.mer);
    m.ConsultarPedidos();
    m.ConsultarItens();
    EXPECT_EQ(static_cast<int>(m.cVenCon.size()), c.movimentos) << c.cat << " " << c.mer;
    EXPECT_EQ(static_cast<int>(m.cIteCon.size()), c.movimentos) << c.cat << " " << c.mer;
  }
}

TEST_F(MotorConsignadoBanco, DesmarcarTiraDosTotaisELibera) {
  const int saida = Movimento("S", QStringLiteral("1:5@10"));
  const int outra = Movimento("S", QStringLiteral("1:3@10"));
  MotorConsignado m;
  m.eCodCli = QStringLiteral("1");
  m.Consultar();
  EXPECT_EQ(Contar("select count(*) from vencon where acecon = 1"), 2);
  EXPECT_EQ(m.cVenCon.size(), 2u);
  EXPECT_EQ(m.cVenCon[0].Val, Decimal(50));
  m.Marcar(1, false);
  EXPECT_EQ(ProdutosMotor(m), "1@10=5");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from vencon where acecon = 1 and cod = %1").arg(outra)), 0);
  m.Marcar(1, true);
  EXPECT_EQ(ProdutosMotor(m), "1@10=8");
  // Another workstation sees the marks until the screen lets them go.
  auto outraEstacao = OutraConexao();
  EXPECT_EQ(outraEstacao->ExecSQL(QStringLiteral("update vencon set obs = 'x' where coalesce(acecon, 0) = 0")), 0);
  m.TrocarParte();
  EXPECT_TRUE(m.cVenCon.empty());
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from vencon where acecon = 1 and cod in (%1, %2)").arg(saida).arg(outra)),
            0);
}

}  // namespace
