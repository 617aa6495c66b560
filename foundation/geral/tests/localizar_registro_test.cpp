// test-label: db
// Positioning a data set by field values: exact, by prefix in either
// direction, integer codes compared padded, accents ignored.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/localizar_registro.h"
#include "testsupport/banco_teste.h"

namespace {

class LocalizarRegistroTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("create table pessoa (cod integer primary key, nome character(30), grupo smallint)");
    conexao->ExecSQL(
        "insert into pessoa values (1, 'ANA', 1), (2, 'JOANA', 1), (3, 'JOAO', 2), (4, 'JOSE', 2),"
        " (5, 'ÁLVARO', 3), (6, 'MARIA', 3), (7, 'PEDRO', 1)");
    q.SetConnection(conexao);
  }
  void Abrir(const QString& ordem, const QString& onde = "true") {
    q.SQL = QStringList{"select cod, nome, grupo from pessoa where " + onde + " order by " + ordem};
    q.Open();
  }
  QString Nome() const { return q.FieldByName("nome")->AsString(); }
  Consulta q;
};

TEST_F(LocalizarRegistroTeste, ExatoSemAcentoESemCaixa) {
  Abrir("cod");
  EXPECT_TRUE(LocalizarRegistro(&q, {"nome"}, 1, true, {"álvaro"}));
  EXPECT_EQ(Nome(), "ÁLVARO");
  EXPECT_TRUE(LocalizarRegistro(&q, {"grupo", "nome"}, 2, true, {"2", "jose"}));
  EXPECT_EQ(Nome(), "JOSE");
}

TEST_F(LocalizarRegistroTeste, ExatoSemLinhaFicaOndeEstava) {
  Abrir("cod");
  q.SetRecNo(3);
  EXPECT_FALSE(LocalizarRegistro(&q, {"nome"}, 1, true, {"JO"}));
  EXPECT_EQ(q.RecNo(), 3);
}

TEST_F(LocalizarRegistroTeste, CodigoInteiroComparadoComZeros) {
  Abrir("cod");
  EXPECT_TRUE(LocalizarRegistro(&q, {"cod"}, 1, true, {"0007"}));
  EXPECT_EQ(Nome(), "PEDRO");
  EXPECT_TRUE(LocalizarRegistro(&q, {"cod"}, 1, false, {"4"}));
  EXPECT_EQ(Nome(), "JOSE");
}

// Over rows ordered by the field, a prefix is found walking either way.
TEST_F(LocalizarRegistroTeste, PrefixoParaFrenteEParaTras) {
  Abrir("nome", "nome not like 'Á%'");
  EXPECT_TRUE(LocalizarRegistro(&q, {"nome"}, 1, false, {"jo"}));
  EXPECT_EQ(Nome(), "JOANA");
  q.Last();
  EXPECT_TRUE(LocalizarRegistro(&q, {"nome"}, 1, false, {"JOS"}));
  EXPECT_EQ(Nome(), "JOSE");
  EXPECT_TRUE(LocalizarRegistro(&q, {"nome"}, 1, false, {"A"}));
  EXPECT_EQ(Nome(), "ANA");
  q.SetRecNo(4);
  EXPECT_FALSE(LocalizarRegistro(&q, {"nome"}, 1, false, {"JU"}));
  EXPECT_EQ(q.RecNo(), 4);
  EXPECT_FALSE(LocalizarRegistro(&q, {"nome"}, 1, false, {"ZZ"}));
  EXPECT_EQ(q.RecNo(), 4);
}

TEST_F(LocalizarRegistroTeste, TabelaFechadaOuSemValores) {
  EXPECT_FALSE(LocalizarRegistro(&q, {"nome"}, 1, true, {"ANA"}));
  Abrir("cod");
  EXPECT_FALSE(LocalizarRegistro(&q, {}, 1, true, {}));
  EXPECT_FALSE(LocalizarRegistro(nullptr, {"nome"}, 1, true, {"ANA"}));
}

}  // namespace
