// test-label: gui
// Where bands go on the page: page breaks with footer and repeated header,
// report end above the footer, narrow bands side by side, copies sharing a
// sheet, roll paper; and what each kind of object draws.
#include <gtest/gtest.h>

#include <QImage>

#include "foundation/erros.h"
#include "reports/engine/tests/relatorio_teste.h"

namespace {

// A page 1000 design pixels high (268,1 mm x 3,73) and 793 wide, a footer
// 50 high, a detail band 20 high marked by a red rectangle.
const char* kPagina1000 =
    "[Configuracao]\nVersao=2\n"
    "[Configuracoes]\nWidth=2100\nHeight=2681\nPageSize=256\nFinalRelatorioNoRodape=%1\n"
    "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=%2\n[pNiv1]\nHeight=20\n[pRodPag]\nHeight=50\n[pFinRel]\nHeight=40\n"
    "[Label_001]\nCaption=<<Titulo>>\nParent=pCabPag\nFont.Name=Arial\nFont.Size=8\n"
    "[Shape_001]\nParent=pNiv1\nWidth=10\nheight=20\ncolor=255\n"
    "[Label_002]\nCaption=<<PAG>>\nParent=pRodPag\nFont.Name=Arial\nFont.Size=8\n"
    "[Shape_002]\nParent=pRodPag\nLeft=100\nWidth=10\nheight=50\ncolor=65280\n"
    "[Shape_003]\nParent=pFinRel\nWidth=10\nheight=40\ncolor=16711680\n";

class Bandas : public RelatorioTeste {
protected:
  tRelSof1& Pagina1000(bool finalNoRodape, int cabecalho, const QString& extra = {}) {
    EscreverLayout("Bandas.ini", QString(kPagina1000).arg(finalNoRodape ? 1 : 0).arg(cabecalho) + extra);
    return Carregar("Bandas.ini");
  }
  // Runs a report of n detail rows (and the report end when pedido).
  void Rodar(bool visualizar, int linhas, bool finalRelatorio = false) {
    tRelSof1& r = *rel;
    r.Proc = [&r, visualizar, linhas, finalRelatorio, this] {
      ++execucoes;
      r.ImprimeCabecalho(visualizar, {}, {"Titulo"}, {"Meu título"});
      for (int i = 0; i < linhas; ++i) r.ImpArray({}, {}, r.pNiv1);
      if (finalRelatorio) r.ImpArray({}, {}, "pFinRel");
      r.finalizar(true);
    };
    r.Proc();
  }
  int execucoes = 0;
};

TEST_F(Bandas, QuebraDePaginaComRodapeECabecalhoRepetido) {
  tRelSof1& r = Pagina1000(false, 0);
  Rodar(true, 48);
  EXPECT_EQ(r.AlturaPagina(), 1000);
  EXPECT_EQ(r.LarguraPagina(), 793);
  ASSERT_EQ(r.Paginas().size(), 2u);
  const QStringList p1 = Objetos(r.Paginas()[0]), p2 = Objetos(r.Paginas()[1]);
  // 47 bands fit: the 47th at 920 (50 + 920 + 20 = 990).
  QList<int> esperado;
  for (int y = 0; y <= 920; y += 20) esperado << y;
  EXPECT_EQ(Ys(Com(p1, "retangulo 0 ")), esperado);
  EXPECT_EQ(Com(p1, "retangulo 100 "), QStringList({"retangulo 100 950 10 50 #00ff00"}));   // footer at 1000 - 50
  EXPECT_EQ(Com(p1, "texto 0 0 ").size(), 1);
  EXPECT_TRUE(Com(p1, "texto 0 0 ").value(0).contains("\"Meu título\""));
  EXPECT_TRUE(Com(p1, "texto 0 950 ").value(0).contains("\"1\""));
  // The 48th band opens page 2 below its header, whose values are the
  // engine's own only.
  EXPECT_EQ(Ys(Com(p2, "retangulo 0 ")), QList<int>({0}));
  EXPECT_TRUE(Com(p2, "texto").filter("Meu título").isEmpty());
  EXPECT_TRUE(Com(p2, "texto 0 950 ").value(0).contains("\"2\""));
  EXPECT_EQ(r.PagImp, 2);
}

TEST_F(Bandas, FinalDoRelatorioLogoAcimaDoRodape) {
  tRelSof1& r = Pagina1000(true, 30);
  Rodar(true, 3, true);
  ASSERT_EQ(r.Paginas().size(), 1u);
  const QStringList p = Objetos(r.Paginas()[0]);
  EXPECT_EQ(Ys(Com(p, "retangulo 0 ").filter("#ff0000")), QList<int>({30, 50, 70}));
  EXPECT_EQ(Com(p, "retangulo 0 ").filter("#0000ff"), QStringList({"retangulo 0 910 10 40 #0000ff"}));
  EXPECT_EQ(Ys(Com(p, "retangulo 100 ")), QList<int>({950}));
}

TEST_F(Bandas, FinalDoRelatorioSemAOpcaoSegueAsLinhas) {
  tRelSof1& r = Pagina1000(false, 30);
  Rodar(true, 3, true);
  const QStringList p = Objetos(r.Paginas()[0]);
  EXPECT_EQ(Com(p, "retangulo 0 ").filter("#0000ff"), QStringList({"retangulo 0 90 10 40 #0000ff"}));
}

TEST_F(Bandas, FaixasEstreitasLadoALado) {
  EscreverLayout("Lado.ini",
                 "[Configuracao]\nVersao=2\n[Configuracoes]\nWidth=2158\nHeight=2681\nPageSize=256\n"
                 "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=0\n[pRodPag]\nHeight=0\n[pNiv3]\nHeight=30\nWidth=300\n"
                 "[Shape_001]\nParent=pNiv3\nWidth=10\nheight=10\ncolor=255\n");
  tRelSof1& r = Carregar("Lado.ini");
  r.ImprimeCabecalho(true, {}, {}, {});
  for (int i = 0; i < 3; ++i) r.ImpArray({}, {}, r.pNiv3);
  r.finalizar(true);
  EXPECT_EQ(r.LarguraPagina(), 815);
  EXPECT_EQ(Com(Objetos(r.Paginas()[0]), "retangulo"),
            QStringList({"retangulo 0 0 10 10 #ff0000", "retangulo 300 0 10 10 #ff0000", "retangulo 0 30 10 10 #ff0000"}));
}

TEST_F(Bandas, MeiaPaginaDuasCopiasNaMesmaFolha) {
  EscreverLayout("Bandas.ini", QString(kPagina1000).arg(0).arg(0).replace("FinalRelatorioNoRodape=0",
                                                                           "FinalRelatorioNoRodape=0\nMeiaPagina=1\nQuantidadeCopias=2"));
  tRelSof1& r = Carregar("Bandas.ini");
  Rodar(false, 2);
  EXPECT_EQ(execucoes, 2);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_TRUE(t.terminado);
  ASSERT_EQ(t.paginas.size(), 1u);
  // 600 dots per inch: 6,25 dots per design pixel.  Copy 1: rows at 0 and 20,
  // footer at 1000/2 - 50 = 450; copy 2 from 500, footer at 1000 - 50.
  EXPECT_EQ(Ys(Com(t.paginas[0], "retangulo").filter("#ff0000")), QList<int>({0, 125, 3125, 3250}));
  EXPECT_EQ(Ys(Com(t.paginas[0], "retangulo").filter("#00ff00")), QList<int>({2812, 5938}));
  EXPECT_EQ(r.CopAtu, 1);
}

TEST_F(Bandas, NadaAutomaticoNaoImprimeCabecalhoNemRodape) {
  tRelSof1& r = Pagina1000(false, 30);
  r.NadaAutomatico = true;
  Rodar(true, 48);
  ASSERT_EQ(r.Paginas().size(), 2u);
  const QStringList p1 = Objetos(r.Paginas()[0]), p2 = Objetos(r.Paginas()[1]);
  EXPECT_TRUE(Com(p1, "texto").filter("Meu título").isEmpty());
  EXPECT_EQ(Com(p1, "retangulo 0 ").size(), 47);
  // The break still puts the footer at the bottom; no header on page 2.
  EXPECT_EQ(Ys(Com(p1, "retangulo 100 ")), QList<int>({950}));
  EXPECT_TRUE(Com(p2, "retangulo 100 ").isEmpty());
  EXPECT_EQ(Ys(Com(p2, "retangulo 0 ")), QList<int>({0}));
}

TEST_F(Bandas, FaixaInexistentePeloNomeFalha) {
  tRelSof1& r = Pagina1000(false, 0);
  r.ImprimeCabecalho(true, {}, {}, {});
  EXPECT_THROW(r.ImpArray({}, {}, "pNaoExiste"), tMeuErro);
}

class BandasTexto : public RelatorioTeste {
protected:
  // A text-mode report to a file, rows of one line (18 design pixels).
  QByteArray Imprimir(const QString& papel, bool ejetar) {
    EscreverLayout("Texto.ini", QString("[Configuracao]\nVersao=2\n[Configuracoes]\nArquivo=1\nSaida=rolo\nPageSize=%1\nEjetar=%2\n"
                                        "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=0\n[pRodPag]\nHeight=0\n[pNiv1]\nHeight=18\n"
                                        "[Label_001]\nCaption=<<N>>\nParent=pNiv1\n")
                                    .arg(papel)
                                    .arg(ejetar ? 1 : 0));
    tRelSof1& r = Carregar("Texto.ini");
    r.ImprimeCabecalho(false, {}, {}, {});
    for (int i = 1; i <= 200; ++i) r.ImpArray({"N"}, {QString("linha %1").arg(i)}, r.pNiv1);
    r.finalizar(true);
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    ADD_FAILURE() << "no text output";
    return {};
  }
};

TEST_F(BandasTexto, BobinaEmModoTextoNuncaQuebraPagina) {
  const QByteArray b = Imprimir("255", false);
  EXPECT_EQ(b.count('\f'), 0);
  EXPECT_TRUE(b.contains("linha 1\r\n"));
  EXPECT_TRUE(b.contains("linha 200"));
  EXPECT_EQ(b.count("\r\n"), 199);   // one line per row, no gaps
}

TEST_F(BandasTexto, FolhaEmModoTextoEjetaNasQuebrasENoFim) {
  // A letter page in text mode is 279,4 mm x 4,1 = 1146 design pixels: 63
  // rows of 18 per page, so 200 rows make four pages.
  const QByteArray b = Imprimir("1", true);
  EXPECT_EQ(b.count('\f'), 4);
  EXPECT_TRUE(b.endsWith('\f'));
  const QList<QByteArray> paginas = b.split('\f');
  EXPECT_TRUE(paginas[1].startsWith("linha 64"));
}

class BandasObjetos : public RelatorioTeste {};

TEST_F(BandasObjetos, ImagemDoProdutoPeloPrimeiroValorDaLinha) {
  QDir(pasta.Caminho()).mkpath("img");
  QImage foto(8, 8, QImage::Format_RGB32);
  foto.fill(Qt::blue);
  ASSERT_TRUE(foto.save(pasta.Arquivo("img/123_a.jpg")));
  EscreverLayout("Foto.ini",
                 "[Configuracao]\nVersao=2\n[pIniRel]\nHeight=0\n[pCabPag]\nHeight=0\n[pNiv1]\nHeight=50\n"
                 "[Image_001]\nParent=pNiv1\nLeft=5\nTop=2\nwidth=40\nheight=45\nImage=ImagemProduto\n");
  tRelSof1& r = Carregar("Foto.ini");
  r.ImprimeCabecalho(true, {}, {}, {});
  r.ImpArray({"Cod"}, {"123"}, r.pNiv1);
  r.ImpArray({"Cod"}, {"999"}, r.pNiv1);           // no picture: nothing drawn
  r.ImpArray({"Cod"}, {"../../etc/123"}, r.pNiv1);  // only the base name counts
  r.finalizar(true);
  EXPECT_EQ(Com(Objetos(r.Paginas()[0]), "imagem"), QStringList({"imagem 5 2 40 45", "imagem 5 102 40 45"}));
}

TEST_F(BandasObjetos, CodigoDeBarrasEan13EmRetangulosETextos) {
  EscreverLayout("Barras.ini",
                 "[Configuracao]\nVersao=2\n[pIniRel]\nHeight=0\n[pCabPag]\nHeight=0\n[pNiv1]\nHeight=80\n"
                 "[SsBarCode_001]\nParent=pNiv1\nLeft=10\nTop=5\nData=789123456789\n"
                 "[SsBarCode_002]\nParent=pNiv2\nData=7891234567890\n[pNiv2]\nHeight=80\n"
                 "[SsBarCode_003]\nParent=pNiv2\nData=12A\n");
  tRelSof1& r = Carregar("Barras.ini");
  r.ImprimeCabecalho(true, {}, {}, {});
  r.ImpArray({}, {}, r.pNiv1);
  r.ImpArray({}, {}, r.pNiv2);   // a wrong check digit, a letter: nothing
  r.finalizar(true);
  const QStringList p = Objetos(r.Paginas()[0]);
  const QStringList barras = Com(p, "retangulo");
  ASSERT_FALSE(barras.isEmpty());
  for (const QString& b : barras) {
    EXPECT_TRUE(b.endsWith("#000000")) << b.toStdString();
    EXPECT_LT(b.section(' ', 2, 2).toInt(), 80) << b.toStdString();   // all in the first band
  }
  // The first bar stands after the quiet zone (11 modules of 1 pixel).
  EXPECT_EQ(barras.first().section(' ', 1, 2), "21 5");
  EXPECT_EQ(Com(p, "texto").filter("\"7\"").size(), 1);
  EXPECT_EQ(Com(p, "texto").filter("\"891234\"").size(), 1);
  EXPECT_EQ(Com(p, "texto").filter("\"567895\"").size(), 1);   // check digit computed
}

}  // namespace
