// test-label: net
// The service-note component against the local peer scripted as a city:
// the synchronous batch confirmed with its NFS-e, the batch answered by a
// protocol and then queried, the city's messages, a batch already
// processed, and the cancellation accepted and refused.
#include <gtest/gtest.h>

#include <QFile>

#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/componente_nfse.h"
#include "nfe/nfse/tests/apoio_nfse.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

QString RespostaCidade(const QString& operacao, const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
         operacao + QStringLiteral("Response xmlns=\"http://nfse.abrasf.org.br\"><outputXML>") +
         mensagem.toHtmlEscaped() + QStringLiteral("</outputXML></") + operacao +
         QStringLiteral("Response></soap:Body></soap:Envelope>");
}

QString CompNfseCidade(const QString& numero, const QString& codigo, const QString& rps) {
  return QStringLiteral("<CompNfse><Nfse versao=\"2.02\"><InfNfse Id=\"nfse%1\"><Numero>%1</Numero>"
                        "<CodigoVerificacao>%2</CodigoVerificacao><DataEmissao>2026-12-14T10:31:00</DataEmissao>"
                        "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
                        "<Numero>%3</Numero><Serie>004</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>"
                        "<Servico><Valores><ValorServicos>300.00</ValorServicos></Valores>"
                        "<Discriminacao>CONSULTORIA, SUPORTE</Discriminacao></Servico>"
                        "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>")
      .arg(numero, codigo, rps);
}

QString MensagensCidade(const QString& codigo, const QString& texto) {
  return QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>%1</Codigo><Mensagem>%2</Mensagem>"
                        "<Correcao>Verifique</Correcao></MensagemRetorno></ListaMensagemRetorno>")
      .arg(codigo, texto);
}

class ComponenteNfseRedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    ASSERT_GT(peer_.Porta(), 0);
    apoio_nfse::PrepararComponente(comp_, pasta_, peer_.Url(QStringLiteral("/nfse/ws")));
    comp_.NotasFiscais().Add() = apoio_nfse::NotaExemplo();
  }
  PastaTeste pasta_;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  TVAZaNFSe comp_;
};

TEST_F(ComponenteNfseRedeTeste, EnvioSincronoConfirmadoComONumeroDaCidade) {
  peer_.Responder(QStringLiteral("RecepcionarLoteRpsSincronoRequest"),
                  {RespostaCidade(QStringLiteral("RecepcionarLoteRpsSincrono"),
                                  QStringLiteral("<EnviarLoteRpsSincronoResposta><NumeroLote>3</NumeroLote>"
                                                 "<Protocolo>P1</Protocolo><ListaNfse>") +
                                      CompNfseCidade(QStringLiteral("77"), QStringLiteral("AB12-CD"), QStringLiteral("15")) +
                                      QStringLiteral("</ListaNfse></EnviarLoteRpsSincronoResposta>"))});
  EXPECT_TRUE(comp_.EnviarSincrono(QStringLiteral("3"), false));
  const TNFSe& nota = comp_.NotasFiscais().Items(0);
  EXPECT_TRUE(nota.Confirmada);
  EXPECT_EQ(nota.Numero, QStringLiteral("77"));
  EXPECT_EQ(nota.CodigoVerificacao, QStringLiteral("AB12-CD"));
  EXPECT_TRUE(QFile::exists(pasta_.Arquivo(QStringLiteral("Db/Xml/NFSe/77-nfse.xml"))));
  const auto pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("EnviarLoteRpsSincronoEnvio")));
  EXPECT_TRUE(pedidos[0].tipo.startsWith(QStringLiteral("application/soap+xml")));
  // The stored note reads back with its number.
  comp_.NotasFiscais().Clear();
  ASSERT_TRUE(comp_.LoadFromFile(pasta_.Arquivo(QStringLiteral("Db/Xml/NFSe/77-nfse.xml")), true));
  EXPECT_EQ(comp_.NotasFiscais().Items(0).CodigoVerificacao, QStringLiteral("AB12-CD"));
  EXPECT_EQ(comp_.NotasFiscais().Items(0).IdentificacaoRps.Numero, QStringLiteral("15"));
}

TEST_F(ComponenteNfseRedeTeste, LoteRespondidoComProtocoloEDepoisConsultado) {
  peer_.Responder(QStringLiteral("RecepcionarLoteRpsRequest"),
                  {RespostaCidade(QStringLiteral("RecepcionarLoteRps"),
                                  QStringLiteral("<EnviarLoteRpsResposta><NumeroLote>4</NumeroLote>"
                                                 "<Protocolo>PROT-991</Protocolo></EnviarLoteRpsResposta>"))});
  peer_.Responder(QStringLiteral("ConsultarLoteRpsRequest"),
                  {RespostaCidade(QStringLiteral("ConsultarLoteRps"),
                                  QStringLiteral("<ConsultarLoteRpsResposta><Situacao>2</Situacao></ConsultarLoteRpsResposta>")),
                   RespostaCidade(QStringLiteral("ConsultarLoteRps"),
                                  QStringLiteral("<ConsultarLoteRpsResposta><Situacao>4</Situacao><ListaNfse>") +
                                      CompNfseCidade(QStringLiteral("78"), QStringLiteral("XY"), QStringLiteral("15")) +
                                      QStringLiteral("</ListaNfse></ConsultarLoteRpsResposta>"))});
  EXPECT_TRUE(comp_.Enviar(QStringLiteral("4"), false));
  EXPECT_EQ(comp_.NotasFiscais().Items(0).Numero, QStringLiteral("78"));
  EXPECT_EQ(comp_.NotasFiscais().Items(0).Protocolo, QStringLiteral("PROT-991"));
  const auto pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 3);
  EXPECT_TRUE(pedidos[1].corpo.contains(QStringLiteral("PROT-991")));
}

struct CasoRecusaNfse {
  const char* codigo;
  const char* texto;
};

TEST_F(ComponenteNfseRedeTeste, MensagensDaCidadeViramAFalhaDoServico) {
  for (const CasoRecusaNfse& caso : {CasoRecusaNfse{"E160", "CNPJ do tomador inválido"},
                                     CasoRecusaNfse{"E179", "Lote ja processado"}}) {
    SCOPED_TRACE(caso.codigo);
    peer_.Responder(QStringLiteral("RecepcionarLoteRpsSincronoRequest"),
                    {RespostaCidade(QStringLiteral("RecepcionarLoteRpsSincrono"),
                                    QStringLiteral("<EnviarLoteRpsSincronoResposta>") +
                                        MensagensCidade(QString::fromLatin1(caso.codigo), QString::fromUtf8(caso.texto)) +
                                        QStringLiteral("</EnviarLoteRpsSincronoResposta>"))});
    EXPECT_THROW(comp_.EnviarSincrono(QStringLiteral("5"), false), EVAZaDFeException);
    const QString esperado = QString::fromLatin1(caso.codigo) + QStringLiteral(" - ") + QString::fromUtf8(caso.texto) +
                             QStringLiteral(" - Verifique");
    EXPECT_EQ(comp_.WebServices.EnviarSincrono.Msg.toStdString(), esperado.toStdString());
    EXPECT_FALSE(comp_.NotasFiscais().Items(0).Confirmada);
  }
}

TEST_F(ComponenteNfseRedeTeste, CancelamentoAceitoERecusado) {
  comp_.NotasFiscais().Items(0).Numero = QStringLiteral("77");
  peer_.Responder(QStringLiteral("CancelarNfseRequest"),
                  {RespostaCidade(QStringLiteral("CancelarNfse"),
                                  QStringLiteral("<CancelarNfseResposta><RetCancelamento><NfseCancelamento>"
                                                 "<Confirmacao><DataHora>2026-12-14T11:00:00</DataHora></Confirmacao>"
                                                 "</NfseCancelamento></RetCancelamento></CancelarNfseResposta>")),
                   RespostaCidade(QStringLiteral("CancelarNfse"),
                                  QStringLiteral("<CancelarNfseResposta>") +
                                      MensagensCidade(QStringLiteral("E79"), QStringLiteral("Nota já cancelada")) +
                                      QStringLiteral("</CancelarNfseResposta>"))});
  EXPECT_TRUE(comp_.CancelarNFSe(QStringLiteral("1")));
  EXPECT_TRUE(comp_.WebServices.CancelaNfse.Msg.isEmpty());
  EXPECT_TRUE(comp_.WebServices.CancelaNfse.RetWS.contains(QStringLiteral("RetCancelamento")));
  EXPECT_FALSE(comp_.CancelarNFSe(QStringLiteral("1")));
  EXPECT_EQ(comp_.WebServices.CancelaNfse.Msg, QStringLiteral("E79 - Nota já cancelada - Verifique"));
}

TEST_F(ComponenteNfseRedeTeste, CidadeSemEnderecoNaoEnvia) {
  comp_.Configuracoes().Geral.cidade.URLHomologacao.clear();
  EXPECT_THROW(comp_.EnviarSincrono(QStringLiteral("6"), false), EVAZaDFeException);
  EXPECT_TRUE(comp_.WebServices.EnviarSincrono.Msg.contains(QStringLiteral("Sarandi")));
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

}  // namespace
