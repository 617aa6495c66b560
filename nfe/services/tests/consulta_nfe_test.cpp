// The protocol query through the component, the authority scripted
// in-process with the answer fixtures carrying the loaded document's key:
// the request against the schema package, the authorised document
// written, the cancellation with and without the regenerated XML, the
// document-with-events file, a refused key and an unknown document.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"

namespace {

namespace ref = documentos_referencia;

const char* const kTabelaConsulta =
    "[NFe_SP_H]\r\n"
    "NfeConsultaProtocolo_4.00=https://sp.teste/ws/consulta4\r\n";

// The fixtures' key and digest.
const QString kChaveFixtureCons = QStringLiteral("35190511222333000181550010000000011000000013");
const QString kDigestFixtureCons = QStringLiteral("ZGlnZXN0bzFkaWdlc3RvMWRpZ2U=");

class ConsultaNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    apoio_servicos::PrepararComponenteServicos(comp_, pasta_, kTabelaConsulta);
    NotaFiscal& nota = comp_.NotasFiscais().Add();
    nota.NFe() = ref::NotaUmItemRef();
    nota.NFe().Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
    assinado_ = nota.XMLAssinado();
  }
  NotaFiscal& Nota() { return comp_.NotasFiscais().Items(0); }
  // The fixture answered for the loaded document (its digest in lower case:
  // the query compares digests without regard to case).
  void Responder(const char* fixture) {
    QString texto = RemoverDeclaracaoXml(apoio_mensagens::LerDado(QString::fromLatin1(fixture)));
    texto.replace(kChaveFixtureCons, Nota().NumID());
    texto.replace(kDigestFixtureCons, Nota().NFe().signature.DigestValue.toLower());
    sefaz_.respostas = {apoio_servicos::EnvelopeResposta(QStringLiteral("nfeResultMsg"), texto)};
  }
  bool Consultar() {
    TNFeConsulta& c = comp_.WebServices().Consulta();
    c.SetNFeChave(Nota().NumID());
    return c.Executar();
  }
  QStringList ArquivosNFeDFe() {
    QStringList todos;
    QDirIterator it(pasta_.Arquivo(QStringLiteral("Docs")), {QStringLiteral("*-NFeDFe.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) todos << it.next();
    return todos;
  }

  ref::DiaDosDocumentosRef dia_;
  PastaTeste pasta_;
  TVAZaNFe comp_;
  apoio_servicos::AutoridadeRoteirizada sefaz_{comp_};
  QString assinado_;
};

TEST_F(ConsultaNFeTeste, AutorizadaAtualizaANotaCarregada) {
  Responder("ret_cons_sit_100.xml");
  ASSERT_TRUE(Consultar());
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://sp.teste/ws/consulta4"));
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4/nfeConsultaNF"));
  const QString pedido = apoio_servicos::MensagemDoEnvelope(sefaz_.postagens[0].envelope);
  EXPECT_TRUE(pedido.contains(QStringLiteral("<chNFe>") + Nota().NumID() + QStringLiteral("</chNFe>")));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("consSitNFe_v4.00.xsd")), QString());

  const TNFeConsulta& c = comp_.WebServices().Consulta();
  EXPECT_EQ(c.cStat, 100);
  EXPECT_EQ(c.Protocolo, QStringLiteral("135190000000001"));
  EXPECT_EQ(Nota().cStat(), 100);
  EXPECT_EQ(Nota().NFe().procNFe.nProt, QStringLiteral("135190000000001"));
  const QString salvo = apoio_servicos::LerArquivoServicos(Nota().CalcularNomeArquivoCompleto());
  EXPECT_TRUE(salvo.contains(QStringLiteral("<nfeProc"))) << salvo.left(300).toStdString();
  EXPECT_EQ(salvo, Nota().XMLOriginal());
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(salvo, QStringLiteral("procNFe_v4.00.xsd")), QString());
  EXPECT_TRUE(c.RetNFeDFe.isEmpty());  // no events
  EXPECT_TRUE(ArquivosNFeDFe().isEmpty());
}

TEST_F(ConsultaNFeTeste, CanceladaComXMLAutorizadoMantido) {
  Responder("ret_cons_sit_101.xml");
  ASSERT_TRUE(Consultar());
  const TNFeConsulta& c = comp_.WebServices().Consulta();
  EXPECT_EQ(c.cStat, 101);
  EXPECT_EQ(c.Protocolo, QStringLiteral("135190000000006"));  // the cancellation's
  EXPECT_EQ(c.DhRecbto, QDateTime(QDate(2019, 5, 12), QTime(9, 0, 5)));
  EXPECT_EQ(c.procEventoNFe.Count(), 2);
  // The document keeps its authorisation.
  EXPECT_EQ(Nota().cStat(), 100);
  EXPECT_EQ(Nota().NFe().procNFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_TRUE(Nota().XMLOriginal().contains(QStringLiteral("<nProt>135190000000001</nProt>")));
  // The document with its events, beside the document.
  EXPECT_TRUE(c.RetNFeDFe.startsWith(
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe versao=\"4.00\"><NFe")))
      << c.RetNFeDFe.left(200).toStdString();
  EXPECT_TRUE(c.RetNFeDFe.endsWith(QStringLiteral("</procEventoNFe></procEventoNFe></NFeDFe>")));
  EXPECT_EQ(c.RetNFeDFe.count(QStringLiteral("<retEvento ")), 2);
  const QStringList arquivos = ArquivosNFeDFe();
  ASSERT_EQ(arquivos.size(), 1);
  EXPECT_TRUE(arquivos[0].endsWith(Nota().NumID() + QStringLiteral("-NFeDFe.xml")));
  EXPECT_EQ(apoio_servicos::LerArquivoServicos(arquivos[0]), c.RetNFeDFe);
}

TEST_F(ConsultaNFeTeste, CanceladaComXMLRegerado) {
  comp_.Configuracoes().Geral().AtualizarXMLCancelado = true;
  Responder("ret_cons_sit_101.xml");
  ASSERT_TRUE(Consultar());
  EXPECT_EQ(Nota().cStat(), 101);
  EXPECT_EQ(Nota().NFe().procNFe.nProt, QStringLiteral("135190000000006"));
  EXPECT_TRUE(Nota().Cancelada());
  EXPECT_TRUE(Nota().XMLOriginal().contains(QStringLiteral("<nProt>135190000000006</nProt>")))
      << Nota().XMLOriginal().right(600).toStdString();
}

TEST_F(ConsultaNFeTeste, DesconhecidaNaoGravaNada) {
  Responder("ret_cons_sit_217.xml");
  EXPECT_FALSE(Consultar());
  EXPECT_EQ(comp_.WebServices().Consulta().cStat, 217);
  EXPECT_EQ(Nota().cStat(), 217);
  EXPECT_EQ(apoio_servicos::LerArquivoServicos(Nota().CalcularNomeArquivoCompleto()), assinado_);
  EXPECT_TRUE(ArquivosNFeDFe().isEmpty());
}

TEST_F(ConsultaNFeTeste, ChaveInvalida) {
  TNFeConsulta& c = comp_.WebServices().Consulta();
  EXPECT_EQ(apoio_componente::Erro([&] { c.SetNFeChave(QStringLiteral("3519-0511")); }),
            QStringLiteral("Chave \"3519-0511\" inválida."));
  QString errada = Nota().NumID();
  errada[43] = errada[43] == u'0' ? u'1' : u'0';  // the check digit
  EXPECT_EQ(apoio_componente::Erro([&] { c.SetNFeChave(errada); }),
            QStringLiteral("Chave \"") + errada + QStringLiteral("\" inválida."));
  EXPECT_TRUE(sefaz_.postagens.empty());
}

}  // namespace
