#include <gtest/gtest.h>

#include <string>

#include "foundation/documentos/inscricao.h"
#include "platform/dllinsce32.h"

namespace {
struct Caso {
  const char* uf;
  const char* numero;
};

// Valid registrations: the worked examples of the state rules and numbers
// built by the same rules.
const Caso Validas[] = {
    {"AC", "01.004.823/001-12"}, {"AC", "0198765432134"},
    {"AL", "24000004-8"},        {"AL", "248765434"},
    {"AP", "03.012.345-9"},      {"AP", "030180009"},        {"AP", "030500001"},
    {"AM", "04.123.456-1"},      {"AM", "999999990"},
    {"BA", "123456-63"},         {"BA", "612345-57"},        {"BA", "1000003-06"},  {"BA", "0612345-57"},
    {"CE", "06000001-5"},        {"CE", "069876541"},
    {"DF", "07300001001-09"},    {"DF", "0812345678952"},
    {"ES", "082345678"},         {"ES", "999999990"},
    {"GO", "10.987.654-7"},      {"GO", "151234566"},        {"GO", "110944020"},   {"GO", "110944021"},
    {"MA", "12000038-5"},        {"MA", "123456789"},
    {"MT", "0013000001-9"},      {"MT", "130000019"},        {"MT", "13210123453"},
    {"MS", "283456787"},         {"MS", "501234560"},
    {"MG", "062.307.904/0081"},  {"MG", "4331234560031"},
    {"PA", "15-999999-5"},       {"PA", "152345671"},
    {"PB", "06000001-5"},        {"PB", "160123453"},
    {"PR", "123.45678-50"},      {"PR", "9023307399"},
    {"PE", "0321418-40"},        {"PE", "123456797"},        {"PE", "18.1.001.0000004-9"},
    {"PI", "01234567-9"},        {"PI", "193016567"},
    {"RJ", "99.999.99-3"},       {"RJ", "86123452"},
    {"RN", "20.040.040-1"},      {"RN", "20.0.040.040-0"},
    {"RS", "224/3658792"},       {"RS", "0961234563"},
    {"RO", "0000000062521-3"},   {"RO", "101.62521-3"},
    {"RR", "24006628-1"},        {"RR", "241234568"},
    {"SC", "251.040.852"},
    {"SP", "110.042.490.114"},   {"SP", "123456785120"},     {"SP", "P-01100424.3/002"},
    {"SE", "27123456-3"},        {"SE", "271234563"},
    {"TO", "29.01.022783-6"},    {"TO", "290227836"},
};

// The same number with one digit changed (the last, or the one given).
std::string Alterar(const char* numero) {
  std::string r(numero);
  for (auto i = r.size(); i-- > 0;)
    if (r[i] >= '0' && r[i] <= '9') {
      r[i] = r[i] == '9' ? '0' : static_cast<char>(r[i] + 1);
      break;
    }
  return r;
}

TEST(ConsisteInscricaoEstadual, NumerosValidosDosEstados) {
  for (const Caso& c : Validas) EXPECT_EQ(ConsisteInscricaoEstadual(c.numero, c.uf), 0) << c.uf << " " << c.numero;
}

TEST(ConsisteInscricaoEstadual, UmDigitoAlteradoEInvalido) {
  for (const Caso& c : Validas) {
    const std::string n(c.numero);
    if (n.starts_with("11094402")) continue;   // Goiás: both endings are valid
    if (n.starts_with("P")) continue;          // the rural check digit is not the last one
    const std::string alterado = Alterar(c.numero);
    EXPECT_EQ(ConsisteInscricaoEstadual(alterado.c_str(), c.uf), 1) << c.uf << " " << alterado;
  }
}

TEST(ConsisteInscricaoEstadual, VerificadorDoMeioAlterado) {
  // First check digits: Acre, Minas Gerais, Paraná, Pernambuco, São Paulo, Bahia.
  const Caso casos[] = {{"AC", "0100482300102"}, {"MG", "0623079040071"}, {"PR", "1234567840"},
                        {"PE", "032141830"},     {"SP", "110042491114"},  {"BA", "12345653"},
                        {"SP", "P-01100424.4/002"}};
  for (const Caso& c : casos) EXPECT_EQ(ConsisteInscricaoEstadual(c.numero, c.uf), 1) << c.uf << " " << c.numero;
}

TEST(ConsisteInscricaoEstadual, TamanhoPrefixoELetras) {
  const Caso casos[] = {
      {"SP", "11004249011"},  {"SP", ""},         {"SC", "25104085"},   {"AC", "0200482300112"},
      {"AL", "250000048"},    {"RR", "250066281"}, {"PA", "169999995"},  {"TO", "29040227836"},
      {"SP", "X110042490114"}, {"RJ", "9999999A3"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ConsisteInscricaoEstadual(c.numero, c.uf), 1) << c.uf << " " << c.numero;
}

TEST(ConsisteInscricaoEstadual, IsentoEEstadosDesconhecidos) {
  EXPECT_EQ(ConsisteInscricaoEstadual("ISENTO", "SP"), 0);
  EXPECT_EQ(ConsisteInscricaoEstadual("isento", "mg"), 0);
  EXPECT_EQ(ConsisteInscricaoEstadual("123", "EX"), 0);
  EXPECT_EQ(ConsisteInscricaoEstadual("110.042.490.114", "sp"), 0);
}

TEST(ValidarInscricaoEstadual, ComABibliotecaCarregada) {
  CarregarDllInscE32();
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
  EXPECT_FALSE(ValidarInscricaoEstadual(QStringLiteral("110.042.490.115"), QStringLiteral("SP")));
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("ISENTO"), QStringLiteral("RJ")));
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("ABC"), QStringLiteral("EX")));
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("062.307.904/0081 ME"), QStringLiteral("MG")));
  DefinirBibliotecaInscricao(nullptr);
}
}  // namespace
