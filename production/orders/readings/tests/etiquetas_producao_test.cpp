#include "production/orders/readings/etiquetas_producao.h"

#include <gtest/gtest.h>

namespace {

struct CasoMercadoria {
  const char* codigo;
  const char* ordem;
  ResultadoLeituraMercadoria esperado;
};

TEST(EtiquetasProducao, EtiquetaDeMercadoria) {
  const CasoMercadoria casos[] = {
      {"0003450012", "", LeituraMercadoria{345, 12}},
      // The label's own order wins over the one typed.
      {"0003450012", "7", LeituraMercadoria{345, 12}},
      // A sales code takes the typed order; without it the station tells so.
      {"000345", "7", LeituraMercadoria{345, 7}},
      {"000345", "", CodigoVendaSemOrdem{}},
      // With "O.P." any length reads: nine characters give the order of 7-9.
      {"000345001", "7", LeituraMercadoria{345, 1}},
      {"12345", "", LeituraIgnorada{}},
      {"00034500123", "", LeituraIgnorada{}},
      {"", "7", LeituraIgnorada{}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LerEtiquetaMercadoria(QString::fromLatin1(c.codigo), QString::fromLatin1(c.ordem)), c.esperado)
        << c.codigo << " / " << c.ordem;
}

TEST(EtiquetasProducao, EtiquetaDeEtapa) {
  EXPECT_EQ(LerEtiquetaEtapa(QStringLiteral("00420001230000007005")), (LeituraEtapa{42, 123, 7, 5}));
  for (const char* recusado : {"0042000123000000700", "004200012300000070050", "0042000123000000700A", ""})
    EXPECT_FALSE(LerEtiquetaEtapa(QString::fromLatin1(recusado))) << recusado;
}

}  // namespace
