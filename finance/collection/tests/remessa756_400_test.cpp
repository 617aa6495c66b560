// The CNAB 400 remittance of bank 756 against fixed expected files: the
// header's three forms, the detail's wallet and modality forms, and the
// refusal of a wallet-"1" our-number the bank's digit rule cannot weigh.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados756L = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto756L(const QString& car = QStringLiteral("1"), const QString& modalidade = QStringLiteral("01")) {
  RemessaContexto c = ContextoTeste(QStringLiteral("756"), car);
  c.Ban = QStringLiteral("Sicoob");
  c.CodCedDig = QStringLiteral("3");
  c.Pos = QStringLiteral("01");
  c.ModSer = modalidade;
  c.Carteira.ModSer = modalidade;
  c.Cgc = QStringLiteral("12.345.678/0001-95");
  return c;
}

TituloRemessa Titulo756L(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("1"));
  t.NumBlo = QStringLiteral("0000321");
  t.Rua = QStringLiteral("Rua XV de Novembro, 1/2 - fundos");
  return t;
}

QByteArray Remessa756L(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                       ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa756_400, 400, c, t, r);
}

TEST(Remessa756_400, Carteira1Modalidade01TresTitulos) {
  std::vector<TituloRemessa> titulos = {Titulo756L(501), Titulo756L(502), Titulo756L(503)};
  titulos[1].Cobranca.DiaPro = QStringLiteral("5");
  titulos[2].Cobranca.DisBlo = QStringLiteral("Banco");
  ResultadoRemessa r;
  const QByteArray f = Remessa756L(Contexto756L(), titulos, &r);
  CompararComDourado(f, kDados756L + QStringLiteral("remessa756_400_carteira1.rem"));
  const auto registros = RegistrosCnab(f);
  ASSERT_EQ(registros.size(), 5);
  // The service literal keeps its cedilla, one byte, and the header 400.
  EXPECT_EQ(registros[0].size(), 400);
  EXPECT_EQ(Pos(f, 1, 12, 26), QByteArray("COBRAN\xC7" "A       "));
  EXPECT_EQ(Pos(f, 1, 27, 46), "1234" "5" "01234567" "3" "      ");
  EXPECT_EQ(Pos(f, 1, 77, 117), "756BANCOOBCED     050326" "0000012" "          ");
  // The company's CNPJ typed with its marks: type 02 and fourteen digits.
  EXPECT_EQ(Pos(f, 2, 1, 37), "1" "02" "12345678000195" "1234" "5" "00098765" "4" "000000");
  // Our-number in eleven digits and its digit.
  EXPECT_EQ(Pos(f, 2, 63, 74), "00000000321" "2");
  EXPECT_EQ(Pos(f, 2, 89, 110), "0" "00000" "0" "000000" "    " "2" "01" "01");
  EXPECT_EQ(Pos(f, 2, 140, 173), "756" "1234" "5" "01" "1" "010326" "01" "00" "010000" "020000" "2");
  EXPECT_EQ(Pos(f, 2, 193, 205), "9000000000000");
  EXPECT_EQ(Pos(f, 2, 275, 311), QByteArray("RUA XV DE NOVEMBRO, 12  FUNDOS").leftJustified(37));
  EXPECT_EQ(Pos(f, 2, 392, 394), "00 ");
  EXPECT_EQ(Pos(f, 3, 392, 394), "05 ");
  EXPECT_EQ(Pos(f, 4, 173, 173), "1");
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(Pos(f, n, 395, 400), QByteArray::number(n).rightJustified(6, '0'));
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502, 503}));
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("756"), QStringLiteral("400")).escritor, &GerarRemessa756_400);
}

TEST(Remessa756_400, Modalidade01OutraCarteiraEnderecoCurto) {
  auto c = Contexto756L(QStringLiteral("2"));
  c.Cgc = QStringLiteral("123.456.789-09");
  auto t = Titulo756L(601);
  t.NumBlo = QStringLiteral("123456");
  t.Cobranca.DiaPro = QStringLiteral("5");
  const QByteArray f = Remessa756L(c, {t});
  CompararComDourado(f, kDados756L + QStringLiteral("remessa756_400_carteira2.rem"));
  EXPECT_EQ(Pos(f, 1, 12, 26), "COBRANCA       ");
  EXPECT_EQ(Pos(f, 1, 27, 46), QByteArray("12341234567").leftJustified(20));
  EXPECT_EQ(Pos(f, 1, 77, 117), "756BANCOOB        050326" "        " "SX" "0000000");
  // A CPF: type 01.
  EXPECT_EQ(Pos(f, 2, 2, 17), "01" "00012345678909");
  EXPECT_EQ(Pos(f, 2, 32, 37), "123456");
  EXPECT_EQ(Pos(f, 2, 63, 74), "000000123456");
  EXPECT_EQ(Pos(f, 2, 193, 205), QByteArray(13, '0'));
  // Street 25, city 13, state, blanks, CEP: no protest days.
  EXPECT_EQ(Pos(f, 2, 275, 351), "RUA XV DE NOVEMBRO, 12  F" "CURITIBA     " "PR" "            " "80010000" " "
                                 "0000000000000000");
  EXPECT_EQ(Pos(f, 2, 352, 394), QByteArray(43, ' '));
}

TEST(Remessa756_400, OutraModalidadeCabecalhoSemBanco) {
  auto c = Contexto756L(QStringLiteral("3"), QStringLiteral("02"));
  auto t = Titulo756L(701);
  const QByteArray f = Remessa756L(c, {t});
  CompararComDourado(f, kDados756L + QStringLiteral("remessa756_400_modalidade02.rem"));
  EXPECT_EQ(Pos(f, 1, 27, 117), QByteArray(20, '0') + QByteArray(30, ' ') + "000" + QByteArray(15, ' ') +
                                    "050326" + QByteArray(10, ' ') + "0000000");
  EXPECT_EQ(Pos(f, 1, 118, 217), QByteArray("COMERCIO DE PECAS LTDA").leftJustified(100));
  EXPECT_EQ(Pos(f, 1, 218, 394), QByteArray(177, ' '));
  // Wallet 3 carries the assignor; the second address form.
  EXPECT_EQ(Pos(f, 2, 90, 101), "12345" "3" "000000");
  EXPECT_EQ(Pos(f, 2, 312, 326), "JARDIM AMERICA ");
}

TEST(Remessa756_400, JurosEMultaVezesCem) {
  auto c = Contexto756L();
  c.PercentualJuroMes = Decimal(2);
  c.PercentualMulta = *Decimal::LerSimples(u"2.5");
  auto t = Titulo756L(801);
  t.Cobranca.TaxMenJur = QStringLiteral("1");
  EXPECT_EQ(Pos(Remessa756L(c, {t}), 2, 161, 172), "010000" "025000");
  t.Cobranca.TaxMenJur.clear();
  EXPECT_EQ(Pos(Remessa756L(c, {t}), 2, 161, 166), "020000");
}

TEST(Remessa756_400, DistribuicaoEAceite) {
  auto c = Contexto756L();
  auto t = Titulo756L(901);
  for (const char* disblo : {"", "Cliente"}) {
    t.Cobranca.DisBlo = QString::fromLatin1(disblo);
    EXPECT_EQ(Pos(Remessa756L(c, {t}), 2, 173, 173), "2") << disblo;
  }
  c.ModSer = QStringLiteral("1");
  EXPECT_EQ(Pos(Remessa756L(c, {t}), 2, 150, 150), "A");
}

TEST(Remessa756_400, NossoNumeroDaCarteira1SemSeteDigitosRecusado) {
  auto t = Titulo756L(1001);
  t.NumPar = QStringLiteral("3");
  t.NumBlo = QStringLiteral("000321");
  ArquivoRemessa a(400);
  try {
    GerarRemessa756_400(Contexto756L(), {Titulo756L(1000), t}, a);
    FAIL() << "sem recusa";
  } catch (const ErroRegistroRemessa& e) {
    EXPECT_EQ(e.Titulo(), "Erro ao gerar remessa");
    EXPECT_EQ(e.Mensagem(), "Parcela 3: o nosso número deve ter 7 dígitos na carteira 1");
  }
  EXPECT_EQ(a.Registros(), 0);
  // Other wallets take any number.
  EXPECT_EQ(Pos(Remessa756L(Contexto756L(QStringLiteral("2")), {t}), 2, 63, 74), "000000000321");
}

}  // namespace
