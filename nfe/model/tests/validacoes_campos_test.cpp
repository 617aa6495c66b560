#include <gtest/gtest.h>

#include <string>

#include "foundation/documentos/inscricao.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/validacoes_campos.h"

namespace {
TEST(CamposNFe, NumericoEAnoMes) {
  EXPECT_TRUE(VerificarNumerico(QStringLiteral("0123")));
  EXPECT_FALSE(VerificarNumerico(QString()));
  EXPECT_FALSE(VerificarNumerico(QStringLiteral("12 3")));
  EXPECT_FALSE(VerificarNumerico(QStringLiteral("١٢")));  // other scripts' digits
  for (const char* valido : {"1901", "1912", "0001"}) EXPECT_TRUE(ValidarAnoMes(QString::fromLatin1(valido))) << valido;
  for (const char* invalido : {"1900", "1913", "190", "19011", "19a1", ""})
    EXPECT_FALSE(ValidarAnoMes(QString::fromLatin1(invalido))) << invalido;
}

TEST(CamposNFe, CodigoDoMunicipio) {
  for (int valido : {3550308, 4106902, 3304557, 5300108, 2927408, 1302603, 9999999, 2201919, 2202251, 5203962})
    EXPECT_TRUE(VerificarCodigoMunicipio(valido)) << valido;
  for (int invalido : {3550307, 3500001, 3500000, 9950308, 355030, 35503080, 0, 2201918, 2201910, 5203960})
    EXPECT_FALSE(VerificarCodigoMunicipio(invalido)) << invalido;
}

TEST(CamposNFe, PaisItemDeServicoModeloSuframa) {
  EXPECT_EQ(ValidarCodigoPais(1058), 1);   // Brazil
  EXPECT_EQ(ValidarCodigoPais(132), 1);
  EXPECT_EQ(ValidarCodigoPais(8907), 1);
  EXPECT_EQ(ValidarCodigoPais(11058), 1);  // the last four digits
  EXPECT_EQ(ValidarCodigoPais(1007), 0);   // unlisted, its check digit right (4 mod 11 = 4, 11 - 4)
  EXPECT_EQ(ValidarCodigoPais(0), 0);      // remainder 0 with the digit 0
  EXPECT_EQ(ValidarCodigoPais(1008), -1);
  EXPECT_EQ(ValidarCodigoPais(1059), -1);
  int itens = 0;
  for (int c = 0; c <= 5000; ++c) itens += ValidarItemListaServico(c) ? 1 : 0;
  EXPECT_EQ(itens, 193);
  for (int fora : {109, 714, 715, 1707, 100, 4002}) EXPECT_FALSE(ValidarItemListaServico(fora)) << fora;
  for (int dentro : {101, 713, 716, 1706, 1708, 4001}) EXPECT_TRUE(ValidarItemListaServico(dentro)) << dentro;

  EXPECT_TRUE(ValidarModeloReferenciado(2, 4.0));
  EXPECT_TRUE(ValidarModeloReferenciado(1, 3.1));
  EXPECT_FALSE(ValidarModeloReferenciado(2, 3.1));
  EXPECT_FALSE(ValidarModeloReferenciado(4, 4.0));

  // The check digit is summed with the others (weight 1), as the rule says.
  for (const char* valida : {"100000001", "201234508", "201234517", "20.1234.508"})
    EXPECT_TRUE(ValidarSUFRAMA(QString::fromLatin1(valida))) << valida;
  for (const char* invalida : {"100000002", "201234509", "20123450", ""})
    EXPECT_FALSE(ValidarSUFRAMA(QString::fromLatin1(invalida))) << invalida;
}

TEST(CamposNFe, CpfCnpjGtin) {
  for (const char* valido : {"52998224725", "529.982.247-25"}) EXPECT_TRUE(VerificarCPF(QString::fromLatin1(valido)));
  for (const char* invalido : {"", "11111111111", "00000000000", "52998224726", "11222333000181", "5299822472a"})
    EXPECT_FALSE(VerificarCPF(QString::fromLatin1(invalido))) << invalido;
  for (const char* valido : {"11222333000181", "11.222.333/0001-81"})
    EXPECT_TRUE(VerificarCNPJ(QString::fromLatin1(valido)));
  for (const char* invalido : {"", "00000000000000", "11222333000182", "52998224725"})
    EXPECT_FALSE(VerificarCNPJ(QString::fromLatin1(invalido))) << invalido;
  EXPECT_TRUE(VerificarCNPJCPF(QStringLiteral("11222333000181")));
  EXPECT_TRUE(VerificarCNPJCPF(QStringLiteral("52998224725")));
  EXPECT_FALSE(VerificarCNPJCPF(QStringLiteral("1122233300018")));
  EXPECT_EQ(ValidarDocumento(TipoDocumentoNFe::CNPJ, QStringLiteral("1")).toStdString(), "CNPJ inválido");
  EXPECT_EQ(ValidarDocumento(TipoDocumentoNFe::CNPJ, QStringLiteral("11222333000181")).toStdString(), "");

  for (const char* valido : {"7891000315507", "78912342", "036000291452", "17891000315504"})
    EXPECT_TRUE(VerificarGTIN(QString::fromLatin1(valido))) << valido;
  for (const char* invalido : {"7891000315508", "789100031550", "", "789100031550a", "123456789"})
    EXPECT_FALSE(VerificarGTIN(QString::fromLatin1(invalido))) << invalido;
}

TEST(CamposNFe, PrefixoGS1DoGtin) {
  struct Caso {
    const char* gtin;
    bool atribuido;
  } casos[] = {
      {"7891000315507", true},   // Brazil
      {"4006381333931", true},   // Germany
      {"9780306406157", true},   // a book
      {"036000291452", true},    // a GTIN-12 of GS1 US
      {"17891000315504", true},  // a GTIN-14: its indicator digit is not the prefix
      {"78912342", true},
      {"2001234567893", false},  // restricted circulation
      {"0212345678902", false},
      {"0401234567896", false},
      {"9901234567899", false},  // coupons
      {"9521234567897", false},  // demonstrations
      {"1401234567894", false},  // unassigned
      {"3811234567896", false},
      {"20123457", false},       // a restricted GTIN-8
      {"789abc", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(VerificarPrefixoGTIN(QString::fromLatin1(c.gtin)), c.atribuido) << c.gtin;
}

int InscricaoSoAceitaSP(const char* numero, const char* uf) {
  return std::string(uf) == "SP" && std::string(numero) == "110042490114" ? 0 : 1;
}

TEST(CamposNFe, InscricaoPeloVerificadorInstalado) {
  const BibliotecaInscricao biblioteca{InscricaoSoAceitaSP};
  DefinirBibliotecaInscricao(&biblioteca);
  EXPECT_TRUE(VerificarIE(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
  EXPECT_FALSE(VerificarIE(QStringLiteral("110042490114"), QStringLiteral("RJ")));
  EXPECT_EQ(ValidarDocumento(TipoDocumentoNFe::InscricaoEstadual, QStringLiteral("1"), QStringLiteral("SP")).toStdString(),
            "Inscrição Estadual inválida");
  DefinirBibliotecaInscricao(nullptr);
  EXPECT_TRUE(VerificarIE(QStringLiteral("1"), QStringLiteral("RJ")));
}
}  // namespace
