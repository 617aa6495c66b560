// test-label: unit
// The exchange with the TEF manager: the records as the manager reads them,
// the folder from the configuration, and ATV and CRT against a fake manager
// that answers while the program sleeps between looks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "foundation/decimal.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/tef.h"
#include "testsupport/pasta_teste.h"

namespace {

QString LerTef(const QString& arquivo) {
  QFile f(ResolverCaminho(arquivo));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void EscreverTef(const QString& arquivo, const QString& texto) {
  const QString caminho = ResolverCaminho(arquivo);
  QDir().mkpath(caminho.section(u'/', 0, -2));
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(texto.toLatin1());
}

// The fake manager: at each sleep of the program, olhar runs once with the
// number of sleeps so far.
class TefTeste : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirDormir([this](int ms) {
      dormido += ms;
      ++sonos;
      if (olhar) olhar(sonos);
    });
  }
  void TearDown() override { Relogio::DefinirDormir({}); }
  PastaTeste pasta;
  TrocaTef troca{"\\Tef_Dial"};
  std::function<void(int)> olhar;
  int dormido = 0, sonos = 0;
};

TEST(RegistrosTef, CamposComoOGerenciadorLe) {
  EXPECT_EQ(RegistroAtvTef(), QStringList({"000-000 = ATV", "001-000 = 1", "999-999 = 0"}));
  EXPECT_EQ(RegistroCrtTef("000123", Decimal::DeBruto(123400)),
            QStringList({"000-000 = CRT", "001-000 = 1 ", "002-000 = 000123", "003-000 = 1234", "999-999 = 0"}));
  EXPECT_EQ(CentavosTef(Decimal(100)), "10000");
  EXPECT_EQ(CentavosTef(Decimal::DeBruto(5)), "0");
  EXPECT_EQ(RegistroConfirmacaoTef(true, "7", "REDE", "555", "F1"),
            QStringList({"000-000 = CNF", "001-000 = 1", "002-000 = 7", "010-000 = REDE", "012-000 = 555",
                         "027-000 = F1", "999-999 = 0"}));
  EXPECT_EQ(RegistroConfirmacaoTef(false, "7", "", "", "").front(), "000-000 = NCN");
}

TEST(RegistrosTef, ValoresEContagensDaResposta) {
  const RespostaTef r({"000-000 = CRT", "009-000 = 0", "010-000 = REDE X", "028-000 = abc", "712-000 =  3 "});
  EXPECT_TRUE(r.Aprovada());
  EXPECT_EQ(r.Valor("010-000"), "REDE X");
  EXPECT_EQ(r.Valor("012-000"), "");
  EXPECT_EQ(r.Contagem("712-000"), 3);
  EXPECT_EQ(r.Contagem("028-000"), 0);
  EXPECT_FALSE(RespostaTef({"009-000 = 5"}).Aprovada());
  EXPECT_FALSE(RespostaTef({"000-000 = CRT", "999-999 = 0"}).Aprovada());
}

TEST_F(TefTeste, PastaDaConfiguracaoOuPadrao) {
  Pg.gNomeComputador = "CAIXA1";
  EXPECT_EQ(TrocaTef::Pasta(), "\\Tef_Dial");
  GravarValorIni("\\ini\\config.ini", "Individuais.CAIXA1", "PastaTef", "\\Troca\\Tef");
  EXPECT_EQ(TrocaTef::Pasta(), "\\Troca\\Tef");
  EXPECT_EQ(TrocaTef("\\Troca\\Tef\\").Requisicao(), "\\Troca\\Tef\\Req\\IntPos.001");
  Pg.gNomeComputador.clear();
}

TEST_F(TefTeste, AtvReconhecidoEmMaiusculas) {
  EscreverTef("\\Tef_Dial\\Resp\\IntPos.sts", "velho");   // a stale acknowledgement is removed first
  olhar = [](int sono) {
    const QString req = LerTef("\\Tef_Dial\\Req\\IntPos.001");
    if (sono == 3 && req.startsWith("000-000 = ATV")) {
      QFile::remove(ResolverCaminho("\\Tef_Dial\\Req\\IntPos.001"));
      EscreverTef("\\Tef_Dial\\Resp\\IntPos.STS", "000-000 = ATV\r\n999-999 = 0\r\n");
    }
  };
  EXPECT_TRUE(troca.GerenciadorAtivo());
  EXPECT_EQ(sonos, 3);
  EXPECT_FALSE(QDir(ResolverCaminho("\\Tef_Dial\\Resp")).entryList(QDir::Files).contains("IntPos.STS"));
}

TEST_F(TefTeste, AtvSemResposta14OlhadasSemDeixarRequisicao) {
  EXPECT_FALSE(troca.GerenciadorAtivo());
  EXPECT_EQ(sonos, 13);
  EXPECT_EQ(dormido, 13 * 500);
  EXPECT_FALSE(QFile::exists(ResolverCaminho(troca.Requisicao())));
  EXPECT_FALSE(QFile::exists(ResolverCaminho(troca.RequisicaoTemporaria())));
}

TEST_F(TefTeste, RequisicaoPendenteNaoESobrescrita) {
  EscreverTef("\\Tef_Dial\\Req\\IntPos.001", "outra");
  EXPECT_FALSE(troca.Enviar(RegistroAtvTef()));
  EXPECT_EQ(LerTef("\\Tef_Dial\\Req\\IntPos.001"), "outra");
  EXPECT_FALSE(QFile::exists(ResolverCaminho(troca.RequisicaoTemporaria())));
}

TEST_F(TefTeste, CrtPorStatusDaResposta) {
  struct Caso {
    QString resposta;
    bool aprovado;
  } casos[] = {{"009-000 = 0", true}, {"009-000 = 5", false}, {"010-000 = REDE", false}};
  for (const Caso& c : casos) {
    olhar = [&c](int sono) {
      if (sono != 2) return;
      EXPECT_EQ(LerTef("\\Tef_Dial\\Req\\IntPos.001"),
                "000-000 = CRT\r\n001-000 = 1 \r\n002-000 = 000042\r\n003-000 = 1234\r\n999-999 = 0\r\n");
      QFile::remove(ResolverCaminho("\\Tef_Dial\\Req\\IntPos.001"));
      EscreverTef("\\Tef_Dial\\Resp\\IntPos.001", "000-000 = CRT\r\n" + c.resposta + "\r\n999-999 = 0\r\n");
    };
    sonos = 0;
    EXPECT_EQ(troca.AutorizarCartao(Decimal::DeBruto(123400), "000042"), c.aprovado) << c.resposta.toStdString();
    EXPECT_TRUE(QFile::exists(ResolverCaminho(troca.Resposta())));   // kept for the vouchers
  }
}

TEST_F(TefTeste, CrtDesisteDepoisDe120Segundos) {
  EXPECT_FALSE(troca.AutorizarCartao(Decimal(10), "1"));
  EXPECT_EQ(dormido, 120000);
  EXPECT_FALSE(QFile::exists(ResolverCaminho(troca.Requisicao())));
}
}  // namespace
