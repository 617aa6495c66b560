// test-label: db
// What the accessory registers write: possible goods, conjugated goods
// summed in decimals, an accessory deleted after its items in one
// transaction that keeps the conjugated goods and undoes everything when an
// item is missing.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "masterdata/taxes/acessorios.h"
#include "testsupport/banco_teste.h"

namespace {

class AcessoriosTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    Exec("insert into mercador (cod, codbar, mer) values (1, '10', 'Aro'), (2, '10', 'Aro'), (3, '11', 'Raio'), "
         "(4, '12', 'Cubo')");
    Exec("insert into acemer (cod, acemer, des, ord, mosdes) values (5, 'Rodas', 'Rd', 1, 1)");
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }
  QString Itens() { return Texto("select coalesce(string_agg(codmer::text, ',' order by cod), '') from iteacemer"); }
};

TEST_F(AcessoriosTeste, PossibilidadesEConjugadosSomadosEmDecimais) {
  const std::vector<int> codigos = InserirPossibilidadesAcessorio(5, {1, 3});
  EXPECT_EQ(codigos.size(), 2u);
  EXPECT_EQ(Itens(), "1,3");
  EXPECT_FALSE(ConjugadoExiste(1, 4));
  EXPECT_EQ(GravarConjugado(1, 4, Decimal(1) + Decimal::DeBruto(5000)), ConjugadoAcessorio::Inserido);
  EXPECT_TRUE(ConjugadoExiste(1, 4));
  EXPECT_EQ(GravarConjugado(1, 4, Decimal(1)), ConjugadoAcessorio::Somado);
  EXPECT_EQ(Texto("select string_agg(codacepri || '/' || codacesec || '/' || qua::float8, ',') from acecon"),
            "1/4/2.5");
  EXPECT_EQ(InserirAcessorioMercadoria(3, 5) > 0, true);
  EXPECT_EQ(Contar("select count(*) from merace where codmer = 3 and codacemer = 5"), 1);
}

TEST_F(AcessoriosTeste, ExcluirAcessorioLevaOsItensEMantemConjugados) {
  const std::vector<int> itens = InserirPossibilidadesAcessorio(5, {1, 2, 3});
  GravarConjugado(1, 4, Decimal(2));
  // A missing item undoes the whole deletion.
  std::vector<int> comFalta = itens;
  comFalta.push_back(99999);
  try {
    ExcluirCabecalhoAcessorio("IteAceMer", comFalta, "AceMer", "cod", 5);
    ADD_FAILURE() << "sem erro";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), "Item não encontrado");
  }
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Itens(), "1,2,3");
  EXPECT_EQ(Contar("select count(*) from acemer"), 1);
  ExcluirCabecalhoAcessorio("IteAceMer", itens, "AceMer", "cod", 5);
  EXPECT_EQ(Itens(), "");
  EXPECT_EQ(Contar("select count(*) from acemer"), 0);
  EXPECT_EQ(Contar("select count(*) from acecon"), 1);
}

TEST_F(AcessoriosTeste, ProdutoExcluidoDepoisDosSeusAcessorios) {
  const int a = InserirAcessorioMercadoria(3, 5);
  const int b = InserirAcessorioMercadoria(3, 5);
  EXPECT_TRUE(ExcluirItemAcessorio("MerAce", b));
  EXPECT_FALSE(ExcluirItemAcessorio("MerAce", b));
  ExcluirCabecalhoAcessorio("MerAce", {a}, "mercador", "cod", 3);
  EXPECT_EQ(Contar("select count(*) from merace"), 0);
  EXPECT_EQ(Contar("select count(*) from mercador where cod = 3"), 0);
  EXPECT_THROW(ExcluirItemAcessorio("cliente", 1), std::invalid_argument);
}

}  // namespace
