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
#include "masterdata/products/referencia_produto.h"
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

TEST_F(ProdutosBanco, ReferenciaDeOutroProdutoEAPropria) {
  Exec("insert into mercador (cod, codbar, mer, codpad, codtam, ativo) values (1, 'CAM', 'Camisa', 'AZ', 'P', 1), "
       "(2, 'CAM', 'Camisa', 'AZ', 'M', 1), (3, 'VEL', 'Velha', null, null, 0), (4, 'UNI', 'Única', null, null, null)");
  struct Caso {
    const char* ref;
    int cod;
    const char* gravada;
    bool deOutro, excluido;
  } casos[] = {
      {"CAM", 1, "CAM", false, false},   // its own reference, several variants
      {"CAM", 0, "", true, false},       // a new product
      {"CAM", 4, "UNI", true, false},
      {"UNI", 4, "UNI", false, false},
      {"UNI", 0, "", true, false},
      {"VEL", 1, "CAM", true, true},
      {"NOVA", 1, "CAM", false, false},
  };
  for (const Caso& c : casos) {
    const DonoReferencia d = ReferenciaExiste(c.ref, c.cod, c.gravada);
    EXPECT_EQ(d.deOutro, c.deOutro) << c.ref << " " << c.cod;
    EXPECT_EQ(d.excluido, c.excluido) << c.ref << " " << c.cod;
  }
  RecuperarReferencia("VEL");
  EXPECT_EQ(Texto("select ativo from mercador where cod = 3"), "1");
}

TEST_F(ProdutosBanco, CodigosDaVarianteEEanDaMesmaReferencia) {
  Exec("insert into mercador (cod, codbar, mer, codpad, codtam, codean) values "
       "(1, 'CAM', 'Camisa', 'AZ', 'P', '2000000000015'), (2, 'CAM', 'Camisa', 'AZ', 'M', '2000000000015'), "
       "(3, 'CAL', 'Calça', null, null, '2000000000022')");
  EXPECT_EQ(ExisteCodBar("CAM", "AZ", "", "P", 1), 0);
  EXPECT_EQ(ExisteCodBar("CAM", "AZ", "", "P", 2), 1);
  EXPECT_EQ(ExisteCodBar("CAM", "AZ", "", "P", 0), 1);
  EXPECT_EQ(ExisteCodBar("CAM", "VM", "", "P", 0), 0);
  EXPECT_EQ(ExisteCodBar("CAL", "", "", "", 0), 1) << "cor e tamanho vazios são um só";
  EXPECT_EQ(ExisteCodBar("CAM", "AZ", "2000000000015", "G", 0), 0) << "o mesmo EAN na mesma referência";
  EXPECT_EQ(ExisteCodBar("CAM", "AZ", "2000000000022", "G", 0), 2);
  EXPECT_EQ(ExisteCodBar("CAL", "", "2000000000022", "", 3), 0);
}

TEST_F(ProdutosBanco, PropostaDepoisDaUltimaReferencia) {
  EXPECT_EQ(PropostaNovaReferencia().value_or("-"), "100001");
  Exec("insert into mercador (cod, codbar, mer) values (1, '00100', 'a'), (5, '00099', 'b')");
  EXPECT_EQ(PropostaNovaReferencia().value_or("-"), "00101");
}

}  // namespace
