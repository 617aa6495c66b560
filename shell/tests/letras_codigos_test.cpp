// test-label: db
// A letter typed into a product or colour code opens the lookup only where
// no active code begins with a letter.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "shell/letras_codigos.h"
#include "testsupport/banco_teste.h"
#include "testsupport/modulos_teste.h"

namespace {
class LetrasCodigosTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    modulos_->Vendas = true;
  }
  void TearDown() override {
    LetraAbreBuscaProduto = LetraAbreBuscaCor = false;
    BancoTeste::TearDown();
  }
  void Tabelas() {
    Executar("drop table if exists mercador");   // a shape of its own in place of the shipped one
    Executar("create table mercador (cod serial primary key, codbar character(23), ativo integer)");
    Executar("drop table if exists padmer");   // a shape of its own in place of the shipped one
    Executar("create table padmer (cod character(6) primary key, padmer character(30), ativo integer)");
  }
  ModulosTeste modulos_;
};

struct CasoLetra {
  const char* nome;
  const char* codigos;   // "code:ativo" separated by ","
  bool abre;
};

TEST_F(LetrasCodigosTeste, ReferenciasDeProdutos) {
  Tabelas();
  const CasoLetra casos[] = {
      {"sem produtos", "", true},
      {"só números", "123:1,0456:1", true},
      {"minúsculas", "123:1,abc:1", false},
      {"maiúsculas também contam", "123:1,ABC12:1", false},
      {"letra só em produto inativo", "123:1,abc:0", true},
      {"ativo vazio não é ativo", "123:1,abc:", true},
      {"depois de z", "123:1,zz9:1", true},
  };
  for (const CasoLetra& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("delete from mercador");
    for (const QString& par : QString(c.codigos).split(',', Qt::SkipEmptyParts)) {
      const QStringList p = par.split(':');
      conexao->ExecSQL("insert into mercador (codbar, ativo) values ($1, $2)",
                       {p[0], p[1].isEmpty() ? QVariant() : QVariant(p[1].toInt())});
    }
    LetraAbreBuscaProduto = !c.abre;
    DefinirLetrasCodigos();
    EXPECT_EQ(LetraAbreBuscaProduto, c.abre);
  }
}

TEST_F(LetrasCodigosTeste, CodigosDeCores) {
  Tabelas();
  Executar("insert into padmer (cod, padmer, ativo) values ('01', 'Branco', 1), ('B2', 'Preto', 0)");
  DefinirLetrasCodigos();
  EXPECT_TRUE(LetraAbreBuscaCor);
  Executar("insert into padmer (cod, padmer, ativo) values ('a3', 'Azul', 1)");
  DefinirLetrasCodigos();
  EXPECT_FALSE(LetraAbreBuscaCor);
}

TEST_F(LetrasCodigosTeste, SemVendasOuSemTabelasNadaMuda) {
  LetraAbreBuscaProduto = false;
  LetraAbreBuscaCor = true;
  Executar("drop table mercador");   // the shipped one: no tables yet
  DefinirLetrasCodigos();
  EXPECT_FALSE(LetraAbreBuscaProduto);
  EXPECT_TRUE(LetraAbreBuscaCor);
  Tabelas();
  RegCli.Cadastro[EmpresaAtual].Vendas = false;
  DefinirLetrasCodigos();
  EXPECT_FALSE(LetraAbreBuscaProduto);
  EXPECT_TRUE(LetraAbreBuscaCor);
}
}  // namespace
