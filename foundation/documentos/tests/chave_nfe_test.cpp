// The state codes and the check digit shared by every access key.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/documentos/chave_nfe.h"

namespace {
TEST(CodigoUFIBGE, OsVinteESeteEstadosEOsQueDaoZero) {
  const struct {
    const char* uf;
    int codigo;
  } casos[] = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
      {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
      {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
      {"sp", 35}, {" rs ", 43},                      // case and blanks do not matter
      {"EX", 0}, {"", 0}, {"XX", 0}, {"SPX", 0},     // abroad, empty, unknown
  };
  for (const auto& c : casos) EXPECT_EQ(CodigoUFIBGE(QString::fromLatin1(c.uf)), c.codigo) << c.uf;
}

TEST(DigitoModulo11Chave, PesosDeDoisANoveDaDireitaERestosZeroEUm) {
  const struct {
    const char* digitos;
    int digito;
  } casos[] = {
      {"3524031122233300018155001000000123112345678", 8},   // a published example
      {"3524031122233300018155001000000003100000001", 0},   // remainder 1
      {"3524031122233300018155001000000015100000001", 0},   // remainder 0
      {"1", 9},                                              // 1*2 = 2: 11 - 2
      {"11", 6},                                             // 1*3 + 1*2 = 5
      {"100000000", 9},                                      // the ninth from the right weighs 2 again
      {"", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(DigitoModulo11Chave(QString::fromLatin1(c.digitos)), c.digito) << c.digitos;
  EXPECT_THROW(DigitoModulo11Chave("12a4"), std::invalid_argument);
}
}  // namespace
