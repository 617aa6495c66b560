// test-label: unit
// The rules a wallet must meet before it is stored, bank by bank and then
// for every bank: one table of cases, each side of each length and condition.
#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <utility>

#include "finance/treasury/contas/regras_carteira.h"

namespace {
constexpr int kAnoCarteira = 2026;

struct CasoCarteira {
  const char* nome;
  int banco;
  const char* textoBanco;
  std::initializer_list<std::pair<const char*, const char*>> campos;
  const char* recusa;   // a piece of the refusal's text; "" when stored
  const char* aviso = "";
};

ValoresCarteira Valores(const CasoCarteira& c) {
  ValoresCarteira v;
  for (const auto& [campo, valor] : c.campos) v.Definir(QString::fromLatin1(campo), QString::fromUtf8(valor));
  return v;
}

const CasoCarteira kCasosCarteira[] = {
    // Bank 1: assignor of 4/6 digits takes an our-number of 11, of 7 one of 17, beginning with it.
    {"bb_ced6_11", 1, "001", {{"Car", "17"}, {"Ced", "123456"}, {"ProNumBol", "12345600001"}, {"DiaBai", "5"}}, ""},
    {"bb_ced6_10", 1, "001", {{"Car", "17"}, {"Ced", "123456"}, {"ProNumBol", "1234560000"}, {"DiaBai", "5"}}, "seis(6) ou quatro(4)"},
    {"bb_ced4_11", 1, "001", {{"Car", "17"}, {"Ced", "1234"}, {"ProNumBol", "12340000001"}, {"DiaBai", "5"}}, ""},
    {"bb_ced7_17", 1, "001", {{"Car", "17"}, {"Ced", "1234567"}, {"ProNumBol", "12345670000000001"}, {"DiaBai", "5"}}, ""},
    {"bb_ced7_11", 1, "001", {{"Car", "17"}, {"Ced", "1234567"}, {"ProNumBol", "12345670001"}, {"DiaBai", "5"}}, "sete(7)"},
    {"bb_prefixo", 1, "001", {{"Car", "17"}, {"Ced", "123456"}, {"ProNumBol", "65432100001"}, {"DiaBai", "5"}}, "primeiras posições"},
    {"bb_sr_17", 1, "001", {{"Car", "16"}, {"Ced", "123456"}, {"ModSer", "SR"}, {"ProNumBol", "99999999999999999"}, {"DiaBai", "5"}}, ""},
    {"bb_sr_11", 1, "001", {{"Car", "16"}, {"Ced", "123456"}, {"ModSer", "SR"}, {"ProNumBol", "99999999999"}, {"DiaBai", "5"}}, "16 e 18 sem Registro"},
    {"bb_carteira_texto", 1, "001", {{"Car", "1A"}}, "somente números"},
    {"caixa_sem_carteira_avisa", 104, "104", {{"Ced", "1"}}, "", "somente três carteiras"},
    // Bank 33, wallet 102.
    {"santander_102", 33, "033", {{"Car", "102"}, {"Ced", "1234567"}, {"ProNumBol", "123456789012"}, {"DiaBai", "1"}}, ""},
    {"santander_102_nosso", 33, "033", {{"Car", "102"}, {"Ced", "1234567"}, {"ProNumBol", "12345678901"}, {"DiaBai", "1"}}, "12 dígitos"},
    {"santander_102_ced", 33, "033", {{"Car", "102"}, {"Ced", "123456"}, {"ProNumBol", "123456789012"}, {"DiaBai", "1"}}, "Cedente deve ter 7"},
    {"santander_101_livre", 33, "033", {{"Car", "101"}, {"Ced", "1"}}, ""},
    // Bank 104: wallet 13 warns and is stored; modality 4 and the others.
    {"caixa_13_avisa", 104, "104", {{"Car", "13"}, {"Ced", "1"}}, "", "somente três carteiras"},
    {"caixa_14_83", 104, "104", {{"Car", "14"}, {"ModSer", "01"}, {"Ced", "87000000001"}, {"ProNumBol", "8300000001"}, {"DiaBai", "3"}}, "80 ou 81 ou 82"},
    {"caixa_14_81", 104, "104", {{"Car", "14"}, {"ModSer", "01"}, {"Ced", "87000000001"}, {"ProNumBol", "8100000001"}, {"DiaBai", "3"}}, ""},
    {"caixa_14_ced10", 104, "104", {{"Car", "14"}, {"ModSer", "01"}, {"Ced", "8700000001"}, {"ProNumBol", "8100000001"}, {"DiaBai", "3"}}, "no máximo 11"},
    {"caixa_sigcb", 104, "104", {{"Car", "14"}, {"ModSer", "04"}, {"Ced", "870001"}, {"ProNumBol", "14000000000000001"}, {"DiaBai", "3"}}, ""},
    {"caixa_sigcb_ced", 104, "104", {{"Car", "14"}, {"ModSer", "4"}, {"Ced", "8700012"}}, "no máximo 6"},
    {"caixa_sigcb_nosso", 104, "104", {{"Car", "12"}, {"ModSer", "4"}, {"Ced", "870001"}, {"ProNumBol", "1400000000000001"}, {"DiaBai", "3"}}, "SIGCB"},
    {"caixa_11_vazio", 104, "104", {{"Car", "11"}, {"Ced", "87000000001"}}, ""},
    {"caixa_11_nosso", 104, "104", {{"Car", "11"}, {"Ced", "87000000001"}, {"ProNumBol", "1"}, {"DiaBai", "3"}}, "ficar em branco"},
    {"caixa_12_9", 104, "104", {{"Car", "12"}, {"Ced", "87000000001"}, {"ProNumBol", "9000000001"}, {"DiaBai", "3"}}, ""},
    {"caixa_12_8", 104, "104", {{"Car", "12"}, {"Ced", "87000000001"}, {"ProNumBol", "8000000001"}, {"DiaBai", "3"}}, "começar com 9"},
    // Bank 341, wallets 109 and 157.
    {"itau_109_8", 341, "341", {{"Car", "109"}, {"ProNumBol", "12345678"}, {"DiaBai", "2"}}, ""},
    {"itau_109_9", 341, "341", {{"Car", "109"}, {"ProNumBol", "123456789"}, {"DiaBai", "2"}}, "Carteira 109"},
    {"itau_157_7", 341, "341", {{"Car", "157"}, {"ProNumBol", "1234567"}, {"DiaBai", "2"}}, "Carteira 157"},
    {"itau_112_livre", 341, "341", {{"Car", "112"}, {"ProNumBol", "1"}, {"DiaBai", "2"}}, ""},
    // Bank 399 always.
    {"hsbc", 399, "399", {{"Car", "CS"}, {"ProNumBol", "12345678901"}, {"DiaBai", "2"}}, "Campo Carteira deve conter somente inteiros"},
    {"hsbc_ok", 399, "399", {{"Car", "00"}, {"ProNumBol", "12345678901"}, {"DiaBai", "2"}}, ""},
    {"hsbc_nosso", 399, "399", {{"Car", "00"}, {"ProNumBol", "1234567890"}, {"DiaBai", "2"}}, "11 dígitos livres"},
    {"hsbc_carteira", 399, "399", {{"Car", "1"}, {"ProNumBol", "12345678901"}, {"DiaBai", "2"}}, "2 dígitos"},
    // Bank 748: this year's prefix.
    {"sicredi_ano", 748, "748", {{"Car", "11"}, {"Ced", "12345"}, {"ProNumBol", "26000001"}, {"DiaBai", "2"}}, ""},
    {"sicredi_ano_passado", 748, "748", {{"Car", "11"}, {"Ced", "12345"}, {"ProNumBol", "25000001"}, {"DiaBai", "2"}}, "ano vigente"},
    {"sicredi_sete", 748, "748", {{"Car", "11"}, {"Ced", "12345"}, {"ProNumBol", "2600001"}, {"DiaBai", "2"}}, "ano vigente"},
    {"sicredi_carteira", 748, "748", {{"Car", "1"}, {"Ced", "12345"}}, "2(dois)"},
    {"sicredi_cedente", 748, "748", {{"Car", "11"}, {"Ced", "1234"}}, "5(cinco)"},
    // Bank 756: wallet 1 with modality 01, 02, 03; wallet 9 with the year.
    {"bancoob_1_01", 756, "756", {{"Car", "1"}, {"ModSer", "01"}, {"ProNumBol", "1234567"}, {"DiaBai", "2"}}, ""},
    {"bancoob_1_01_oito", 756, "756", {{"Car", "1"}, {"ModSer", "01"}, {"ProNumBol", "12345678"}, {"DiaBai", "2"}}, "carteira 2"},
    {"bancoob_1_02", 756, "756", {{"Car", "1"}, {"ModSer", "02"}, {"ProNumBol", "12345678"}, {"DiaBai", "2"}}, ""},
    {"bancoob_1_02_sete", 756, "756", {{"Car", "1"}, {"ModSer", "02"}, {"ProNumBol", "1234567"}, {"DiaBai", "2"}}, "carteira 1"},
    {"bancoob_1_03", 756, "756", {{"Car", "1"}, {"ModSer", "03"}, {"ProNumBol", "12345678"}, {"DiaBai", "2"}}, "01 ou 02"},
    {"bancoob_carteira", 756, "756", {{"Car", "12"}, {"ModSer", "01"}}, "somente um(1)"},
    {"bancoob_9_ano", 756, "756", {{"Car", "9"}, {"ModSer", "02"}, {"ProNumBol", "260000000001"}, {"DiaBai", "2"}}, ""},
    {"bancoob_9_outro", 756, "756", {{"Car", "9"}, {"ModSer", "02"}, {"ProNumBol", "250000000001"}, {"DiaBai", "2"}}, "Carteira 9"},
    // The bank text "184", wallet 175.
    {"texto_184_8", 184, "184", {{"Car", "175"}, {"ProNumBol", "12345678"}, {"DiaBai", "2"}}, ""},
    {"texto_184_9", 184, "184", {{"Car", "175"}, {"ProNumBol", "123456789"}, {"DiaBai", "2"}}, "exige 8"},
    // Every bank: digits only, acceptance, write-off days.
    {"ace_a_sr", 237, "237", {{"Car", "09"}, {"Ace", "A"}, {"ModSer", "SR"}}, ""},
    {"ace_n", 237, "237", {{"Car", "09"}, {"Ace", "N"}}, ""},
    {"ace_s", 237, "237", {{"Car", "09"}, {"Ace", "S"}}, "Aceite deve estar"},
    {"var_letras", 237, "237", {{"Car", "09"}, {"Var", "X1"}}, "Campo Variação deve conter"},
    {"nosso_sem_baixa", 237, "237", {{"Car", "09"}, {"ProNumBol", "1"}}, "Dias para baixa"},
    {"sem_nosso_sem_baixa", 237, "237", {{"Car", "09"}, {"EmiBlo", "Banco emite"}}, ""},
    {"brancos_finais", 399, "399", {{"Car", "00 "}, {"ProNumBol", "12345678901         "}, {"DiaBai", "2"}}, ""},
};

class RegrasCarteira : public ::testing::TestWithParam<CasoCarteira> {};

TEST_P(RegrasCarteira, PrimeiraFalhaOuGravada) {
  const CasoCarteira& c = GetParam();
  const ConferenciaCarteira r = ConferirCarteira(c.banco, QString::fromLatin1(c.textoBanco), Valores(c), kAnoCarteira);
  if (*c.recusa) {
    ASSERT_TRUE(r.recusa.has_value());
    EXPECT_TRUE(r.recusa->texto.contains(QString::fromUtf8(c.recusa))) << r.recusa->texto.toStdString();
  } else {
    EXPECT_FALSE(r.recusa.has_value()) << r.recusa->titulo.toStdString() << " / " << r.recusa->texto.toStdString();
  }
  if (*c.aviso) {
    ASSERT_TRUE(r.aviso.has_value());
    EXPECT_TRUE(r.aviso->texto.contains(QString::fromUtf8(c.aviso)));
  } else {
    EXPECT_FALSE(r.aviso.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Bancos, RegrasCarteira, ::testing::ValuesIn(kCasosCarteira),
                         [](const ::testing::TestParamInfo<CasoCarteira>& i) { return std::string(i.param.nome); });

TEST(RegrasCarteiraMensagens, TituloEFiguraDaPrimeiraFalha) {
  ValoresCarteira v;
  v.Definir("Car", "175");
  v.Definir("ProNumBol", "1");
  v.Definir("DiaBai", "1");
  const ConferenciaCarteira r = ConferirCarteira(184, " 184 ", v, kAnoCarteira);
  ASSERT_TRUE(r.recusa.has_value());
  EXPECT_EQ(r.recusa->titulo, QString::fromUtf8("Nosso Número Incorreto"));
  EXPECT_EQ(r.recusa->texto, QStringLiteral("Carteira 175 exige 8 dígitos."));
  EXPECT_EQ(r.recusa->figura, 1);

  ValoresCarteira b;
  b.Definir("Car", "109");
  b.Definir("ProNumBol", "1");
  const ConferenciaCarteira itau = ConferirCarteira(341, "341", b, kAnoCarteira);
  ASSERT_TRUE(itau.recusa.has_value());
  EXPECT_EQ(itau.recusa->figura, 4);
}

TEST(RegrasCarteiraMensagens, EmissaoDoBoleto) {
  for (const char* v : {"", "Banco emite", "Cliente emite", "Banco reemite", "Banco não reemite"})
    EXPECT_TRUE(EmissaoBoletoValida(QString::fromUtf8(v))) << v;
  for (const char* v : {"banco emite", "Banco", "X"}) EXPECT_FALSE(EmissaoBoletoValida(QString::fromUtf8(v))) << v;
}
}  // namespace
