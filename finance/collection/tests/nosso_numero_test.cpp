// The our-number check digit of each bank: edge cases, and 1,000 numbers
// per bank and layout against an independent script written from the
// banks' rules (tests/oracles/digito_nosso_numero.py).
#include <gtest/gtest.h>

#include "finance/collection/tests/oraculo_digito.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include "finance/collection/boleto/digitos.h"
#include "foundation/erros.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

QString DigitoNN(const QString& banco, const QString& nosso, const QString& cedente = {},
                 const QString& carteira = {}) {
  return CalcularDigitoNossoNumero(banco, cedente, QString(), QStringLiteral("1234"), QString(),
                                   QStringLiteral("12345"), carteira, nosso);
}

TEST(DigitoNossoNumero, Bradesco) {
  EXPECT_EQ(DigitoNN(QStringLiteral("237"), QStringLiteral("2"), {}, QStringLiteral("09")), QLatin1String("P"));
  EXPECT_EQ(DigitoNN(QStringLiteral("237"), QStringLiteral("7"), {}, QStringLiteral("09")), QLatin1String("0"));
}

TEST(DigitoNossoNumero, SicoobSoComSeteCaracteres) {
  EXPECT_EQ(DigitoNN(QStringLiteral("756"), QStringLiteral("123456")), QString());
  EXPECT_EQ(DigitoNN(QStringLiteral("756"), QStringLiteral("12345678")), QString());
}

TEST(DigitoNossoNumero, BancoDoBrasilAvisaOTamanhoACadaChamadaESegue) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Nosso Número do Banco do Brasil tem que ter 11 ou 17 posicoes"), 1);
  dialogos.EsperarMensagem(QStringLiteral("Nosso Número do Banco do Brasil tem que ter 11 ou 17 posicoes"), 1);
  // Remainder 0: "X" when the assignor code is not six long, else "0".
  EXPECT_EQ(DigitoNN(QStringLiteral("1"), QStringLiteral("1000000004"), QStringLiteral("1234567")),
            QLatin1String("X"));
  EXPECT_EQ(DigitoNN(QStringLiteral("001"), QStringLiteral("1000000004"), QStringLiteral("123456")),
            QLatin1String("0"));
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, QLatin1String("Erro ao gerar boleto"));
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  // Eleven characters: no message, substitute "0" (descending weights: "X").
  EXPECT_EQ(DigitoNN(QStringLiteral("001"), QStringLiteral("12345678901"), QStringLiteral("1234567")),
            QLatin1String("0"));
  EXPECT_EQ(CalcularDigitoNossoNumero(QStringLiteral("001"), QStringLiteral("1234567"), {}, {}, {}, {}, {},
                                      QStringLiteral("12345678901"), true),
            QLatin1String("X"));
  EXPECT_EQ(dialogos.Pedidos().size(), 2u);
}

TEST(DigitoNossoNumero, BancoVazioDaZeroEBancoSemRegraLevanta) {
  EXPECT_EQ(DigitoNN(QString(), QStringLiteral("123")), QLatin1String("0"));
  EXPECT_EQ(DigitoNN(QStringLiteral("000"), QStringLiteral("123")), QLatin1String("0"));
  try {
    DigitoNN(QStringLiteral("999"), QStringLiteral("123"));
    FAIL() << "banco sem regra aceito";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco 999"));
  }
  EXPECT_THROW(DigitoNN(QStringLiteral("033"), QStringLiteral("12A")), EConvertError);
}

TEST(DigitoNossoNumero, RegrasDeCadaBanco) {
  const struct {
    const char *banco, *nosso, *esperado;
  } casos[] = {
      {"021", "1", "1"},          // 00000001, its digit 9, then base 10 over both
      {"033", "1", "9"},          // to 12 digits: 1 x 2 = 2, 11 - 2
      {"038", "1", "9"},
      {"104", "12", "4"},         // unpadded: 2x2 + 1x3 = 7, 11 - 7
      {"399", "12", "4"},
      {"291", "5", "1"},
      {"353", "5", "1"},
      {"409", "5", "1"},
      {"422", "5", "1"},
      {"479", "5", "1"},
      {"389", "0", "5"},          // the agency 1234 and ten zeros
      {"275", "1", "0"},          // 0000001 1234 0012345 by modulo 10
  };
  for (const auto& c : casos)
    EXPECT_EQ(DigitoNN(QLatin1String(c.banco), QLatin1String(c.nosso)), QLatin1String(c.esperado)) << c.banco;
}

// ---------------------------------------------------------------- the script

QString DigitosAleatoriosNN(QRandomGenerator& g, int n) {
  QString t;
  for (int i = 0; i < n; ++i) t += QChar('0' + int(g.bounded(10)));
  return t;
}

struct LeiauteNN {
  const char* banco;
  int agencia, posto, cedente, conta, nosso;
  const char* carteira;   // empty: two random digits
};

TEST(DigitoNossoNumero, MilNumerosPorLeiauteContraORoteiroIndependente) {
  const LeiauteNN leiautes[] = {
      {"237", 4, 0, 7, 7, 11, ""},     {"341", 4, 0, 0, 5, 8, "109"}, {"341", 4, 0, 0, 6, 8, "112"},
      {"341", 4, 0, 0, 5, 8, "126"},   {"341", 4, 0, 0, 5, 8, "131"}, {"341", 4, 0, 0, 5, 8, "146"},
      {"341", 4, 0, 0, 5, 8, "150"},   {"341", 4, 0, 0, 5, 8, "168"}, {"748", 4, 2, 5, 5, 8, "1"},
      {"756", 4, 0, 7, 7, 7, "1"},
  };
  QRandomGenerator g(2026);
  QStringList linhas, nossos;
  for (const LeiauteNN& l : leiautes) {
    for (int i = 0; i < 1000; ++i) {
      const QString carteira = *l.carteira ? QString::fromLatin1(l.carteira) : DigitosAleatoriosNN(g, 2);
      const QStringList campos = {QString::fromLatin1(l.banco), DigitosAleatoriosNN(g, l.cedente),
                                  DigitosAleatoriosNN(g, 1),    DigitosAleatoriosNN(g, l.agencia),
                                  DigitosAleatoriosNN(g, l.posto), DigitosAleatoriosNN(g, l.conta),
                                  carteira,                     DigitosAleatoriosNN(g, l.nosso)};
      linhas << campos.join(QLatin1Char(';'));
      nossos << CalcularDigitoNossoNumero(campos[0], campos[1], campos[2], campos[3], campos[4], campos[5],
                                          campos[6], campos[7]);
    }
  }
  CompararComOraculoDigito(linhas, nossos);
}

}  // namespace
