// test-label: db
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/documentos/formula_tabelas.h"
#include "foundation/erros.h"
#include "testsupport/banco_teste.h"

namespace {
class FormulaTabelas : public BancoTeste {};

TEST_F(FormulaTabelas, OperandosDaLinhaAtual) {
  Executar(QStringLiteral("drop table if exists mercador"));   // a shape of its own in place of the shipped one
  Executar(QStringLiteral("create table mercador (cod integer, valcus numeric(12,4), qtd float8, des varchar(10))"));
  Executar(QStringLiteral("insert into mercador values (1, 12.5, 3, '7,5'), (2, null, null, '')"));
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName(QStringLiteral("mercador"));
  t.SetIndexFieldNames(QStringLiteral("cod"));
  t.Open();
  t.First();
  const QList<Tabela*> tabelas{&t};
  EXPECT_EQ(CalcularFormula(tabelas, QStringLiteral("mercador.ValCus*mercador.qtd")), QStringLiteral("37,5"));
  EXPECT_EQ(CalcularFormula(tabelas, QStringLiteral("MERCADOR.des+0.5")), QStringLiteral("8"));
  EXPECT_THROW(CalcularFormula(tabelas, QStringLiteral("mercador.semcampo+1")), EConvertError);
  EXPECT_THROW(CalcularFormula(tabelas, QStringLiteral("outra.valcus+1")), EConvertError);
  t.Next();
  EXPECT_EQ(CalcularFormula(tabelas, QStringLiteral("mercador.valcus+mercador.qtd+mercador.des+1")), QStringLiteral("1"));
}
}  // namespace
