// test-label: db
// The product rules that read the database: the mask's sequence and its
// LIKE escape, the keywords against the sub-sections, the calculated fixed
// fields.
#include <gtest/gtest.h>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "masterdata/products/campos_calculados.h"
#include "masterdata/products/mascara_referencia.h"
#include "masterdata/products/palavras_chave.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class ProdutosBanco : public BancoProdutos {};

TEST_F(ProdutosBanco, CuringasDoPrefixoValemComoLetras) {
  Exec("insert into mercador (codbar, mer) values ('1A999', 'Letra'), ('1%500', 'Porcento')");
  EXPECT_EQ(MaiorReferenciaComPrefixo("1_"), "");
  EXPECT_EQ(MaiorReferenciaComPrefixo("1%"), "1%500");
  Exec("insert into mercador (codbar, mer) values ('1_005', 'Sublinhado')");
  EXPECT_EQ(MaiorReferenciaComPrefixo("1_"), "1_005");
  EXPECT_EQ(MaiorReferenciaComPrefixo("1"), "1_005");
}

TEST_F(ProdutosBanco, MascaraDaConfiguracaoSoComReferenciaLivre) {
  Exec("insert into config (con, val) values ('MASCODBAR', 'SSQQQ')");
  Exec("insert into mercador (codbar, mer) values ('12007', 'A'), ('12011', 'B'), ('13999', 'C')");
  CodigosMascara codigos;
  codigos.CodSecMer = "12";
  EXPECT_EQ(ReferenciaPelaMascara(codigos), "12012");
  codigos.CodSecMer = "14";
  EXPECT_EQ(ReferenciaPelaMascara(codigos), "14001");
  // Without a sequence the reference may already be taken: nothing then.
  Exec("update config set val = 'SSSSS' where con = 'MASCODBAR'");
  codigos.CodSecMer = "12007";
  EXPECT_EQ(ReferenciaPelaMascara(codigos), "");
  codigos.CodSecMer = "12008";
  EXPECT_EQ(ReferenciaPelaMascara(codigos), "12008");
}

TEST_F(ProdutosBanco, PalavraSemSubsecaoEApontada) {
  Exec("insert into subsecmer (cod, subsecmer) values (1, 'Verão'), (2, 'Algodão')");
  EXPECT_EQ(PrimeiraPalavraDesconhecida("Verão, Algodão", SubSecaoExiste), "");
  EXPECT_EQ(PrimeiraPalavraDesconhecida("Algodão,Seda,Lã", SubSecaoExiste), "Seda");
}

TEST_F(ProdutosBanco, CampoFixoCalculadoPelaFormula) {
  GravarValorIni("\\ini\\tabelas.ini", "mercador.CamposFixosCalculados", "ValVen", "mercador.ValCus*2+mercador.PesLiq");
  GravarValorIni("\\ini\\tabelas.ini", "mercador.CamposFixosCalculados", "CampoQueNaoExiste", "1");
  Exec("insert into mercador (cod, codbar, mer, valcus, pesliq) values (5, '500', 'Caneca', 12.5, 0.25)");
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("mercador");
  t.Open();
  ASSERT_TRUE(t.Locate("cod", 5));
  t.Edit();
  AplicarCamposFixosCalculados(t);
  t.Post();
  EXPECT_EQ(Texto("select valven::float8 from mercador where cod = 5"), "25.25");

  GravarValorIni("\\ini\\tabelas.ini", "mercador.CamposFixosCalculados", "ValVen", "mercador.ValCus*(");
  t.Edit();
  EXPECT_THROW(AplicarCamposFixosCalculados(t), EConvertError);
  t.Cancel();
}

}  // namespace
