// test-label: db
// The options table: defaults written on first read, checks by kind, keys
// compared with their case; tables by name and the catalogue question.
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/tests/banco_geral.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ConfigTeste : public BancoGeral {};

TEST_F(ConfigTeste, ChaveAusenteGravaOPadraoEORetorna) {
  EXPECT_EQ(LerTabelaConfig("UsaCreCli", "1"), "1");
  EXPECT_EQ(Contar("select count(*) from config"), 1);
  EXPECT_EQ(Texto("select val from config where con = 'UsaCreCli'"), "1");
  // Read again: the stored value, not the new default, and no second row.
  EXPECT_EQ(LerTabelaConfig("UsaCreCli", "0"), "1");
  EXPECT_EQ(Contar("select count(*) from config"), 1);
}

TEST_F(ConfigTeste, ChavesQueSoDiferemNaCaixaSaoOutraChave) {
  conexao->ExecSQL("insert into config values ('CodCatPad', '5')");
  EXPECT_EQ(LerTabelaConfig("codcatpad", "2"), "2");
  EXPECT_EQ(LerTabelaConfig("CodCatPad", "2"), "5");
  EXPECT_EQ(Contar("select count(*) from config"), 2);
  EXPECT_EQ(Texto("select val from config where con = 'codcatpad'"), "2");
}

struct CasoTipo {
  const char* guardado;   // nullptr: the key is missing
  const char* padrao;
  int tipo;
  const char* esperado;
  const char* mensagem;   // nullptr: no message
};

class ConfigTipos : public BancoGeral, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(ConfigTipos, ConfereOValorPeloTipo) {
  const CasoTipo c = GetParam();
  if (c.guardado) conexao->ExecSQL("insert into config values ('Opcao', $1)", {QString(c.guardado)});
  DialogosRoteiro dialogos;
  if (c.mensagem) dialogos.EsperarMensagem("Erro de configuração", 1);
  EXPECT_EQ(LerTabelaConfig("Opcao", c.padrao, c.tipo), c.esperado);
  if (c.mensagem) {
    ASSERT_EQ(dialogos.Pedidos().size(), 1u);
    const auto& p = dialogos.Pedidos().front();
    EXPECT_EQ(p.titulo, "Erro de configuração");
    EXPECT_EQ(p.texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(p.figura, 1);
    EXPECT_EQ(p.botoes, 1);
  } else {
    EXPECT_TRUE(dialogos.Pedidos().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfigTipos,
    ::testing::Values(
        CasoTipo{"", "9", 3, "0", nullptr},              // empty integer option reads 0
        CasoTipo{nullptr, "", 3, "0", nullptr},          // and so does an empty default
        CasoTipo{"12", "0", 3, "12", nullptr},
        CasoTipo{"-3", "0", 3, "-3", nullptr},
        CasoTipo{"1,5", "0", 3, "1,5",
                 "A parâmetro de configuração Opcao está incorreto, era esperado um valor inteiro e foi informado 1,5.|"},
        CasoTipo{"2,50", "0", 6, "2,50", nullptr},
        CasoTipo{"1.234,50", "0", 6, "1.234,50", nullptr},
        CasoTipo{"", "0", 6, "", nullptr},               // an empty number is not checked
        CasoTipo{"2.5", "0", 6, "2.5",
                 "A parâmetro de configuração Opcao está incorreto, era esperado um valor numérico e foi informado "
                 "2.5.|Verifique se foi colocado . em vez de ,"},
        CasoTipo{"abc", "0", 6, "abc",
                 "A parâmetro de configuração Opcao está incorreto, era esperado um valor numérico e foi informado "
                 "abc.|"},
        CasoTipo{"abc", "0", 0, "abc", nullptr}));       // other kinds are not checked

TEST_F(ConfigTeste, GravarEditaOuInsereComACaixaDaChave) {
  conexao->ExecSQL("insert into config values ('MultaRec', '2')");
  EXPECT_EQ(GravarTabelaConfig("MultaRec", "3,5"), "3,5");
  EXPECT_EQ(GravarTabelaConfig("multarec", "9"), "9");
  EXPECT_EQ(Contar("select count(*) from config"), 2);
  EXPECT_EQ(Texto("select val from config where con = 'MultaRec'"), "3,5");
  EXPECT_EQ(Texto("select val from config where con = 'multarec'"), "9");
}

TEST_F(ConfigTeste, ExisteTabelaSemRespeitarCaixa) {
  EXPECT_TRUE(ExisteTabela("config"));
  EXPECT_TRUE(ExisteTabela("ConLog"));
  EXPECT_TRUE(ExisteTabela("LOG"));
  EXPECT_FALSE(ExisteTabela("tabela_ausente"));
  EXPECT_FALSE(ExisteTabela("con"));   // a name, not a prefix
}

// The start-up's score of questions costs one statement; a table this
// program creates (or drops, or creates in a transaction it rolls back)
// is answered as it now is.
TEST_F(ConfigTeste, ExisteTabelaPerguntaUmaVezESabeDasQueOProgramaMuda) {
  conexao->ExecSQL("set search_path = public");   // starts from nothing kept
  const long long antes = conexao->ComandosEnviados();
  for (const char* tabela : {"config", "ConLog", "log", "autoinc", "tabela_ausente", "Config", "LOG"})
    ExisteTabela(tabela);
  EXPECT_EQ(conexao->ComandosEnviados() - antes, 1);

  EXPECT_FALSE(ExisteTabela("Criada_Agora"));
  conexao->ExecSQL("create table criada_agora (cod integer)");
  EXPECT_TRUE(ExisteTabela("Criada_Agora"));
  conexao->ExecSQL("drop table criada_agora");
  EXPECT_FALSE(ExisteTabela("criada_agora"));

  conexao->StartTransaction();
  conexao->ExecSQL("create table desfeita (cod integer)");
  EXPECT_TRUE(ExisteTabela("desfeita"));
  conexao->Rollback();
  EXPECT_FALSE(ExisteTabela("desfeita"));
}

TEST_F(ConfigTeste, ExisteColunaSemRespeitarCaixa) {
  struct Caso {
    const char* tabela;
    const char* coluna;
    bool existe;
  };
  const Caso casos[] = {
      {"config", "con", true},     {"CONFIG", "Val", true},      {"config", "co", false},
      {"config", "valor", false},  {"tabela_ausente", "cod", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ExisteColuna(c.tabela, c.coluna), c.existe) << c.tabela << "." << c.coluna;
}

// The item roads ask it per item: a column known costs nothing once the
// table was read; one not known is asked of the server again, so a column
// another workstation added meanwhile is found.
TEST_F(ConfigTeste, ExisteColunaConhecidaNaoPerguntaAoServidorEDesconhecidaSim) {
  ASSERT_TRUE(ExisteColuna("config", "val"));
  const long long antes = conexao->ComandosEnviados();
  EXPECT_TRUE(ExisteColuna("config", "con"));
  EXPECT_TRUE(ExisteColuna("Config", "VAL"));
  EXPECT_EQ(conexao->ComandosEnviados(), antes);
  EXPECT_FALSE(ExisteColuna("config", "obs"));
  ExecutarEmOutroPrograma("alter table config add obs varchar(10)");
  EXPECT_TRUE(ExisteColuna("config", "obs"));
  ExecutarEmOutroPrograma("alter table config drop obs");
  conexao->ExecSQL("alter table config add nova integer");   // this program's change: the table is read again
  EXPECT_FALSE(ExisteColuna("config", "obs"));
  EXPECT_TRUE(ExisteColuna("config", "nova"));
}

TEST_F(ConfigTeste, AbrirTabelaDevolveATabelaAbertaComONomeEmMaiusculas) {
  std::unique_ptr<Tabela> t(AbrirTabela("ConLog"));
  EXPECT_TRUE(t->Active());
  EXPECT_EQ(t->TableName(), "CONLOG");
  EXPECT_EQ(t->Connection(), conexao);
  std::unique_ptr<Tabela> t2(AbreTabela("config"));
  EXPECT_TRUE(t2->Active());
  try {
    std::unique_ptr<Tabela> nenhuma(AbrirTabela("naoexiste"));
    ADD_FAILURE() << "abriu uma tabela que não existe";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::TabelaInexistente);
  }
}

}  // namespace
