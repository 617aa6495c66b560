// test-label: unit
// The device behind the scale's configured port name, and a port that
// cannot be opened told to the caller.
#include "platform/balanca_serial.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(BalancaSerial, DispositivoDoNomeDaPorta) {
  const struct {
    const char* porta;
    const char* dispositivo;
  } casos[] = {
      {"COM1", "/dev/ttyS0"}, {"com3", "/dev/ttyS2"}, {"COM12", "/dev/ttyS11"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"COM0", "COM0"}, {"COM1A", "COM1A"},
  };
  for (const auto& c : casos) EXPECT_EQ(DispositivoPortaSerial(c.porta), c.dispositivo) << c.porta;
}

TEST(BalancaSerial, PortaQueNaoAbreDizPorque) {
  QTemporaryDir pasta;
  BalancaSerial balanca;
  QString erro;
  EXPECT_FALSE(balanca.Abrir(pasta.filePath("sem_porta"), erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_FALSE(balanca.Aberta());
}

}  // namespace
