#include "foundation/ui/mascara.h"

#include <gtest/gtest.h>

struct CasoMascara {
  const char* dicionario;
  const char* qt;
  bool salva;
};

class ConversaoDeMascara : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(ConversaoDeMascara, ViraMascaraDoQt) {
  const MascaraEdicao m = ConverterMascara(QString::fromUtf8(GetParam().dicionario));
  EXPECT_EQ(m.qt, QString::fromUtf8(GetParam().qt));
  EXPECT_EQ(m.salvaLiterais, GetParam().salva);
}

INSTANTIATE_TEST_SUITE_P(
    Dicionario, ConversaoDeMascara,
    ::testing::Values(CasoMascara{"99/99/9999;1;_", "00/00/0000;_", true},
                      CasoMascara{"00/00/0000;1;_", "99/99/9999;_", true},
                      CasoMascara{"00000\\-000;0;_", "99999-999;_", false},
                      CasoMascara{"!\\(99\\)0000-0000;1;_", "(00)9999-9999;_", true},
                      CasoMascara{"!LLL-9999;1;_", "AAA-0000;_", true},
                      CasoMascara{"AAA\\-0000;1;_", "NNN-9999;_", true},
                      CasoMascara{"##\\.###\\.###\\/####\\-##;0; ", "##.###.###/####-##; ", false},
                      CasoMascara{">ccc<>C", ">xxx!X;_", true},
                      CasoMascara{"NX-D;1;_", "\\N\\X-\\D;_", true},
                      CasoMascara{"99/9999", "00/0000;_", true}));

TEST(MascaraEdicao, SemMascaraNaoHaMascaraDoQt) {
  EXPECT_TRUE(ConverterMascara("").Vazia());
  EXPECT_TRUE(ConverterMascara(";1;_").Vazia());
}

TEST(MascaraEdicao, ValorDoCampoDoQueOEditMostra) {
  const MascaraEdicao cep = ConverterMascara("00000\\-000;0;_");
  EXPECT_EQ(cep.Valor("12345-678"), "12345678");
  const MascaraEdicao data = ConverterMascara("99/99/9999;1;_");
  EXPECT_EQ(data.Valor("31/01/2024"), "31/01/2024");
  EXPECT_EQ(data.Valor("3_/01/____"), "3 /01/    ");
  EXPECT_EQ(data.Valor("__/__/____"), "");        // nothing typed: the field is cleared
  const MascaraEdicao cnpj = ConverterMascara("##\\.###\\.###\\/####\\-##;0; ");
  EXPECT_EQ(cnpj.Valor("12.345.678/0001-90"), "12345678000190");
}
