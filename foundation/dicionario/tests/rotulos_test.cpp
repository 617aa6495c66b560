// test-label: db
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dicionario/rotulos.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
class Rotulos : public BancoTeste {};

TEST_F(Rotulos, CamposSemRotuloRecebemODoDicionario) {
  PastaTeste pasta;
  QFile dicionario(pasta.Arquivo(QStringLiteral("ini/tabelas.ini")));
  ASSERT_TRUE(dicionario.open(QIODevice::WriteOnly));
  dicionario.write(QString::fromUtf8("[Produto.displaylabel]\r\ncod=Código\r\ndes=Descrição\r\npre=Preço\r\n")
                       .toUtf8());
  dicionario.close();
  Executar(QStringLiteral("create table produto (cod integer, des varchar(20), pre numeric(10,2), obs varchar(5))"));

  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName(QStringLiteral("produto"));
  t.Open();
  t.FieldByName(QStringLiteral("des"))->DisplayLabel = QStringLiteral("DES");           // its own name
  t.FieldByName(QStringLiteral("pre"))->DisplayLabel = QStringLiteral("Preço de venda");  // set at design time
  CarregarRotulosCampos(&t);
  EXPECT_EQ(t.FieldByName(QStringLiteral("cod"))->DisplayLabel, QString::fromUtf8("Código"));
  EXPECT_EQ(t.FieldByName(QStringLiteral("des"))->DisplayLabel, QString::fromUtf8("Descrição"));
  EXPECT_EQ(t.FieldByName(QStringLiteral("pre"))->DisplayLabel, QString::fromUtf8("Preço de venda"));
  EXPECT_EQ(t.FieldByName(QStringLiteral("obs"))->DisplayLabel, QString());
}
}  // namespace
