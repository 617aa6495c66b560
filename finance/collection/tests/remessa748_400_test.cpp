// The CNAB 400 remittance of bank 748 against a fixed expected file, the
// fields its rates and settings decide, and the our-number digits of a
// thousand titles against the independent rule.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "finance/collection/tests/oraculo_digito.h"
#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados748L = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto748L() {
  RemessaContexto c = ContextoTeste(QStringLiteral("748"), QStringLiteral("1"));
  c.Ban = QStringLiteral("Sicredi");
  c.CodCed = QStringLiteral("12345");
  c.CodCedDig = QStringLiteral("6");
  c.Age = QStringLiteral("0710");
  c.Pos = QStringLiteral("23");
  c.Cgc = QStringLiteral("12.345.678/0001-95");
  return c;
}

TituloRemessa Titulo748L(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("1"));
  t.NumBlo = QStringLiteral("26200015");
  return t;
}

QByteArray Remessa748L(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                       ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa748_400, 400, c, t, r);
}

TEST(Remessa748_400, DoisTitulosContraOArquivoEsperado) {
  auto b = Titulo748L(502);
  b.Cgc = QStringLiteral("11.222.333/0001-81");
  b.Pes = 2;
  b.NumBlo = QStringLiteral("26200016");
  b.Cobranca.EmiBlo = QStringLiteral("Banco emite");
  ResultadoRemessa r;
  const QByteArray f = Remessa748L(Contexto748L(), {Titulo748L(501), b}, &r);
  CompararComDourado(f, kDados748L + QStringLiteral("remessa748_400_dois_titulos.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 4);
  // Header: assignor, the company's CNPJ without its marks, the date year
  // first in eight digits, the file sequence and the layout version.
  EXPECT_EQ(Pos(f, 1, 27, 45), "12345" "12345678000195");
  EXPECT_EQ(Pos(f, 1, 77, 117), "748SICREDI        20260305        0000012");
  EXPECT_EQ(Pos(f, 1, 391, 400), "2.00000001");
  // Detail: our-number and digit, today year first, issue flag.
  EXPECT_EQ(Pos(f, 2, 48, 74), "26200015" "6" "      " "20260305" " N B");
  EXPECT_EQ(Pos(f, 3, 74, 74), "A");
  // Due and issue dates day first in six digits.
  EXPECT_EQ(Pos(f, 2, 121, 126), "100426");
  EXPECT_EQ(Pos(f, 2, 149, 160), "AS010326" "0000");
  EXPECT_EQ(Pos(f, 3, 219, 234), "2011222333000181");
  // Trailer: "9", "1", the bank and the assignor.
  EXPECT_EQ(Pos(f, 4, 1, 10), "91748" "12345");
  EXPECT_EQ(Pos(f, 4, 395, 400), "000004");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("748"), QStringLiteral("400")).escritor, &GerarRemessa748_400);
}

TEST(Remessa748_400, MultaEJurosDoDia) {
  auto c = Contexto748L();
  auto t = Titulo748L(601);
  c.PercentualJuroMes = Decimal(2);
  // 2 % a month is 0.0667 % a day, written with two decimals.
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 161, 173), "0000000000007");
  t.Cobranca.TaxMenJur = QStringLiteral("4.5");
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 161, 173), "0000000000015");  // the instalment's own
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 93, 96), "0200");                // the default fine 2 %
  c.PercentualMulta = Decimal();
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 93, 96), "0000");
  t.Cobranca.TaxMul = QStringLiteral("2.5000");
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 93, 96), "0250");
}

TEST(Remessa748_400, EmissaoSemRecorrerACarteira) {
  auto c = Contexto748L();
  c.Carteira.EmiBlo = QStringLiteral("Banco emite");
  auto t = Titulo748L(701);
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 74, 74), "B");
  t.Cobranca.EmiBlo = QStringLiteral("Cliente emite");
  EXPECT_EQ(Pos(Remessa748L(c, {t}), 2, 74, 74), "B");
}

TEST(Remessa748_400, MilDigitosDoNossoNumeroContraORoteiro) {
  const RemessaContexto c = Contexto748L();
  QRandomGenerator g(748);
  std::vector<TituloRemessa> titulos;
  QStringList linhas;
  for (int i = 0; i < 1000; ++i) {
    TituloRemessa t = Titulo748L(1000 + i);
    t.NumBlo = QString::number(g.bounded(100000000)).rightJustified(8, u'0');
    linhas << QStringList{c.CodBan, c.CodCed, c.CodCedDig, c.Age, c.Pos, c.Con, c.Car, t.NumBlo}.join(u';');
    titulos.push_back(t);
  }
  const auto registros = RegistrosCnab(Remessa748L(c, titulos));
  ASSERT_EQ(registros.size(), 1002);
  QStringList nossos;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(registros[i + 1].mid(47, 8), titulos[i].NumBlo.toLatin1());
    nossos << QString::fromLatin1(registros[i + 1].mid(55, 1));
  }
  CompararComOraculoDigito(linhas, nossos);
}

}  // namespace
