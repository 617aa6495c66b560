// test-label: unit
// "Alterar Conta": a slip's typeable line, built around a chosen free field,
// gives the account's and the new wallet's fields by the bank's positions;
// a changed check digit is refused.
#include <gtest/gtest.h>

#include <QStringList>
#include <initializer_list>
#include <utility>

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/treasury/contas/linha_conta.h"

namespace {
// Positions 5 to 29 of the digits: no stretch repeats, so a field taken one
// place off shows.
const QString kCampoLivreConta = QStringLiteral("9876543210135792468024680");

QStringList CamposDaLinhaDigitavel(const QString& banco) {
  const QString codigo = banco + QStringLiteral("9") + QStringLiteral("1") + QStringLiteral("1000") +
                         QStringLiteral("0000012345") + kCampoLivreConta;
  return TgbCobCodBar(codigo).LinhaDigitavel().split(u' ');
}

using Pares = std::initializer_list<std::pair<const char*, const char*>>;
struct CasoLinha {
  const char* banco;
  Pares conta;
  Pares carteira;
};

ValoresLinha Esperado(const Pares& pares) {
  ValoresLinha r;
  for (const auto& [campo, valor] : pares) r << qMakePair(QString::fromLatin1(campo), QString::fromLatin1(valor));
  return r;
}

const CasoLinha kCasosLinha[] = {
    {"341", {{"CodBan", "341"}, {"Age", "5792"}, {"cc", "46802"}, {"CcDig", "4"}},
     {{"Car", "987"}, {"ProNumBol", "65432101"}, {"Ced", "46802"}, {"DigCed", "4"}}},
    {"356", {{"CodBan", "356"}, {"Age", "9876"}, {"cc", "5432101"}, {"CcDig", "3"}, {"Ced", "5432101"}, {"CedDig", "3"}},
     {{"ProNumBol", "8024680"}}},
    {"001", {{"CodBan", "1"}}, {{"Ced", "3210135"}, {"ProNumBol", "32101357924680246"}}},
    {"237", {{"CodBan", "237"}, {"Age", "9876"}, {"cc", "02468"}, {"Ced", "02468"}},
     {{"Car", "54"}, {"ProNumBol", "32101357924"}}},
    {"399", {{"CodBan", "399"}, {"Age", "3579"}, {"cc", "24680"}, {"Ced", "35792468024"}},
     {{"Car", "68"}, {"ProNumBol", "98765432101"}}},
    {"756", {{"CodBan", "756"}, {"Age", "8765"}, {"Ced", "2101357"}}, {{"Car", "1"}, {"ProNumBol", "92468024"}}},
    {"104", {{"CodBan", "104"}, {"Age", "3210"}, {"cc", "9876"}, {"Ced", "01357929876"}}, {{"ProNumBol", "2468024680"}}},
};

TEST(LinhaConta, CamposPorBanco) {
  for (const CasoLinha& c : kCasosLinha) {
    const QString banco = QString::fromLatin1(c.banco);
    const QStringList campos = CamposDaLinhaDigitavel(banco);
    const std::optional<QString> l = DigitosLinhaConta(campos[0], campos[1], campos[2]);
    ASSERT_TRUE(l.has_value()) << c.banco;
    EXPECT_EQ(*l, banco + u'9' + kCampoLivreConta);
    EXPECT_TRUE(LinhaContaConhecida(*l));
    EXPECT_EQ(LinhaContaPerguntaNossoNumero(*l), banco == QLatin1String("104"));
    const CamposLinhaConta r = CamposDaLinhaConta(*l, false);
    EXPECT_EQ(r.conta, Esperado(c.conta)) << c.banco;
    EXPECT_EQ(r.carteira, Esperado(c.carteira)) << c.banco;
  }
}

TEST(LinhaConta, CaixaComNossoNumeroDeQuinzeDigitos) {
  const QStringList campos = CamposDaLinhaDigitavel(QStringLiteral("104"));
  const CamposLinhaConta r = CamposDaLinhaConta(*DigitosLinhaConta(campos[0], campos[1], campos[2]), true);
  EXPECT_EQ(r.carteira, Esperado({{"ProNumBol", "800002468024680"}}));
}

TEST(LinhaConta, BancoSemRotina) {
  const QStringList campos = CamposDaLinhaDigitavel(QStringLiteral("033"));
  const std::optional<QString> l = DigitosLinhaConta(campos[0], campos[1], campos[2]);
  ASSERT_TRUE(l.has_value());
  EXPECT_FALSE(LinhaContaConhecida(*l));
}

TEST(LinhaConta, DigitoDeCampoTrocadoRecusado) {
  const QStringList campos = CamposDaLinhaDigitavel(QStringLiteral("341"));
  for (int i = 0; i < 3; ++i) {
    QStringList trocados = campos;
    QString& campo = trocados[i];
    const QChar ultimo = campo.back();
    campo.back() = QChar(u'0' + (ultimo.digitValue() + 1) % 10);
    EXPECT_FALSE(DigitosLinhaConta(trocados[0], trocados[1], trocados[2]).has_value()) << i;
  }
  EXPECT_FALSE(DigitosLinhaConta(campos[0].left(9), campos[1], campos[2]).has_value());
  EXPECT_FALSE(DigitosLinhaConta(QStringLiteral("34191.8765X"), campos[1], campos[2]).has_value());
}
}  // namespace
