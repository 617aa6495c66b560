// The installation records read from \ini\config.ini, with their defaults.
#include <gtest/gtest.h>

#include "foundation/ini/tests/bytes_arquivo.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

class InstalacaoTeste : public ::testing::Test {
protected:
  void SetUp() override {
    QFile::remove(pasta.Arquivo("ini/config.ini"));
    RegCli.Cadastro[3].Hotel = true;  // leftovers of an earlier reading
    EmpresaAtual = 7;
  }
  void Config(const QByteArray& bytes) { EscreverBytes(pasta.Arquivo("ini/config.ini"), bytes); }
  PastaTeste pasta;
};

void EsperarPadrao(const tRegCliCad& c) {
  EXPECT_TRUE(c.Financeiro);
  EXPECT_TRUE(c.Vendas);
  EXPECT_TRUE(c.NotaFiscal);
  EXPECT_FALSE(c.Producao);
  EXPECT_FALSE(c.Hotel);
  EXPECT_FALSE(c.Imobiliaria);
  EXPECT_FALSE(c.CadMer_Tamanho);
  EXPECT_FALSE(c.Exporta);
  EXPECT_TRUE(c.Fantasia.isEmpty());
  EXPECT_EQ(c.NumPriNf, 0);
}

TEST_F(InstalacaoTeste, SemConfiguracaoValemOsPadroes) {
  LerRegistroInstalacao();
  EXPECT_EQ(EmpresaAtual, 0);
  for (const tRegCliCad& c : RegCli.Cadastro) EsperarPadrao(c);
}

TEST_F(InstalacaoTeste, LeAsChavesDeCadaRegistro) {
  Config("[instalacao]\r\nempresaatual=2\r\n"
         "[INSTALACAO.2]\r\nFantasia=Loja Ac\xEA\r\nRazao=Loja Ltda\r\ncgc=12\r\nins=34\r\nNumPriNf=150\r\n"
         "vendas=0\r\nHotel=1\r\nCadMer_Tamanho=1\r\nExporta=1\r\n"
         "[Instalacao.20]\r\nProducao=1\r\n");
  LerRegistroInstalacao();
  EXPECT_EQ(EmpresaAtual, 2);
  const tRegCliCad& c = RegCli.Cadastro[2];
  EXPECT_EQ(c.Fantasia, QStringLiteral("Loja Acê"));
  EXPECT_EQ(c.Razao, "Loja Ltda");
  EXPECT_EQ(c.cgc, "12");
  EXPECT_EQ(c.ins, "34");
  EXPECT_EQ(c.NumPriNf, 150);
  EXPECT_FALSE(c.Vendas);
  EXPECT_TRUE(c.Financeiro);
  EXPECT_TRUE(c.Hotel);
  EXPECT_TRUE(c.CadMer_Tamanho);
  EXPECT_TRUE(c.Exporta);
  EXPECT_TRUE(RegCli.Cadastro[20].Producao);
  EsperarPadrao(RegCli.Cadastro[3]);
}

TEST_F(InstalacaoTeste, NumerosForaDaFaixaValemZero) {
  struct Caso { const char* valor; int empresa; int numero; };
  const Caso casos[] = {{"20", 20, 20},  {"21", 0, 21},      {"-1", 0, 0},
                        {"abc", 0, 0},   {"65535", 0, 65535}, {"70000", 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    Config(QByteArray("[Instalacao]\r\nEmpresaAtual=") + c.valor + "\r\n[Instalacao.0]\r\nNumPriNf=" + c.valor +
           "\r\n");
    LerRegistroInstalacao();
    EXPECT_EQ(EmpresaAtual, c.empresa);
    EXPECT_EQ(RegCli.Cadastro[0].NumPriNf, c.numero);
  }
}

}  // namespace

namespace {

// The receivables' options come from the section of the record in use only,
// and only "1" switches one on.
TEST_F(InstalacaoTeste, OpcoesDoReceberDoRegistroEmUso) {
  Config("[Instalacao]\r\nEmpresaAtual=1\r\n"
         "[Instalacao.0]\r\nFaturarReceitas=1\r\nOpcaoCategoriaFixa=1\r\n"
         "[Instalacao.1]\r\nUsarTaxaCobranca=1\r\nSomarTaxaCobrador=sim\r\nmanterdatacheque= 1 \r\n"
         "OpcaoParcelaAnterior=0\r\nOpcaoUltimasMilContas=1\r\nModulo11PesosDecrescentes=1\r\n");
  OpcoesReceber.OpcaoParcelaAnterior = true;  // left over from an earlier reading
  LerRegistroInstalacao();
  const tOpcoesReceber& o = OpcoesReceber;
  EXPECT_FALSE(o.FaturarReceitas);
  EXPECT_FALSE(o.OpcaoCategoriaFixa);
  EXPECT_TRUE(o.UsarTaxaCobranca);
  EXPECT_FALSE(o.SomarTaxaCobrador);
  EXPECT_TRUE(o.ManterDataCheque);
  EXPECT_FALSE(o.OpcaoParcelaAnterior);
  EXPECT_TRUE(o.OpcaoUltimasMilContas);
  EXPECT_TRUE(o.Modulo11PesosDecrescentes);
}

}  // namespace
