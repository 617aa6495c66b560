// test-label: unit
// Every language's stream against fixed expected files (bytes exactly: CR
// LF, Windows-1252), and each expected file against the printer languages'
// own rules (verificador_etiquetas.h).
#include <functional>

#include "inventory/labels/streams/corrida_etiquetas.h"
#include "inventory/labels/streams/tests/etiquetas_teste.h"
#include "inventory/labels/streams/tests/verificador_etiquetas.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
using namespace etiquetas_teste;
using namespace verificador_etiquetas;
using S = SaidaEtiqueta;

Chaves Com(Chaves base, const Chaves& mais) {
  for (auto i = mais.cbegin(); i != mais.cend(); ++i) base.insert(i.key(), i.value());
  return base;
}

// One label 25 x 50 mm, the bar code at column 10 line 20, 10 high, the
// description at column 30 line 40 in font 2.
const Chaves kBase = {{"gMarEsq", "0"},       {"gMarSup", "0"},       {"gDisVer", "25,0"},  {"gDisHor", "50,0"},
                      {"gNumEtiLin", "1"},    {"gNumLinFol", "1"},    {"gAltBar", "10"},    {"vCodigoBarra", "1"},
                      {"cCodigoBarra", "10"}, {"lCodigoBarra", "20"}, {"vmer", "1"},        {"tmer", "2"},
                      {"cmer", "30"},         {"lmer", "40"}};

struct CasoDourado {
  const char* arquivo;
  S saida;
  int tipo;
  Chaves layout;
  std::vector<LinhaEtiqueta> linhas;
  std::function<void(PedidoEtiquetas&)> ajustar = {};
  const char* aviso = "";   // the message the run shows at its end
};

const QString kEtapa = Linha({"12", "345", "5", "6789", "COSTURA", "REF9", "CALCA", "PC", "  30,00", "001",
                              "ROUPAS", "002", "CALCAS", "003", "INVERNO", "8", "PRETO", "G", "MARCA", "4", "CORTE",
                              "1,5", "0,25"},
                             23);

std::vector<CasoDourado> Casos() {
  return {
      {"ppla_i2of5.prn", S::PPLA, 0, kBase, Marcadas({Produto("00012", "1")})},
      {"ppla_sem_marcadas.prn", S::PPLA, 0, kBase, {{Produto("00012", "1"), false}, {Produto("00013", "2"), false}}},
      {"ppla_sem_grade.prn", S::PPLA, 0, Com(kBase, {{"gNumEtiLin", ""}, {"gNumLinFol", ""}}),
       Marcadas({Produto("00012", "2")})},
      {"ppla_copias.prn", S::PPLA, 0, Com(kBase, {{"gNumEtiLin", "2"}}), Marcadas({Produto("00012", "3")})},
      {"ppla_quebra.prn", S::PPLA, 0, Com(kBase, {{"tlmer", "12"}, {"nlmer", "2"}, {"ilmer", "30"}}),
       Marcadas({Produto("00012", "1", "aaaaa bbbbb ccccc ddddd eeeee")})},
      {"ppla_copias_campo.prn", S::PPLA, 0,
       Com(kBase, {{"vmer", "0"}, {"vmer_1", "1"}, {"cmer_1", "100"}, {"lmer_1", "110"}, {"vmer_2", "1"},
                   {"cmer_2", "200"}, {"lmer_2", "210"}, {"vValVen", "1"}, {"dValVen", "1"}, {"cValVen", "5"},
                   {"vValVen_1", "1"}, {"iValVen_1", "1"}, {"cValVen_1", "50"}}),
       Marcadas({Produto("00012", "1")})},
      {"ppla_ean13.prn", S::PPLA, 0,
       Com(kBase, {{"vCodPro", "1"}, {"cCodPro", "5"}, {"lCodPro", "60"}, {"gRot", "1"}}),
       Marcadas({Produto("00012", "1")}),
       [](PedidoEtiquetas& p) {
         p.simbologia = SimbologiaEtiqueta::Ean13;
         p.campoCodigoBarra = "codean";
         p.visualizarNumero = false;
         p.larguraBarras = "99";
       }},
      {"ppla_cabecalho.prn", S::PPLA, 0,
       Com(kBase, {{"vCab", "1"}, {"tCab", "2"}, {"cCab", "5"}, {"lCab", "5"}, {"nlCab", "5"}, {"ilCab", "20"}}),
       Marcadas({Produto("00012", "1")}),
       [](PedidoEtiquetas& p) {
         p.cabecalho = "Pedido.:123\rCliente:45\r";
         p.totalEtiquetas = "1";
       }},
      {"ppla_etapa_code128.prn", S::PPLA, 1,
       Com(kBase, {{"vmer", "1"}, {"vDetEta", "1"}, {"cDetEta", "30"}, {"lDetEta", "70"}, {"vTemOpe", "1"},
                   {"cTemOpe", "30"}, {"lTemOpe", "90"}}),
       Marcadas({kEtapa}), [](PedidoEtiquetas& p) { p.simbologia = SimbologiaEtiqueta::Code128C; }},
      {"ppla_funcionario.prn", S::PPLA, 2,
       Com(kBase, {{"vmer", "0"}, {"gNumEtiLin", "2"}, {"vCod", "1"}, {"cCod", "10"}, {"lCod", "50"}, {"vFun", "1"},
                   {"cFun", "10"}, {"lFun", "70"}}),
       Marcadas({Linha({"42", "42", "JOSÉ DA CONCEIÇÃO", "2"}, 7)})},
      {"pplanovo.prn", S::PPLANovo, 0, Com(kBase, {{"tmer", "9"}, {"vCodBar", "1"}, {"cCodBar", "3"}, {"lCodBar", "12"}}),
       Marcadas({Produto("00012", "1")}), {}, "Linha do mer fora da etiqueta"},
      {"ppla_negativo.prn", S::PPLA, 0, Com(kBase, {{"cmer", "-5"}, {"lmer", "-5"}}), Marcadas({Produto("00012", "1")})},
      {"pplb_largura.prn", S::PPLB, 0, Com(kBase, {{"gDisHor", "50"}, {"gNumEtiLin", "2"}, {"gRot", "0"}}),
       Marcadas({Produto("00012", "2")})},
      {"pplb_tres_linhas.prn", S::PPLB, 0,
       Com(kBase, {{"tlmer", "5"}, {"nlmer", "3"}, {"ilmer", "25"}, {"rmer", "1"}}),
       Marcadas({Produto("00012", "1", "aaaa bbbb cccc")})},
      // the product list, read with the stage kind's layout file; prices and
      // section looked up by the product's code
      {"pplb_etapas.prn", S::PPLB, 1,
       Com(kBase, {{"vCodBar", "1"}, {"cCodBar", "30"}, {"lCodBar", "70"}, {"vTab1", "1"}, {"cTab1", "30"},
                   {"lTab1", "100"}, {"vValPro1", "1"}, {"cValPro1", "30"}, {"lValPro1", "130"}, {"vCodSecMer", "1"},
                   {"cCodSecMer", "30"}, {"lCodSecMer", "160"}}),
       Marcadas({Produto("00012", "1")}),
       [](PedidoEtiquetas& p) {
         p.consultar = [](const QString& codigo) {
           return codigo == "00012" ? ConsultaProdutoEtiqueta{"15,90", "14,00", "9,99", "004"}
                                    : ConsultaProdutoEtiqueta{};
         };
       }},
      {"pplb_aspas.prn", S::PPLB, 0, Com(kBase, {{"vTex", "1"}, {"eTex", "Tam. 5\" \\ x"}, {"cTex", "5"}, {"lTex", "90"}}),
       Marcadas({Produto("00012", "1")}),
       [](PedidoEtiquetas& p) {
         p.simbologia = SimbologiaEtiqueta::Ean13;
         p.campoCodigoBarra = "codean";
       }},
      {"epl2_i2of5.prn", S::EPL2, 0, kBase, Marcadas({Produto("00012", "1")})},
      {"epl2_ean13.prn", S::EPL2, 0, Com(kBase, {{"vValVen", "1"}, {"iValVen", "1"}, {"cValVen", "5"}, {"lValVen", "90"}}),
       Marcadas({Produto("00012", "1")}),
       [](PedidoEtiquetas& p) {
         p.simbologia = SimbologiaEtiqueta::Ean13;
         p.campoCodigoBarra = "codean";
         p.avanco = "323";
       }},
      {"epl2_sem_q.prn", S::EPL2, 0, Com(kBase, {{"gDisVer", "0"}}), Marcadas({Produto("00012", "1")})},
      {"epl2_duas_linhas.prn", S::EPL2, 0, Com(kBase, {{"gNumEtiLin", "2"}}),
       Marcadas({Produto("00012", "3"), Produto("00013", "2", "BLUSA")})},
      {"epl2_sem_folha_vazia.prn", S::EPL2, 0, Com(kBase, {{"gNumEtiLin", "2"}}),
       {{Produto("00012", "2"), true}, {Produto("00013", "2", "BLUSA"), false}}},
  };
}

// The stream of one case, written to a file of the test folder.
QByteArray ExecutarCaso(const CasoDourado& c, const PastaTeste& pasta) {
  GravarLayout(c.saida, c.tipo, c.layout);
  PedidoEtiquetas p;
  p.saida = c.saida;
  p.tipo = c.tipo;
  p.layout = "Teste";
  p.arquivoImpressao = pasta.Arquivo("saida.prn");
  p.campoCodigoBarra = "cod";
  p.visualizarNumero = true;
  if (c.ajustar) c.ajustar(p);
  DialogosRoteiro dialogos;
  if (*c.aviso) dialogos.EsperarMensagem(c.aviso, 1);
  std::vector<LinhaEtiqueta> linhas = c.linhas;
  EXPECT_TRUE(ImprimirEtiquetas(p, linhas, {}));
  return LerArquivo(p.arquivoImpressao);
}

TEST(EtiquetasDourados, CadaLinguagemEscreveOsBytesEsperados) {
  for (const CasoDourado& c : Casos()) {
    SCOPED_TRACE(c.arquivo);
    PastaTeste pasta;
    CompararDourado(ExecutarCaso(c, pasta), c.arquivo);
  }
}

TEST(EtiquetasDourados, CadaArquivoEsperadoSegueOManualDaLinguagem) {
  for (const CasoDourado& c : Casos()) {
    SCOPED_TRACE(c.arquivo);
    const QByteArray bytes = LerArquivo(CaminhoDourado(c.arquivo));
    ASSERT_FALSE(bytes.isEmpty());
    const QStringList falhas = c.saida == S::EPL2   ? VerificarEPL2(bytes)
                               : c.saida == S::PPLB ? VerificarPPLB(bytes)
                                                    : VerificarPPLA(bytes);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
}

// The checker itself refuses what the stream used to write.
TEST(EtiquetasDourados, VerificadorRecusaRegistrosInvalidos) {
  const struct {
    const char* nome;
    QByteArray bytes;
    bool epl2;
  } casos[] = {
      {"EPL2 sem tipo D", "N\r\nB10,20,0,D,2,2,10,B,\"000012\"\r\nP1\r\n", true},
      {"I2of5 com barras iguais", "N\r\nB10,20,0,2,2,2,10,B,\"000012\"\r\nP1\r\n", true},
      {"aspas sem escape", "N\r\nA10,20,0,2,1,1,N,\"a\"b\"\r\nP1\r\n", true},
      {"coordenada negativa", "N\r\nA-5,20,0,2,1,1,N,\"a\"\r\nP1,1\r\n", false},
      {"campos a menos", "N\r\nA5,20,0,2,1,1,\"a\"\r\nP1,1\r\n", false},
      {"EPL2 com espaço de 3 pontos", "N\r\nQ250,3\r\nA5,20,0,2,1,1,N,\"a\"\r\nP1\r\n", true},
      {"PPLB com espaço acima de 240", "N\r\nQ300,241\r\nA5,20,0,2,1,1,N,\"a\"\r\nP1,1\r\n", false},
      {"EPL2 com fonte 8", "N\r\nA5,20,0,8,1,1,N,\"a\"\r\nP1\r\n", true},
      {"PPLB com fonte 8", "N\r\nA5,20,0,8,1,1,N,\"a\"\r\nP1,1\r\n", false},
  };
  for (const auto& c : casos)
    EXPECT_FALSE((c.epl2 ? VerificarEPL2(c.bytes) : VerificarPPLB(c.bytes)).isEmpty()) << c.nome;
  EXPECT_FALSE(VerificarPPLA("\x02L\r\nD11\r\n3D4201000000-500000012\r\nE\r\n").isEmpty());
  EXPECT_FALSE(VerificarPPLA("\x02L\r\nD11\r\n3F420100000000010789123456789\r\nE\r\n").isEmpty());
}
}  // namespace
