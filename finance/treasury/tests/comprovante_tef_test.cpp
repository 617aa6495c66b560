// test-label: unit
// The card vouchers printed from the TEF manager's answer as the voucher
// linked to a closed coupon: a single voucher printed once, the opening
// asked again or given up (the coupon cancelled), and the question when the
// manager is not running.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "finance/treasury/caixa/comprovante_tef.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/tests/impressora_roteiro.h"
#include "foundation/decimal.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/tef.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class ComprovanteTefTeste : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(10, 0)); });
    ImpressoraRoteiro::Instalar();
    caixa = std::make_unique<ImpressoraCaixa>("COM1");
    ImpressoraFiscal& d = caixa->Dispositivo();
    d.AbrirCupom("");
    d.VenderItem("1", "Caneta", "II", "10,000", "1,000", "0", "0", "01", "UN");
    d.IniciarFechamento("D", "$", "0");
    d.EfetuarPagamento("Cartão", "10,00");
    d.TerminarFechamento("fim");
  }
  void TearDown() override {
    DefinirFabricaImpressoraFiscal({});
    Relogio::DefinirAgora({});
  }
  void Resposta(const QString& texto) {
    QDir().mkpath(pasta.Arquivo("Tef_Dial/Resp"));
    QFile f(pasta.Arquivo("Tef_Dial/Resp/IntPos.001"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toLatin1());
  }
  static QString Titulo(const DialogosRoteiro& d, size_t n) { return n < d.Pedidos().size() ? d.Pedidos()[n].titulo : QString(); }
  QString Comprovante() {
    const QString diario = DiarioRoteiro("COM1");
    return diario.mid(diario.indexOf("=== FIM DO CUPOM ===\n") + 21);
  }
  PastaTeste pasta;
  std::unique_ptr<ImpressoraCaixa> caixa;   // made after the scripted device is installed
  TrocaTef troca{"\\Tef_Dial"};
  DadosTef dados;
};

TEST_F(ComprovanteTefTeste, ViaUnicaImpressaUmaVez) {
  Resposta("009-000 = 0\r\n010-000 = REDE\r\n012-000 = 99\r\n027-000 = F\r\n028-000 = 2\r\n029-001 = \"UNICA\"\r\n"
           "029-002 = \"ASSINATURA\" \"X\"\r\n999-999 = 0\r\n");
  DialogosRoteiro d;
  ASSERT_TRUE(ImprimirComprovanteTEF(*caixa, troca, Decimal(10), "000001", dados));
  EXPECT_EQ(Comprovante(), "=== COMPROVANTE VINCULADO Cartão 10,00 CUPOM 000001 ===\nUNICA\nASSINATURA \"X\"\n");
  EXPECT_EQ(dados.vNomRed + "|" + dados.vNSU + "|" + dados.vFin, "REDE|99|F");
}

TEST_F(ComprovanteTefTeste, AberturaRecusadaPerguntaDeNovo) {
  Resposta("009-000 = 0\r\n712-000 = 1\r\n713-001 = \"CLIENTE\"\r\n714-000 = 1\r\n715-001 = \"LOJA\"\r\n999-999 = 0\r\n");
  ImpressoraRoteiro::falhaChamada = "AbrirComprovanteVinculado";
  ImpressoraRoteiro::falhaNa = 1;
  ImpressoraRoteiro::falhaResultado = -6;
  DialogosRoteiro d;
  d.EsperarMensagem("Impressora fiscal Desligada ou Desconectada.", 1)
      .EsperarMensagem("deseja tentar imprimir novamente?", 1);
  ASSERT_TRUE(ImprimirComprovanteTEF(*caixa, troca, Decimal(10), "000001", dados));
  EXPECT_EQ(Comprovante(), "=== COMPROVANTE VINCULADO Cartão 10,00 CUPOM 000001 ===\nCLIENTE\n\n\n\n\n\n\n\n"
                           "--- CORTE ---\nLOJA\n");
  EXPECT_EQ(Titulo(d, 1), "Erro ao imprimir comprovante TEF");
}

// Given up, the coupon is left to the sale that owns it.
TEST_F(ComprovanteTefTeste, AberturaAbandonadaNaoImprimeNada) {
  Resposta("009-000 = 0\r\n712-000 = 1\r\n713-001 = \"CLIENTE\"\r\n714-000 = 1\r\n715-001 = \"LOJA\"\r\n999-999 = 0\r\n");
  ImpressoraRoteiro::falhaChamada = "AbrirComprovanteVinculado";
  ImpressoraRoteiro::falhaNa = 1;
  DialogosRoteiro d;
  d.EsperarMensagem("Erro de comunicação com a impressora.", 1)
      .EsperarMensagem("deseja tentar imprimir novamente?", 2);
  EXPECT_FALSE(ImprimirComprovanteTEF(*caixa, troca, Decimal(10), "000001", dados));
  EXPECT_EQ(Comprovante(), "");
  EXPECT_EQ(d.Pendentes(), 0u);
}

TEST_F(ComprovanteTefTeste, GerenciadorInativoPerguntaComoSeguir) {
  DialogosRoteiro d;
  d.EsperarMensagem("Erro no gerenciador TEF.", 1).EsperarMensagem("não está ativo", 2);
  EXPECT_TRUE(ContinuarSemGerenciadorTef());
  EXPECT_FALSE(ContinuarSemGerenciadorTef());
  ASSERT_EQ(d.Pedidos().size(), 2u);
  EXPECT_EQ(d.Pedidos()[0].legendas, QStringList({"&Continuar em dinheiro", "Cancelar a operação"}));
  EXPECT_EQ(d.Pedidos()[0].figura, 2);
}
}  // namespace
