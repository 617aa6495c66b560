// The CNAB 400 remittance of bank 399 against fixed expected files, and
// the fields its collection data and wallet decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados399L = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto399L() {
  RemessaContexto c = ContextoTeste(QStringLiteral("399"), QStringLiteral("1"));
  c.Con = QStringLiteral("9876543");
  return c;
}

TituloRemessa Titulo399L(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("1"));
  t.NumBlo = QStringLiteral("1234567890");
  return t;
}

QByteArray Remessa399L(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                       ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa399_400, 400, c, t, r);
}

TEST(Remessa399_400, SemTitulosCabecalhoERodapeComSequencia2) {
  const QByteArray f = Remessa399L(Contexto399L(), {});
  CompararComDourado(f, kDados399L + QStringLiteral("remessa399_400_vazia.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 2);
  EXPECT_EQ(Pos(f, 1, 27, 46), "0" "1234" "55" "12349876543" "  ");
  EXPECT_EQ(Pos(f, 1, 77, 108), "399HSBC           05032601600BPI");
  EXPECT_EQ(Pos(f, 2, 1, 1), "9");
  EXPECT_EQ(Pos(f, 2, 395, 400), "000002");
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("399"), QStringLiteral("400")).escritor, &GerarRemessa399_400);
}

TEST(Remessa399_400, DoisTitulosComSequencias) {
  auto b = Titulo399L(502);
  b.Raz = QStringLiteral("Construtora Horizonte S/A");
  b.Cgc = QStringLiteral("11222333000181");
  b.Pes = 2;
  b.Cobranca.CodMovRem = QStringLiteral("2");
  ResultadoRemessa r;
  const QByteArray f = Remessa399L(Contexto399L(), {Titulo399L(501), b}, &r);
  CompararComDourado(f, kDados399L + QStringLiteral("remessa399_400_dois_titulos.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 4);
  EXPECT_EQ(Pos(f, 2, 1, 37), "102" "12345678000195" "0" "1234" "55" "12349876543" "00");
  EXPECT_EQ(Pos(f, 2, 63, 73), "01234567890");
  EXPECT_EQ(Pos(f, 2, 108, 110), "101");  // wallet and no movement code: entry
  EXPECT_EQ(Pos(f, 3, 108, 110), "102");
  EXPECT_EQ(Pos(f, 2, 140, 179), "399" "00000" "01" "N" "050326" "00" "68" "0000000000002" "100426");
  EXPECT_EQ(Pos(f, 2, 219, 234), "0100012345678909");
  EXPECT_EQ(Pos(f, 3, 219, 234), "0211222333000181");
  EXPECT_EQ(Pos(f, 2, 391, 400), "S" "00" "9" "000002");
  EXPECT_EQ(Pos(f, 3, 395, 400), "000003");
  EXPECT_EQ(Pos(f, 4, 395, 400), "000004");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
}

TEST(Remessa399_400, InstrucaoEDiasDeProtesto) {
  const CasoProtesto casos[] = {
      {"", "", "", "", "", "0000"},      // nobody asks
      {"", "1", "0", "", "6", "7506"},   // the wallet, TipDia 0
      {"", "1", "1", "", "6", "7706"},   // the wallet, TipDia 1
      {"1", "1", "0", "8", "6", "7708"}, // the instalment, whatever the wallet's TipDia
      {"1", "", "", "", "", "7700"},
  };
  for (const auto& k : casos) {
    auto c = Contexto399L();
    auto t = Titulo399L(601);
    AplicarProtesto(k, c, t);
    const QByteArray f = Remessa399L(c, {t});
    EXPECT_EQ(Pos(f, 2, 157, 158) + Pos(f, 2, 392, 393), k.esperado) << k.pro << "/" << k.carPro << "/" << k.tipDia;
  }
}

TEST(Remessa399_400, EnderecoCortadoSemAcentosEMaiusculo) {
  auto t = Titulo399L(701);
  t.Raz = QStringLiteral("Associação Beneficente dos Moradores do Jardim São João");
  t.Rua = QStringLiteral("Avenida Presidente Getúlio Vargas, 1234, fundos");
  t.Bai = QStringLiteral("Jardim Botânico");
  t.Cid = QStringLiteral("São José dos Pinhais");
  const QByteArray f = Remessa399L(Contexto399L(), {t});
  EXPECT_EQ(Pos(f, 2, 235, 274), "ASSOCIACAO BENEFICENTE DOS MORADORES DO ");
  EXPECT_EQ(Pos(f, 2, 275, 314), "AVENIDA PRESIDENTE GETULIO VARGAS, 123" "  ");
  EXPECT_EQ(Pos(f, 2, 315, 351), "JARDIM BOTAN" "80010000" "SAO JOSE DOS PI" "PR");
}

}  // namespace
