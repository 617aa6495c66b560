// The CNAB 240 remittance of bank 341 against a fixed expected file, and
// the fields its wallet and collection data decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados341 = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto341() {
  RemessaContexto c = ContextoTeste(QStringLiteral("341"), QStringLiteral("109"));
  c.Ban = QStringLiteral("Itaú Unibanco");
  c.PadCNA = QStringLiteral("240");
  c.AgeDig = QStringLiteral("7");
  c.CcDig = QStringLiteral("5");
  return c;
}

TituloRemessa Titulo341(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("109"));
  t.NumBlo = QStringLiteral("12345678");
  t.Cobranca.Car = QStringLiteral("109");
  return t;
}

QByteArray Remessa341(const RemessaContexto& c, const std::vector<TituloRemessa>& t, ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa341_240, 240, c, t, r);
}

TEST(Remessa341, DoisTitulosUmDelesSemValor) {
  TituloRemessa zero = Titulo341(502);
  zero.VlrPag = Decimal();
  ResultadoRemessa r;
  const QByteArray f = Remessa341(Contexto341(), {Titulo341(501), zero}, &r);
  CompararComDourado(f, kDados341 + QStringLiteral("remessa341_dois_titulos.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 10);
  // The file header carries the account digit; the batch header and P the
  // first digit of 7 + 5.
  EXPECT_EQ(Pos(f, 1, 53, 72), "0" "1234" " " "0000000" "98765" " " "5");
  EXPECT_EQ(Pos(f, 1, 144, 171), "05032026143015000012040" "00000");
  EXPECT_EQ(Pos(f, 2, 54, 73), "0" "1234" " " "0000000" "98765" " " "1");
  // Wallet, our-number as stored and its digit (agency, account, wallet, number).
  EXPECT_EQ(Pos(f, 3, 18, 49), "0" "1234" " " "0000000" "98765" " " "1" "109" "12345678" "4");
  EXPECT_EQ(Pos(f, 3, 63, 72), "501       ");
  EXPECT_EQ(Pos(f, 3, 78, 100), "10042026000000000030000");
  // No protest anywhere, write-off after 29 days.
  EXPECT_EQ(Pos(f, 3, 221, 226), "300129");
  EXPECT_EQ(Pos(f, 4, 34, 63), QByteArray("JOSE DA CONCEICAO").leftJustified(30));
  EXPECT_EQ(Pos(f, 4, 74, 93), "RUA DAS ACACIAS, 120");
  // The title of value zero is written like any other.
  EXPECT_EQ(Pos(f, 6, 9, 14), "00004P");
  EXPECT_EQ(Pos(f, 6, 86, 100), QByteArray(15, '0'));
  EXPECT_EQ(Pos(f, 9, 18, 23), "000008");
  EXPECT_EQ(Pos(f, 10, 18, 29), "000001000010");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
}

TEST(Remessa341, ProtestoEBaixaDaParcelaSenaoDaCarteira) {
  struct {
    const char* nome;
    QString pro, diaPro, proCarteira, diaProCarteira, bai, diaBai;
    const char* esperado;  // 221-226
  } casos[] = {
      {"sem protesto", "", "", "", "10", "", "", "300129"},
      {"carteira protesta, dias da parcela", "0", "7", "1", "10", "1", "5", "107105"},
      {"carteira protesta, dias da carteira", "0", "", "1", "10", "0", "", "110229"},
      {"parcela protesta", "1", "5", "0", "10", "", "45", "105145"},
      {"carteira sem protesto", "", "", "0", "10", "", "", "300129"},
  };
  for (const auto& k : casos) {
    RemessaContexto c = Contexto341();
    c.Carteira.Pro = k.proCarteira;
    c.Carteira.DiaPro = k.diaProCarteira;
    TituloRemessa t = Titulo341(601);
    t.Cobranca.Pro = k.pro;
    t.Cobranca.DiaPro = k.diaPro;
    t.Cobranca.Bai = k.bai;
    t.DiaBai = k.diaBai;
    EXPECT_EQ(Pos(Remessa341(c, {t}), 3, 221, 226), k.esperado) << k.nome;
  }
}

TEST(Remessa341, CarenciaEEnderecoDoImovel) {
  RemessaContexto c = Contexto341();
  c.DiasCarencia = 2;
  c.Imobiliaria = true;
  TituloRemessa t = Titulo341(701);
  t.Imovel = {QStringLiteral("Av. Sete de Setembro, 10"), QStringLiteral("Apto 4"), QStringLiteral("80230000"),
              QStringLiteral("Curitiba"), QStringLiteral("PR")};
  const QByteArray f = Remessa341(c, {t});
  EXPECT_EQ(Pos(f, 3, 78, 85), "12042026");
  EXPECT_EQ(Pos(f, 3, 119, 126), "10042026");
  EXPECT_EQ(Pos(f, 3, 143, 150), "12042026");
  EXPECT_EQ(Pos(f, 5, 19, 26), "12042026");
  EXPECT_EQ(Pos(f, 5, 43, 50), "12042026");
  EXPECT_EQ(Pos(f, 4, 74, 153), QByteArray("AV. SETE DE SETEMBRO, 10").leftJustified(40) +
                                    QByteArray("APTO 4").leftJustified(15) + "80230000" +
                                    QByteArray("CURITIBA").leftJustified(15) + "PR");
}

TEST(Remessa341, CarteiraOuNossoNumeroForaDoTamanhoRecusados) {
  struct {
    QString car, numBlo;
    const char* posicoes;
  } casos[] = {
      {"10", "12345678", "posições 38-40"},
      {"109", "1234567", "posições 41-48"},
  };
  for (const auto& k : casos) {
    TituloRemessa t = Titulo341(801);
    t.Cobranca.Car = k.car;
    t.NumBlo = k.numBlo;
    ArquivoRemessa a(240);
    try {
      GerarRemessa341_240(Contexto341(), {t}, a);
      ADD_FAILURE() << "título fora do tamanho aceito: " << k.posicoes;
    } catch (const ErroRegistroRemessa& e) {
      EXPECT_TRUE(e.Mensagem().contains(QLatin1String("Parcela 801"))) << e.what();
      EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(k.posicoes))) << e.what();
    }
  }
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("341"), QStringLiteral("240")).escritor, &GerarRemessa341_240);
}

}  // namespace
