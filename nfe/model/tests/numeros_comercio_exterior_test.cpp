#include <gtest/gtest.h>

#include "foundation/relogio.h"
#include "nfe/model/numeros_comercio_exterior.h"

namespace {
// The clock stands on 15/06/2026: the year windows are built around 26.
class NumerosComercioExterior : public ::testing::Test {
protected:
  void SetUp() override { Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); }); }
  void TearDown() override { Relogio::DefinirAgora({}); }
};

struct CasoNumeroComercio {
  bool (*validar)(const QString&);
  const char* numero;
  bool aceito;
};

TEST_F(NumerosComercioExterior, TabelaDeCasos) {
  const CasoNumeroComercio casos[] = {
      {ValidarDI, "251234567890", true},
      {ValidarDI, "271234567890", true},
      {ValidarDI, "241234567890", false},  // two years back
      {ValidarDI, "25123456789", false},
      {ValidarDI, "25/1234567-8", false},  // not reduced to digits
      {ValidarDIComDigito, "226123456785", true},
      {ValidarDIComDigito, "22612345670", true},
      {ValidarDIComDigito, "326123456781", false},  // first digit
      {ValidarDIComDigito, "2-26.123.456.785", true},
      {ValidarDIComDigito, "425123456780", true},
      {ValidarDIComDigito, "226123456784", false},  // check digit
      {ValidarDIComDigito, "224123456789", false},  // year
      {ValidarRegistroExportacao, "260000000001", true},
      {ValidarRegistroExportacao, "260000000999", true},
      {ValidarRegistroExportacao, "260000000000", false},
      {ValidarRegistroExportacao, "240000000001", false},
      {ValidarDrawback, "241234565", true},  // two years back is inside its window
      {ValidarDrawback, "281234566", true},
      {ValidarDrawback, "231234562", false},
      {ValidarDrawback, "241234564", false},
      {ValidarDrawback, "20241234565", true},  // 11 digits: from the third
      {ValidarDrawback, "2412345650", false},
      {ValidarRECOPI, "20170331123456789094", true},
      {ValidarRECOPI, "2017.0331.1234.5678.9094", true},
      {ValidarRECOPI, "20170331123456789095", false},
      {ValidarRECOPI, "20170331123456789184", false},
      {ValidarNVE, "AB1234", true},
      {ValidarNVE, "zb0000", true},
      {ValidarNVE, "A11234", false},
      {ValidarNVE, "AB123", false},
      {ValidarNVE, "AB12345", false},
      {ValidarNVE, "ÁB1234", false},
      {ValidarNVE, "AB12 4", false},
  };
  for (const CasoNumeroComercio& c : casos)
    EXPECT_EQ(c.validar(QString::fromUtf8(c.numero)), c.aceito) << c.numero;
}

TEST_F(NumerosComercioExterior, JanelaAcompanhaORelogio) {
  EXPECT_TRUE(ValidarDI(QStringLiteral("251234567890")));
  Relogio::DefinirAgora([] { return QDateTime(QDate(2028, 1, 2), QTime(0, 0)); });
  EXPECT_FALSE(ValidarDI(QStringLiteral("251234567890")));
  EXPECT_FALSE(ValidarRegistroExportacao(QStringLiteral("260000000001")));
  EXPECT_TRUE(ValidarDrawback(QStringLiteral("261234560")));
}
}  // namespace
