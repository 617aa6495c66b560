// test-label: db
// The tables the shared procedures read, created from the shipped
// dictionary part by the schema check, then used by the procedures.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "business/custo.h"
#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/secoes.h"
#include "business/tests/banco_meu.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

namespace {

class DicionarioVen : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    QLabel tabela, campo;
    ConferirTabelas("tabVen.ini", true, &tabela, &campo, "");
  }
  QString Colunas(const QString& tabela) {
    return Texto("select string_agg(column_name || ' ' || data_type, ', ' order by ordinal_position) "
                 "from information_schema.columns where table_name = '" + tabela + "'");
  }
};

TEST_F(DicionarioVen, CriaAsTabelasComAsColunasDeclaradas) {
  EXPECT_EQ(Colunas("secmer"), "cod integer, secmer character, tip smallint, ativo integer");
  EXPECT_EQ(Colunas("tamanho"), "tam character, ord integer");
  EXPECT_EQ(Colunas("cusmer"), "cod integer, cusmer character, por double precision");
  EXPECT_EQ(Colunas("hisvalcusmer"), "codmer integer, datalt date, valcus numeric");
}

TEST_F(DicionarioVen, ProcedimentosLeemAsTabelasCriadas) {
  conexao->ExecSQL("insert into secmer (cod, secmer, tip) values (1, 'Camisas', 0), (2, 'Tecidos', 1)");
  conexao->ExecSQL("insert into cusmer values (1, 'ICMS', 10), (2, 'Frete', 5), (3, 'Lucro', 20)");
  conexao->ExecSQL("insert into tamanho values ('P', 1), ('M', 2)");
  {
    ModulosTeste modulos;
    modulos->Vendas = true;
    CarregarTiposSecao();
  }
  EXPECT_EQ(SecoesMateriaPrima[0], 2);
  EXPECT_DOUBLE_EQ(CalcularMargemLucro(2, Decimal(100), Decimal(60)), 25);
  GravarHistoricoCusto(7, 12.5);
  EXPECT_EQ(Contar("select count(*) from hisvalcusmer where codmer = 7 and valcus = 12.5"), 1);

  QTableWidget origem(1, 8), destino;
  DefinirCelula(&origem, 0, 0, "R1");
  DefinirCelula(&origem, 0, 2, "M");
  DefinirCelula(&origem, 0, 3, "2");
  GerarGradeTamanhos(&origem, &destino, false, 0, 1, 8, 2, 3, -1, -1, 5, -1);
  ASSERT_EQ(destino.columnCount(), 9);
  EXPECT_EQ(Titulo(&destino, 8), "M");
}

}  // namespace
