// The slip layouts drawn through the recording output against fixed
// expected pages, the bank logo when present, and one PDF page read back by
// a barcode reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/boleto_generico.h"
#include "finance/collection/layouts_boleto.h"
#include "finance/collection/tests/titulos_teste.h"
#include "foundation/erros.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using titulos_teste::TituloTeste;

BoletoImpresso BoletoLayout(const char* conta, const QString& lote = QStringLiteral("L-07")) {
  BoletoImpresso b;
  b.Titulo = TituloTeste(conta);
  b.Lote = lote;
  b.SeuNumero = QStringLiteral("4521/2");
  b.Aceite = QStringLiteral("N");
  b.telefone = QStringLiteral("(41) 3333-4444");
  b.LocalPagamento = QStringLiteral("PAGÁVEL PREFERENCIALMENTE NAS AGÊNCIAS DO BANCO");
  return b;
}

// Every page of the one job the layout printed, as text.
QByteArray PaginasGravadas(TrepBoleto& layout, std::vector<BoletoImpresso> boletos) {
  SaidasGravadas gravadas;
  layout.DataProcessamento = QDate(2026, 2, 11);
  layout.Imprimir(std::move(boletos));
  if (gravadas.Trabalhos().size() != 1) return "trabalhos: " + QByteArray::number(int(gravadas.Trabalhos().size()));
  QByteArray texto;
  int n = 0;
  for (const QStringList& pagina : gravadas.Trabalhos()[0].paginas)
    texto += "--- pagina " + QByteArray::number(++n) + "\n" + pagina.join(QLatin1Char('\n')).toUtf8() + "\n";
  return texto;
}

QString DadosLayout(const char* arquivo) { return QStringLiteral("finance/collection/tests/dados/") + arquivo; }

class LayoutsBoleto : public ::testing::Test {
protected:
  PastaTeste pasta;   // the program folder, without logo files
};

TEST_F(LayoutsBoleto, PersonalizadoDoisPorPaginaSicrediComX) {
  TrepBoletoPersonalizado layout;
  EXPECT_EQ(layout.BandasPorPagina(), 2);
  const QByteArray texto = PaginasGravadas(layout, {BoletoLayout("748"), BoletoLayout("237"), BoletoLayout("341-109")});
  EXPECT_TRUE(texto.contains("\"748-X\""));
  EXPECT_TRUE(texto.contains("\"Pagador\""));
  EXPECT_TRUE(texto.contains("\"Beneficiário\""));
  EXPECT_TRUE(texto.contains("--- pagina 2"));
  CompararComDourado(texto, DadosLayout("personalizado.txt"));
  // A taller band leaves one slip to the page.
  layout.AlturaBanda += 12;
  EXPECT_EQ(layout.BandasPorPagina(), 1);
}

TEST_F(LayoutsBoleto, CarneComESemContaCorrespondente) {
  TrepBoletoCarne layout;
  EXPECT_EQ(layout.BandasPorPagina(), 3);
  BoletoImpresso correspondente = BoletoLayout("756-1", QString());
  correspondente.ContaCorrespondente = QStringLiteral("12345-6");
  BoletoImpresso avalizado = BoletoLayout("748");
  avalizado.Titulo.Sacado.Avalista = QStringLiteral("Maria Souza");
  avalizado.Titulo.Sacado.CgcAvalista = QStringLiteral("98765432100");
  const QByteArray texto = PaginasGravadas(layout, {avalizado, correspondente, BoletoLayout("033")});
  EXPECT_TRUE(texto.contains("\"748-0\""));
  EXPECT_FALSE(texto.contains("748-X"));
  EXPECT_TRUE(texto.contains("\"VIDE CAMPO SACADOR/AVALISTA ABAIXO\""));
  EXPECT_TRUE(texto.contains("\"AVENIDA BRASIL, 1500  \""));   // no lot: the street line cut to 22
  EXPECT_TRUE(texto.contains("\"Real\""));
  EXPECT_FALSE(texto.contains("--- pagina 2"));
  CompararComDourado(texto, DadosLayout("carne.txt"));
}

TEST_F(LayoutsBoleto, CanhotoUmPorPagina) {
  TrepBoletoCanhoto layout;
  EXPECT_EQ(layout.BandasPorPagina(), 1);
  BoletoImpresso outro = BoletoLayout("237");
  outro.Titulo.Sacado.TipoInscricao = TTipoInscricao::tiOutro;
  const QByteArray texto = PaginasGravadas(layout, {BoletoLayout("341-112"), outro});
  EXPECT_TRUE(texto.contains("--- pagina 2"));
  EXPECT_TRUE(texto.contains("CPF: 123.456.789-09"));
  EXPECT_TRUE(texto.contains("JOSÉ DA SILVA    12345678909"));   // neither person nor company: unmasked
  // The slip's payment place only in the compensation part.
  EXPECT_EQ(texto.count("PAGÁVEL PREFERENCIALMENTE"), 2);
  EXPECT_EQ(texto.count("\"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO\""), 2);
  CompararComDourado(texto, DadosLayout("canhoto.txt"));
}

TEST_F(LayoutsBoleto, LogoDoBancoNoLugarDoNome) {
  QImage logo(60, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(pasta.Arquivo(QStringLiteral("LogoBanco237.bmp")), "BMP"));
  TrepBoletoCarne carne;
  const QByteArray com237 = PaginasGravadas(carne, {BoletoLayout("237")});
  EXPECT_FALSE(com237.contains("\"BRADESCO\""));
  EXPECT_TRUE(com237.contains("imagem"));
  const QByteArray semLogo = PaginasGravadas(carne, {BoletoLayout("341-109")});
  EXPECT_TRUE(semLogo.contains("\"Banco Itaú S.A.\""));
}

TEST_F(LayoutsBoleto, TituloComErroNaoImprimeNada) {
  SaidasGravadas gravadas;
  BoletoImpresso ruim = BoletoLayout("237");
  ruim.Titulo.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("999"));
  TrepBoletoCarne layout;
  EXPECT_THROW(layout.Imprimir({BoletoLayout("341-109"), ruim}), tMeuErro);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_TRUE(gravadas.Trabalhos()[0].abortado);
}

TEST_F(LayoutsBoleto, GenericoTresViasTituloEFicha) {
  const TgbTitulo titulo = TituloTeste("237");
  const TBoleto boleto(titulo, QDate(2026, 2, 11));
  EXPECT_EQ(boleto.Titulo(), QStringLiteral("Cobrança - BRADESCO - Sacado: José da Silva"));
  EXPECT_EQ(boleto.Campos().AgenciaCodigoCedente, QLatin1String("1234/1234567-8"));
  EXPECT_EQ(boleto.Campos().NossoNumero, QLatin1String("009/1234/5678901-") + titulo.DigitoNossoNumero());
  EXPECT_EQ(boleto.Campos().CodigoBaixa, boleto.Campos().NossoNumero);
  EXPECT_EQ(boleto.Campos().LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
  SaidasGravadas gravadas;
  Imprimir(titulo);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  ASSERT_EQ(gravadas.Trabalhos()[0].paginas.size(), 1u);
  const QString pagina = gravadas.Trabalhos()[0].paginas[0].join(QLatin1Char('\n'));
  EXPECT_EQ(pagina.count(boleto.Campos().LinhaDigitavel), 1);   // only on the compensation part
  EXPECT_EQ(pagina.count(QStringLiteral("\"237-2\"")), 3);
  const QImage imagem = ImagemBoleto(titulo);
  EXPECT_EQ(imagem.size(), QSize(794, 1123));
  EXPECT_EQ(imagem.format(), QImage::Format_Mono);
  EXPECT_EQ(ImagemFichaCompensacao(titulo).size(), QSize(794, 1123 - 719));
}

TEST_F(LayoutsBoleto, VisualizarMostraAPaginaEImprimeDaVisualizacao) {
  SaidasGravadas gravadas;
  DialogosRoteiro dialogos;
  const TgbTitulo titulo = TituloTeste("237");
  const QString linha = titulo.CodigoBarra().LinhaDigitavel();
  size_t paginas = 0;
  QString visto, legenda;
  dialogos.EsperarModal(QStringLiteral("tRelSof1"), [&](QWidget& janela) {
    auto& r = dynamic_cast<tRelSof1&>(janela);
    paginas = r.Paginas().size();
    if (paginas > 0) visto = SaidasGravadas::Ler(r.Paginas()[0]).join(QLatin1Char('\n'));
    legenda = r.windowTitle();
    r.bImp->click();
    return 2;
  });
  Visualizar(titulo);
  EXPECT_EQ(paginas, 1u);
  EXPECT_TRUE(visto.contains(linha));
  EXPECT_EQ(legenda, QStringLiteral("Cobrança - BRADESCO - Sacado: José da Silva"));
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& impresso = gravadas.Trabalhos()[0];
  EXPECT_EQ(impresso.pedido.pageSize, 9);
  ASSERT_EQ(impresso.paginas.size(), 1u);
  EXPECT_TRUE(impresso.paginas[0].join(QLatin1Char('\n')).contains(linha));
}

TEST_F(LayoutsBoleto, PaginaPdfLidaPeloLeitorDeBarras) {
  QTemporaryDir saida;
  ASSERT_TRUE(saida.isValid());
  const QString pdf = saida.filePath(QStringLiteral("boletos.pdf"));
  std::vector<BoletoImpresso> boletos = {BoletoLayout("748"), BoletoLayout("341-112")};
  const QString primeiro = boletos[0].Titulo.CodigoBarra().Codigo, segundo = boletos[1].Titulo.CodigoBarra().Codigo;
  TrepBoletoPersonalizado layout;
  layout.Imprimir(boletos, {}, pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-png"), pdf,
                                              saida.filePath(QStringLiteral("pagina"))});
  ASSERT_TRUE(pdftoppm.waitForFinished(120000));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                         saida.filePath(QStringLiteral("pagina-1.png"))});
  ASSERT_TRUE(zbar.waitForFinished(120000));
  const QStringList lidos = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_TRUE(lidos.contains(primeiro)) << lidos.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(lidos.contains(segundo)) << lidos.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
