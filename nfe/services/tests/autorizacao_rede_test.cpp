// test-label: net
// One NF-e sent by the component over HTTPS with the client certificate to
// the local tax-authority peer: signed, validated, sent, its receipt
// queried, and the authorised document saved; the requests as the peer
// received them checked against the schema package and xmlsec1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

namespace ref = documentos_referencia;

QString SoapRede(const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/servico\">") +
         mensagem + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>");
}

class AutorizacaoRedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_GT(peer_.Porta(), 0);
    tabela_ = (QStringLiteral("[NFe_SP_H]\r\nNfeAutorizacao_4.00=") + peer_.Url(QStringLiteral("/ws/NFeAutorizacao4")) +
               QStringLiteral("\r\nNfeRetAutorizacao_4.00=") + peer_.Url(QStringLiteral("/ws/NFeRetAutorizacao4")) +
               QStringLiteral("\r\n"))
                  .toUtf8();
    ASSERT_TRUE(apoio_servicos::PrepararServicosEmRede(comp_, pasta_, tabela_.constData()));
    comp_.Configuracoes().WebServices().AguardarConsultaRet = 0;
  }

  PastaTeste pasta_;
  QByteArray tabela_;
  teste_escritor_nfe::FusoDosEstados fuso_;
  ref::DiaDosDocumentosRef dia_;
  apoio_servicos::SonoGravado sono_;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  TVAZaNFe comp_;
};

TEST_F(AutorizacaoRedeTeste, EnviarUmaNFeAteONfeProc) {
  NotaFiscal& nota = comp_.NotasFiscais().Add();
  nota.NFe() = ref::NotaUmItemRef();
  nota.NFe().Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
  nota.XMLAssinado();  // the key and digest the authority will answer for (signing again gives the same)
  const QString chave = nota.NumID();
  const QString digest = nota.NFe().signature.DigestValue;
  peer_.Responder(
      QStringLiteral("enviNFe"),
      {SoapRede(QStringLiteral("<retEnviNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                               "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>103</cStat><xMotivo>Lote recebido com "
                               "sucesso</xMotivo><cUF>35</cUF><dhRecbto>2019-05-10T10:20:30-03:00</dhRecbto><infRec>"
                               "<nRec>351000123456789</nRec><tMed>1</tMed></infRec></retEnviNFe>"))});
  peer_.Responder(
      QStringLiteral("consReciNFe"),
      {SoapRede(QStringLiteral("<retConsReciNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2"
                               "</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000123456789</nRec><cStat>104"
                               "</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF><dhRecbto>2019-05-10T10:20:35"
                               "-03:00</dhRecbto><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>"
                               "SP_NFE_PL009_V4</verAplic><chNFe>%1</chNFe><dhRecbto>2019-05-10T10:20:31-03:00"
                               "</dhRecbto><nProt>135190000000001</nProt><digVal>%2</digVal><cStat>100</cStat>"
                               "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></retConsReciNFe>")
                    .arg(chave, digest))});

  ASSERT_TRUE(comp_.Enviar(15, false));

  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/ws/NFeAutorizacao4"));
  const QString lote = apoio_servicos::MensagemDoEnvelope(pedidos[0].corpo);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(lote, QStringLiteral("enviNFe_v4.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(lote, QStringLiteral("infNFe"), saida)) << saida.toStdString();
  EXPECT_EQ(pedidos[1].caminho, QStringLiteral("/ws/NFeRetAutorizacao4"));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(apoio_servicos::MensagemDoEnvelope(pedidos[1].corpo),
                                             QStringLiteral("consReciNFe_v4.00.xsd")),
            QString());

  EXPECT_TRUE(nota.Confirmada());
  EXPECT_EQ(nota.NFe().procNFe.nProt, QStringLiteral("135190000000001"));
  const QString salvo = apoio_servicos::LerArquivoServicos(nota.CalcularNomeArquivoCompleto());
  EXPECT_TRUE(salvo.contains(QStringLiteral("<nfeProc"))) << salvo.left(200).toStdString();
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(salvo, QStringLiteral("procNFe_v4.00.xsd")), QString());
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(salvo, QStringLiteral("infNFe"), saida)) << saida.toStdString();
}

}  // namespace
