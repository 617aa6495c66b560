// test-label: unit
// The signed messages of the service-note component against fixed expected
// files (signatures taken out: their values change with each run's key),
// and each signature checked by xmlsec1, which refuses a changed value.
#include <gtest/gtest.h>

#include "nfe/nfse/componente_nfse.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/nfse_mensagens.h"
#include "nfe/nfse/tests/apoio_nfse.h"

namespace {

const char* const XPathLoteNfse = "/*/*[local-name()='Signature']";
const char* const XPathRpsNfse = "//*[local-name()='Rps'][*[local-name()='Signature']]/*[local-name()='Signature']";

class MensagensNfseTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    apoio_nfse::PrepararComponente(comp_, pasta_);
    comp_.NotasFiscais().Add() = apoio_nfse::NotaExemplo();
  }
  PastaTeste pasta_;
  TVAZaNFSe comp_;
};

struct CasoLoteNfse {
  const char* raiz;
  const char* esperado;
};

TEST_F(MensagensNfseTeste, LotesAssinadosComoOsArquivosEsperados) {
  for (const CasoLoteNfse& caso : {CasoLoteNfse{"EnviarLoteRpsSincronoEnvio", "lote_sincrono.xml"},
                                   CasoLoteNfse{"EnviarLoteRpsEnvio", "lote_assincrono.xml"}}) {
    SCOPED_TRACE(caso.raiz);
    const QString lote = comp_.MontarLote(QString::fromLatin1(caso.raiz), QStringLiteral("7"));
    EXPECT_EQ(apoio_nfse::SemAssinaturas(lote).toStdString(),
              apoio_nfse::LerDado(QString::fromLatin1(caso.esperado)).toStdString());
    QString saida;
    EXPECT_TRUE(apoio_nfse::Xmlsec1Aceita(lote, QStringLiteral("LoteRps"), QString::fromLatin1(XPathLoteNfse), saida))
        << saida.toStdString();
    EXPECT_TRUE(apoio_nfse::Xmlsec1Aceita(lote, QStringLiteral("InfDeclaracaoPrestacaoServico"),
                                          QString::fromLatin1(XPathRpsNfse), saida))
        << saida.toStdString();
  }
}

TEST_F(MensagensNfseTeste, ValorAlteradoDepoisDeAssinadoEhRecusado) {
  const QString lote = comp_.MontarLote(QStringLiteral("EnviarLoteRpsEnvio"), QStringLiteral("7"));
  ASSERT_TRUE(lote.contains(QStringLiteral("<ValorServicos>300.00</ValorServicos>")));
  QString alterado = lote;
  alterado.replace(QStringLiteral("<ValorServicos>300.00</ValorServicos>"),
                   QStringLiteral("<ValorServicos>30.00</ValorServicos>"));
  QString saida;
  EXPECT_FALSE(apoio_nfse::Xmlsec1Aceita(alterado, QStringLiteral("InfDeclaracaoPrestacaoServico"),
                                         QString::fromLatin1(XPathRpsNfse), saida));
  EXPECT_FALSE(apoio_nfse::Xmlsec1Aceita(alterado, QStringLiteral("LoteRps"), QString::fromLatin1(XPathLoteNfse), saida));
}

TEST_F(MensagensNfseTeste, ConsultaDoLoteComoOArquivoEsperado) {
  EXPECT_EQ(GerarConsultarLoteRpsNFSe(QStringLiteral("11444777000161"), QStringLiteral("12345"),
                                      QStringLiteral("PROT-991"))
                .toStdString(),
            apoio_nfse::LerDado(QStringLiteral("consulta_lote.xml")).toStdString());
}

TEST_F(MensagensNfseTeste, PedidoDeCancelamentoAssinado) {
  comp_.NotasFiscais().Items(0).Numero = QStringLiteral("77");
  const QString pedido = comp_.MontarPedidoCancelamento(QStringLiteral("2"));
  EXPECT_EQ(apoio_nfse::SemAssinaturas(pedido).toStdString(),
            apoio_nfse::LerDado(QStringLiteral("cancelamento.xml")).toStdString());
  QString saida;
  EXPECT_TRUE(apoio_nfse::Xmlsec1Aceita(pedido, QStringLiteral("InfPedidoCancelamento"),
                                        QStringLiteral("//*[local-name()='Signature']"), saida))
      << saida.toStdString();
  QString alterado = pedido;
  alterado.replace(QStringLiteral("<CodigoCancelamento>2<"), QStringLiteral("<CodigoCancelamento>1<"));
  EXPECT_FALSE(apoio_nfse::Xmlsec1Aceita(alterado, QStringLiteral("InfPedidoCancelamento"),
                                         QStringLiteral("//*[local-name()='Signature']"), saida));
}

TEST_F(MensagensNfseTeste, CidadesDaTabelaEUmaTabelaQueFalta) {
  EXPECT_EQ(comp_.Configuracoes().Geral.xProvedor(), QStringLiteral("ABRASF"));
  comp_.SetCodigoMunicipio(5108402);
  EXPECT_EQ(comp_.Configuracoes().Geral.xMunicipio(), QStringLiteral("Várzea Grande"));
  EXPECT_EQ(comp_.Configuracoes().Geral.xProvedor(), QStringLiteral("ABRASF"));
  comp_.SetCodigoMunicipio(3550308);
  EXPECT_TRUE(comp_.Configuracoes().Geral.xProvedor().isEmpty());
  comp_.Configuracoes().Geral.PathIniCidades = pasta_.Arquivo(QStringLiteral("semtabela"));
  EXPECT_THROW(comp_.SetCodigoMunicipio(4115200), EVAZaDFeException);
}

}  // namespace
