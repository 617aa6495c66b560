// test-label: db
// The real-estate routines on the shipped schema: whether a property may
// take a contract, instalment values against an independent closed form,
// plan totals, repeated codes and the slip check.
#include <gtest/gtest.h>

#include <QProcess>

#include "business/tests/banco_financeiro.h"
#include "foundation/db/dataset.h"
#include "realestate/common/imobiliaria.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class ImobiliariaTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Imobiliaria = true;
    Preparar("insert into cliente (cod, fan) values (1, 'Ana'), (2, 'Beto');"
             "insert into preten (cod, fan) values (1, 'Rui')");
  }
};

// Each property holds its own story; the contracts are read in the order
// they were entered, so an older rescission still clears a newer proposal.
TEST_F(ImobiliariaTeste, SituacaoDoImovel) {
  Preparar(
      "insert into imovel (cod, desimo, blo, cau, taxadm, tipadm) values "
      "(1, 'Bloqueado', 1, 0, 0, 0), (2, 'Vendido e distratado', 0, 0, 0, 0), (3, 'Alugado e distratado', 0, 0, 0, 0), "
      "(4, 'Proposta e distrato antigo', 0, 0, 0, 0), (5, 'Reservado', 0, 0, 0, 0), (6, 'Livre', 0, 0, 0, 0), "
      "(7, 'Administrado sem dono', 0, 0, 10, 0), (8, 'Caucionado', 0, 1, 0, 0), (9, 'Vendido', 0, 0, 0, 0);"
      "insert into contrato (cod, codimo, tipcon, ativo, teraut, datinc) values "
      "(11, 1, 1, 1, 0, '2020-01-01'), (21, 2, 1, 1, 0, '2020-01-01'), (22, 2, 2, 0, 0, '2021-01-01'), "
      "(31, 3, 4, 0, 0, '2020-01-01'), (32, 3, 2, 0, 0, '2021-01-01'), (41, 4, 2, 0, 0, '2019-01-01'), "
      "(91, 9, 1, 1, 0, '2020-01-01');"
      "insert into concli (codcon, codcli) values (11, 1), (21, 1), (31, 2), (91, 1);"
      "insert into proposta (cod, codimo, sit) values (1, 4, 0), (2, 5, 6);"
      "insert into procli (codpro, codcli) values (1, 1), (2, 1)");
  struct Caso { int imovel, tipo; bool disponivel; const char* situacao; };
  const Caso casos[] = {
      {1, 1, false, "Imóvel Bloqueado"},
      {2, 1, true, "Imóvel disponível"},
      {3, 1, false, "Imóvel Locado. Cliente: Beto"},
      {4, 0, true, ""},
      {5, 0, false, "Imóvel com reserva. Pretendente: Rui"},
      {6, 0, true, ""},
      {6, 1, true, "Imóvel disponível"},
      {8, 0, false, "Imóvel Caucionado"},
      {9, 0, false, "Imóvel com contrato. Cliente: Ana"},
      {99, 0, false, "Não Encontrado"},
      {0, 1, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.imovel).arg(c.tipo).toStdString());
    const tSitImo s = VerificarSituacaoImovel(c.imovel, c.tipo);
    EXPECT_EQ(s.disponivel, c.disponivel);
    EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao));
  }
  // A rate charged without an owner: the contract form is told and refused.
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Imóvel sem proprietário"), 1);
  const tSitImo semDono = VerificarSituacaoImovel(7, 1);
  EXPECT_FALSE(semDono.disponivel);
  EXPECT_EQ(semDono.situacao, QString());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  Preparar("insert into forimo (codimo, codfor, pordir) values (7, 1, 100)");
  EXPECT_EQ(VerificarSituacaoImovel(7, 1).situacao, QStringLiteral("Imóvel disponível"));
}

// The PRICE instalment against the annuity's closed form in exact decimals;
// the plain division and its edges by hand; amounts whose cents a binary
// float cannot hold keep them.
TEST_F(ImobiliariaTeste, ValorDaParcela) {
  struct Caso { int n; const char* plano; const char* valor; const char* taxa; const char* esperado; };
  const Caso casos[] = {
      {10, "PRICE", "10000", "1", nullptr},   {24, "TABELA PRICE", "100000", "0.8", nullptr},
      {12, "PRICE", "54321.5", "1.5", nullptr}, {36, "PRICE", "250000", "2", nullptr},
      {10, "PRICE", "10000", "0", "1000"},    {3, "Normal", "100", "0", "33.33"},
      {3, "price", "100", "1", "33.33"},      {0, "Normal", "100", "0", "100"},
      {0, "PRICE", "100", "1", "100"},
      {1, "Normal", "150000.01", "0", "150000.01"}, {2, "Normal", "300000.02", "0", "150000.01"},
      {0, "PRICE", "150000.01", "1", "150000.01"},  {12, "PRICE", "150000.01", "0.99", nullptr},
      {360, "PRICE", "987654.33", "0.75", nullptr},
      // The exact quotient rounded to cents once (625,004958… and 0,00495…),
      // never the four-place quotient rounded again.
      {240, "Normal", "150001.19", "0", "625"}, {101, "Normal", "0.5", "0", "0"},
      {240, "Normal", "150001.20", "0", "625.01"}, {3, "Normal", "-100", "0", "-33.33"},
  };
  QStringList argumentos;
  for (const Caso& c : casos)
    if (!c.esperado) argumentos << QStringLiteral("%1:%2:%3").arg(c.n).arg(QLatin1String(c.taxa)).arg(QLatin1String(c.valor));
  QProcess oraculo;
  oraculo.start(QStringLiteral("/usr/bin/python3"),
                QStringList{PastaTeste::Fontes() + QStringLiteral("/testsupport/oracles/prestacao_price.py")} + argumentos);
  ASSERT_TRUE(oraculo.waitForFinished(30000));
  QStringList calculados = QString::fromUtf8(oraculo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(calculados.size(), argumentos.size());
  EXPECT_EQ(calculados.first(), QStringLiteral("1055.82"));
  for (const Caso& c : casos) {
    const QString esperado = c.esperado ? QString::fromLatin1(c.esperado) : calculados.takeFirst();
    EXPECT_EQ(CalcularValorParcela(c.n, QString::fromLatin1(c.plano), *Decimal::LerSimples(QString::fromLatin1(c.valor)),
                                   *Decimal::LerSimples(QString::fromLatin1(c.taxa))),
              *Decimal::LerSimples(esperado))
        << c.n << " " << c.plano << " " << c.valor << " " << c.taxa;
  }
}

// Plan lines: entries and balloons by value, a group by count times value;
// a contract without lines falls back on its own entries and instalments.
TEST_F(ImobiliariaTeste, TotalDoPlanoDoContrato) {
  Preparar("insert into parcon (codcon, tipdoc, numpar, valpar) values (5, 1, 'E01', 500), (5, 1, 'E02', 500), "
           "(5, 1, '12', 1000), (5, 1, 'B01', 2000), (5, 2, '03', 999)");
  PlanoContrato comLinhas{5, 1, Decimal(7), 1, Decimal(7)};
  EXPECT_EQ(TotalizarParcelasContrato(comLinhas), Decimal(15000));
  PlanoContrato semLinhas{6, 2, Decimal(1500), 10, *Decimal::LerSimples(u"820.5")};
  EXPECT_EQ(TotalizarParcelasContrato(semLinhas), *Decimal::LerSimples(u"11205"));
}

TEST_F(ImobiliariaTeste, CodigosRepetidos) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral(" Verifique novamente o codigo= 7"), 1);
  EXPECT_FALSE(VerificarCodigosRepetidos({QStringLiteral("7"), QStringLiteral("07")}, QStringLiteral("Cliente")));
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, QStringLiteral("Existe duas vezes o mesmo Cliente"));
  EXPECT_TRUE(VerificarCodigosRepetidos({QStringLiteral("7")}, QStringLiteral("Cliente")));
  EXPECT_TRUE(VerificarCodigosRepetidos({QStringLiteral("7"), QStringLiteral("8")}, QStringLiteral("Cliente")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImobiliariaTeste, ParcelaAbertaComBoletoEJuncao) {
  Preparar("insert into parrec (cod, codrec, numpar, pag, numblo) values (901, 90, '01', 1, '123'), "
           "(902, 90, '02', 0, null), (903, 90, '03', 0, '456'), (911, 91, '01', 1, '789')");
  struct Caso { int receber; bool existe; };
  for (const Caso c : {Caso{90, true}, Caso{91, false}}) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << QStringLiteral("select * from parrec where codrec = :rec order by cod");
    q.SetParam(QStringLiteral("rec"), c.receber);
    q.Open();
    EXPECT_EQ(ExisteParcelaAbertaComBoleto(q), c.existe) << c.receber;
    if (c.existe) {
      EXPECT_EQ(q.FieldByName(QStringLiteral("cod"))->AsInteger(), 903);
    }
  }
  EXPECT_EQ(JuntarSeNaoVazio(QStringLiteral("Lote "), QStringLiteral("12"), QStringLiteral(", ")), QStringLiteral("Lote 12, "));
  EXPECT_EQ(JuntarSeNaoVazio(QStringLiteral("Lote "), QString(), QStringLiteral(", ")), QString());
}

}  // namespace
