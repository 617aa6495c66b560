// The cheque printer: two cheques in the port's journal, a bank without a
// format printed as "001", the parameters refused, and the port that cannot
// be opened.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_cheque.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class ImpressoraChequeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    cidade_ = RegCli.Diverso.cidade;
    RegCli.Diverso.cidade = QStringLiteral("Maringá");
    Escrever("BemaDp32.ini", "[Formato]\r\n001=1\r\n341=1\r\n");
  }
  void TearDown() override {
    RegCli.Diverso.cidade = cidade_;
    Relogio::DefinirAgora({});
  }
  void Escrever(const QString& nome, const QByteArray& conteudo) {
    QFile f(pasta_.Arquivo(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  QByteArray Diario(const QString& porta) {
    QFile f(pasta_.Arquivo("cheques/" + porta + ".txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  PastaTeste pasta_;
  QString cidade_;
};

TEST_F(ImpressoraChequeTeste, DoisChequesNoDiarioDaPorta) {
  Escrever("BemaDp32.ini", "[sistema]\r\nport=com2\r\n[Formato]\r\n001=1\r\n341=1\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Porta com2 aberta com sucesso!\n\nObs.: Se for escolhida outra Porta, o exemplo deve ser iniciado.", 1)
      .EsperarMensagem("Os dados foram enviados com sucesso.", 1)
      .EsperarMensagem("Os dados foram enviados com sucesso.", 1)
      .EsperarMensagem("Porta Serial Liberada.", 1);
  ImprimirChequesPlano({{341, Decimal(1234)}, {237, *Decimal::LerSimples(QStringLiteral("50.5"))}});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Diario("com2"), QByteArray("341|1234,00||Maring\xC3\xA1|10062026|\r\n"
                                       "001|50,50||Maring\xC3\xA1|10062026|\r\n"));
}

TEST_F(ImpressoraChequeTeste, BancoSemFormatoViraBancoDoBrasil) {
  EXPECT_EQ(BancoFormatoCheque(341), "341");
  EXPECT_EQ(BancoFormatoCheque(1), "001");
  EXPECT_EQ(BancoFormatoCheque(104), "001");
}

TEST_F(ImpressoraChequeTeste, ParametrosForaDeFormaEPortaFechada) {
  ImpressoraCheque p;
  EXPECT_EQ(p.ImprimeCheque("341", "1,00", "", "", "10062026", ""), 0);
  ASSERT_EQ(p.IniciaPorta("com1"), 1);
  EXPECT_EQ(p.ImprimeCheque("34", "1,00", "", "", "10062026", ""), -2);
  EXPECT_EQ(p.ImprimeCheque("341", "1", "", "", "10062026", ""), -2);
  EXPECT_EQ(p.ImprimeCheque("341", "1,00", "", "", "31022026", ""), -2);
  EXPECT_EQ(p.ImprimeCheque("237", "1,00", "", "", "10062026", ""), -3);
  EXPECT_TRUE(p.FechaPorta());
  EXPECT_FALSE(p.FechaPorta());
  EXPECT_TRUE(Diario("com1").isEmpty());
}

TEST_F(ImpressoraChequeTeste, PortaQueNaoAbre) {
  Escrever("BemaDp32.ini", "[sistema]\r\nport=../com1\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("ERRO ao abrir a porta ../com1. Verifique.", 1);
  ImprimirChequesPlano({{341, Decimal(10)}});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
