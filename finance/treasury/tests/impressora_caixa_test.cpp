// test-label: gui
// The desk cash register's fiscal printer: the text channel's fields, the
// preparation (port, tax rates, serial number), the result and state texts,
// the readings of both registers, the fiscal memory reading's dialog and
// the drawer, authentication and supply vouchers, on a scripted device.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <QPushButton>

#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/leitura_memoria.h"
#include "finance/treasury/tests/impressora_roteiro.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

Decimal ValorCaixaTeste(const char* texto) { return *Decimal::Ler(QString::fromLatin1(texto)); }

class ImpressoraCaixaTeste : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(8, 0)); });
    ImpressoraRoteiro::Instalar();
  }
  void TearDown() override {
    DefinirFabricaImpressoraFiscal({});
    Relogio::DefinirAgora({});
  }
  static QStringList Titulos(const DialogosRoteiro& d) {
    QStringList t;
    for (const auto& p : d.Pedidos()) t << p.titulo + " / " + p.texto;
    return t;
  }
  PastaTeste pasta;
};

TEST_F(ImpressoraCaixaTeste, FormatosDoCanalDeTexto) {
  EXPECT_EQ(CentavosComando(ValorCaixaTeste("12,34")), "1234");
  EXPECT_EQ(CentavosComando(ValorCaixaTeste("100")), "10000");
  EXPECT_EQ(QuantidadeComando(ValorCaixaTeste("1,5")), "0001500");
  EXPECT_EQ(ValorUnitarioComando(ValorCaixaTeste("2,5")), "00000250");
  EXPECT_EQ(ValorUnitarioComando(ValorCaixaTeste("123456,78")), "12345678");
  EXPECT_EQ(DescricaoComando("Caneta"), "Caneta" + QString(23, ' '));
  EXPECT_EQ(DescricaoComando(QString(35, 'x')), QString(29, 'x'));
  AliquotasCaixa a = LerAliquotasCaixa("03180012000700");
  const struct {
    const char* aliIcm;
    const char* campo;
  } casos[] = {{"-1", "F "}, {"0", "I "}, {"7", "03"}, {"18", "01"}, {"25", "17"}, {"-2", "17"}};
  for (const auto& c : casos) EXPECT_EQ(AliquotaComando(ValorCaixaTeste(c.aliIcm), a), c.campo) << c.aliIcm;
}

TEST_F(ImpressoraCaixaTeste, PreparacaoLeAliquotasESerie) {
  ImpressoraRoteiro::retornos["26"] = "03180012000700";
  ImpressoraRoteiro::retornos["35"] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  ImpressoraCaixa i("COM1");
  i.Preparar();
  EXPECT_FALSE(i.ErroNoInicio);
  EXPECT_EQ(i.aliquotas[0], Decimal(18));
  EXPECT_EQ(i.aliquotas[1], Decimal(12));
  EXPECT_EQ(i.aliquotas[2], Decimal(7));
  for (int n = 3; n < 16; ++n) EXPECT_EQ(i.aliquotas[n], Decimal(-50000)) << n;
  EXPECT_EQ(i.NumSerImp, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(ImpressoraCaixaTeste, RespostaDeAliquotasVaziaAindaLeASerie) {
  ImpressoraRoteiro::retornos["26"] = "";
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao acessar aliquotas", 1);
  ImpressoraCaixa i("COM1");
  i.Preparar();
  EXPECT_FALSE(i.ErroNoInicio);
  EXPECT_EQ(i.aliquotas[0], Decimal());   // untouched
  EXPECT_EQ(i.NumSerImp.size(), 15);      // the simulated device's serial
}

TEST_F(ImpressoraCaixaTeste, FalhasDaPreparacaoImpedemOCaixa) {
  const struct {
    const char* caso;
    std::function<void()> montar;
    const char* mensagem;
  } casos[] = {
      {"porta", [] { ImpressoraRoteiro::porta = 0; }, "Erro ao conectar com impressora / Verifique se está ligada e/ou conectada|a porta COM1"},
      {"aliquotas", [] { ImpressoraRoteiro::recusas["26"] = 7; },
       "Erro ao acessar alíquotas / A impressora não aceitou o comando.||Código de Erro da Impressora: 7"},
      {"arquivo", [] { ImpressoraRoteiro::retornos["26"] = ImpressoraRoteiro::SemArquivo; }, "Erro ao acessar alíquotas / Não foi possível abrir"},
      {"serie", [] { ImpressoraRoteiro::recusas["35"] = 9; },
       "Erro ao acessar Número de Série da Impressora / A impressora não aceitou o comando.||Código de Erro da Impressora: 9"},
  };
  for (const auto& c : casos) {
    ImpressoraRoteiro::Limpar();
    c.montar();
    DialogosRoteiro d;
    d.EsperarMensagem("", 1);
    ImpressoraCaixa i("COM1");
    i.Preparar();
    EXPECT_TRUE(i.ErroNoInicio) << c.caso;
    ASSERT_EQ(d.Pedidos().size(), 1u) << c.caso;
    EXPECT_TRUE(Titulos(d).front().startsWith(QString::fromUtf8(c.mensagem))) << Titulos(d).front().toStdString();
  }
}

TEST_F(ImpressoraCaixaTeste, TextosDosResultados) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {{0, "Erro de comunicação com a impressora."},
               {-4, "Arquivo de configuração da impressora fiscal não encontrado."},
               {-5, "Erro ao Abrir a Porta de Comunicação com a impressora fiscal."},
               {-21, "A Transação não foi aprovada."},
               {-28, "Não há Informações para serem Impressas."},
               {1, ""}, {2, ""}, {-9, ""}, {-27, ""}};
  ImpressoraCaixa i("COM1");
  for (const auto& c : casos) {
    DialogosRoteiro d;
    if (*c.texto) d.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    i.AnalisarRetorno(c.codigo);
    EXPECT_EQ(d.Pendentes(), 0u) << c.codigo;
    EXPECT_EQ(d.Pedidos().size(), *c.texto ? 1u : 0u) << c.codigo;
    if (*c.texto) {
      EXPECT_EQ(d.Pedidos().front().titulo, "Atenção!");
    }
  }
}

TEST_F(ImpressoraCaixaTeste, SituacaoDaImpressora) {
  const struct {
    bool estendido;
    int ack, erro;
    const char* texto;
  } casos[] = {{true, 21, 7, "A Impressora retornou NAK (Código 21 - A impressora não conseguiu executar o comando)."},
               {false, 21, 0, "A Impressora retornou NAK"},
               {true, 6, 7, "CUPOM FISCAL ABERTO"},
               {true, 6, 165, "DESCRIÇÃO DO PRIMEIRO ÍTEM DO BILHETE DE PASSAGEM DIFERENTE DE \"TARIFA\""},
               {true, 6, 218, "CANCELAMENTO DE ACRÉSCIMO/DESCONTO NÃO PERMITIDO"},
               {true, 6, 216, ""}, {true, 6, 219, ""}, {true, 6, 0, ""},
               {false, 6, 7, ""}};   // the plain reply has no error code
  ImpressoraCaixa i("COM1");
  for (const auto& c : casos) {
    i.vRetEst = c.estendido;
    ImpressoraRoteiro::ack = c.ack;
    ImpressoraRoteiro::erro = c.erro;
    DialogosRoteiro d;
    if (*c.texto) d.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    i.VerificarSituacaoDaImpressora(true);
    EXPECT_EQ(d.Pedidos().size(), *c.texto ? 1u : 0u) << c.erro;
    if (*c.texto) {
      EXPECT_EQ(d.Pedidos().front().titulo, "Erro");
    }
  }
}

TEST_F(ImpressoraCaixaTeste, EstadoERetornoEstendidoDaVarianteTef) {
  ImpressoraCaixa i("COM1");
  i.HabilitarRetornoEstendido();
  EXPECT_TRUE(i.vRetEst);
  EXPECT_EQ(i.EstadoImpressora(), 1);
  ImpressoraRoteiro::falhaChamada = "VerificarEstadoImpressora";
  ImpressoraRoteiro::falhaNa = 2;
  ImpressoraRoteiro::falhaResultado = -6;
  DialogosRoteiro d;
  d.EsperarMensagem("Impressora fiscal Desligada ou Desconectada.", 1);
  EXPECT_EQ(i.EstadoImpressora(), -6);
  ImpressoraCaixa j("COM1");
  ImpressoraRoteiro::falhaChamada = "HabilitarRetornoEstendido";
  ImpressoraRoteiro::falhaNa = 2;
  ImpressoraRoteiro::falhaResultado = 0;
  d.EsperarMensagem("Erro de comunicação com a impressora.", 1);
  j.HabilitarRetornoEstendido();
  EXPECT_FALSE(j.vRetEst);
}

TEST_F(ImpressoraCaixaTeste, LeiturasEReducaoDasDuasVariantes) {
  ImpressoraCaixa i("COM1");
  DialogosRoteiro d;
  d.EsperarMensagem("Leitura X", 2).EsperarMensagem("Leitura X", 1).EsperarMensagem("Leitura X.", 1);
  i.LeituraX(VarianteCaixa::Caixa);
  EXPECT_FALSE(DiarioRoteiro("COM1").contains("LEITURA X"));
  i.LeituraX(VarianteCaixa::Caixa);
  i.LeituraX(VarianteCaixa::CaixaTef);
  EXPECT_EQ(DiarioRoteiro("COM1").count("=== LEITURA X - 10/06/2026 08:00:00 ==="), 2);
  EXPECT_EQ(d.Pedidos()[1].texto, "Deseja Continuar");
  EXPECT_EQ(d.Pedidos()[2].texto, "Deseja Continuar?");
  ImpressoraRoteiro::recusas["05"] = 3;
  d.EsperarMensagem("Redução Z", 1).EsperarMensagem("Erro ao Efetuar redução Z.", 1).EsperarMensagem("Redução Z.", 1);
  i.ReducaoZ(VarianteCaixa::Caixa);
  i.ReducaoZ(VarianteCaixa::CaixaTef);
  EXPECT_TRUE(DiarioRoteiro("COM1").contains("=== REDUCAO Z - 10/06/2026 08:00:00 ==="));
  EXPECT_EQ(d.Pendentes(), 0u);
}

TEST_F(ImpressoraCaixaTeste, GavetaAutenticacaoEComprovantes) {
  ImpressoraCaixa i("COM1");
  i.AbrirGaveta();
  i.Autenticar();
  EXPECT_TRUE(i.Comprovante(true, ValorCaixaTeste("12,34")));
  EXPECT_TRUE(i.Comprovante(false, ValorCaixaTeste("5")));
  EXPECT_EQ(DiarioRoteiro("COM1"),
            "=== GAVETA ABERTA ===\n=== AUTENTICACAO ===\n=== SUPRIMENTO 12,34 ===\n=== SANGRIA 5,00 ===\n");
  ImpressoraRoteiro::recusas = {{"22", 1}, {"16", 1}, {"25", 1}};
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao abrir gaveta.", 1)
      .EsperarMensagem("Impressora Rejeitou comando", 1)
      .EsperarMensagem("Verifique a Impressora", 1);
  i.AbrirGaveta();
  i.Autenticar();
  EXPECT_FALSE(i.Comprovante(true, ValorCaixaTeste("1")));
  EXPECT_EQ(d.Pendentes(), 0u);
}

TEST_F(ImpressoraCaixaTeste, CancelarCupomFiscalAvisaSoQuandoCancelou) {
  ImpressoraCaixa i("COM1");
  DialogosRoteiro d;
  d.EsperarMensagem("Erro de comunicação com a impressora.", 1);
  ImpressoraRoteiro::falhaChamada = "CancelarCupom";
  ImpressoraRoteiro::falhaNa = 1;
  EXPECT_FALSE(i.CancelarCupomFiscal("Erro ao imprimir cupom"));
  i.Dispositivo().AbrirCupom("");
  d.EsperarMensagem("O cupom fiscal foi cancelado.", 1);
  EXPECT_TRUE(i.CancelarCupomFiscal("Erro ao imprimir cupom"));
  EXPECT_EQ(d.Pedidos().back().titulo, "Erro ao imprimir cupom");
}

TEST_F(ImpressoraCaixaTeste, SerieDoCancelamentoMostraAFalhaESegue) {
  ImpressoraCaixa i("COM1");
  ImpressoraRoteiro::serie = -27;
  DialogosRoteiro d;
  d.EsperarMensagem("Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", 1);
  EXPECT_EQ(i.NumeroSerieCancelamento().size(), 15);
  EXPECT_EQ(d.Pendentes(), 0u);
}

// The dialog as the operator fills it; the buttons' state after each edit.
TEST_F(ImpressoraCaixaTeste, LeituraDaMemoriaPorReducaoEPorData) {
  ImpressoraCaixa i("COM1");
  DialogosRoteiro d;
  d.EsperarModal("pLeiMem", [](QWidget& w) {
    auto* ini = w.findChild<QLineEdit*>("eRedIni");
    auto* fim = w.findChild<QLineEdit*>("eRedFin");
    auto* ok = w.findChild<QPushButton*>("bLeiRed");
    EXPECT_EQ(w.windowTitle(), "Leitura de Memória Fiscal da Impressora");
    EXPECT_FALSE(ok->isEnabled());
    ini->setText("1");
    fim->setText("10 ");
    EXPECT_FALSE(ok->isEnabled());
    fim->setText("10");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    return static_cast<QDialog&>(w).result();
  });
  i.LeituraMemoria(nullptr);
  d.EsperarModal("pLeiMem", [](QWidget& w) {
    auto* ini = w.findChild<QLineEdit*>("eDatIni");
    auto* fim = w.findChild<QLineEdit*>("eDatFin");
    auto* ok = w.findChild<QPushButton*>("bLeiDat");
    ini->setText("010626");
    fim->setText("10062");
    EXPECT_FALSE(ok->isEnabled());
    fim->setText("100626");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    return static_cast<QDialog&>(w).result();
  });
  i.LeituraMemoria(nullptr);
  d.EsperarModal("pLeiMem", [](QWidget&) { return 0; });   // closed: nothing sent
  i.LeituraMemoria(nullptr);
  EXPECT_EQ(DiarioRoteiro("COM1"), "=== LEITURA DA MEMORIA FISCAL 0001 A 0010 (I) ===\n"
                                   "=== LEITURA DA MEMORIA FISCAL 010626 A 100626 (I) ===\n");
}
}  // namespace
