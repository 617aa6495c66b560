// test-label: unit
// The automatic choice of customers' cheques for a payment and the reading
// of a cheque reader's CMC-7 line.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "finance/payables/selecao_cheques.h"
#include "foundation/relogio.h"

namespace {

struct CasoSelecao {
  const char* nome;
  QList<int> valores;   // pre-dated on consecutive days from 01/06/2026
  int valor;
  QDate de, ate;
  QList<int> escolhidos;
};

QList<int> Escolhidos(const QList<ChequeSelecionavel>& cheques) {
  QList<int> r;
  for (const ChequeSelecionavel& c : cheques)
    if (c.sel) r << static_cast<int>(c.vlr.ParaDouble());
  return r;
}

TEST(SelecaoCheques, CombinacoesDaTabela) {
  const QDate d0(2026, 6, 1);
  const CasoSelecao casos[] = {
      {"60 nao cede a 50 ou 30", {60, 50, 30}, 80, d0, d0.addDays(10), {60}},
      {"troca que nao baixa a falta", {50, 20, 30}, 80, d0, d0.addDays(10), {50, 20}},
      {"25 substitui 20", {30, 20, 25}, 60, d0, d0.addDays(10), {30, 25}},
      {"janela invertida", {30, 20, 25}, 60, d0.addDays(5), d0, {}},
      {"fora da janela", {10, 40, 30}, 100, d0.addDays(1), d0.addDays(1), {40}},
  };
  for (const CasoSelecao& c : casos) {
    SCOPED_TRACE(c.nome);
    QList<ChequeSelecionavel> cheques;
    for (int i = 0; i < c.valores.size(); ++i) cheques.append({d0.addDays(i), Decimal(c.valores[i]), true});
    SelecionarChequesAutomatico(cheques, Decimal(c.valor), c.de, c.ate);
    EXPECT_EQ(Escolhidos(cheques), c.escolhidos);
  }
}

// Equal pre-dates keep the list's order: the first of them is taken first.
TEST(SelecaoCheques, MesmaDataMantemOrdemDaLista) {
  const QDate d(2026, 6, 1);
  QList<ChequeSelecionavel> cheques{{d.addDays(1), Decimal(40)}, {d, Decimal(70)}, {d, Decimal(50)}};
  SelecionarChequesAutomatico(cheques, Decimal(100), d, d.addDays(3));
  EXPECT_EQ(Escolhidos(cheques), QList<int>({}) << 70);
}

TEST(SelecaoCheques, ConjuntosAleatoriosNuncaPassamDoValorESempreMelhoram) {
  QRandomGenerator gerador(20260610);
  const QDate d0(2026, 1, 1);
  for (int n = 0; n < 1000; ++n) {
    QList<ChequeSelecionavel> cheques;
    const int quantos = gerador.bounded(1, 25);
    for (int i = 0; i < quantos; ++i)
      cheques.append({d0.addDays(gerador.bounded(60)), Decimal::DeBruto(gerador.bounded(1, 50000) * 100), gerador.bounded(2) == 1});
    const Decimal valor = Decimal::DeBruto(gerador.bounded(1, 400000) * 100);
    const QDate de = d0.addDays(gerador.bounded(30)), ate = d0.addDays(gerador.bounded(20, 70));
    std::optional<Decimal> faltaAnterior;
    int passos = 0;
    RetornosSelecao retornos;
    retornos.progresso = [&](int k) {
      ++passos;
      if (k != 1) return;
      Decimal soma;
      for (const ChequeSelecionavel& c : cheques)
        if (c.sel) soma += c.vlr;
      const Decimal falta = valor - soma;
      if (faltaAnterior) {
        ASSERT_LT(falta, *faltaAnterior) << "conjunto " << n;
      }
      faltaAnterior = falta;
    };
    SelecionarChequesAutomatico(cheques, valor, de, ate, retornos);
    Decimal soma;
    for (const ChequeSelecionavel& c : cheques)
      if (c.sel) {
        soma += c.vlr;
        EXPECT_TRUE(c.datPre >= de && c.datPre <= ate) << "conjunto " << n;
      }
    EXPECT_LE(soma, valor) << "conjunto " << n;
    EXPECT_LT(passos, 100000) << "conjunto " << n;
  }
}

// After 15 seconds the user is asked once; "terminar" ends the search with
// what it has.
TEST(SelecaoCheques, PerguntaDepoisDeQuinzeSegundos) {
  QDateTime agora(QDate(2026, 6, 10), QTime(9, 0));
  Relogio::DefinirAgora([&agora] {
    agora = agora.addSecs(8);
    return agora;
  });
  QList<ChequeSelecionavel> cheques;
  const QDate d(2026, 6, 1);
  for (int i = 0; i < 12; ++i) cheques.append({d.addDays(i), Decimal(10 + i)});
  int perguntas = 0;
  Decimal faltaDita;
  RetornosSelecao retornos;
  retornos.continuar = [&](Decimal falta) {
    ++perguntas;
    faltaDita = falta;
    return false;
  };
  SelecionarChequesAutomatico(cheques, Decimal(105), d, d.addDays(20), retornos);
  Relogio::DefinirAgora({});
  EXPECT_EQ(perguntas, 1);
  Decimal soma;
  for (const ChequeSelecionavel& c : cheques)
    if (c.sel) soma += c.vlr;
  EXPECT_EQ(faltaDita, Decimal(105) - soma);
}

struct CasoCmc7 {
  const char* linha;
  bool lida;
  const char *banco, *agencia, *numero, *conta;
};

TEST(LeituraCmc7, CamposSemZerosAEsquerda) {
  const CasoCmc7 casos[] = {
      {"<2370123456780004561234560123456ab", true, "237", "123", "456", "12345-6"},
      {"<0010001999990000011111110000017XY", true, "1", "1", "1", "1-7"},
      {"<2370123456780004561234560123456a", false, "", "", "", ""},
  };
  for (const CasoCmc7& c : casos) {
    SCOPED_TRACE(c.linha);
    ChequeCmc7 lido;
    ASSERT_EQ(LerLinhaCmc7(QString::fromLatin1(c.linha), lido), c.lida);
    if (!c.lida) continue;
    EXPECT_EQ(lido.banco, c.banco);
    EXPECT_EQ(lido.agencia, c.agencia);
    EXPECT_EQ(lido.numero, c.numero);
    EXPECT_EQ(lido.conta, c.conta);
  }
}

TEST(LeituraCmc7, ComparaSemZerosNemCaixa) {
  ChequeCmc7 lido;
  ASSERT_TRUE(LerLinhaCmc7(QStringLiteral("<2370123456780004561234560123456ab"), lido));
  EXPECT_TRUE(MesmoChequeCmc7(lido, {"237", "0123", "000456", "012345-6"}));
  EXPECT_FALSE(MesmoChequeCmc7(lido, {"237", "0123", "000457", "012345-6"}));
  ChequeCmc7 comLetra;
  ASSERT_TRUE(LerLinhaCmc7(QStringLiteral("<2370123456780004561234560123456xy"), comLetra));
  comLetra.conta = QStringLiteral("12345-x");
  EXPECT_TRUE(MesmoChequeCmc7(comLetra, {"237", "123", "456", "12345-X"}));
}

}  // namespace
