// The barcode and typeable line of every bank and free-field layout: fixed
// expected texts, and two independent npm validators (general and block
// digits, bank, amount and due date read back).  The due-date factor both
// ways, the general digit, the length check and the bar pattern.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/tests/titulos_teste.h"
#include "foundation/erros.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using titulos_teste::ContasTeste;
using titulos_teste::TituloTeste;

// Runs the npm validators on lines "line;barcode;reference date".
QStringList ValidarComNpm(const QStringList& entradas) {
  QProcess node;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("NODE_PATH"), PastaTeste::Fontes() + "/testsupport/oracles/node_modules");
  ambiente.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  node.setProcessEnvironment(ambiente);
  node.start(QStringLiteral("node"),
             {PastaTeste::Fontes() + "/finance/collection/tests/oracles/boleto_validadores.js"});
  if (!node.waitForStarted()) return {};
  node.write((entradas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  node.closeWriteChannel();
  node.waitForFinished(60000);
  EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
  QStringList saida = QString::fromUtf8(node.readAllStandardOutput()).split(QLatin1Char('\n'));
  saida.removeAll(QString());
  return saida;
}

TEST(CodigoBarraBoleto, UmCodigoELinhaFixosPorBancoELeiaute) {
  QByteArray texto;
  for (const auto& c : ContasTeste()) {
    const TgbCobCodBar codigo = TituloTeste(c).CodigoBarra();
    texto += QByteArray(c.nome) + ";" + codigo.Codigo.toLatin1() + ";" + codigo.LinhaDigitavel().toLatin1() + "\n";
  }
  CompararComDourado(texto, QStringLiteral("finance/collection/tests/dados/codigos_barra.txt"));
}

TEST(CodigoBarraBoleto, ValidadoresIndependentesAceitamELeemBancoValorEVencimento) {
  QStringList entradas, bancos, alteradas;
  for (const auto& c : ContasTeste()) {
    const TgbCobCodBar codigo = TituloTeste(c).CodigoBarra();
    const QString linha = codigo.LinhaDigitavel();
    entradas << linha + ";" + codigo.Codigo + ";2026-01-01";
    bancos << QString::fromLatin1(c.banco);
    // One digit of the second field changed: its block digit refuses it.
    QString errada = linha;
    errada[13] = QChar('0' + (errada[13].unicode() - '0' + 1) % 10);
    alteradas << errada + ";" + codigo.Codigo + ";2026-01-01";
  }
  const QStringList saida = ValidarComNpm(entradas + alteradas);
  ASSERT_EQ(saida.size(), entradas.size() * 2);
  for (int i = 0; i < entradas.size(); ++i) {
    EXPECT_EQ(saida[i], QStringLiteral("true;true;%1;123456;2026-03-15").arg(bancos[i])) << entradas[i].toStdString();
    EXPECT_TRUE(saida[entradas.size() + i].startsWith(QLatin1String("false;true;")))
        << alteradas[i].toStdString();
  }
}

TEST(CodigoBarraBoleto, FatorDeVencimento) {
  const struct {
    QDate data;
    const char* fator;
  } casos[] = {
      {QDate(1997, 10, 7), "0000"}, {QDate(1997, 10, 8), "0001"}, {QDate(2000, 7, 3), "1000"},
      {QDate(2025, 2, 21), "9999"}, {QDate(2025, 2, 22), "1000"}, {QDate(2025, 2, 23), "1001"},
      {QDate(2049, 10, 13), "9999"}, {QDate(2049, 10, 14), "1000"},
  };
  for (const auto& c : casos) EXPECT_EQ(FatorVencimento(c.data), QLatin1String(c.fator)) << c.data.toString().toStdString();
}

TEST(CodigoBarraBoleto, FatorLidoDeVoltaDaADataDoCicloMaisProxima) {
  const QDate hoje(2026, 3, 1);
  EXPECT_EQ(DataDoFatorVencimento(QStringLiteral("1000"), hoje), QDate(2025, 2, 22));
  EXPECT_EQ(DataDoFatorVencimento(FatorVencimento(QDate(2026, 3, 15)), hoje), QDate(2026, 3, 15));
  EXPECT_EQ(DataDoFatorVencimento(FatorVencimento(QDate(2024, 12, 20)), hoje), QDate(2024, 12, 20));
  EXPECT_EQ(DataDoFatorVencimento(QStringLiteral("9999"), hoje), QDate(2025, 2, 21));
  EXPECT_EQ(DataDoFatorVencimento(QStringLiteral("9999"), QDate(2049, 1, 1)), QDate(2049, 10, 13));
  EXPECT_EQ(DataDoFatorVencimento(QStringLiteral("1000"), QDate(2001, 1, 1)), QDate(2000, 7, 3));
  EXPECT_EQ(DataDoFatorVencimento(QStringLiteral("0999"), hoje), QDate(2000, 7, 2));
  EXPECT_FALSE(DataDoFatorVencimento(QStringLiteral("0000"), hoje).isValid());
  EXPECT_FALSE(DataDoFatorVencimento(QStringLiteral("12a4"), hoje).isValid());
}

TEST(CodigoBarraBoleto, DigitoGeralZeroEscritoComoUm) {
  TgbTitulo t = TituloTeste("237");
  int achados = 0;
  for (int centavos = 1; centavos < 200; ++centavos) {
    t.ValorDocumento = Decimal::DeBruto(qint64(centavos) * 100);
    const QString codigo = t.CodigoBarra().Codigo;
    const QString semDigito = codigo.left(4) + codigo.mid(5);
    if (Modulo11(semDigito, 9, false, QStringLiteral("0")) != QLatin1String("0")) continue;
    ++achados;
    EXPECT_EQ(codigo.at(4), QLatin1Char('1')) << codigo.toStdString();
  }
  EXPECT_GT(achados, 0);
}

TEST(CodigoBarraBoleto, TamanhoErradoLevanta) {
  const QString mensagem = QStringLiteral("Linha Digitável Incorreta, Verifique os dados da conta pois a linha "
                                          "digitável com tamanho Incorreto");
  TgbTitulo curto = TituloTeste("001-11-cedente6");
  curto.NossoNumero = QStringLiteral("1234567890");   // a 24-digit free field
  try {
    curto.CodigoBarra();
    FAIL() << "código de 43 dígitos aceito";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), mensagem);
  }
  TgbTitulo caro = TituloTeste("001-11-cedente6");
  caro.ValorDocumento = Decimal(100000000);
  EXPECT_THROW(caro.CodigoBarra(), tMeuErro);
  caro.ValorDocumento = Decimal::DeBruto(qint64(999999999900));   // 99,999,999.99 still fits
  EXPECT_EQ(caro.CodigoBarra().Codigo.mid(9, 10), QLatin1String("9999999999"));
}

TEST(CodigoBarraBoleto, BancoSemLeiauteLevanta) {
  TgbTitulo t = TituloTeste("237");
  t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("999"));
  try {
    t.CodigoBarra();
    FAIL() << "banco 999 aceito";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Rotina não disponível para o banco 999"));
  }
}

TEST(CodigoBarraBoleto, PadraoIntercalado2de5) {
  const QString codigo = TituloTeste("237").CodigoBarra().Codigo;
  const QString padrao = PadraoBarras(codigo);
  EXPECT_EQ(padrao.size(), 4 + 44 * 5 + 3);
  EXPECT_TRUE(padrao.startsWith(QLatin1String("0000")));
  EXPECT_TRUE(padrao.endsWith(QLatin1String("100")));
  // "12": 1 = 10001 as bars, 2 = 01001 as spaces, interleaved.
  EXPECT_EQ(PadraoBarras(QStringLiteral("12")), QLatin1String("0000") + "1001000011" + "100");
  EXPECT_EQ(PadraoBarras(QStringLiteral("2")), PadraoBarras(QStringLiteral("02")));
  EXPECT_EQ(PadraoBarras(QStringLiteral("12a4")), QLatin1String("Erro"));
}

}  // namespace
