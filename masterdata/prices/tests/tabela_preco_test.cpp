// test-label: db
// The items of a price table: bulk adding from cost, one price written to
// its reference and grade, deleting.
#include <gtest/gtest.h>

#include "masterdata/prices/tabela_preco.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class TabelaPrecoTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into tabpre (cod, tabpre, porluc) values (1, 'Varejo', 25), (2, 'Atacado', 0)");
  }
  QString Itens(int tabela) {
    return Texto(QStringLiteral("select string_agg(codmer || '=' || coalesce(round(valven, 2)::text, '-'), ' ' "
                                "order by codmer) from itetabpr where codtabpre = %1")
                     .arg(tabela));
  }
};

TEST_F(TabelaPrecoTeste, SemFiltroTodosEOsExistentesFicam) {
  Exec("insert into mercador (cod, codbar, mer, valcus) values (1, 'A', 'Um', 80), (2, 'B', 'Dois', 0), "
       "(3, 'C', 'Três', 10), (4, 'D', 'Quatro', null)");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 3, 99, 5)");
  EXPECT_EQ(AdicionarProdutosTabela(1, {}), 3);
  EXPECT_EQ(Itens(1), "1=100.00 2=- 3=99.00 4=-");
  EXPECT_EQ(Texto("select valpro::text from itetabpr where codtabpre = 1 and codmer = 3"), "5");
  EXPECT_EQ(AdicionarProdutosTabela(1, {}), 0);

  EXPECT_EQ(AdicionarProdutosTabela(2, {}), 4);
  EXPECT_EQ(Itens(2), "1=- 2=- 3=- 4=-") << "sem % de lucro não há preço";
}

TEST_F(TabelaPrecoTeste, MargemDeCemNaoDaPreco) {
  conexao->ExecSQL("insert into config (con, val) values ('LucSobValVen', '1')");
  Exec("update tabpre set porluc = 100 where cod = 2");
  Exec("insert into mercador (cod, codbar, mer, valcus) values (1, 'A', 'Um', 80)");
  AdicionarProdutosTabela(1, {});
  AdicionarProdutosTabela(2, {});
  EXPECT_EQ(Itens(1), "1=106.67");
  EXPECT_EQ(Itens(2), "1=-");
}

TEST_F(TabelaPrecoTeste, ReferenciasComoTextoECodigosLigados) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codmar) values (1, '10', 'a', 1, 1), (2, '15', 'b', 1, 2), "
       "(3, '2', 'c', 2, 1), (4, '3', 'd', 1, 1), (5, '1''', 'e', 1, 1), (6, '100', 'f', 1, 1), (7, 'x', 'g', 1, 1)");
  EXPECT_EQ(AdicionarProdutosTabela(1, {QStringLiteral("10 ate 20, 1'"), std::nullopt, std::nullopt, std::nullopt}), 5);
  EXPECT_EQ(Itens(1), "1=- 2=- 3=- 5=- 6=-");

  FiltroProdutosTabela secao;
  secao.codSecMer = 1;
  secao.codMar = 1;
  EXPECT_EQ(AdicionarProdutosTabela(2, secao), 5);
  EXPECT_EQ(Itens(2), "1=- 4=- 5=- 6=- 7=-");
}

TEST_F(TabelaPrecoTeste, PrecoVaiAMesmaReferenciaEGradeDaTabela) {
  Exec("insert into mercador (cod, codbar, mer, codpad, codtam, gra) values (1, 'R', 'a', 'AZ', 'P', 1), "
       "(2, 'R', 'a', 'VM', 'M', 1), (3, 'R', 'a', 'AZ', 'GG', 2), (4, 'S', 'b', 'AZ', 'P', 1)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) select t, m, 10 from generate_series(1, 2) t, "
       "generate_series(1, 4) m");
  PrecoItemTabela preco{Decimal(20), Decimal(3), Decimal(18)};
  EXPECT_EQ(GravarPrecoItemTabela(1, 1, preco, true), 2);
  EXPECT_EQ(Itens(1), "1=20.00 2=20.00 3=10.00 4=10.00");
  EXPECT_EQ(Itens(2), "1=10.00 2=10.00 3=10.00 4=10.00");
  EXPECT_EQ(Texto("select string_agg(porcom::text || '/' || valpro::text, ' ' order by codmer) from itetabpr "
                  "where codtabpre = 1 and codmer <= 2"),
            "3/18 3/18");

  EXPECT_EQ(GravarPrecoItemTabela(2, 2, {Decimal(7), std::nullopt, std::nullopt}, false), 1);
  EXPECT_EQ(Itens(2), "1=10.00 2=7.00 3=10.00 4=10.00");

  ExcluirItemTabela(2, 2);
  EXPECT_EQ(Itens(2), "1=10.00 3=10.00 4=10.00");
}

TEST_F(TabelaPrecoTeste, NovaVarianteEntraNasTabelasMarcadas) {
  Exec("update tabpre set insnovmer = 1 where cod = 1");
  Exec("insert into tabpre (cod, tabpre, porluc, insnovmer) values (3, 'Cem', 100, 1), (4, 'Zero', 0, 1)");
  Exec("insert into mercador (cod, codbar, mer, gra, valcus) values (1, 'CAM', 'Camisa', 1, 80), "
       "(2, 'CAM', 'Camisa', 1, 80)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 90)");
  const EntradaTabelasPreco markup = InserirMercadoriaTabelasPreco("CAM", false);
  EXPECT_EQ(markup.inseridos, 5);
  EXPECT_FALSE(markup.margemIncorreta);
  EXPECT_EQ(Itens(1), "1=90.00 2=100.00") << "a existente fica como está";
  EXPECT_EQ(Itens(2), "") << "tabela sem Inserir Novas Mercadorias";
  EXPECT_EQ(Itens(3), "1=160.00 2=160.00");
  EXPECT_EQ(Itens(4), "1=0.00 2=0.00");
}

TEST_F(TabelaPrecoTeste, MargemDeCemNaNovaVarianteNaoDaPreco) {
  conexao->ExecSQL("insert into config (con, val) values ('LucSobValVen', '1')");
  Exec("update tabpre set insnovmer = 1 where cod = 1");
  Exec("insert into tabpre (cod, tabpre, porluc, insnovmer) values (3, 'Promo', 100, 1)");
  Exec("insert into mercador (cod, codbar, mer, valcus) values (3, 'CAL', 'Calça', 80)");
  const EntradaTabelasPreco margem = InserirMercadoriaTabelasPreco("CAL", false);
  EXPECT_TRUE(margem.margemIncorreta);
  EXPECT_EQ(Itens(1), "3=106.67");
  EXPECT_EQ(Itens(3), "3=0.00");
}

TEST_F(TabelaPrecoTeste, ComAutomaticoNovaVarianteTomaOPrecoUnicoDaGrade) {
  Exec("update tabpre set insnovmer = 1");
  Exec("insert into mercador (cod, codbar, mer, gra, valcus) values (1, 'CAM', 'Camisa', 1, 80), "
       "(2, 'CAM', 'Camisa', 1, 80), (3, 'CAM', 'Camisa', 2, 80), (4, 'CAM', 'Camisa', 1, 80), "
       "(5, 'CAM', 'Camisa', 2, 80)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 12.5), (1, 3, 20), (2, 1, 12.5), (2, 2, 13)");
  InserirMercadoriaTabelasPreco("CAM", true);
  EXPECT_EQ(Itens(1), "1=12.50 2=12.50 3=20.00 4=12.50 5=20.00");
  EXPECT_EQ(Itens(2), "1=12.50 2=13.00 3=0.00 4=0.00 5=0.00") << "dois preços na grade, ou nenhum: zero";
}

}  // namespace
