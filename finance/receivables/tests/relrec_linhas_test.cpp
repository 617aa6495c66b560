// test-label: db
// The rows of the receivables list built from its query on a real
// database: late charges of the day (simple interest of 3 % a month, fine of
// 2 %, no grace; the clock at 10/06/2026), stored differences, the totals,
// the deleted customer, the deductions, the order and the origin walk.
#include <gtest/gtest.h>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/receivables/relrec_consulta.h"
#include "finance/receivables/relrec_linhas.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"

namespace {

class RelRecLinhasTeste : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
    Preparar("insert into cidade (cod, cid, uf) values (7, 'Londrina', 'PR');"
             "insert into cliente (cod, raz, ativo, codcid, cep, fon) values "
             "(20, 'Ativo Ltda', 1, 7, '86010-120', '4333'), (21, 'Apagado', 0, 7, null, null),"
             "(22, 'Sem Ativo', null, null, null, null);"
             "insert into receber (cod, codcli, doc, datemi, codcat) values "
             "(20, 20, 'A', '2026-05-01', 1), (21, 21, 'B', '2026-05-01', 1), (22, 22, 'C', '2026-05-01', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, valdifparpar, pag, datpag, codparori, "
             "codforpag, numblo) values "
             // due yesterday, due today with a stored difference, received with one
             "(201, 20, '1', '2026-06-09', 100, 0, 0, 0, null, null, null, '900'),"
             "(202, 20, '2', '2026-06-10', 100, 5, 0, 0, null, null, null, '100'),"
             "(203, 20, '3', '2026-05-01', 80, 4, 0, 1, '2026-05-03', null, 3, null),"
             // a partial payment on 20/05 and its remainder due 25/05
             "(210, 21, '1', '2026-05-15', 60, 0, 40, 1, '2026-05-20', null, 3, null),"
             "(211, 21, '1A', '2026-05-25', 40, 0, 0, 0, null, 210, null, null),"
             // an instalment that is its own origin, and its split
             "(220, 22, '1', '2026-05-25', 50, 0, 0, 1, '2026-05-25', 220, 3, null),"
             "(221, 22, '1', '2026-05-25', 50, 0, 0, 0, null, 220, null, null),"
             // settled with an advance (form 7)
             "(222, 22, '2', '2026-05-01', 30, 0, 0, 1, '2026-05-02', null, 7, null)");
    cdLis = std::make_unique<TabelaMemoria>();
    cdLis->SetConnection(Conexao);
    CriarCamposRelRec(*cdLis);
  }
  void TearDown() override {
    cdLis.reset();
    LimparTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    BancoReceber::TearDown();
  }

  TotaisRelRec Montar(const QString& clientes, SituacaoRelRec situacao = SituacaoRelRec::Todas) {
    FiltrosRelRec f;
    f.situacao = situacao;
    f.codCli = clientes;
    const ConsultaRelRec c = MontarConsultaRelRec(f);
    Consulta q;
    q.SetConnection(Conexao);
    PrepararConsultaRelRec(q, c.linhas, c.valores);
    q.Open();
    OpcoesLinhasRelRec o;
    o.hoje = QDate(2026, 6, 10);
    return MontarLinhasRelRec(q, *cdLis, o);
  }
  QString Campo(int cod, const char* campo) {
    EXPECT_TRUE(cdLis->Locate(QStringLiteral("Cod"), cod)) << cod;
    return cdLis->FieldByName(QLatin1String(campo))->AsString();
  }
  Decimal Valor(int cod, const char* campo) {
    EXPECT_TRUE(cdLis->Locate(QStringLiteral("Cod"), cod)) << cod;
    return cdLis->FieldByName(QLatin1String(campo))->AsCurrency();
  }

  std::unique_ptr<TabelaMemoria> cdLis;
};

TEST_F(RelRecLinhasTeste, VencidaOntemSemTaxasNaoCobra) {
  PercentualMulta = PercentualJuroMes = 0;
  Montar(QStringLiteral("20"));
  EXPECT_EQ(Valor(201, "VlrDif"), Decimal());
  EXPECT_EQ(Valor(201, "VlrTot"), Decimal(100));
}

TEST_F(RelRecLinhasTeste, EncargosDiferencasETotais) {
  const TotaisRelRec t = Montar(QStringLiteral("20"));
  // One day late: 100 x 3 % / 30 = 0,10 of interest and 2,00 of fine.
  EXPECT_EQ(Valor(201, "VlrDif"), Decimal::DeDouble(2.10));
  EXPECT_EQ(Valor(201, "VlrTot"), Decimal::DeDouble(102.10));
  // Due today: not late, its stored difference.
  EXPECT_EQ(Valor(202, "VlrDif"), Decimal(5));
  EXPECT_EQ(Valor(202, "VlrTot"), Decimal(105));
  // Received: the difference stored at its receipt.
  EXPECT_EQ(Valor(203, "VlrDif"), Decimal(4));
  EXPECT_EQ(Valor(203, "VlrTot"), Decimal(84));
  EXPECT_EQ(Campo(203, "Pag"), QStringLiteral("sim"));
  EXPECT_EQ(Campo(201, "Pag"), QStringLiteral("não"));
  EXPECT_EQ(t.total, Decimal::DeDouble(102.10 + 105 + 84));
  EXPECT_EQ(t.parcelas, Decimal(100 + 105 + 84));
  EXPECT_EQ(t.encargos, Decimal::DeDouble(2.10));
  EXPECT_EQ(t.linhas, 3);
  EXPECT_EQ(Campo(201, "Cli"), QStringLiteral("Ativo Ltda"));
  EXPECT_EQ(Campo(201, "Cid"), QStringLiteral("Londrina"));
  EXPECT_EQ(Campo(201, "Uf"), QStringLiteral("PR"));
  EXPECT_EQ(Campo(201, "Cep"), QStringLiteral("86010-120"));
}

TEST_F(RelRecLinhasTeste, RestoDePagamentoParcialSemMulta) {
  Montar(QStringLiteral("21"));
  // From 20/05 (the partial payment, before the due date 25/05): 21 days,
  // 40 x 3 % x 21 / 30 = 0,84, without fine.
  EXPECT_EQ(Valor(211, "VlrDif"), Decimal::DeDouble(0.84));
  EXPECT_EQ(Campo(211, "Cli"), QStringLiteral("Apagado(EXCLUIDO)"));
}

TEST_F(RelRecLinhasTeste, OrigemQueApontaParaSiTermina) {
  const TotaisRelRec t = Montar(QStringLiteral("22"));
  // 16 days late: 50 x 3 % x 16 / 30 = 0,80 plus the fine on 50.
  EXPECT_EQ(Valor(221, "VlrDif"), Decimal::DeDouble(1.80));
  EXPECT_EQ(Campo(221, "Cli"), QStringLiteral("Sem Ativo"));
  EXPECT_EQ(t.abatimentos, Decimal(30));
}

TEST_F(RelRecLinhasTeste, FiltroDeCidadeEOrdemBoleto) {
  FiltrosRelRec f;
  f.situacao = SituacaoRelRec::Todas;
  f.codCli = QStringLiteral("20,21,22");
  const ConsultaRelRec c = MontarConsultaRelRec(f);
  Consulta q;
  q.SetConnection(Conexao);
  PrepararConsultaRelRec(q, c.linhas, c.valores);
  q.Open();
  OpcoesLinhasRelRec o;
  o.hoje = QDate(2026, 6, 10);
  o.codCid = QStringLiteral("7");
  // Customers 20 and 21 live in city 7; customer 22 has no city and drops.
  EXPECT_EQ(MontarLinhasRelRec(q, *cdLis, o).linhas, 5);
  cdLis->SetIndexFieldNames(IndiceOrdemRelRec(8));
  cdLis->First();
  EXPECT_EQ(cdLis->FieldByName(QStringLiteral("NumBlo"))->AsString(), QString());
  cdLis->Last();
  EXPECT_EQ(cdLis->FieldByName(QStringLiteral("NumBlo"))->AsString(), QStringLiteral("900"));
  EXPECT_EQ(IndiceOrdemRelRec(1), QStringLiteral("Cli;DatVen"));
  EXPECT_EQ(IndiceOrdemRelRec(-1), QStringLiteral("DatVen;Cli"));
}

}  // namespace
