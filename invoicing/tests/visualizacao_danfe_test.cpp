// test-label: gui
// The DANFE, DANFCE and DANFSE shown in the report engine's preview window
// before printing, when the report's MostraPreview is set: the window
// opens with the document's pages on its paper, nothing is printed until
// its "Imprimir" is pressed, which prints on the report's printer with its
// copies; without MostraPreview the document goes straight to the printer.
#include <gtest/gtest.h>

#include <QPicture>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <functional>
#include <memory>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ui/form.h"
#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "invoicing/printing/danfse.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const QString ChaveNFePreview = QStringLiteral("35190511222333000181550010000001241123456791");

// What the preview window showed when it opened.
struct JanelaVistaDanfe {
  bool abriu = false;
  int paginas = 0;
  int contador = 0;          // the page counter's last page
  QSize pagina;              // the first page, in preview pixels
  QStringList objetos;       // what the first page draws
  size_t trabalhosAntes = 0; // jobs printed while the window was open, before any button
};

// Preview pixels of a paper measure (the preview draws at 3.73 px/mm).
int PixelsPreview(double mm) { return static_cast<int>(std::lround(mm * 95 / 25.4)); }

class VisualizacaoDanfe : public ::testing::Test {
protected:
  void SetUp() override { impressao.Adicionar(QStringLiteral("Laser")); }

  // The component with the fixture loaded and the report attached, set to
  // show the preview and print two copies on "Laser".
  void Carregar(RelatorioDanfe& relatorio, const char* arquivo = "nfeproc_regime_normal.xml") {
    ASSERT_TRUE(componente.NotasFiscais().LoadFromFile(
        PastaTeste::Fontes() + "/invoicing/tests/dados/" + QString::fromLatin1(arquivo), false));
    relatorio.VAZaNFe = &componente;
    componente.SetDANFE(&relatorio);
    relatorio.Impressora = QStringLiteral("Laser");
    relatorio.NumCopias = 2;
    relatorio.MostraPreview = true;
  }

  // Reads the preview window when it opens and then presses its "Imprimir"
  // (or closes it without printing).
  void EsperarVisualizacao(bool imprimir) {
    dialogos.EsperarModal(QStringLiteral("RelSof1"), [this, imprimir](QWidget& janela) {
      auto& rel = dynamic_cast<tRelSof1&>(janela);
      vista.abriu = true;
      vista.paginas = static_cast<int>(rel.Paginas().size());
      vista.contador = rel.UpDown1->maximum();
      if (!rel.Paginas().empty()) {
        vista.pagina = rel.Paginas().front().boundingRect().size();
        vista.objetos = SaidasGravadas::Ler(rel.Paginas().front());
      }
      vista.trabalhosAntes = gravadas.Trabalhos().size();
      if (imprimir) rel.bImp->click();
      return int(mrOk);
    });
  }

  DialogosRoteiro dialogos;
  ImpressaoFalsa impressao;
  SaidasGravadas gravadas;
  TVAZaNFe componente;
  JanelaVistaDanfe vista;
};

// Sixty items take more than one page: the preview has them all, prints
// nothing by itself, and its "Imprimir" prints those pages, twice, on the
// report's printer.
TEST_F(VisualizacaoDanfe, NFeComVariasFolhasVisualizaEImprimeDaJanela) {
  DanfeNFe danfe;
  Carregar(danfe);
  TNFe& nfe = componente.NotasFiscais().Items(0).NFe();
  const TDetCollectionItem modelo = nfe.Det.Items(0);
  nfe.Det.Clear();
  for (int i = 1; i <= 60; ++i) {
    TDetCollectionItem& d = nfe.Det.Add();
    d = modelo;
    d.Prod.nItem = i;
    d.Prod.cProd = QStringLiteral("ITEM%1").arg(i, 3, 10, QLatin1Char('0'));
  }
  EsperarVisualizacao(true);
  componente.NotasFiscais().Imprimir();
  ASSERT_TRUE(vista.abriu);
  EXPECT_GE(vista.paginas, 2);
  EXPECT_EQ(vista.contador, vista.paginas);
  EXPECT_EQ(vista.pagina, QSize(PixelsPreview(210), PixelsPreview(297)));
  EXPECT_TRUE(vista.objetos.join(u'\n').contains("3519 0511 2223 3300 0181 5500 1000 0001 2411 2345 6791"));
  EXPECT_EQ(vista.trabalhosAntes, 0u);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos().front();
  EXPECT_EQ(t.tipo, TrabalhoGravado::Impressora);
  EXPECT_EQ(t.pedido.impressora, "Laser");
  EXPECT_TRUE(t.terminado);
  EXPECT_EQ(t.paginas.size(), size_t(2 * vista.paginas));   // two copies of what the preview showed
}

// Each report previews on its own paper: A4 landscape, the 80 mm and 58 mm
// rolls (as long as the document) and A4 for the NFC-e; closed without
// printing, nothing is printed.
TEST_F(VisualizacaoDanfe, CadaRelatorioNoSeuPapelFechadoSemImprimir) {
  struct Caso {
    const char* nome;
    std::function<std::unique_ptr<RelatorioDanfe>()> criar;
    const char* arquivo;
    double largura;   // mm; 0: not checked (a roll's length is the document's)
    double altura;
  };
  const Caso casos[] = {
      {"paisagem",
       [] {
         auto d = std::make_unique<DanfeNFe>();
         d->TipoDANFE = TnfTipoImpressao::tiPaisagem;
         return std::unique_ptr<RelatorioDanfe>(std::move(d));
       },
       "nfeproc_regime_normal.xml", 297, 210},
      {"80 mm", [] { return std::unique_ptr<RelatorioDanfe>(std::make_unique<DanfceRelatorio>(80)); },
       "nfceproc_troco.xml", 80, 0},
      {"58 mm", [] { return std::unique_ptr<RelatorioDanfe>(std::make_unique<DanfceRelatorio>(58)); },
       "nfceproc_troco.xml", 58, 0},
      {"NFC-e A4", [] { return std::unique_ptr<RelatorioDanfe>(std::make_unique<DanfceRelatorio>(0)); },
       "nfceproc_troco.xml", 210, 297},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    componente.NotasFiscais().Clear();
    vista = {};
    std::unique_ptr<RelatorioDanfe> relatorio = c.criar();
    Carregar(*relatorio, c.arquivo);
    EsperarVisualizacao(false);
    componente.NotasFiscais().Imprimir();
    ASSERT_TRUE(vista.abriu);
    EXPECT_EQ(vista.paginas, 1);
    EXPECT_EQ(vista.pagina.width(), PixelsPreview(c.largura));
    if (c.altura > 0) EXPECT_EQ(vista.pagina.height(), PixelsPreview(c.altura));
    else EXPECT_GT(vista.pagina.height(), vista.pagina.width());
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  }
}

// Without MostraPreview no window opens (an unexpected one fails the test)
// and the document goes to the printer at once; a report that generates
// nothing opens nothing either.
TEST_F(VisualizacaoDanfe, SemMostraPreviewImprimeDireto) {
  DanfeNFe danfe;
  Carregar(danfe);
  danfe.MostraPreview = false;
  componente.NotasFiscais().Imprimir();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos().front().pedido.impressora, "Laser");
  EXPECT_EQ(gravadas.Trabalhos().front().paginas.size(), 2u);

  gravadas.Limpar();
  danfe.MostraPreview = true;
  danfe.TipoDANFE = TnfTipoImpressao::tiSemGeracao;
  componente.NotasFiscais().Imprimir();
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

// The service note's DANFSE previews on A4 and prints from the window.
TEST_F(VisualizacaoDanfe, DanfseVisualizaEImprimeDaJanela) {
  DanfseRelatorio danfse;
  danfse.Impressora = QStringLiteral("Laser");
  danfse.NumCopias = 1;
  TNFSe nota;
  nota.Numero = QStringLiteral("77");
  nota.CodigoVerificacao = QStringLiteral("ABC123");
  EsperarVisualizacao(true);
  danfse.ImprimirDANFSE(nota);
  ASSERT_TRUE(vista.abriu);
  EXPECT_EQ(vista.paginas, 1);
  EXPECT_EQ(vista.pagina, QSize(PixelsPreview(210), PixelsPreview(297)));
  EXPECT_TRUE(vista.objetos.join(u'\n').contains("ABC123"));
  EXPECT_EQ(vista.trabalhosAntes, 0u);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos().front().pedido.impressora, "Laser");
  EXPECT_EQ(gravadas.Trabalhos().front().paginas.size(), 1u);
}

}  // namespace
