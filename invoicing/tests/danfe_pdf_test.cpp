// test-label: unit
// The DANFE, the DANFCE and the printed correction letter as PDF files,
// checked with independent tools: the
// pages (pdfinfo), the texts (pdftotext: the key in groups of four, the
// protocol, the issuer and every item), and the symbols of the page
// rendered at 300 dpi (pdftoppm + zbarimg: the Code-128 of the key, the QR
// code of infNFeSupl).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "invoicing/tests/simbolos_pdf_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

const QString ChaveNFe = QStringLiteral("35190511222333000181550010000001241123456791");
const QString ChaveNFCe = QStringLiteral("35190511222333000181650010000000451123456799");

using simbolos_pdf::Ferramenta;
using simbolos_pdf::Simbolos;

int Paginas(const QString& pdf) {
  const QString info = Ferramenta("pdfinfo", {pdf});
  for (const QString& linha : info.split(u'\n'))
    if (linha.startsWith("Pages:")) return linha.mid(6).trimmed().toInt();
  return 0;
}

QString TextoPdf(const QString& pdf) { return Ferramenta("pdftotext", {"-layout", pdf, "-"}); }

class DanfePdf : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(saida.isValid()); }
  // The component with the fixture loaded and the report attached.
  void Carregar(const char* arquivo, RelatorioDanfe& relatorio) {
    ASSERT_TRUE(componente.NotasFiscais().LoadFromFile(
        PastaTeste::Fontes() + "/invoicing/tests/dados/" + QString::fromLatin1(arquivo), false));
    relatorio.VAZaNFe = &componente;
    componente.SetDANFE(&relatorio);
    relatorio.PathPDF = saida.path();
    relatorio.Sistema = "Zel.Kor Sistemas";
  }
  QString Pdf(const QString& chave) const { return saida.path() + "/" + chave + ".pdf"; }

  QTemporaryDir saida;
  TVAZaNFe componente;
};

TEST_F(DanfePdf, RetratoTemChaveProtocoloEmitenteItensECode128) {
  DanfeNFe danfe;
  Carregar("nfeproc_regime_normal.xml", danfe);
  componente.NotasFiscais().ImprimirPDF();
  ASSERT_TRUE(QFile::exists(Pdf(ChaveNFe)));
  EXPECT_EQ(Paginas(Pdf(ChaveNFe)), 1);
  const QString texto = TextoPdf(Pdf(ChaveNFe));
  EXPECT_TRUE(texto.contains("3519 0511 2223 3300 0181 5500 1000 0001 2411 2345 6791")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("135190000000124")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("EMPRESA TESTE LTDA"));
  EXPECT_TRUE(texto.contains("11.222.333/0001-81"));
  const TNFe& nfe = componente.NotasFiscais().Items(0).NFe();
  for (const TDetCollectionItem& d : nfe.Det) EXPECT_TRUE(texto.contains(d.Prod.cProd)) << d.Prod.cProd.toStdString();
  EXPECT_FALSE(texto.contains("HOMOLOGAÇÃO"));
  EXPECT_EQ(Simbolos(Pdf(ChaveNFe), saida.path()), QStringList{"CODE-128:" + ChaveNFe});
}

// Sixty items go on over further pages, each with its identification, and
// every item is printed once.
TEST_F(DanfePdf, SessentaItensContinuamNasFolhasSeguintes) {
  DanfeNFe danfe;
  Carregar("nfeproc_regime_normal.xml", danfe);
  TNFe& nfe = componente.NotasFiscais().Items(0).NFe();
  const TDetCollectionItem modelo = nfe.Det.Items(0);
  nfe.Det.Clear();
  for (int i = 1; i <= 60; ++i) {
    TDetCollectionItem& d = nfe.Det.Add();
    d = modelo;
    d.Prod.nItem = i;
    d.Prod.cProd = QStringLiteral("ITEM%1").arg(i, 3, 10, QLatin1Char('0'));
  }
  nfe.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
  danfe.ImprimirDANFEPDF(&nfe);
  const int paginas = Paginas(Pdf(ChaveNFe));
  EXPECT_GE(paginas, 2);
  const QString texto = TextoPdf(Pdf(ChaveNFe));
  for (int i = 1; i <= 60; ++i) {
    const QString codigo = QStringLiteral("ITEM%1").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(texto.count(codigo), 1) << codigo.toStdString();
  }
  EXPECT_TRUE(texto.contains(QStringLiteral("FOLHA %1/%1").arg(paginas)));
  EXPECT_TRUE(texto.contains("HOMOLOGAÇÃO - SEM VALOR FISCAL"));
}

TEST_F(DanfePdf, PaisagemTambemLeOCode128) {
  DanfeNFe danfe;
  danfe.TipoDANFE = TnfTipoImpressao::tiPaisagem;
  Carregar("nfeproc_regime_normal.xml", danfe);
  componente.NotasFiscais().ImprimirPDF();
  const QString info = Ferramenta("pdfinfo", {Pdf(ChaveNFe)});
  EXPECT_TRUE(info.contains("841.89 x 595.276") || info.contains("842 x 595")) << info.toStdString();
  EXPECT_EQ(Simbolos(Pdf(ChaveNFe), saida.path()), QStringList{"CODE-128:" + ChaveNFe});
}

TEST_F(DanfePdf, SemGeracaoNaoImprimeNada) {
  DanfeNFe danfe;
  danfe.TipoDANFE = TnfTipoImpressao::tiSemGeracao;
  Carregar("nfeproc_regime_normal.xml", danfe);
  componente.NotasFiscais().ImprimirPDF();
  EXPECT_FALSE(QFile::exists(Pdf(ChaveNFe)));
}

// The 80 mm and 58 mm rolls and A4: the QR code decodes to infNFeSupl's.
TEST_F(DanfePdf, DanfceQrCodeNosTresPapeis) {
  for (int largura : {80, 58, 0}) {
    SCOPED_TRACE(largura);
    DanfceRelatorio danfce(largura);
    Carregar("nfceproc_troco.xml", danfce);
    const TNFe& nfe = componente.NotasFiscais().Items(0).NFe();
    componente.NotasFiscais().ImprimirPDF();
    ASSERT_TRUE(QFile::exists(Pdf(ChaveNFCe)));
    const QString texto = TextoPdf(Pdf(ChaveNFCe));
    // The narrow roll breaks the key over two lines.
    EXPECT_TRUE(texto.simplified().contains("3519 0511 2223 3300 0181 6500 1000 0000 4511 2345 6799"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("135190000000045"));
    EXPECT_TRUE(texto.contains("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"));
    EXPECT_EQ(Simbolos(Pdf(ChaveNFCe), saida.path()), QStringList{"QR-Code:" + nfe.infNFeSupl.qrCode});
    if (largura > 0) {
      const QString info = Ferramenta("pdfinfo", {Pdf(ChaveNFCe)});
      const double pontos = largura / 25.4 * 72;
      EXPECT_TRUE(info.contains(QString::number(pontos, 'g', 5)) || info.contains(QString::number(qRound(pontos))))
          << info.toStdString();
    }
    QFile::remove(Pdf(ChaveNFCe));
    componente.NotasFiscais().Clear();
  }
}

// A stored correction letter printed with its document: the key in groups
// and as Code-128, the letter's protocol, sequence and text, the condition
// of use, and the document's parties.  Without the document the key still
// tells model, series and number.
TEST_F(DanfePdf, CartaDeCorrecaoComDocumentoEProtocolo) {
  DanfeNFe danfe;
  Carregar("nfeproc_regime_normal.xml", danfe);
  ASSERT_TRUE(componente.EventoNFe().LerXML(PastaTeste::Fontes() + "/invoicing/tests/dados/proceventonfe_cce.xml"));
  componente.ImprimirEventoPDF();
  const QString pdf = saida.path() + "/110110" + ChaveNFe + "02-procEventoNFe.pdf";
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(Paginas(pdf), 1);
  const QString texto = TextoPdf(pdf);
  const QString simples = texto.simplified();
  EXPECT_TRUE(texto.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("3519 0511 2223 3300 0181 5500 1000 0001 2411 2345 6791"));
  EXPECT_TRUE(texto.contains("135190000000777"));
  EXPECT_TRUE(texto.contains("135 - Evento registrado e vinculado a NF-e"));
  EXPECT_TRUE(simples.contains("Endereco de entrega: Rua das Flores, 200, fundos"));
  EXPECT_TRUE(simples.contains("disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N"));
  EXPECT_TRUE(texto.contains("EMPRESA TESTE LTDA"));
  EXPECT_TRUE(texto.contains("12/05/2019 09:30:05"));
  EXPECT_FALSE(texto.contains("HOMOLOGAÇÃO"));
  EXPECT_EQ(Simbolos(pdf, saida.path()), QStringList{"CODE-128:" + ChaveNFe});

  componente.NotasFiscais().Clear();
  QFile::remove(pdf);
  componente.ImprimirEventoPDF();
  const QString semDocumento = TextoPdf(pdf);
  EXPECT_TRUE(semDocumento.contains("000000124")) << semDocumento.toStdString();
  EXPECT_TRUE(semDocumento.contains("11.222.333/0001-81"));
  EXPECT_FALSE(semDocumento.contains("EMPRESA TESTE LTDA"));
}

}  // namespace
