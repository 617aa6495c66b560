// test-label: net
// The contingency pre-registration (EPEC) of a consumer note of São Paulo
// sent by the component over HTTPS with the client certificate to the local
// tax-authority peer: the request reaches the state's NFC-e EPEC address,
// validates and carries a signature xmlsec1 accepts, and the registered
// event comes back as a processed event saved in the event folder.  The
// endpoint table holds only that address for the consumer note, as an
// installation that adds it to its own table does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/decimal.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/eventos.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

using Ev = TnfTpEvento;

QString RespostaEPECRede(const QString& chave, int cStat, const QString& xMotivo, const QString& nProt) {
  const QString protocolo = nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt);
  return apoio_servicos::EnvelopeResposta(
      QStringLiteral("nfeResultMsg"),
      QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><idLote>7</idLote>"
                     "<tpAmb>2</tpAmb><verAplic>SP_EPEC_NFCE_1</verAplic><cOrgao>35</cOrgao><cStat>128</cStat>"
                     "<xMotivo>Lote de Evento Processado</xMotivo><retEvento versao=\"1.00\"><infEvento><tpAmb>2"
                     "</tpAmb><verAplic>SP_EPEC_NFCE_1</verAplic><cOrgao>35</cOrgao><cStat>%1</cStat><xMotivo>%2"
                     "</xMotivo><chNFe>%3</chNFe><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento>"
                     "<dhRegEvento>2019-05-10T10:21:00-03:00</dhRegEvento>%4</infEvento></retEvento></retEnvEvento>")
          .arg(QString::number(cStat), xMotivo, chave, protocolo));
}

class EventoEPECRedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_GT(peer_.Porta(), 0);
    tabela_ = (QStringLiteral("[NFCe_SP_H]\r\nEventoEPEC_4.00=") + peer_.Url(QStringLiteral("/ws/RecepcaoEPEC")) +
               QStringLiteral("\r\n"))
                  .toUtf8();
    ASSERT_TRUE(apoio_servicos::PrepararServicosEmRede(comp_, pasta_, tabela_.constData()));
    comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
    comp_.Configuracoes().Arquivos().Salvar = true;
  }

  // The EPEC of a consumer note to an identified consumer (the state's
  // layout asks for the recipient group).
  TInfEvento& NovoEPEC() {
    TInfEvento& ev = comp_.EventoNFe().Evento.New().InfEvento;
    ev.SetcOrgao(35);
    ev.CNPJ = QStringLiteral("11222333000181");
    ev.chNFe = apoio_mensagens::ChaveModelo65();
    ev.dhEvento = QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30));
    ev.tpEvento = Ev::teEPECNFe;
    ev.versaoEvento = QStringLiteral("1.00");
    ev.detEvento.cOrgaoAutor = 35;
    ev.detEvento.verAplic = QStringLiteral("NORVEL");
    ev.detEvento.dhEmi = QDateTime(QDate(2019, 5, 10), QTime(10, 0));
    ev.detEvento.IE = QStringLiteral("110042490114");
    ev.detEvento.tpNF = TnfTipoNFe::tnSaida;
    ev.detEvento.dest.UF = QStringLiteral("SP");
    ev.detEvento.dest.CNPJCPF = QStringLiteral("12345678909");
    ev.detEvento.vNF = Decimal(100);
    ev.detEvento.vICMS = Decimal(18);
    return ev;
  }

  PastaTeste pasta_;
  QByteArray tabela_;
  teste_escritor_nfe::FusoDosEstados fuso_;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  TVAZaNFe comp_;
};

TEST_F(EventoEPECRedeTeste, RegistradoViraEventoProcessado) {
  NovoEPEC();
  peer_.Responder(QStringLiteral("envEvento"),
                  {RespostaEPECRede(apoio_mensagens::ChaveModelo65(), 136,
                                    QStringLiteral("Evento registrado, mas não vinculado a NFC-e"),
                                    QStringLiteral("135190000000077"))});

  ASSERT_TRUE(comp_.EnviarEvento(7));

  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/ws/RecepcaoEPEC"));
  const QString pedido = apoio_servicos::MensagemDoEnvelope(pedidos[0].corpo);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("eventoEPEC_v1.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(pedido, QStringLiteral("infEvento"), saida))
      << saida.toStdString();
  // The consumer note's totals follow the recipient, outside its group.
  const QString detalhe = ConteudoElemento(pedido, QStringLiteral("detEvento"));
  EXPECT_TRUE(detalhe.contains(QStringLiteral("<dest><UF>SP</UF><CPF>12345678909</CPF></dest><vNF>100.00</vNF>"
                                              "<vICMS>18.00</vICMS>")))
      << detalhe.toStdString();

  const TInfEventoCollectionItem& item = comp_.EventoNFe().Evento.Items(0);
  EXPECT_EQ(item.RetInfEvento.cStat, 136);
  EXPECT_EQ(item.RetInfEvento.nProt, QStringLiteral("135190000000077"));
  const QString proc = item.RetInfEvento.XML;
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(proc, QStringLiteral("procEventoNFe_v1.00.xsd")), QString());
  EXPECT_TRUE(proc.contains(QStringLiteral("<procEventoNFe versao=\"1.00\""))) << proc.left(120).toStdString();
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(proc, QStringLiteral("infEvento"), saida)) << saida.toStdString();
  EXPECT_TRUE(item.RetInfEvento.NomeArquivo.endsWith(item.InfEvento.id.mid(2) + QStringLiteral("-procEventoNFe.xml")))
      << item.RetInfEvento.NomeArquivo.toStdString();
  EXPECT_EQ(RemoverDeclaracaoXml(apoio_servicos::LerArquivoServicos(item.RetInfEvento.NomeArquivo)), proc);
}

// A refusal keeps no processed event and the send still answers the batch.
TEST_F(EventoEPECRedeTeste, RecusadoSemEventoProcessado) {
  NovoEPEC();
  peer_.Responder(QStringLiteral("envEvento"),
                  {RespostaEPECRede(apoio_mensagens::ChaveModelo65(), 573,
                                    QStringLiteral("Rejeição: Duplicidade de Evento"), QString())});
  ASSERT_TRUE(comp_.EnviarEvento(7));
  ASSERT_EQ(peer_.Pedidos().size(), 1);
  const TRetInfEvento& r = comp_.EventoNFe().Evento.Items(0).RetInfEvento;
  EXPECT_EQ(r.cStat, 573);
  EXPECT_TRUE(r.XML.isEmpty());
  EXPECT_TRUE(r.NomeArquivo.isEmpty());
}

// An anonymous consumer cannot be pre-registered: the send is refused with
// what to do, before any request leaves.
TEST_F(EventoEPECRedeTeste, ConsumidorNaoIdentificadoRecusadoAntesDoEnvio) {
  TInfEvento& ev = NovoEPEC();
  ev.detEvento.dest = TDestinatario();
  peer_.Responder(QStringLiteral("envEvento"),
                  {RespostaEPECRede(apoio_mensagens::ChaveModelo65(), 136, QStringLiteral("Evento registrado"),
                                    QStringLiteral("135190000000077"))});
  QString erro;
  try {
    comp_.EnviarEvento(7);
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  EXPECT_TRUE(erro.contains(QStringLiteral("O EPEC da NFC-e exige o CPF/CNPJ do consumidor")))
      << erro.toStdString();
  EXPECT_TRUE(erro.contains(QStringLiteral("contingência off-line"))) << erro.toStdString();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

}  // namespace
