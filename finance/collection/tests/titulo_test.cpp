// The slip title's texts: bank code, digit and name, the assignor box, the
// printed our-number and wallet.
#include <gtest/gtest.h>

#include "finance/collection/boleto/titulo.h"
#include "finance/collection/tests/titulos_teste.h"
#include "foundation/erros.h"

namespace {

using titulos_teste::TituloTeste;

TEST(TituloBoleto, CodigoDoBancoComTresDigitos) {
  TgbBanco b;
  b.SetCodigo(QStringLiteral("1"));
  EXPECT_EQ(b.Codigo(), QLatin1String("001"));
  EXPECT_EQ(b.Nome(), QLatin1String("Banco do Brasil"));
  EXPECT_EQ(b.Digito(), QLatin1String("9"));
  for (const char* vazio : {"", "0", "000"}) {
    b.SetCodigo(QStringLiteral("341"));
    b.SetCodigo(QLatin1String(vazio));
    EXPECT_TRUE(b.Codigo().isEmpty()) << vazio;
    EXPECT_TRUE(b.Digito().isEmpty()) << vazio;
    EXPECT_TRUE(b.Nome().isEmpty()) << vazio;
  }
  b.SetCodigo(QStringLiteral("748"));
  EXPECT_EQ(b.Digito(), QLatin1String("0"));
  EXPECT_EQ(b.Nome(), QLatin1String("Sicredi"));
  b.SetCodigo(QStringLiteral("341"));
  EXPECT_EQ(b.Nome(), QStringLiteral("Banco Itaú S.A."));
  b.SetCodigo(QStringLiteral("999"));
  try {
    b.Nome();
    FAIL() << "banco fora da tabela aceito";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Rotina não disponível para o banco 999"));
  }
}

TEST(TituloBoleto, CopiaNaoDivideAsPartes) {
  TgbTitulo a = TituloTeste("237");
  TgbTitulo b;
  b.Assign(a);
  b.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
  b.Sacado.Endereco.Rua = QStringLiteral("Outra");
  EXPECT_EQ(a.CodigoBanco(), QLatin1String("237"));
  EXPECT_EQ(a.Sacado.Endereco.Rua, QLatin1String("Avenida Brasil"));
  EXPECT_EQ(TgbTitulo().LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
}

TEST(TituloBoleto, CedenteImpressoPorBanco) {
  struct Caso {
    const char* conta;
    const char* carteira;
    const char* modalidade;
    const char* posto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"033", "102", "", "", "1234-5/7654321"},
      {"237", "09", "", "", "1234-5/0123456-7"},
      {"341-112", "112", "", "", "1234/12345-1"},
      {"341-109", "109", "", "", "1234/12345-1"},
      {"399-11", "00", "", "", "1234-12341234567"},
      {"748", "31", "", "12", "1234.12.12345"},
      {"748", "31", "", "", "1234/0012345"},
      {"001-11-cedente6", "18", "", "", "1234-5 / 00012345-6"},
  };
  for (const Caso& c : casos) {
    TgbTitulo t = TituloTeste(c.conta);
    t.Carteira = QLatin1String(c.carteira);
    t.Modalidade = QLatin1String(c.modalidade);
    t.Cedente.ContaBancaria.CodigoPosto = QLatin1String(c.posto);
    EXPECT_EQ(t.CedenteImpresso(), QLatin1String(c.esperado)) << c.conta << " " << c.posto;
  }
}

TEST(TituloBoleto, CaixaMudaOCedenteSoNaModalidade4) {
  TgbTitulo t = TituloTeste("104-17");   // code 123456, digit 7
  t.Modalidade = QStringLiteral("4");
  EXPECT_EQ(t.CedenteImpresso(), QLatin1String("1234/123456-0"));
  t.Modalidade = QStringLiteral("1");
  EXPECT_EQ(t.CedenteImpresso(), QLatin1String("1234.123456-7"));
  EXPECT_EQ(t.Cedente.AgenciaCodigoCedenteGuardado(), QLatin1String("1234.123456-7"));
}

TEST(TituloBoleto, SicoobSemPostoImprime00EODeixaNaConta) {
  TgbTitulo t = TituloTeste("756-1");
  t.Cedente.ContaBancaria.CodigoPosto.clear();
  EXPECT_EQ(t.CedenteImpresso(), QLatin1String("1234/00/123456"));
  EXPECT_EQ(t.Cedente.ContaBancaria.CodigoPosto, QLatin1String("00"));
  EXPECT_EQ(t.Cedente.AgenciaCodigoCedenteGuardado(), QLatin1String("1234/00 / 12345"));
}

TEST(TituloBoleto, NossoNumeroImpressoPorBanco) {
  EXPECT_EQ(TituloTeste("237").NossoNumeroImpresso(), QLatin1String("09/12345678901-0"));
  EXPECT_EQ(TituloTeste("748").NossoNumeroImpresso(), QLatin1String("26/200001-3"));
  EXPECT_EQ(TituloTeste("399-11").NossoNumeroImpresso(), QLatin1String("12.345.678.901"));
  EXPECT_EQ(TituloTeste("756-1").NossoNumeroImpresso(), QLatin1String("12345671"));
  EXPECT_EQ(TituloTeste("756-9").NossoNumeroImpresso(), QLatin1String("12345678"));
  // Bank 001: the digit only with a six-character assignor code.
  TgbTitulo bb = TituloTeste("001-11-cedente6");
  EXPECT_EQ(bb.NossoNumeroImpresso(), QLatin1String("12345678901-") + bb.DigitoNossoNumero());
  bb.Cedente.CodigoCedente = QStringLiteral("1234");
  EXPECT_EQ(bb.NossoNumeroImpresso(), QLatin1String("12345678901"));
}

TEST(TituloBoleto, CarteiraImpressaPorBanco) {
  TgbTitulo bb = TituloTeste("001-11-cedente6");
  EXPECT_EQ(bb.CarteiraImpresso(), QLatin1String("18"));
  bb.Variacao = QStringLiteral("019");
  EXPECT_EQ(bb.CarteiraImpresso(), QLatin1String("18/019"));
  TgbTitulo santander = TituloTeste("033");
  EXPECT_EQ(santander.CarteiraImpresso(), QLatin1String("102 - COBRANCA SIMPLES CSR"));
  santander.Carteira = QStringLiteral("201");
  EXPECT_EQ(santander.CarteiraImpresso(), QLatin1String("101 - COBRANCA SIMPLES RCR"));
  TgbTitulo caixa = TituloTeste("104-10");
  EXPECT_EQ(caixa.CarteiraImpresso(), QLatin1String("CR"));
  caixa.Carteira = QStringLiteral("14");
  EXPECT_EQ(caixa.CarteiraImpresso(), QLatin1String("SR"));
  caixa.Carteira = QStringLiteral("24");
  EXPECT_EQ(caixa.CarteiraImpresso(), QLatin1String("24"));
  caixa.NossoNumero = QStringLiteral("14000000000012345");
  EXPECT_EQ(caixa.CarteiraImpresso(), QLatin1String("RG"));
  EXPECT_EQ(TituloTeste("399-10").CarteiraImpresso(), QLatin1String("CSB"));
}

}  // namespace
