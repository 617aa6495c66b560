// test-label: db
// The invoice form binds its NF-e component to the company's settings file
// for the model it opens on: the DANFE report by model and settings, the
// emission form, the environment, the model, the folders; a bad integer in
// the file leaves the component as it was.
#include <gtest/gtest.h>

#include <QDir>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"

namespace {

struct CasoComponente {
  const char* modelo;
  const char* ini;        // the settings file's text
  bool danfce58;          // installation option UsaDanfce58
  const char* relatorio;  // the report attached
  TnfTipoImpressao tipo;
  TnfTipoEmissao emissao;
  TnfTipoAmbiente ambiente;
  TnfModeloDF modeloDF;
};

const CasoComponente CasosComponente[] = {
    {"65", "[NFC-e]\r\nTipImpDanfe=1\r\n", false, "VAZaNFeDANFCeFortesA41", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"65", "[NFC-e]\r\nTipImpDanfe=0\r\n", false, "VAZaNFCeDANFECeRL1", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"65", "[NFC-e]\r\nTipImpDanfe=0\r\n", true, "VAZaNFCeDANFECeRL2", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"55", "[Geral]\r\nDANFE=1\r\n", false, "VAZaNFeDANFEQR1", TnfTipoImpressao::tiPaisagem,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFe},
    {"55", "[Geral]\r\nDANFE=7\r\n", false, "VAZaNFeDANFEQR1", TnfTipoImpressao::tiSemGeracao,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFe},
    {"65", "[NFC-e]\r\nTipEmiNfce=1\r\n", false, "VAZaNFCeDANFECeRL1", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teOffLine, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"65", "[NFC-e]\r\nTipEmiNfce=2\r\n", false, "VAZaNFCeDANFECeRL1", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teDPEC, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"65", "[NFC-e]\r\nTipEmiNfce=3\r\n", false, "VAZaNFCeDANFECeRL1", TnfTipoImpressao::tiNFCe,
     TnfTipoEmissao::teDPEC, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFCe},
    {"55", "[Geral]\r\nFormaEmissao=8\r\n[WebService]\r\nAmbiente=0\r\n", false, "VAZaNFeDANFEQR1",
     TnfTipoImpressao::tiRetrato, TnfTipoEmissao::teOffLine, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFe},
    {"55", "[WebService]\r\nAmbiente=1\r\n", false, "VAZaNFeDANFEQR1", TnfTipoImpressao::tiRetrato,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taHomologacao, TnfModeloDF::moNFe},
    {"55", "[WebService]\r\nAmbiente=2\r\n", false, "VAZaNFeDANFEQR1", TnfTipoImpressao::tiRetrato,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taProducao, TnfModeloDF::moNFe},
    {"04", "[WebService]\r\nAmbiente=1\r\n", false, "VAZaNFeDANFEQR1", TnfTipoImpressao::tiRetrato,
     TnfTipoEmissao::teNormal, TnfTipoAmbiente::taHomologacao, TnfModeloDF::moNFe},
};

using ComponenteNFeForm = NotaFormularioTeste;

TEST_F(ComponenteNFeForm, AjustesDoArquivoPorModelo) {
  for (const CasoComponente& c : CasosComponente) {
    SCOPED_TRACE(std::string(c.modelo) + " " + c.ini);
    Modelo(QLatin1String(c.modelo));
    GravarNFe(QByteArray("[Certificado]\r\nNumSerie=7a 01\r\n[WebService]\r\nUF=SP\r\n") + c.ini);
    OpcaoInstalacao(QStringLiteral("UsaDanfce58"), c.danfce58 ? QStringLiteral("1") : QStringLiteral("0"));
    auto f = Abrir();
    TVAZaNFe& nfe = *f->VAZaNFe1;
    ASSERT_NE(nfe.DANFE(), nullptr);
    EXPECT_EQ(nfe.DANFE()->objectName(), QLatin1String(c.relatorio));
    EXPECT_EQ(nfe.DANFE()->TipoDANFE, c.tipo);
    EXPECT_TRUE(nfe.DANFE()->MostraPreview);
    const TConfiguracoesNFe& conf = nfe.Configuracoes();
    EXPECT_EQ(conf.Geral().FormaEmissao, c.emissao);
    EXPECT_EQ(conf.WebServices().Ambiente, c.ambiente);
    EXPECT_EQ(conf.Geral().ModeloDF(), c.modeloDF);
    EXPECT_EQ(conf.WebServices().UF(), "SP");
    EXPECT_EQ(conf.Certificados().NumeroSerie(), "7A01");
    EXPECT_EQ(conf.Geral().VersaoQRCode, TnfVersaoQrCode::veqr200);
    EXPECT_FALSE(conf.Geral().Salvar);
    EXPECT_TRUE(conf.Arquivos().PathSalvar().endsWith(QStringLiteral("/db/xml/") + f->vPasNot + u'/', Qt::CaseInsensitive))
        << conf.Arquivos().PathSalvar().toStdString();
  }
}

TEST_F(ComponenteNFeForm, LogoAlturaEPastaDoPdfDaNfce) {
  QDir().mkpath(pasta->Arquivo("img"));
  QFile logo(pasta->Arquivo("img/LogoNfe.bmp"));
  ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
  logo.write("BM");
  logo.close();
  GravarNFe("[Geral]\r\nDANFE=0\r\nLayoutLogomarca=1\r\n");
  auto f = Abrir();
  auto* danfe = dynamic_cast<DanfeNFe*>(f->VAZaNFe1->DANFE());
  ASSERT_NE(danfe, nullptr);
  EXPECT_EQ(danfe->TamanhoLogoHeight, 50);
  EXPECT_TRUE(danfe->LogoemCima);
  EXPECT_TRUE(danfe->Logo.endsWith("img/LogoNfe.bmp"));
  f.reset();
  Modelo("65");
  GravarNFe("[NFC-e]\r\nTipImpDanfe=0\r\nIdeToken=2\r\nToken=ABC\r\n");
  f = Abrir();
  EXPECT_TRUE(f->VAZaNFe1->DANFE()->Logo.isEmpty());
  EXPECT_TRUE(f->VAZaNFe1->DANFE()->PathPDF.endsWith("db/xml/nfce", Qt::CaseInsensitive));
  EXPECT_EQ(f->VAZaNFe1->Configuracoes().Geral().IdCSC(), "000002");
  EXPECT_EQ(f->VAZaNFe1->Configuracoes().Geral().CSC(), "ABC");
}

// A non-numeric integer key names itself and changes nothing: the state,
// environment and certificate of an earlier set-up stay.
TEST_F(ComponenteNFeForm, InteiroInvalidoDeixaOComponenteComoEstava) {
  GravarNFe("[Certificado]\r\nNumSerie=AA\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n");
  auto f = Abrir();
  GravarNFe("[Certificado]\r\nNumSerie=BB\r\n[WebService]\r\nUF=RJ\r\nAmbiente=2\r\n[Geral]\r\nFormaEmissao=X\r\n");
  dialogos.EsperarMensagem("Geral.FormaEmissao", 1);
  f->ConfigurarComponenteVAZA();
  const TConfiguracoesNFe& conf = f->VAZaNFe1->Configuracoes();
  EXPECT_EQ(conf.Certificados().NumeroSerie(), "AA");
  EXPECT_EQ(conf.WebServices().UF(), "SP");
  EXPECT_EQ(conf.WebServices().Ambiente, TnfTipoAmbiente::taHomologacao);
}

}  // namespace
