// The CNAB 400 remittance of bank 341 against fixed expected files, and
// the fields its wallet, rates, protest settings and the real-estate
// module decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados341L = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto341L(const QString& car = QStringLiteral("109")) {
  RemessaContexto c = ContextoTeste(QStringLiteral("341"), car);
  c.Ban = QStringLiteral("Itaú");
  return c;
}

TituloRemessa Titulo341L(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("109"));
  t.NumBlo = QStringLiteral("1234567");
  t.Cobranca.Car = QStringLiteral("109");
  return t;
}

QByteArray Remessa341L(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                       ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa341_400, 400, c, t, r);
}

TEST(Remessa341_400, SemTitulosCabecalhoERodape) {
  const QByteArray f = Remessa341L(Contexto341L(), {});
  CompararComDourado(f, kDados341L + QStringLiteral("remessa341_400_vazia.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 2);
  EXPECT_EQ(Pos(f, 1, 1, 26), "01REMESSA01COBRANCA       ");
  EXPECT_EQ(Pos(f, 1, 27, 46), "1234" "00" "98765" "4" "        ");
  EXPECT_EQ(Pos(f, 1, 77, 100), "341ITAU           050326");
  EXPECT_EQ(Pos(f, 2, 395, 400), "000002");
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("341"), QStringLiteral("400")).escritor, &GerarRemessa341_400);
}

TEST(Remessa341_400, DoisTitulosComSequencias) {
  auto b = Titulo341L(502);
  b.Raz = QStringLiteral("Construtora Horizonte S/A");
  b.Cgc = QStringLiteral("11222333000181");
  b.Pes = 2;
  b.NumBlo = QStringLiteral("88");
  b.Cobranca.CodMovRem = QStringLiteral("02 = Pedido de Baixa");
  b.Cobranca.DiaPro = QStringLiteral("7");
  ResultadoRemessa r;
  const QByteArray f = Remessa341L(Contexto341L(), {Titulo341L(501), b}, &r);
  CompararComDourado(f, kDados341L + QStringLiteral("remessa341_400_dois_titulos.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 4);
  EXPECT_EQ(Pos(f, 2, 1, 37), "1" "02" "12345678000195" "1234" "00" "98765" "4" "    " "0000");
  EXPECT_EQ(Pos(f, 2, 38, 62), QByteArray("501").leftJustified(25));
  EXPECT_EQ(Pos(f, 2, 108, 160), "I01" "501       " "100426" "0000000030000" "341" "00000" "01" "A" "050326"
                                 "44" "94");
  EXPECT_EQ(Pos(f, 2, 174, 179), "100426");
  EXPECT_EQ(Pos(f, 2, 219, 234), "0100012345678909");
  EXPECT_EQ(Pos(f, 2, 386, 400), "110426" "00" " " "000002");
  EXPECT_EQ(Pos(f, 3, 109, 110), "02");
  EXPECT_EQ(Pos(f, 3, 219, 234), "0211222333000181");
  EXPECT_EQ(Pos(f, 3, 392, 400), "07" " " "000003");
  EXPECT_EQ(Pos(f, 4, 395, 400), "000004");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
}

TEST(Remessa341_400, NossoNumeroECarteira) {
  auto t = Titulo341L(601);
  // Wallet 112 on the form: the bank numbers the slip, eight zeros.
  EXPECT_EQ(Pos(Remessa341L(Contexto341L(QStringLiteral("112")), {t}), 2, 63, 70), "00000000");
  // Another wallet: the number as stored, left-aligned.
  EXPECT_EQ(Pos(Remessa341L(Contexto341L(), {t}), 2, 63, 70), "1234567 ");
  EXPECT_EQ(Pos(Remessa341L(Contexto341L(), {t}), 2, 71, 86), QByteArray(13, '0') + "109");
  // An instalment without its own wallet goes in wallet 112.
  t.Cobranca.Car.clear();
  EXPECT_EQ(Pos(Remessa341L(Contexto341L(), {t}), 2, 84, 86), "112");
}

TEST(Remessa341_400, JurosPorDiaEmCentavos) {
  auto c = Contexto341L();
  auto t = Titulo341L(701);
  t.VlrPag = Decimal(100);
  c.PercentualJuroMes = Decimal(3);
  EXPECT_EQ(Pos(Remessa341L(c, {t}), 2, 161, 173), "0000000000010");  // 3 % of 100,00 / 30
  t.Cobranca.TaxMenJur = QStringLiteral("6.0000");
  EXPECT_EQ(Pos(Remessa341L(c, {t}), 2, 161, 173), "0000000000020");  // the instalment's own rate
  t.Cobranca.TaxMenJur = QStringLiteral("0");
  EXPECT_EQ(Pos(Remessa341L(c, {t}), 2, 161, 173), QByteArray(13, '0'));
}

TEST(Remessa341_400, PrimeiraInstrucaoEDiasDeProtesto) {
  const CasoProtesto casos[] = {
      {"1", "", "", "5", "", "3405"},    // the instalment asks
      {"1", "1", "1", "", "", "3400"},   // the instalment's, whatever the wallet's TipDia
      {"", "1", "1", "", "10", "3510"},  // the wallet asks, TipDia 1
      {"", "1", "0", "", "10", "3410"},  // the wallet asks, TipDia 0
      {"", "", "", "", "", "4400"},      // nobody asks
  };
  for (const auto& k : casos) {
    auto c = Contexto341L();
    auto t = Titulo341L(801);
    AplicarProtesto(k, c, t);
    const QByteArray f = Remessa341L(c, {t});
    EXPECT_EQ(Pos(f, 2, 157, 158) + Pos(f, 2, 392, 393), k.esperado) << k.pro << "/" << k.carPro << "/" << k.tipDia;
  }
}

TEST(Remessa341_400, ParcelaDoImovelNoLugarDoAvalista) {
  auto c = Contexto341L();
  auto t = Titulo341L(901);
  t.NumPar = QStringLiteral("E3");
  t.ParcelasGrupo = 3;
  t.DesImo = QStringLiteral("Residencial Águas Claras, Bloco B, Apto 204");
  // Without the real-estate module: blanks.
  EXPECT_EQ(Pos(Remessa341L(c, {t}), 2, 352, 381), QByteArray(30, ' '));
  c.ModuloImobiliario = true;
  const QByteArray f = Remessa341L(c, {t});
  CompararComDourado(f, kDados341L + QStringLiteral("remessa341_400_imovel.rem"));
  EXPECT_EQ(Pos(f, 2, 352, 385), "PAR:E3/3 RESIDENCIAL AGUAS CLA" "    ");
}

}  // namespace
