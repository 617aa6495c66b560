// test-label: unit
// The label run as the label form drives it: where the stream goes (a file
// written whole, a device, a print queue chosen in the print dialog and
// remembered), the ticks, the errors that end a run, EPL2's pause between
// sheets and PPLA's header label.
#include <QDir>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/corrida_etiquetas.h"
#include "inventory/labels/streams/tests/etiquetas_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"

namespace {
using namespace etiquetas_teste;

const Chaves kUmaPorFolha = {{"gDisVer", "25"},      {"gDisHor", "50"},     {"gNumEtiLin", "1"},
                             {"gNumLinFol", "1"},    {"gAltBar", "10"},     {"vCodigoBarra", "1"},
                             {"cCodigoBarra", "10"}, {"lCodigoBarra", "20"}, {"vmer", "1"},
                             {"tmer", "2"},          {"cmer", "30"},         {"lmer", "40"}};

PedidoEtiquetas Pedido(SaidaEtiqueta saida, const QString& destino) {
  PedidoEtiquetas p;
  p.saida = saida;
  p.layout = "Teste";
  p.arquivoImpressao = destino;
  p.campoCodigoBarra = "cod";
  return p;
}

std::vector<bool> Marcas(const std::vector<LinhaEtiqueta>& linhas) {
  std::vector<bool> r;
  for (const LinhaEtiqueta& l : linhas) r.push_back(l.marcada);
  return r;
}

// The sleeps of the run, recorded instead of slept.
class EsperasGravadas {
public:
  EsperasGravadas() { Relogio::DefinirDormir([this](int ms) { esperas.push_back(ms); }); }
  ~EsperasGravadas() { Relogio::DefinirDormir({}); }
  std::vector<int> esperas;
};

class EtiquetasCorrida : public ::testing::Test {
protected:
  void SetUp() override {
    computador_ = Pg.gNomeComputador;
    Pg.gNomeComputador = "ESTACAO1";
  }
  void TearDown() override { Pg.gNomeComputador = computador_; }

  PastaTeste pasta_;
  QString computador_;
};

TEST_F(EtiquetasCorrida, ArquivoSaiInteiroSoComONomeFinal) {
  GravarLayout(SaidaEtiqueta::PPLB, 0, kUmaPorFolha);
  QDir().mkpath(pasta_.Arquivo("saida"));
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::PPLB, pasta_.Arquivo("saida/etiq.txt"));
  auto linhas = Marcadas({Produto("00012", "3")});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  EXPECT_EQ(QDir(pasta_.Arquivo("saida")).entryList(QDir::Files | QDir::Hidden), QStringList{"etiq.txt"});
  EXPECT_EQ(LerArquivo(p.arquivoImpressao).count("P1,1\r\n"), 3);
  EXPECT_EQ(Marcas(linhas), std::vector<bool>{false});
}

// A bar code that must be a whole number and is not ends the run: no file,
// the lines up to it unticked, the rest still ticked.
TEST_F(EtiquetasCorrida, CodigoQueNaoEInteiroTerminaSemArquivo) {
  for (SaidaEtiqueta saida : {SaidaEtiqueta::PPLA, SaidaEtiqueta::PPLB, SaidaEtiqueta::EPL2}) {
    SCOPED_TRACE(int(saida));
    GravarLayout(saida, 0, kUmaPorFolha);
    PedidoEtiquetas p = Pedido(saida, pasta_.Arquivo("erro.prn"));
    auto linhas = Marcadas({Produto("00012", "2"), Produto("12A", "1"), Produto("00014", "1")});
    EXPECT_THROW(ImprimirEtiquetas(p, linhas, {}), EConvertError);
    EXPECT_FALSE(QFileInfo::exists(p.arquivoImpressao));
    EXPECT_EQ(Marcas(linhas), (std::vector<bool>{false, false, true}));
  }
}

TEST_F(EtiquetasCorrida, DispositivoRecebeCadaFolha) {
  GravarLayout(SaidaEtiqueta::EPL2, 0, kUmaPorFolha);
  const QString dispositivo = "/dev/shm/etiquetas_" + QString::number(QCoreApplication::applicationPid());
  QFile vazio(dispositivo);
  ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
  vazio.close();
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::EPL2, dispositivo);
  auto linhas = Marcadas({Produto("00012", "2")});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  const QByteArray escrito = LerArquivo(dispositivo);
  QFile::remove(dispositivo);
  EXPECT_EQ(escrito.count("N\r\nR5,5\r\nQ250,24\r\n"), 2);
  EXPECT_EQ(escrito.count("P1\r\n"), 2);
}

// Without a destination PPLA and PPLB ask for a printer (the form's print
// dialog), remember it per layout position and workstation, and send one
// raw job per sheet.
TEST_F(EtiquetasCorrida, SemDestinoEscolheAImpressoraELembra) {
  for (SaidaEtiqueta saida : {SaidaEtiqueta::PPLA, SaidaEtiqueta::PPLB}) {
    SCOPED_TRACE(int(saida));
    PastaTeste pasta;
    ImpressaoFalsa impressao;
    impressao.Adicionar("Etiquetas1");
    impressao.Adicionar("Etiquetas2");
    GravarLayout(saida, 0, ComChave(kUmaPorFolha, "gNumEtiLin", "2"));
    PedidoEtiquetas p = Pedido(saida, {});
    p.posicaoLayout = 3;
    std::vector<int> mostrados;
    const auto escolher = [&](int& indice) {
      mostrados.push_back(indice);
      indice = 1;
      return true;
    };
    auto linhas = Marcadas({Produto("00012", "3")});
    ASSERT_TRUE(ImprimirEtiquetas(p, linhas, escolher));
    EXPECT_EQ(LerValorIni("\\ini\\RelEtiMer.ini", "geral", "Impressora.3.ESTACAO1"), "1");
    ASSERT_EQ(impressao.Enviados().size(), 2u);
    for (const auto& envio : impressao.Enviados()) {
      EXPECT_EQ(envio.impressora, "Etiquetas2");
      EXPECT_TRUE(envio.dados.endsWith(saida == SaidaEtiqueta::PPLA ? "^01\r\nQ0001\r\nE\r\n" : "P1,1\r\n"));
    }
    linhas = Marcadas({Produto("00012", "1")});
    ASSERT_TRUE(ImprimirEtiquetas(p, linhas, escolher));
    EXPECT_EQ(mostrados, (std::vector<int>{0, 1}));
    EXPECT_EQ(impressao.Enviados().size(), 3u);
  }
}

TEST_F(EtiquetasCorrida, DialogoCanceladoNaoEscreveNemDesmarca) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Etiquetas1");
  GravarLayout(SaidaEtiqueta::PPLA, 0, kUmaPorFolha);
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::PPLA, {});
  auto linhas = Marcadas({Produto("00012", "1"), Produto("00013", "1")});
  EXPECT_FALSE(ImprimirEtiquetas(p, linhas, [](int&) { return false; }));
  EXPECT_TRUE(impressao.Enviados().empty());
  EXPECT_EQ(Marcas(linhas), (std::vector<bool>{true, true}));
  EXPECT_EQ(LerValorIni("\\ini\\RelEtiMer.ini", "geral", "Impressora.0.ESTACAO1", "nada"), "nada");
}

// EPL2's pause: the question closes itself after the pause's seconds and
// printing goes on; a file destination keeps every sheet.
TEST_F(EtiquetasCorrida, PausaDoEPL2PerguntaEntreFolhas) {
  const struct {
    const char* nome;
    int resposta;
    const char* aviso;
  } casos[] = {{"fechou sozinha", 1, ""}, {"Aguardar", 4, "Quando quiser continuar click em ok"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    GravarLayout(SaidaEtiqueta::EPL2, 0, kUmaPorFolha);
    PedidoEtiquetas p = Pedido(SaidaEtiqueta::EPL2, pasta_.Arquivo("pausa.prn"));
    p.intervalo = "5";
    EsperasGravadas relogio;
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Imprimir a próxima?", c.resposta);
    if (*c.aviso) dialogos.EsperarMensagem(c.aviso, 1);
    auto linhas = Marcadas({Produto("00012", "2")});
    ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
    const auto& pergunta = dialogos.Pedidos().front();
    EXPECT_EQ(pergunta.titulo, "Imprimindo Etiqueta");
    EXPECT_EQ(pergunta.legendas, (QStringList{"Imprimir", "Aguardar", "Parar"}));
    EXPECT_EQ(pergunta.segundosFechar, 5);
    EXPECT_EQ(relogio.esperas, std::vector<int>{200});
    EXPECT_EQ(LerArquivo(p.arquivoImpressao).count("P1\r\n"), 2);
  }
}

TEST_F(EtiquetasCorrida, PararDeixaORestoMarcado) {
  GravarLayout(SaidaEtiqueta::EPL2, 0, kUmaPorFolha);
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::EPL2, pasta_.Arquivo("parar.prn"));
  p.intervalo = "3";
  EsperasGravadas relogio;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Imprimir a próxima?", 2);
  auto linhas = Marcadas({Produto("00012", "1"), Produto("00013", "1"), Produto("00014", "1")});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  EXPECT_EQ(Marcas(linhas), (std::vector<bool>{false, true, true}));
  const QByteArray escrito = LerArquivo(p.arquivoImpressao);
  EXPECT_EQ(escrito.count("P1\r\n"), 1);
  EXPECT_TRUE(escrito.endsWith("\"CAMISA\"\r\nP1\r\n"));
}

TEST_F(EtiquetasCorrida, EPL2SemDestinoUsaAPortaParalela) {
  // An empty destination is the parallel port; a workstation without one
  // cannot open it, and says so.
  GravarLayout(SaidaEtiqueta::EPL2, 0, kUmaPorFolha);
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::EPL2, {});
  auto linhas = Marcadas({Produto("00012", "2")});
  if (QFileInfo::exists("/dev/lp0")) GTEST_SKIP() << "esta máquina tem porta paralela";
  EXPECT_THROW(ImprimirEtiquetas(p, linhas, {}), EArquivo);
  EXPECT_FALSE(QFileInfo::exists("/dev/lp0"));
}

TEST_F(EtiquetasCorrida, CabecalhoDoPPLAEsvaziaALista) {
  GravarLayout(SaidaEtiqueta::PPLA, 0, ComChave(kUmaPorFolha, "vCab", "1"));
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::PPLA, pasta_.Arquivo("cab.prn"));
  p.cabecalho = "Pedido.:7\rCliente:9\r";
  auto linhas = Marcadas({Produto("00012", "1")});
  linhas.push_back({Produto("00013", "1"), false});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  EXPECT_TRUE(p.cabecalho.isEmpty());
  EXPECT_TRUE(linhas.empty());
  EXPECT_EQ(LerArquivo(p.arquivoImpressao).count("\x02L\r\n"), 2);

  // PPLB has no header label and keeps its list.
  GravarLayout(SaidaEtiqueta::PPLB, 0, ComChave(kUmaPorFolha, "vCab", "1"));
  p = Pedido(SaidaEtiqueta::PPLB, pasta_.Arquivo("cab.prn"));
  p.cabecalho = "Pedido.:7\r";
  linhas = Marcadas({Produto("00012", "1")});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  EXPECT_EQ(linhas.size(), 1u);
  EXPECT_FALSE(LerArquivo(p.arquivoImpressao).contains("Pedido"));
}

// The millimetre PPLA warns once, at the end, naming the last field below
// the label; the labels are written all the same.
TEST_F(EtiquetasCorrida, PPLANovoAvisaUmaVezNoFim) {
  Chaves layout = ComChave(kUmaPorFolha, "vCodBar", "1");
  layout.insert("lCodBar", "30");
  GravarLayout(SaidaEtiqueta::PPLANovo, 0, layout);
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::PPLANovo, pasta_.Arquivo("novo.prn"));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Linha do mer fora da etiqueta", 1);
  auto linhas = Marcadas({Produto("00012", "2")});
  ASSERT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Incosistências ao gerar etiquetas");
  EXPECT_EQ(LerArquivo(p.arquivoImpressao).count("E\r\n"), 2);
}

TEST_F(EtiquetasCorrida, ListaVaziaNaoFazNada) {
  GravarLayout(SaidaEtiqueta::PPLA, 0, kUmaPorFolha);
  PedidoEtiquetas p = Pedido(SaidaEtiqueta::PPLA, pasta_.Arquivo("vazia.prn"));
  std::vector<LinhaEtiqueta> linhas;
  EXPECT_TRUE(ImprimirEtiquetas(p, linhas, [](int&) -> bool { ADD_FAILURE(); return false; }));
  EXPECT_FALSE(QFileInfo::exists(p.arquivoImpressao));
}
}  // namespace
