// test-label: db
// Field commands that read the run's data sets ("@table.field").
#include <gtest/gtest.h>

#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/campos.h"
#include "testsupport/banco_teste.h"

namespace {

class CamposDataSet : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
    conexao->ExecSQL(
        "create table cliente (cod integer primary key, nome varchar(30), limite numeric(15,4), obs text,"
        " cadastro date)");
    conexao->ExecSQL(
        "insert into cliente values (1, 'Ana', 100, 'primeira', '2024-01-31'), (2, 'Bia', 250.5, null, null),"
        " (3, 'Caio', 0, null, null)");
    cliente = std::make_unique<Tabela>();
    cliente->SetConnection(conexao);
    cliente->SetTableName("cliente");
    cliente->SetIndexFieldNames("cod");
    cliente->Open();
    consulta = std::make_unique<Consulta>();
    consulta->SetConnection(conexao);
    consulta->SQL << "select cod as codigo, nome as apelido from cliente order by cod";
    consulta->Open();
    avaliador.DataSets = {consulta.get(), cliente.get()};
  }
  QString Valor(const QString& comando) { return avaliador.RetornaValorCampo(comando, {}, {}); }

  std::unique_ptr<Tabela> cliente;
  std::unique_ptr<Consulta> consulta;
  AvaliadorCampos avaliador;
};

TEST_F(CamposDataSet, TabelaPeloNomeENextAvancaSemImprimir) {
  EXPECT_EQ(Valor("<<@Cliente.Nome>>"), "Ana");
  EXPECT_EQ(Valor("<<@cliente.DB.nome>>"), "campo");   // the table part ends at the first "."
  EXPECT_EQ(Valor("<<@Cliente.NEXT>>"), "");
  EXPECT_EQ(Valor("<<@Cliente.Nome>>"), "Bia");
  EXPECT_EQ(Valor("<<@Cliente.Cod|0000>>"), "0002");    // an integer field pads
  EXPECT_EQ(Valor("<<@Cliente.Inexistente>>"), "campo"); // the table stops the search
  EXPECT_EQ(cliente->RecNo(), 2);
}

TEST_F(CamposDataSet, ConsultaPeloCampoENextNoFormato) {
  EXPECT_EQ(Valor("<<@q.apelido>>"), "Ana");
  EXPECT_EQ(Valor("<<@qualquer.apelido|NEXT>>"), "");
  EXPECT_EQ(Valor("<<@q.apelido>>"), "Bia");
  Valor("<<@q.apelido|NEXT>>");
  EXPECT_EQ(Valor("<<@q.apelido>>"), "Caio");
  Valor("<<@q.apelido|NEXT>>");   // past the last row: its fields print empty
  EXPECT_EQ(Valor("<<@q.apelido>>"), "");
  EXPECT_EQ(Valor("<<@q.naoexiste>>"), "campo");
}

TEST_F(CamposDataSet, ExpressoesLeemCamposDosDataSets) {
  cliente->Next();   // Bia, 250,5
  EXPECT_EQ(CalculaExpressao(avaliador.DataSets, "@CLIENTE.LIMITE*2", {}, {}), "501");
  EXPECT_EQ(CalculaExpressao(avaliador.DataSets, "CODIGO+10", {}, {}), "11");   // a query's field by name
  cliente->First();
  EXPECT_EQ(Valor("<<@cliente.cadastro+1>>"), "01/02/2024");
  EXPECT_EQ(Valor("<<@cliente.obs>>"), "primeira");
}

}  // namespace
