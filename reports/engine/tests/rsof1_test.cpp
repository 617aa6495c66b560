// test-label: gui
// The report run: copies re-run the report's procedure, the preview's print
// re-run, jobs kept open for a further document, roll paper, PDF.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "foundation/ini/ini.h"
#include "reports/engine/saidas.h"
#include "reports/engine/tests/relatorio_teste.h"

namespace {

QString LayoutComSaida(const QString& configuracoes) {
  // The test's keys come first: a key written twice reads as the first.
  return "[Configuracao]\nVersao=2\n[Configuracoes]\n" + configuracoes + "\nWidth=2100\nHeight=2970\nPageSize=9\n" +
         "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=20\n[pNiv1]\nHeight=20\n[pRodPag]\nHeight=20\n"
         "[Label_001]\nCaption=Cabeçalho\nParent=pCabPag\nFont.Name=Arial\nFont.Size=8\n"
         "[Label_002]\nCaption=<<Nome>>\nParent=pNiv1\nFont.Name=Arial\nFont.Size=8\n";
}

class Execucao : public RelatorioTeste {
protected:
  tRelSof1& Preparar(const QString& configuracoes, bool visualizar) {
    EscreverLayout("Run.ini", LayoutComSaida(configuracoes));
    tRelSof1& r = Carregar("Run.ini");
    r.Proc = [&r, visualizar, this] {
      ++execucoes;
      r.ImprimeCabecalho(visualizar, {}, {}, {});
      for (const char* nome : {"Ana", "Bia"}) r.ImpArray({"Nome"}, {nome}, r.pNiv1);
      r.finalizar(terminou);
    };
    return r;
  }
  int execucoes = 0;
  bool terminou = true;
};

TEST_F(Execucao, CopiasReexecutamOProcedimentoCadaUmaNumaPaginaNova) {
  tRelSof1& r = Preparar("QuantidadeCopias=3", false);
  r.Proc();
  EXPECT_EQ(execucoes, 3);
  EXPECT_EQ(r.CopAtu, 1);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_TRUE(t.terminado);
  EXPECT_EQ(t.pedido.titulo, "Zel.Kor Sistemas");
  EXPECT_EQ(t.pedido.pageSize, 9);
  ASSERT_EQ(t.paginas.size(), 3u);
  for (const QStringList& p : t.paginas) {
    EXPECT_EQ(Com(p, "texto").filter("\"Ana\"").size(), 1);
    EXPECT_EQ(Com(p, "texto").filter("\"Cabeçalho\"").size(), 1);
  }
  // Copies 2 and 3 start on their page like the first: header at the top.
  EXPECT_EQ(Ys(Com(t.paginas[0], "texto").filter("Cabeçalho")), Ys(Com(t.paginas[2], "texto").filter("Cabeçalho")));
}

TEST_F(Execucao, VisualizacaoComTresCopiasRodaUmaVez) {
  tRelSof1& r = Preparar("QuantidadeCopias=3", true);
  r.Proc();
  EXPECT_EQ(execucoes, 1);
  EXPECT_EQ(r.Paginas().size(), 1u);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  EXPECT_EQ(r.saida, nullptr);
}

TEST_F(Execucao, ImprimirDaVisualizacaoReexecutaParaAImpressora) {
  tRelSof1& r = Preparar("QuantidadeCopias=2", true);
  r.Proc();
  ASSERT_EQ(r.Paginas().size(), 1u);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  r.bImpClick();   // the report asked for the preview; the re-run prints
  EXPECT_EQ(execucoes, 3);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos()[0].paginas.size(), 2u);
  EXPECT_FALSE(r.ciVisualizar);
  // Redrawing the preview rebuilds its pages from a new run.
  r.VisClick();
  EXPECT_EQ(execucoes, 4);
  EXPECT_EQ(r.Paginas().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
}

TEST_F(Execucao, BobinaComDuasCopiasFazDoisTrabalhos) {
  tRelSof1& r = Preparar("QuantidadeCopias=2\nPageSize=255", false);
  r.Proc();
  EXPECT_EQ(execucoes, 2);
  ASSERT_EQ(gravadas.Trabalhos().size(), 2u);
  for (const TrabalhoGravado& t : gravadas.Trabalhos()) {
    EXPECT_TRUE(t.terminado);
    EXPECT_EQ(t.pedido.pageSize, 256);   // a custom paper 80 mm x 3 m
    EXPECT_EQ(t.pedido.larguraDecimos, 800);
    EXPECT_EQ(t.pedido.alturaDecimos, 30000);
    EXPECT_EQ(t.paginas.size(), 1u);
  }
}

TEST_F(Execucao, TrabalhoMantidoAbertoRecebeOProximoDocumento) {
  tRelSof1& r = Preparar({}, false);
  terminou = false;
  r.Proc();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_FALSE(gravadas.Trabalhos()[0].terminado);
  EXPECT_NE(r.saida, nullptr);
  terminou = true;
  r.Proc();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_TRUE(t.terminado);
  ASSERT_EQ(t.paginas.size(), 2u);
  EXPECT_EQ(Com(t.paginas[1], "texto").filter("\"Ana\"").size(), 1);
}

TEST_F(Execucao, AtivarPdfGravaOPdfNaPastaDeImpressao) {
  const QString anterior = PastaImpressao;
  PastaImpressao = pasta.Arquivo("impressao");
  QDir().mkpath(PastaImpressao);
  SaidasGravadas reais(true);   // PDF jobs recorded, not written
  tRelSof1& r = Preparar("AtivarPDF=1", false);
  r.Proc();
  ASSERT_EQ(reais.Trabalhos().size(), 1u);
  EXPECT_EQ(reais.Trabalhos()[0].tipo, TrabalhoGravado::Pdf);
  EXPECT_EQ(reais.Trabalhos()[0].pedido.arquivoPdf, CaminhoPdfImpressao());
  EXPECT_TRUE(reais.Trabalhos()[0].terminado);
  PastaImpressao = anterior;
}

// A text report at font 8 printed to a PDF: the high-resolution PDF needs no
// change of the layout, so the file stays as it was.
TEST_F(Execucao, RelatorioDeFonteOitoEmPdfNaoMudaOLayout) {
  const QString anterior = PastaImpressao;
  PastaImpressao = pasta.Arquivo("impressao");
  QDir().mkpath(PastaImpressao);
  EscreverLayout("Texto8.ini", LayoutComSaida("AtivarPDF=1"));
  const QByteArray antes = LerArquivo("ini/Texto8.ini");
  tRelSof1& r = Carregar("Texto8.ini");
  r.Proc = [&r] {
    r.IniciaImpressaoDireta(8, 80);
    r.ImprimeCabecalho(true, {}, {""}, {""});
    r.texto.LinhaAtualTexto = 1;
    r.texto.PaginaTexto = 1;
    for (int i = 1; i <= 5; ++i) r.ImprimeTexto(1, i, QString("Linha %1").arg(i));
    r.finalizar(true);
  };
  r.Proc();
  r.bImpClick();
  rel.reset();
  EXPECT_TRUE(QFile::exists(PastaImpressao + "/s.pdf"));
  EXPECT_EQ(LerArquivo("ini/Texto8.ini"), antes);
  PastaImpressao = anterior;
}

// A printer of low resolution: a font-8 report warns and switches the
// layout to text mode for the next time.
class SaidaBaixaResolucao : public SaidaGrafica {
public:
  SaidaBaixaResolucao() : imagem_(850, 1100, QImage::Format_RGB32), pintor_(&imagem_) {}
  QPainter& Pintor() override { return pintor_; }
  void NovaPagina() override {}
  void Terminar() override { pintor_.end(); }
  void Abortar() override { pintor_.end(); }
  int ResolucaoX() const override { return 100; }
  int ResolucaoY() const override { return 100; }
  QSizeF PapelMm() const override { return {215.9, 279.4}; }

private:
  QImage imagem_;
  QPainter pintor_;
};

TEST_F(Execucao, ImpressoraDeBaixaResolucaoComFonteOitoPassaOLayoutParaMatricial) {
  const FabricaSaidaGrafica anterior = InstalarFabricaSaidaGrafica(
      [](const PedidoSaidaGrafica&) { return std::unique_ptr<SaidaGrafica>(new SaidaBaixaResolucao); });
  EscreverLayout("Baixa.ini", LayoutComSaida({}));
  tRelSof1& r = Carregar("Baixa.ini");
  dialogos.EsperarMensagem("Esse relatório possui letra pequena", 1);
  r.IniciaImpressaoDireta(8, 80);
  r.ImprimeCabecalho(false, {}, {""}, {""});
  r.finalizar(true);
  EXPECT_NEAR(r.escalax, 100 / 96.0, 1e-6);
  rel.reset();
  InstalarFabricaSaidaGrafica(anterior);
  TIni ini(pasta.Arquivo("ini/Baixa.ini"));
  EXPECT_EQ(ini.ReadString("Configuracoes", "Matricial"), "1");
}

TEST_F(Execucao, TamanhoDeFonteDeTextoInvalidoAvisa) {
  EscreverLayout("Fonte.ini", LayoutComSaida("Matricial=1\nArquivo=1\nSaida=saida"));
  tRelSof1& r = Carregar("Fonte.ini");
  r.texto.TamanhoFonteTexto = 10;
  dialogos.EsperarMensagem("Fonte padrão tem que ser 12 ou 8", 1);
  r.ImprimeCabecalho(true, {}, {}, {});
  r.finalizar(true);
  EXPECT_FLOAT_EQ(r.DefinicaoVideo, 4.1f);
}

TEST_F(Execucao, PaginaDeVisualizacaoPeloPapelEOrientacao) {
  EscreverLayout("Papel.ini", LayoutComSaida("Paisagem=1"));
  tRelSof1& r = Carregar("Papel.ini");
  r.ImprimeCabecalho(true, {}, {}, {});
  r.finalizar(true);
  // A4 at 3,73 pixels per millimetre, landscape: 297 mm wide, 210 mm (+10) high.
  EXPECT_EQ(r.LarguraPagina(), 1108);
  EXPECT_EQ(r.AlturaPagina(), 793);
  EXPECT_FLOAT_EQ(r.texto.AlturaUtilPagina, 210 * 3.73f);
}

}  // namespace
