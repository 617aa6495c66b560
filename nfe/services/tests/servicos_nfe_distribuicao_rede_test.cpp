// test-label: net
// One distribution end to end through the real facade against the local
// tax-authority peer: the query as received, the answer's documents named
// and saved, the request and answer saved under their own names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/dist_dfe_int.h"
#include "nfe/services/tests/apoio_rede.h"
#include "nfe/services/tests/apoio_distribuicao.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {
using namespace apoio_distribuicao;

class DistribuicaoRedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    apoio_rede::PrepararComponenteRede(comp_, pasta_, cert_, peer_, QStringLiteral("NFe_AN_H"),
                                       QStringLiteral("NFeDistribuicaoDFe_1.01"),
                                       QStringLiteral("/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"));
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Arquivos().Salvar = true;
    c.Arquivos().DownloadDFe.PathDownload = pasta_.Arquivo(QStringLiteral("dl"));
    c.WebServices().SetUF(QStringLiteral("MG"));  // the national environment all the same
  }

  const CertificadosDfe& cert_ = CertificadosTesteDfe();
  PastaTeste pasta_;
  SefazFalsa peer_{cert_.servidor, cert_.chaveServidor, cert_.ca};
  TVAZaNFe comp_;
};

TEST_F(DistribuicaoRedeTeste, DistribuicaoPeloParLocal) {
  peer_.Responder(QStringLiteral("distDFeInt"),
                  {EnvelopeDist(RetDist(138, QStringLiteral("Documento(s) localizado(s)"), TresDocumentos()))});
  ASSERT_TRUE(comp_.DistribuicaoDFePorUltNSU(31, QStringLiteral("11222333000181"), QStringLiteral("200")));
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"));
  EXPECT_TRUE(pedidos[0].tipo.endsWith(QStringLiteral(
      "action=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe/nfeDistDFeInteresse\"")));
  EXPECT_TRUE(pedidos[0].corpo.contains(
      QStringLiteral("<cUFAutor>31</cUFAutor><CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000200</ultNSU>")));

  const TDistribuicaoDFe& d = comp_.WebServices().DistribuicaoDFe();
  ASSERT_EQ(d.ListaArqs.size(), 3);
  const QString resumo = pasta_.Arquivo(QStringLiteral("dl/") + ChaveDist() + QStringLiteral("-resNFe.xml"));
  EXPECT_TRUE(QFile::exists(resumo));
  EXPECT_EQ(d.retDistDFeInt().docZip.Items(2).procEvento.RetinfEvento.cStat, 135);
  const QDir docs(pasta_.Arquivo(QStringLiteral("Docs")));
  EXPECT_EQ(docs.entryList({QStringLiteral("*[0-9]-con-dist-dfe.xml")}).size(), 1);
  EXPECT_EQ(docs.entryList({QStringLiteral("*[0-9]-dist-dfe.xml")}).size(), 1);
}

}  // namespace
