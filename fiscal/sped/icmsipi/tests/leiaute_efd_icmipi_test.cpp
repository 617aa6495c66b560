// test-label: unit
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"

#include <gtest/gtest.h>

namespace {

TEST(LeiauteEfdIcmIpi, VersaoPeloFimDoPeriodo) {
  const struct { QDate fim; const char* versao; } casos[] = {
      {QDate(2014, 12, 31), "008"}, {QDate(2015, 1, 1), "009"},  {QDate(2015, 1, 31), "009"},
      {QDate(2015, 12, 31), "009"}, {QDate(2016, 1, 31), "010"}, {QDate(2016, 12, 31), "010"},
      {QDate(2017, 1, 1), "011"},   {QDate(2017, 1, 31), "011"}, {QDate(2020, 5, 31), "011"},
  };
  for (const auto& c : casos) EXPECT_EQ(CodigoVersaoEfdIcmIpi(c.fim), c.versao) << c.fim.toString().toStdString();
}

TEST(LeiauteEfdIcmIpi, NomeDoArquivoPeloMesFinal) {
  EXPECT_EQ(NomeArquivoEfdIcmIpi(QDate(2017, 1, 31)), "EFD_ICMS_IPI_01_2017.txt");
  EXPECT_EQ(NomeArquivoEfdIcmIpi(QDate(2016, 12, 15)), "EFD_ICMS_IPI_12_2016.txt");
}

TEST(LeiauteEfdIcmIpi, TipoDoItemPelaSecao) {
  const struct { int tip; const char* tipo; } casos[] = {
      {0, "04"}, {1, "01"}, {2, "99"}, {3, "99"}, {4, "99"}, {5, "07"}, {6, "06"}, {7, "99"},
      {8, "00"}, {9, "09"}, {10, "99"}, {kSecaoNaoEncontrada, "99"},
  };
  for (const auto& c : casos) EXPECT_EQ(TipoItemEfd(c.tip), c.tipo) << c.tip;
}

}  // namespace
