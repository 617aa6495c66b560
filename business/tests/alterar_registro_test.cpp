// test-label: db
// The generic record writer in local mode, on the real server.
#include <gtest/gtest.h>

#include "business/alterar_registro.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/tests/banco_meu.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// Its own `pedsai`, shaped for these cases: the empty template.
class AlterarRegistroLocal : public BancoMeu {
protected:
  AlterarRegistroLocal() : BancoMeu(Modelo::Vazio) {}
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    UsarGBD = false;
    conexao->ExecSQL(
        "create table pedsai (cod serial primary key, codcli integer, datemi date, obs character(20), "
        "sit integer default 0)");
    conexao->ExecSQL("create table cliente (cod integer primary key, raz character(30))");
  }
};

TEST_F(AlterarRegistroLocal, InsereComChaveAutomaticaEDevolveAChave) {
  QString chave;
  ASSERT_TRUE(AlterarRegistro("PedSai", chave, {"CodCli", "DatEmi", "Obs"}, {"12", "05/02/2024", "balcão"}, true));
  EXPECT_EQ(chave, Texto("select cod from pedsai"));
  EXPECT_EQ(Texto("select codcli || ' ' || datemi || ' ' || obs || ' ' || sit from pedsai"),
            "12 2024-02-05 balcão 0");
}

TEST_F(AlterarRegistroLocal, ChaveDadaNaoSubstituiAAutomatica) {
  QString chave = "500";
  ASSERT_TRUE(AlterarRegistro("pedsai", chave, {"Obs"}, {"a"}, true));
  EXPECT_NE(chave, "500");
  EXPECT_EQ(chave, Texto("select cod from pedsai"));
}

TEST_F(AlterarRegistroLocal, ChaveDadaEmTabelaSemAutomatica) {
  QString chave = "41";
  ASSERT_TRUE(AlterarRegistro("cliente", chave, {"Raz"}, {"Loja Azul"}, true));
  EXPECT_EQ(chave, "41");
  EXPECT_EQ(Texto("select raz from cliente where cod = 41"), "Loja Azul");
}

TEST_F(AlterarRegistroLocal, AlteraPelaChaveEPadraoVenceOCampoListado) {
  conexao->ExecSQL("insert into pedsai (cod, codcli, datemi, obs, sit) values (3, 1, '2024-01-01', 'x', 0)");
  QString chave = "3";
  ASSERT_TRUE(AlterarRegistro("PedSai", chave, {"Obs", "Sit", "DatEmi"}, {"nova", "1", "  /  /    "}, false,
                              {"Sit=2"}));
  EXPECT_EQ(chave, "3");
  EXPECT_EQ(Texto("select obs || ' ' || sit from pedsai"), "nova 2");
  EXPECT_EQ(Contar("select count(*) from pedsai where datemi is null"), 1);
}

TEST_F(AlterarRegistroLocal, NomeVazioEncerraALista) {
  QString chave;
  ASSERT_TRUE(AlterarRegistro("PedSai", chave, {"Obs", "", "CodCli"}, {"a", "", "9"}, true));
  EXPECT_EQ(Contar("select count(*) from pedsai where codcli is null"), 1);
}

TEST_F(AlterarRegistroLocal, ChaveInexistenteFalhaEMostra) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Registro não encontrado", 1);
  QString chave = "99";
  EXPECT_FALSE(AlterarRegistro("PedSai", chave, {"Obs"}, {"a"}, false));
  EXPECT_EQ(UltimaMensagemErro, "Não foi possível alterar registro|Mensagem:|Registro não encontrado para chave:99");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Erro");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
}

TEST_F(AlterarRegistroLocal, CampoInexistenteNaoGravaNada) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Campo não encontrado:Cidade", 1);
  QString chave;
  EXPECT_FALSE(AlterarRegistro("PedSai", chave, {"Obs", "Cidade"}, {"a", "Recife"}, true));
  EXPECT_EQ(UltimaMensagemErro, "Não foi possível alterar registro|Mensagem:|Campo não encontrado:Cidade");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_TRUE(chave.isEmpty());
}

TEST_F(AlterarRegistroLocal, ValorInvalidoFalhaSemGravar) {
  conexao->ExecSQL("insert into pedsai (cod, codcli) values (3, 1)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi possível alterar registro", 1);
  QString chave = "3";
  EXPECT_FALSE(AlterarRegistro("PedSai", chave, {"Obs", "CodCli"}, {"b", "doze"}, false));
  EXPECT_EQ(Texto("select codcli || coalesce(obs, '-') from pedsai"), "1-");
}

}  // namespace
