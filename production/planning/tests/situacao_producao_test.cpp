// test-label: db
// The production orders' situation read without widgets: balances per
// order and cell (with and without the ordered quantity), the filters, the
// board's current operation and cells, the standard times; and the state
// of a board cell as a pure table.
#include <gtest/gtest.h>

#include <QStringList>

#include "production/planning/situacao_producao.h"
#include "production/planning/tests/banco_situacao.h"

namespace {

class SituacaoProducao : public SituacaoBanco {
protected:
  // "order/cell:balance" of every stage with a cell name.
  static QString Saldos(const DadosSituacao& d) {
    QStringList l;
    for (const EtapaOrdem& e : d.etapas)
      if (!e.cenCus.isEmpty()) l << QStringLiteral("%1/%2:%3").arg(e.codPedPro).arg(e.codCenCusDes, e.quaSal.TextoSimples());
    return l.join(u' ');
  }
  static QString Ordens(const DadosSituacao& d) {
    QStringList l;
    for (const EtapaOrdem& e : d.etapas)
      if (!l.contains(QString::number(e.codPedPro))) l << QString::number(e.codPedPro);
    return l.join(u' ');
  }
};

TEST_F(SituacaoProducao, ABalanceIsWhatEnteredTheCellLessWhatWentOn) {
  FiltroSituacao f;
  EXPECT_EQ(Saldos(ConsultarSituacao(f)), "100/7:2 100/8:6 100/9:4 101/7:0 101/8:3 101/9:2");
  // From the pieces that entered production (12): the sewing cell holds 8;
  // a cell that sent nothing on keeps what it received.
  f.considerarQtdePedida = true;
  EXPECT_EQ(Saldos(ConsultarSituacao(f)), "100/7:2 100/8:8 100/9:4 101/7:0 101/8:3 101/9:2");
  f.status = 1;
  f.considerarQtdePedida = false;
  EXPECT_EQ(Saldos(ConsultarSituacao(f)), "102/7:10");
}

TEST_F(SituacaoProducao, TheFiltersChooseTheOrders) {
  struct Caso {
    const char* nome;
    std::function<void(FiltroSituacao&)> preencher;
    const char* ordens;
  } casos[] = {
      {"nenhum", [](FiltroSituacao&) {}, "100 101"},
      {"só a primeira ordem", [](FiltroSituacao& f) { f.ordemInicial = 101; }, "101"},
      {"só a última ordem", [](FiltroSituacao& f) { f.ordemFinal = 100; }, "100"},
      {"concluídas", [](FiltroSituacao& f) { f.status = 1; }, "102"},
      {"ambas", [](FiltroSituacao& f) { f.status = 2; }, "100 101 102"},
      {"pedido", [](FiltroSituacao& f) { f.pedido = 500; }, "100"},
      {"cliente do pedido", [](FiltroSituacao& f) { f.cliente = 30; }, "100"},
      {"operação com peças", [](FiltroSituacao& f) { f.operacao = 3; }, "100"},
      {"operação sem saldo", [](FiltroSituacao& f) { f.ordemInicial = 101, f.operacao = 1; }, ""},
      {"referência com aspas", [](FiltroSituacao& f) { f.referencia = QStringLiteral("R'EF"); }, ""},
      {"referência", [](FiltroSituacao& f) { f.referencia = QStringLiteral("REF"), f.marca = 4; }, "100 101"},
  };
  for (const Caso& c : casos) {
    FiltroSituacao f;
    c.preencher(f);
    EXPECT_EQ(Ordens(ConsultarSituacao(f)), c.ordens) << c.nome;
  }
}

TEST_F(SituacaoProducao, TheBoardRowHoldsEachOperationWithItsCellsAndTheCurrentOne) {
  FiltroSituacao f;
  const ResultadoPlano plano = MontarPlano(ConsultarSituacao(f), LerApoioPlano(), -1, false, false);
  ASSERT_EQ(plano.linhas.size(), 2u);
  const LinhaPlano& a = plano.linhas[0];
  EXPECT_EQ(a.codPedPro, 100);
  EXPECT_EQ(a.quaPro, 12);
  EXPECT_EQ(a.codBar, "REF");
  EXPECT_EQ(a.padMer, "Azul");
  EXPECT_EQ(a.codPed, "500");
  EXPECT_EQ(a.nomCli, "Silva");
  EXPECT_EQ(a.datPed, QDate(2026, 2, 20));
  EXPECT_EQ(a.codMerMas, 11);
  EXPECT_EQ(a.opeProAtu, "001 Corte");
  EXPECT_EQ(a.cenCusAtu, "Corte");
  EXPECT_EQ(a.operacoes.value(2).saldo, 6);
  EXPECT_EQ(a.operacoes.value(2).tempo, "5");
  EXPECT_EQ(a.operacoes.value(1).tempo, "1000");   // the sheet gives no time
  EXPECT_EQ(a.operacoes.value(3).inicio, QDate(2026, 3, 8));
  const LinhaPlano& b = plano.linhas[1];
  EXPECT_EQ(b.operacoes.value(1).saldo, 0);
  EXPECT_EQ(b.operacoes.value(2).saldo, 5);
  EXPECT_EQ(b.operacoes.value(2).centros, "8,9");
  EXPECT_FALSE(b.operacoes.value(3).saldo.has_value());
  EXPECT_EQ(b.opeProAtu, "005 Costura");
  EXPECT_EQ(b.cenCusAtu, "");   // two cells: none is the current one
  EXPECT_EQ(plano.inicioMaisRecente, QDate(2026, 3, 8));
}

TEST_F(SituacaoProducao, DeliveredAndPostingErrorFiltersOfTheBoard) {
  FiltroSituacao f;
  const DadosSituacao d = ConsultarSituacao(f);
  // The order table keeps no delivered mark: nothing counts as delivered.
  EXPECT_EQ(MontarPlano(d, LerApoioPlano(), 1, false, false).linhas.size(), 0u);
  EXPECT_EQ(MontarPlano(d, LerApoioPlano(), 0, false, false).linhas.size(), 2u);
  EXPECT_EQ(MontarPlano(d, LerApoioPlano(), -1, true, false).linhas.size(), 0u);
  // Cell 8 received 3 and sent 6 on: the sewing stage goes below zero.
  Preparar("insert into cencus (cod, cencus) values (6, 'Passadoria')");
  Transferencia(101, 3, 2, 8, 6, "2026-03-09", "13:6");
  const ResultadoPlano erro = MontarPlano(ConsultarSituacao(f), LerApoioPlano(), -1, true, false);
  ASSERT_EQ(erro.linhas.size(), 1u);
  EXPECT_EQ(erro.linhas[0].codPedPro, 101);
  EXPECT_EQ(erro.linhas[0].operacoes.value(2).saldo, -1);
}

TEST_F(SituacaoProducao, AnOperationTakenOffTheBoardIsReportedPerStage) {
  FiltroSituacao f;
  const DadosSituacao d = ConsultarSituacao(f);
  Preparar("update opepro set ativo = 0 where cod = 2");
  DadosSituacao semCostura = ConsultarSituacao(f);
  const ResultadoPlano plano = MontarPlano(semCostura, LerApoioPlano(), -1, false, false);
  EXPECT_EQ(plano.etapasSemCampo, (QList<int>{2, 2, 2}));
  EXPECT_FALSE(plano.linhas[0].operacoes.contains(2));
  EXPECT_EQ(d.etapas.size(), semCostura.etapas.size());
}

TEST(EstadoCelulaSituacao, EachValueHasItsPicture) {
  const QDate inicio(2026, 3, 1);
  struct Caso {
    std::optional<int> saldo;
    bool naFicha;
    QDate hoje;
    FiguraCelula figura;
    bool erro, atraso;
  } casos[] = {
      {std::nullopt, true, QDate(2026, 3, 7), FiguraCelula::NaoIniciada, false, false},
      {std::nullopt, false, QDate(2026, 3, 7), FiguraCelula::ForaDaComposicao, false, false},
      {0, true, QDate(2026, 3, 9), FiguraCelula::Concluida, false, false},
      {-2, true, QDate(2026, 3, 2), FiguraCelula::Produzindo, true, false},
      {-2, true, QDate(2026, 3, 7), FiguraCelula::Produzindo, true, true},
      {4, true, QDate(2026, 3, 6), FiguraCelula::Produzindo, false, false},
      {4, true, QDate(2026, 3, 7), FiguraCelula::Produzindo, false, true},
  };
  for (const Caso& c : casos) {
    const EstadoCelula e = AvaliarCelula(c.saldo, c.naFicha, inicio, QStringLiteral("5"), c.hoje);
    EXPECT_EQ(e.figura, c.figura) << c.hoje.toString().toStdString();
    EXPECT_EQ(e.erro, c.erro) << c.hoje.toString().toStdString();
    EXPECT_EQ(e.atraso, c.atraso) << c.hoje.toString().toStdString();
  }
  // No start date, or the time the board gives when the sheet has none.
  EXPECT_FALSE(AvaliarCelula(4, true, QDate(), QStringLiteral("5"), QDate(2026, 3, 30)).atraso);
  EXPECT_FALSE(AvaliarCelula(4, true, inicio, QStringLiteral("1000"), QDate(2026, 3, 30)).atraso);
}

}  // namespace
