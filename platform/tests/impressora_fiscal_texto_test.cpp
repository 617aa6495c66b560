// test-label: unit
// The simulated device's text channel, the alternative library's coupon and
// the voucher linked to a coupon: the journal of a whole coupon, the reply
// file of the reading commands and the refusals a printer gives.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "testsupport/pasta_teste.h"

namespace {

class ImpressoraTextoTeste : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 15, 0)); });
  }
  void TearDown() override { Relogio::DefinirAgora({}); }
  static QString Diario() {
    QFile f(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM2")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  static QString Retorno() {
    QFile f(ResolverCaminho(QString::fromLatin1(ArquivoRetornoTexto)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).trimmed() : QString();
  }
  int Cmd(const QStringList& campos) { return i.EnviarComando(MontarComandoFiscal(campos)); }
  PastaTeste pasta;
  ImpressoraFiscalSimulada i{"COM2"};
};

TEST_F(ImpressoraTextoTeste, ComandoEmolduradoPorEsc) {
  EXPECT_EQ(MontarComandoFiscal({"09", "123", "Caneta"}), QString("\x1b" "09|123|Caneta|\x1b"));
  EXPECT_EQ(MontarComandoFiscal({"00"}), QString("\x1b" "00|\x1b"));
  EXPECT_NE(i.EnviarComando("00|"), 0);            // no frame
  EXPECT_NE(i.EnviarComando("\x1b" "00\x1b"), 0);  // field not ended
}

TEST_F(ImpressoraTextoTeste, LeiturasDeixamARespostaNoArquivo) {
  i.ProgramarAliquotas({1800, 1200, 700});
  ASSERT_EQ(Cmd({"26"}), 0);
  EXPECT_EQ(Retorno(), "03180012000700");
  ASSERT_EQ(Cmd({"35", "00"}), 0);
  QString serie;
  i.NumeroSerie(serie);
  EXPECT_EQ(Retorno(), serie);
  ASSERT_EQ(Cmd({"00"}), 0);
  ASSERT_EQ(Cmd({"30"}), 0);
  EXPECT_EQ(Retorno(), "000001");
}

TEST_F(ImpressoraTextoTeste, CupomCompletoNoDiario) {
  EXPECT_EQ(Cmd({"71", "Cheque"}) + Cmd({"71", "Cartao"}) + Cmd({"71", "Prazo"}), 0);
  ASSERT_EQ(Cmd({"00"}), 0);
  EXPECT_EQ(Cmd({"62", "51", "UN"}), 0);
  EXPECT_EQ(Cmd({"09", "789", "Caneta azul", "01", "0001500", "00001000", "0000"}), 0);
  EXPECT_EQ(Cmd({"09", "790", "Lapis", "F ", "0002000", "00000250", "0000"}), 0);
  EXPECT_EQ(Cmd({"32", "d", "100"}), 0);
  EXPECT_EQ(Cmd({"72", "01", "1000"}), 0);
  EXPECT_EQ(Cmd({"72", "03", "900"}), 0);
  EXPECT_EQ(Cmd({"34", "Volte Sempre\n\r"}), 0);
  EXPECT_EQ(Cmd({"22", "@"}), 0);
  EXPECT_EQ(Cmd({"16"}), 0);
  EXPECT_EQ(Cmd({"25", "SU", "5000"}), 0);
  EXPECT_EQ(Diario(),
            "=== CUPOM FISCAL 000001 - 10/06/2026 09:15:00 ===\n"
            "CPF/CNPJ: \n"
            "UN UN\n"
            "789 Caneta azul [01]\n   1,500 x 10,00        15,00\n"
            "UN UN\n"
            "790 Lapis [F ]\n   2,000 x 2,50         5,00\n"
            "SUBTOTAL          20,00\n"
            "DESCONTO           1,00\n"
            "TOTAL             19,00\n"
            "Dinheiro          10,00\n"
            "Cartao             9,00\n"
            "Volte Sempre\n\n"
            "=== FIM DO CUPOM ===\n"
            "=== GAVETA ABERTA ===\n"
            "=== AUTENTICACAO ===\n"
            "=== SUPRIMENTO 50,00 ===\n");
}

TEST_F(ImpressoraTextoTeste, RecusasDoCanalDeTexto) {
  i.ProgramarAliquotas({1800});
  EXPECT_EQ(Cmd({"09", "1", "A", "01", "0001000", "00000100", "0000"}), 8);   // no coupon open
  EXPECT_EQ(Cmd({"34", "fim"}), 8);
  EXPECT_NE(Cmd({"14"}), 0);                                                   // nothing to cancel
  ASSERT_EQ(Cmd({"00"}), 0);
  EXPECT_EQ(Cmd({"00"}), 1);                                                   // already open
  EXPECT_EQ(Cmd({"09", "1", "A", "02", "0001000", "00000100", "0000"}), 14);  // position 2 not programmed
  EXPECT_EQ(Cmd({"09", "1", "A", "17", "0001000", "00000100", "0000"}), 14);
  EXPECT_EQ(Cmd({"09", "1", "A", "01", "0001000", "00000100", "0000"}), 0);
  EXPECT_EQ(Cmd({"32", "a", "0"}), 0);
  EXPECT_EQ(Cmd({"72", "02", "100"}), 20);                                     // cheque not programmed
  EXPECT_NE(Cmd({"34", "fim"}), 0);                                            // not paid
  EXPECT_EQ(Cmd({"14"}), 0);
  EXPECT_NE(Cmd({"99"}), 0);
}

TEST_F(ImpressoraTextoTeste, BibliotecaAlternativaFechaNumaSoForma) {
  ASSERT_EQ(i.AbrirCupomAlternativo(""), 1);
  EXPECT_EQ(i.VenderItemAlternativo("1", "Caneta", "2500", "F", "0001000", 2, "00001000", "$", "0000"), 0);
  EXPECT_EQ(i.VenderItemAlternativo("1", "Caneta", "1800", "F", "0001000", 2, "00001000", "$", "0000"), 1);
  EXPECT_EQ(i.VenderItemAlternativo("2", "Bala", "FF", "F", "0002000", 2, "00000050", "$", "0000"), 1);
  EXPECT_EQ(i.FecharCupomAlternativo("Dinheiro", "A", "50", "$", "1150", "Volte Sempre"), 1);
  EXPECT_TRUE(Diario().endsWith("SUBTOTAL          11,00\nACRESCIMO          0,50\nTOTAL             11,50\n"
                                "Dinheiro          11,50\nVolte Sempre\n=== FIM DO CUPOM ===\n"));
  ASSERT_EQ(i.AbrirCupomAlternativo(""), 1);
  EXPECT_EQ(i.CancelarCupomAlternativo(), 1);
}

TEST_F(ImpressoraTextoTeste, ComprovanteVinculadoDepoisDoCupom) {
  EXPECT_EQ(i.AbrirComprovanteVinculado("Cartão", "10,00", "000001"), 0);   // no coupon yet
  ASSERT_EQ(i.AbrirCupom(""), 1);
  EXPECT_EQ(i.AbrirComprovanteVinculado("Cartão", "10,00", "000001"), 0);   // still open
  i.VenderItem("1", "A", "II", "10,000", "1,000", "0", "0", "01", "UN");
  i.IniciarFechamento("D", "$", "0");
  i.EfetuarPagamento("Cartão", "10,00");
  ASSERT_EQ(i.TerminarFechamento("fim"), 1);
  EXPECT_EQ(i.UsarComprovanteVinculado("linha\n"), 0);
  ASSERT_EQ(i.AbrirComprovanteVinculado("Cartão", "10,00", "000001"), 1);
  EXPECT_EQ(i.UsarComprovanteVinculado("VIA CLIENTE\n"), 1);
  EXPECT_EQ(i.AcionarGuilhotina(0), 1);
  EXPECT_EQ(i.FecharComprovanteVinculado(), 1);
  EXPECT_TRUE(Diario().endsWith("=== COMPROVANTE VINCULADO Cartão 10,00 CUPOM 000001 ===\nVIA CLIENTE\n--- CORTE ---\n"
                                "=== FIM DO COMPROVANTE ===\n"));
  int ack = 0, st1 = 9, st2 = 9, erro = 9;
  EXPECT_EQ(i.RetornoImpressoraEstendido(ack, st1, st2, erro), 1);
  EXPECT_EQ(QList<int>({ack, st1, st2, erro}), QList<int>({6, 0, 0, 0}));
  EXPECT_EQ(i.LeituraX(), 1);
}
}  // namespace
