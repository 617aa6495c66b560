// test-label: db
// Service notes (model "01") of the database turned into the RPS of the
// service-note component, as the send asks the invoice form for them:
// description, quantities, address, values and taxes, the settings file's
// keys, the special-regime refusal and the guard on a note already closed.
#include <gtest/gtest.h>

#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/componente_nfse.h"

namespace {

class RpsNota : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    Modelo("01");
    Exec("insert into imposto (cod, imp) values (1, 'ISS'), (2, 'PIS'), (3, 'COFINS')");
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Sarandi', 'PR', 4115200, 1058)");
  }
  // A note of two items; rua and the tax rows of its first item vary.
  void Nota(int c, const QString& rua, const QString& impostos = {}) {
    conexao->ExecSQL(
        "insert into notfis (c, cod, mod, ser, datemi, cid, uf, cgc, insest, razsoc, cep, rua, bai, fon, valbru, qua, "
        "valdes, valliq, proter, cfop, natope, imp, can) values ($1, $1 + 100, '01', '004', '2026-06-15', "
        "'SARANDI', 'pr', ' 11222333000181 ', 'ISENTO', 'Cliente Teste', '87111-000', $2, 'Centro', "
        "'44 3264-1234 ramal5', 285, 6, 1.5, 283.5, 'P', '5933', 'Serviço', 0, 0)",
        {c, rua});
    conexao->ExecSQL("insert into itenotfi (cod, cnotfis, mer, qua, valven, codser, codbar) values "
                     "($1 * 10, $1, 'Consultoria', 2.5, 100, '0107', ''), ($1 * 10 + 1, $1, 'Suporte', 3.5, 10, "
                     "'', '9')",
                     {c});
    if (!impostos.isEmpty())
      conexao->ExecSQL("insert into impnf (coditenotfis, codimp, ali) select $1 * 10, cod, "
                       "case imp when 'ISS' then 5 when 'PIS' then 0.65 else 3 end from imposto where imp = any("
                       "string_to_array($2, ','))",
                       {c, impostos});
  }
  const TNFSe& Preparar(std::unique_ptr<tCadNotFisNew>& f, const QString& lista) {
    f = Abrir();
    f->PrepararComponenteNFSe(lista);
    return f->VAZaNFSe1->NotasFiscais().Items(f->VAZaNFSe1->NotasFiscais().Count() - 1);
  }
};

TEST_F(RpsNota, DescricaoQuantidadesEnderecoEValores) {
  GravarNFe("[Emitente]\r\nCNPJ=11444777000161\r\nIM=12345\r\nCnae=6201\r\nCodCidade=4115200\r\n"
            "[WebService]\r\nCODIGOMUNICIPIO=4115200\r\nAmbiente=1\r\n");
  Nota(1, "Av. Brasil, 1500");
  std::unique_ptr<tCadNotFisNew> f;
  const TNFSe& d = Preparar(f, "1");
  EXPECT_EQ(f->VAZaNFSe1->NotasFiscais().NumeroLote, "1");
  EXPECT_EQ(d.IdentificacaoRps.Numero, "101");
  EXPECT_EQ(d.IdentificacaoRps.Serie, "004");
  EXPECT_EQ(d.DataEmissao.date(), QDate(2026, 6, 15));
  EXPECT_EQ(d.Servico.Discriminacao, "CONSULTORIA, SUPORTE");
  ASSERT_EQ(d.Servico.ItemServico.size(), 2);
  EXPECT_EQ(d.Servico.ItemServico[0].Quantidade, Decimal(2));
  EXPECT_EQ(d.Servico.ItemServico[1].Quantidade, Decimal(4));
  EXPECT_EQ(d.Servico.ItemServico[0].Descricao, "Consultoria");
  EXPECT_EQ(d.Servico.ItemListaServico, "0107");
  EXPECT_EQ(d.Tomador.Endereco.Endereco, "Av. Brasil");
  EXPECT_EQ(d.Tomador.Endereco.Numero, " 1500");
  EXPECT_EQ(d.Tomador.Endereco.CEP, "87111000");
  EXPECT_EQ(d.Tomador.Endereco.CodigoMunicipio, "4115200");
  EXPECT_EQ(d.Tomador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(d.Tomador.Contato.Telefone, "4432641234rama");
  EXPECT_EQ(d.Tomador.IdentificacaoTomador.CpfCnpj, "11222333000181");
  EXPECT_EQ(d.Tomador.IdentificacaoTomador.InscricaoMunicipal, "ISENTO");
  // 2.5 × 100 + 3.5 × 10; no ISS row: 2 % of the base, in cents.
  EXPECT_EQ(d.Servico.Valores.ValorServicos, Decimal(285));
  EXPECT_EQ(d.Servico.Valores.Aliquota, Decimal(2));
  EXPECT_EQ(d.Servico.Valores.ValorIss, Decimal::DeBruto(57000));
  EXPECT_EQ(d.Servico.Valores.DescontoIncondicionado, Decimal::DeBruto(15000));
  EXPECT_EQ(d.Servico.Valores.ValorLiquidoNfse, Decimal::DeBruto(2835000));
  EXPECT_EQ(d.Servico.CodigoTributacaoMunicipio, "4115200");
  EXPECT_EQ(d.Servico.CodigoCnae, "6201");
  EXPECT_EQ(d.Prestador.Cnpj, "11444777000161");
  EXPECT_EQ(d.Prestador.cUF, 33);
  EXPECT_EQ(d.Producao, TnfseSimNao::snNao);
  EXPECT_EQ(d.OptanteSimplesNacional, TnfseSimNao::snSim);
}

TEST_F(RpsNota, LinhasDeImpostoDoPrimeiroItem) {
  GravarNFe("[WebService]\r\nCODIGOMUNICIPIO=5108402\r\n");
  Nota(2, "Rua Sem Numero", "ISS,PIS,COFINS");
  std::unique_ptr<tCadNotFisNew> f;
  const TNFSe& d = Preparar(f, "2");
  EXPECT_EQ(d.Tomador.Endereco.Endereco, "Rua Sem Numero");
  EXPECT_EQ(d.Tomador.Endereco.Numero, ".");
  EXPECT_EQ(d.Servico.Valores.Aliquota, Decimal(5));
  EXPECT_EQ(d.Servico.Valores.ValorIss, Decimal::DeBruto(142500));        // 5 % of 285
  EXPECT_EQ(d.Servico.Valores.ValorPis, Decimal::DeBruto(18525));         // 0.65 %
  EXPECT_EQ(d.Servico.Valores.ValorCofins, Decimal::DeBruto(85500));      // 3 %
  EXPECT_EQ(d.Servico.Valores.ValorLiquidoNfse, Decimal::DeBruto(2850000 - 18525 - 85500 - 15000));
  EXPECT_TRUE(d.Tomador.IdentificacaoTomador.InscricaoMunicipal.isEmpty());
  EXPECT_EQ(d.Servico.MunicipioIncidencia, "5108402");
  EXPECT_EQ(d.Producao, TnfseSimNao::snSim);
}

struct CasoAjusteRps {
  const char* ini;
  TnfseSimNao optante;
  TnfseSimNao producao;
  const char* incidencia;
};

TEST_F(RpsNota, ChavesDoArquivoChegamAsPropriedades) {
  Nota(3, "Rua A, 10");
  const CasoAjusteRps casos[] = {
      {"[Emitente]\r\nSimNacNFSe=1\r\n[WebService]\r\nCODIGOMUNICIPIO=4115200\r\n", TnfseSimNao::snNao,
       TnfseSimNao::snSim, "4115200"},
      {"[WebService]\r\nAmbiente=0\r\nCODIGOMUNICIPIO=5108402\r\n", TnfseSimNao::snSim, TnfseSimNao::snSim,
       "5108402"},
      {"[Emitente]\r\nRegEspTri=6\r\n[WebService]\r\nAmbiente=1\r\n", TnfseSimNao::snSim, TnfseSimNao::snNao, "0"},
  };
  for (const CasoAjusteRps& c : casos) {
    SCOPED_TRACE(c.ini);
    GravarNFe(c.ini);
    std::unique_ptr<tCadNotFisNew> f;
    const TNFSe& d = Preparar(f, "3");
    EXPECT_EQ(d.OptanteSimplesNacional, c.optante);
    EXPECT_EQ(d.Producao, c.producao);
    EXPECT_EQ(d.Servico.MunicipioIncidencia, QLatin1String(c.incidencia));
  }
}

TEST_F(RpsNota, RegimeEspecialForaDaFaixaRecusadoComADica) {
  GravarNFe("[Emitente]\r\nRegEspTri=7\r\n");
  Nota(4, "Rua A, 10");
  auto f = Abrir();
  try {
    f->PrepararComponenteNFSe("4");
    FAIL() << "sem exceção";
  } catch (const EVAZaNFeException& e) {
    EXPECT_EQ(e.Mensagem(), "Faltou informar o Regime Especial de Tributação em Faturamento -> Configuração -> "
                            "Dados NF-e/NFS-e ou está incorreto.");
  }
  EXPECT_EQ(f->VAZaNFSe1->NotasFiscais().Count(), 0);
}

TEST_F(RpsNota, NotaAtualCanceladaRecusada) {
  Nota(5, "Rua A, 10");
  Exec("update notfis set sitnfe = 5 where c = 5");
  auto f = Abrir();
  ASSERT_EQ(f->p->FieldByName("c")->AsInteger(), 5);
  dialogos.EsperarMensagem("Esta nota foi Cancelada", 1);
  Tentar([&] { f->PrepararComponenteNFSe("5"); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->VAZaNFSe1->NotasFiscais().Count(), 0);
}

}  // namespace
