// The generic send: the caller's message, URL and action, the version read
// from the message, the answer's SOAP body, and nothing saved.
#include <gtest/gtest.h>

#include <QDir>

#include "nfe/services/tests/apoio_perifericos.h"

namespace {

class EnvioGenericoTeste : public apoio_perifericos::ComponentePerifericos {
protected:
  TNFeEnvioWebService& envio() { return comp_.WebServices().EnvioWebService(); }
};

TEST_F(EnvioGenericoTeste, MensagemDoChamadorEOCorpoDaResposta) {
  comp_.Configuracoes().Geral().Salvar = true;
  comp_.Configuracoes().WebServices().Salvar = true;
  respostas_ << QStringLiteral(
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><qualquerResult>"
      "<ret versao=\"1.00\"><cStat>1</cStat></ret></qualquerResult></soap:Body></soap:Envelope>");
  const QString mensagem = QStringLiteral("<pedido xmlns=\"urn:x\" versao=\"4.00\"><a versao=\"9\">1</a></pedido>");
  TNFeEnvioWebService& e = envio();
  e.XMLEnvio = mensagem;
  e.URLEnvio = QStringLiteral("https://outro/servico");
  e.SoapActionEnvio = QStringLiteral("urn:x/acao");
  ASSERT_TRUE(e.Executar());
  EXPECT_EQ(e.Versao(), QStringLiteral("4.00"));
  EXPECT_EQ(urls_, QStringList{QStringLiteral("https://outro/servico")});
  EXPECT_EQ(acoes_, QStringList{QStringLiteral("urn:x/acao")});
  EXPECT_TRUE(envelopes_[0].contains(QStringLiteral("<nfeDadosMsg xmlns=\"urn:x/acao\">") + mensagem +
                                     QStringLiteral("</nfeDadosMsg>")));
  EXPECT_EQ(e.RetWS, QStringLiteral("<qualquerResult><ret versao=\"1.00\"><cStat>1</cStat></ret></qualquerResult>"));
  EXPECT_EQ(estados_, (std::vector<TStatusVAZaNFe>{TStatusVAZaNFe::stEnvioWebService, TStatusVAZaNFe::stIdle}));
  EXPECT_FALSE(QDir(pasta_.Arquivo(QStringLiteral("salvos"))).exists());
}

TEST_F(EnvioGenericoTeste, SemVersaoEAcaoVazia) {
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve310;  // the header carries the message's version
  respostas_ << QStringLiteral("<soap:Envelope><soap:Body>x</soap:Body></soap:Envelope>");
  TNFeEnvioWebService& e = envio();
  e.XMLEnvio = QStringLiteral("<pedido><a>1</a></pedido>");
  e.URLEnvio = QStringLiteral("https://outro/servico");
  e.SoapActionEnvio = QStringLiteral("*");
  ASSERT_TRUE(e.Executar());
  EXPECT_EQ(e.Versao(), QString());
  EXPECT_EQ(acoes_, QStringList{QString()});
  EXPECT_TRUE(envelopes_[0].contains(QStringLiteral("<versaoDados></versaoDados>"))) << envelopes_[0].toStdString();
  EXPECT_EQ(e.RetWS, QStringLiteral("x"));
}

TEST_F(EnvioGenericoTeste, FaltasDitasPeloNome) {
  TNFeEnvioWebService& e = envio();
  e.XMLEnvio = QStringLiteral("<pedido/>");
  e.SoapActionEnvio = QStringLiteral("urn:x");
  EXPECT_EQ(apoio_componente::Erro([&] { e.Executar(); }), QStringLiteral("URL não definida para: TNFeEnvioWebService"));
  e.URLEnvio = QStringLiteral("https://outro/servico");
  e.SoapActionEnvio.clear();
  EXPECT_EQ(apoio_componente::Erro([&] { e.Executar(); }),
            QStringLiteral("Servico não definido para: TNFeEnvioWebService"));
  e.SoapActionEnvio = QStringLiteral("urn:x");
  respostas_ << QStringLiteral("<soap12:Envelope><soap12:Body>y</soap12:Body></soap12:Envelope>");
  EXPECT_EQ(apoio_componente::Erro([&] { e.Executar(); }),
            QStringLiteral("WebService: urn:x\r\n- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta "
                           "do webservice.\r\n<soap12:Envelope><soap12:Body>y</soap12:Body></soap12:Envelope>"));
}

}  // namespace
