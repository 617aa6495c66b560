// test-label: db
// Group breaks, subtotals and the grand total of a text report.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/impressao/impressoras.h"
#include "reports/engine/quebras.h"
#include "reports/engine/tests/motor_falso.h"
#include "testsupport/banco_teste.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class Quebras : public BancoTeste {};

// Two break levels (city, customer) and one total column.
TEST_F(Quebras, CidadeEClienteComSubtotaisETotalGeral) {
  PastaTeste pasta;
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("Matricial"));
  DefinirImpressoraAtual(QStringLiteral("Matricial"));
  SaidasGravadas gravadas;
  MotorFalso motor;
  motor.cfg.Matricial = true;
  ImpressaoDireta texto(motor);

  Consulta q;
  q.SQL << QStringLiteral(
      "select * from (values ('Curitiba', 'Ana', 10.00::numeric(15,2)), ('Curitiba', 'Ana', 5.50), "
      "('Curitiba', 'Bruno', 7.25), ('Londrina', 'Carla', 1000.00)) as v(cidade, cliente, valor) "
      "order by 1, 2");
  q.Open();

  texto.IniciaImpressaoDireta(12, 0);
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  QStringList quebras{QStringLiteral("cidade="), QStringLiteral("cliente=")};
  TotaisRel totais(1, std::vector<tSubTotRel>(2));
  const QStringList campos{QStringLiteral("valor")};
  const QStringList formatos{QStringLiteral("%12.2n")};
  const std::vector<int> colunas{30};
  for (q.First(); !q.Eof(); q.Next()) {
    ImprimirSubTotais(texto, quebras, totais, q, formatos, colunas);
    AtualizarQuebras(texto, quebras, totais, q, campos);
    texto.ImprimeTexto(11, texto.LinhaAtualTexto + 1, q.FieldByName(QStringLiteral("valor"))->AsString());
  }
  ImprimirSubTotais(texto, quebras, totais, q, formatos, colunas);
  ImprimirTotalGeral(texto, totais, formatos, colunas);
  texto.FecharSaidaTexto();
  DefinirImpressoraAtual(QString());

  EXPECT_EQ(totais[0][0].tot, Decimal::DeBruto(10227500));
  EXPECT_EQ(totais[0][0].con, 0);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  CompararComDourado(gravadas.Trabalhos()[0].bytes, QStringLiteral("reports/engine/tests/dados/quebras.txt"));
}

// One customer name in two cities: the second city starts its own
// customer group, so each city prints the customer and its own subtotal.
TEST_F(Quebras, GrupoExternoNovoReiniciaOsInternos) {
  PastaTeste pasta;
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("Matricial"));
  DefinirImpressoraAtual(QStringLiteral("Matricial"));
  SaidasGravadas gravadas;
  MotorFalso motor;
  motor.cfg.Matricial = true;
  ImpressaoDireta texto(motor);
  Consulta q;
  q.SQL << QStringLiteral(
      "select * from (values ('Curitiba', 'Ana', 10.00::numeric(15,2)), ('Londrina', 'Ana', 5.00)) "
      "as v(cidade, cliente, valor) order by 1, 2");
  q.Open();
  texto.IniciaImpressaoDireta(12, 0);
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  QStringList quebras{QStringLiteral("cidade="), QStringLiteral("cliente=")};
  TotaisRel totais(1, std::vector<tSubTotRel>(2));
  for (q.First(); !q.Eof(); q.Next()) {
    ImprimirSubTotais(texto, quebras, totais, q, {QStringLiteral("%6.2n")}, {30});
    AtualizarQuebras(texto, quebras, totais, q, {QStringLiteral("valor")});
  }
  ImprimirSubTotais(texto, quebras, totais, q, {QStringLiteral("%6.2n")}, {30});
  texto.FecharSaidaTexto();
  DefinirImpressoraAtual(QString());
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  QStringList linhas;
  for (const QByteArray& l : gravadas.Trabalhos()[0].bytes.split('\n'))
    if (!l.trimmed().isEmpty() && !l.trimmed().startsWith('-')) linhas << QString::fromLatin1(l).trimmed();
  EXPECT_EQ(linhas, (QStringList{"Curitiba", "Ana", "Sub-Total : Ana               10,00",
                                 "Sub-Total : Curitiba          10,00", "Londrina", "Ana",
                                 "Sub-Total : Ana                5,00", "Sub-Total : Londrina           5,00"}));
}

TEST_F(Quebras, SomarSubTotaisEmTodosOsNiveis) {
  const QStringList quebras{QStringLiteral("a=1"), QStringLiteral("b=2")};
  TotaisRel totais(2, std::vector<tSubTotRel>(2));
  SomarSubTotais(quebras, totais, {1.5f, 2.25f});
  SomarSubTotais(quebras, totais, {1.0f, 0.0f});
  for (size_t nivel = 0; nivel < 2; ++nivel) {
    EXPECT_EQ(totais[0][nivel].sub, Decimal::DeBruto(25000));
    EXPECT_EQ(totais[1][nivel].tot, Decimal::DeBruto(22500));
    EXPECT_EQ(totais[1][nivel].con, 2);
  }
}

TEST_F(Quebras, SomarSubTotaisDecimalGuardaOsCentavos) {
  // A float holds 1,234,567.89 as 1,234,567.875: the Decimal form keeps the cents.
  const QStringList quebras{QStringLiteral("a=1")};
  TotaisRel totais(1, std::vector<tSubTotRel>(1));
  const Decimal valor = Decimal::DeBruto(12345678900);
  SomarSubTotais(quebras, totais, std::vector<Decimal>{valor});
  SomarSubTotais(quebras, totais, std::vector<Decimal>{valor});
  EXPECT_EQ(totais[0][0].sub, Decimal::DeBruto(24691357800));
  EXPECT_EQ(totais[0][0].tot, Decimal::DeBruto(24691357800));
  EXPECT_EQ(totais[0][0].con, 2);
}

}  // namespace
