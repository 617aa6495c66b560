// test-label: db
// The invoice form on the service model "01": its service-note component
// bound to the company's settings (the DANFSE report, the city and its
// provider, the environment, the issuer, the folders), and the DANFSE of
// an authorised note printed from the archive and saved as PDF, read back
// with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/caminho.h"
#include "invoicing/printing/danfse.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/componente_nfse.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"

namespace {

class ServicoNota : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    Modelo("01");
    impressao.Adicionar("Laser");
    impressao.DefinirPadrao("Laser");
    GravarNFe("[Certificado]\r\nNumSerie=7A01\r\n[WebService]\r\nCODIGOMUNICIPIO=4115200\r\nAmbiente=1\r\n"
              "[Emitente]\r\nCNPJ=11444777000161\r\nIM=12345\r\nRazaoSocial=Prestadora Modelo Ltda\r\n"
              "USUWEB=usuario\r\nSENWEB=segredo\r\n");
    Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, rua, cid, uf, cfop, natope, datemi, imp, can, "
         "sitnfe, numnfs) values (1, 124, 'P', '01', '004', '11444777000161', 'Ana Tomadora Ltda', 'Av. Brasil, 1500', 'Sarandi', "
         "'PR', '5933', 'Serviço', '2026-06-15', 1, 0, 3, 77)");
  }
  void Arquivar() {
    // Where the program looks: the archive folder in whatever case it exists.
    QDir().mkpath(ResolverCaminho("\\Db\\Xml\\NFSe"));
    ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + "/invoicing/tests/dados/nfse_77.xml",
                            ResolverCaminho("\\Db\\Xml\\NFSe\\77-nfse.xml")));
  }
  ImpressaoFalsa impressao;
  SaidasGravadas gravadas{false};
};

TEST_F(ServicoNota, ComponenteDeServicoLigadoAsConfiguracoes) {
  auto f = Abrir();
  TVAZaNFSe& c = *f->VAZaNFSe1;
  ASSERT_NE(c.DANFSE, nullptr);
  EXPECT_EQ(c.DANFSE->objectName(), "VAZaNFSeDANFSeQR1");
  EXPECT_TRUE(c.DANFSE->MostraPreview);
  EXPECT_TRUE(c.DANFSE->PathPDF.endsWith("Db/xml/NFSe", Qt::CaseInsensitive));
  const TConfiguracoesNFSe& conf = c.Configuracoes();
  EXPECT_EQ(conf.Geral.CodigoMunicipio(), 4115200);
  EXPECT_EQ(conf.Geral.xProvedor(), "ABRASF");
  EXPECT_TRUE(conf.Arquivos.PathSchemas.endsWith("NFSe/Schemas/ABRASF", Qt::CaseInsensitive))
      << conf.Arquivos.PathSchemas.toStdString();
  EXPECT_TRUE(conf.Arquivos.PathNFSe.endsWith("Db/Xml/NFSe", Qt::CaseInsensitive));
  EXPECT_TRUE(conf.Arquivos.Salvar);
  EXPECT_EQ(conf.WebServices.Ambiente, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(conf.Geral.Emitente.CNPJ, "11444777000161");
  EXPECT_EQ(conf.Geral.Emitente.InscMun, "12345");
  EXPECT_EQ(conf.Geral.Emitente.RazSocial, "Prestadora Modelo Ltda");
  EXPECT_EQ(conf.Geral.Emitente.WebUser, "usuario");
  EXPECT_EQ(conf.Geral.UserWeb, "usuario");
  EXPECT_EQ(f->VAZaNFSe1->SSL().NumeroSerie(), "7A01");
}

TEST_F(ServicoNota, TabelaDeCidadesQueFaltaRecusaAConfiguracao) {
  auto f = Abrir();
  QDir(pasta->Arquivo("NFSe/ArqIni")).removeRecursively();
  EXPECT_THROW(f->ConfigurarComponenteVAZA(), EVAZaDFeException);
}

TEST_F(ServicoNota, DanfseImpressoDoArquivoEPdfParaOEmail) {
  QFile ini(pasta->Arquivo("ini/NotFis01.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(("[Configuracoes]\r\nImpressora." + Pg.gNomeComputador + "=Laser\r\nQuantidadeCopias=2\r\n").toUtf8());
  ini.close();
  auto f = Abrir();
  Arquivar();
  f->DANFE1->trigger();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos().front().pedido.impressora, "Laser");
  EXPECT_EQ(gravadas.Trabalhos().front().tipo, TrabalhoGravado::Impressora);
  EXPECT_EQ(gravadas.Trabalhos().front().paginas.size(), 2u);  // one page, two copies
  // The e-mail makes the missing PDF beside the XML (the e-mail form
  // itself belongs to another module).
  f->EnviarEmailNFe1Click();
  const QString pdf = ResolverCaminho("\\Db\\Xml\\NFSe\\77-nfse.Pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* trecho : {"77", "AB12-CD34", "Ana Tomadora Ltda", "CONSULTORIA, SUPORTE", "Prestadora Modelo Ltda",
                             "285,00", "5,70"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
}

}  // namespace
