// test-label: db
// The options of the run kept in the config table: defaults inserted in a
// fresh database, the stored values the start-up corrects, and what the run
// takes from each.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "shell/estado_janela.h"
#include "shell/opcoes_execucao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {
class OpcoesExecucaoTeste : public BancoTeste {
protected:
  DialogosRoteiro dialogos;

  void SetUp() override {
    BancoTeste::SetUp();
    Zerar();
  }
  void TearDown() override {
    Zerar();
    BancoTeste::TearDown();
  }
  static void Zerar() {
    CategoriaAtual = ContaCaixaPadrao = CodEstoqueAtual = TabelaPrecoPadrao = 0;
    ConPagArr = ConPagLimDia = LimDiaVenCon = LimPorVenCon = NaoMesCom = 0;
    ConPagArrIni = CodCatParPed = VisFotTelBus = UsarDevolucaoAutomatica = false;
    ConPagLimMed.clear();
    TipCobJur.clear();
    EstadoJanela() = EstadoJanelaPrincipal{};
  }
  void Gravar(const QString& con, const QString& val) {
    Executar("insert into config (con, val) values ('" + con + "', '" + val + "')");
  }
  // The stored value, "<nenhum>" without the row, "<2>" for two rows.
  QString Armazenado(const QString& con) {
    const int linhas = Contar("select count(*) from config where con = '" + con + "'");
    if (linhas != 1) return linhas == 0 ? "<nenhum>" : QString("<%1>").arg(linhas);
    return Texto("select val from config where con = '" + con + "'");
  }
};

TEST_F(OpcoesExecucaoTeste, BancoNovoRecebeCadaPadraoEAExecucaoOsUsa) {
  CorrigirEstoque();
  const std::pair<const char*, const char*> padroes[] = {
      {"ConPagArr", "0"},    {"ConPagArrIni", "0"}, {"ConPagLimDia", "1000"}, {"ConPagLimMed", "0;1000000;1000"},
      {"CodCaiPad", "0"},    {"CodCatPad", "0"},    {"CodCatParPed", "0"},    {"VisFotTelBus", "0"},
      {"UtiDevAut", "0"},    {"LimDiaVenCon", "10000"}, {"LimPorVenCon", "0"}, {"TipCobJur", "S"},
      {"NaoMesCom", "0"},
  };
  for (const auto& [chave, padrao] : padroes) EXPECT_EQ(Armazenado(chave), padrao) << chave;
  EXPECT_EQ(Armazenado("tabelapreco"), "<nenhum>");   // never inserted
  EXPECT_EQ(Contar("select count(*) from config"), 13);
  EXPECT_EQ(CodEstoqueAtual, 1);
  EXPECT_EQ(CategoriaAtual, 0);
  EXPECT_EQ(ConPagLimDia, 1000);
  EXPECT_EQ(ConPagLimMed, "0;1000000;1000");
  EXPECT_EQ(LimDiaVenCon, 10000);   // no limit, not a limit of 0 days
  EXPECT_EQ(TipCobJur, "S");         // the default just written, from the first start
  EXPECT_EQ(TabelaPrecoPadrao, 0);

  // The second start reads what the first stored.
  CorrigirEstoque();
  EXPECT_EQ(TipCobJur, "S");
  EXPECT_EQ(Contar("select count(*) from config"), 13);
}

struct CasoOpcao {
  const char* chave;
  const char* armazenado;
  const char* depois;                 // stored after the start ("<nenhum>": row deleted)
  std::function<QString()> execucao;  // the run value it gives
  const char* esperado;
};

TEST_F(OpcoesExecucaoTeste, ValoresArmazenadosCorrigidosELidos) {
  const auto n = [](const int& v) { return [&v] { return QString::number(v); }; };
  const auto b = [](const bool& v) { return [&v] { return QString(v ? "sim" : "não"); }; };
  const CasoOpcao casos[] = {
      {"ConPagLimMed", "10000", "0;1000000;1000", [] { return ConPagLimMed; }, "0;1000000;1000"},
      {"ConPagLimMed", "1000", "0;1000000;1000", [] { return ConPagLimMed; }, "0;1000000;1000"},
      {"ConPagLimMed", "0;500;20", "0;500;20", [] { return ConPagLimMed; }, "0;500;20"},
      {"LimPorVenCon", "100", "0", n(LimPorVenCon), "0"},
      {"LimPorVenCon", "80", "80", n(LimPorVenCon), "80"},
      {"LimDiaVenCon", "30", "30", n(LimDiaVenCon), "30"},
      {"ConPagArr", "abc", "abc", n(ConPagArr), "0"},   // not a number: 0
      {"ConPagArr", "2", "2", n(ConPagArr), "2"},
      {"ConPagArrIni", "1", "1", b(ConPagArrIni), "sim"},
      {"ConPagArrIni", "x", "x", b(ConPagArrIni), "não"},
      {"CodCatParPed", "1", "1", b(CodCatParPed), "sim"},
      {"UtiDevAut", "1", "1", b(UsarDevolucaoAutomatica), "sim"},
      {"CodCaiPad", "4", "4", n(ContaCaixaPadrao), "4"},
      {"CodCatPad", "7", "7", n(CodEstoqueAtual), "7"},
      {"CodCatPad", "7", "7", n(CategoriaAtual), "7"},
      {"CodCatPad", "0", "0", n(CodEstoqueAtual), "1"},
      {"TipCobJur", "C", "C", [] { return TipCobJur; }, "C"},
      {"tabelapreco", "", "<nenhum>", n(TabelaPrecoPadrao), "0"},
      {"tabelapreco", "3", "3", n(TabelaPrecoPadrao), "3"},
      {"tabelapreco", "3", "3", [] { return EstadoJanela().vCodTabPre; }, "3"},
      {"tabelapreco", "x", "x", n(TabelaPrecoPadrao), "0"},
  };
  for (const CasoOpcao& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.armazenado);
    Executar("delete from config");
    Zerar();
    Gravar(c.chave, c.armazenado);
    CorrigirEstoque();
    EXPECT_EQ(Armazenado(c.chave), c.depois);
    EXPECT_EQ(c.execucao(), c.esperado);
  }
}

TEST_F(OpcoesExecucaoTeste, SemATabelaNadaAcontece) {
  Executar("drop table config");
  ContaCaixaPadrao = 9;
  EXPECT_NO_THROW(CorrigirEstoque());
  EXPECT_NO_THROW(LerValoresNotaFiscal());
  EXPECT_EQ(ContaCaixaPadrao, 9);
}

TEST_F(OpcoesExecucaoTeste, ValoresDaNotaFiscal) {
  Gravar("SerNotFis", "002");
  Gravar("UsaGra", "1");
  LerValoresNotaFiscal();
  EXPECT_EQ(gModNotFis, "55");
  EXPECT_EQ(gSerNotFis, "002");
  EXPECT_EQ(gSerManDocFis, "001");
  EXPECT_EQ(gModManDocFis, "58");
  EXPECT_TRUE(UsaGra);
  EXPECT_TRUE(AuxRecNov);
  EXPECT_EQ(AgrupamentoItensNota, 0);
  for (const char* chave : {"FatAgrNotFis", "AuxRecNov", "ModNotFis", "SerManDocFis"})
    EXPECT_EQ(Contar(QString("select count(*) from config where con = '%1'").arg(chave)), 1) << chave;
}
}  // namespace
