#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nfe/model/fuso_horario.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;
using Ev = TnfTpEvento;

const qint64 LoteEventoTeste = 2512311259;  // yyMMddHHmm: beyond 32 bits

// Offsets by state, so the texts do not depend on the machine's zone; the
// shared setting is left as it was found.
class EventoNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_.Assign(PegarTimeZoneConf());
    TTimeZoneConf porEstado;
    porEstado.SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    PegarTimeZoneConf().Assign(porEstado);
    lote_.idLote = LoteEventoTeste;
    lote_.Versao = QStringLiteral("1.00");
  }
  void TearDown() override { PegarTimeZoneConf().Assign(anterior_); }

  // One event of the batch, common fields filled, signature placeholder.
  TInfEvento& NovoEvento(Ev tipo, const QString& chave, int orgao = 0) {
    TInfEventoCollectionItem& item = lote_.Evento.New();
    item.signature.URI = QStringLiteral("#ID") + TpEventoToStr(tipo) + chave + QStringLiteral("01");
    item.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
    item.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
    item.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
    TInfEvento& ev = item.InfEvento;
    ev.SetcOrgao(orgao);
    ev.tpAmb = TnfTipoAmbiente::taHomologacao;
    ev.CNPJ = QStringLiteral("11.222.333/0001-81");
    ev.chNFe = chave;
    ev.dhEvento = QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30));
    ev.tpEvento = tipo;
    ev.nSeqEvento = 1;
    return ev;
  }

  TInfEvento& NovoEPEC(const QString& chave) {
    TInfEvento& ev = NovoEvento(Ev::teEPECNFe, chave, 91);
    TDetEvento& det = ev.detEvento;
    det.cOrgaoAutor = 35;
    det.tpAutor = TnfTipoAutor::taEmpresaEmitente;
    det.verAplic = QStringLiteral("NORVEL 1.0");
    det.dhEmi = QDateTime(QDate(2019, 5, 10), QTime(9, 0, 0));
    det.tpNF = TnfTipoNFe::tnSaida;
    det.IE = QStringLiteral("110042490114");
    det.vNF = Decimal::DeBruto(1234500);
    det.vICMS = Decimal::DeBruto(222210);
    det.vST = Decimal::DeBruto(1000);
    return ev;
  }

  // GerarXML, with the alerts shown on failure.
  void GerarSemAlertas() {
    EXPECT_TRUE(lote_.GerarXML()) << lote_.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  }

  // The batch against envEvento, its detail against the kind's own schema.
  void ConferirEsquemas(const QString& esquemaDetalhe) {
    const QString xml = lote_.Gerador.ArquivoFormatoXML;
    EXPECT_EQ(ConferirEsquema(xml, QStringLiteral("envEvento_v1.00.xsd")), QString());
    const qsizetype de = xml.indexOf(u"<detEvento ");
    const qsizetype ate = xml.indexOf(u"</detEvento>");
    ASSERT_GE(de, 0);
    ASSERT_GT(ate, de);
    QString detalhe = xml.mid(de, ate - de) + QStringLiteral("</detEvento>");
    detalhe.replace(0, 10, QStringLiteral("<detEvento ") + NameSpaceDetalhe());
    EXPECT_EQ(ConferirEsquema(detalhe, esquemaDetalhe), QString());
  }
  static QString NameSpaceDetalhe() { return QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\" "); }

  bool AlertaCom(const QString& trecho) const {
    for (const QString& a : lote_.Gerador.ListaDeAlertas)
      if (a.contains(trecho)) return true;
    return false;
  }

  TEventoNFe lote_;

private:
  TTimeZoneConf anterior_;
};

TEST_F(EventoNFeTeste, Cancelamento) {
  TInfEvento& ev = NovoEvento(Ev::teCancelamento, ChaveModelo55());
  ev.detEvento.nProt = QStringLiteral("135190000000001");
  ev.detEvento.xJust = QStringLiteral("Pedido cancelado pelo cliente & conferido");
  GerarSemAlertas();
  EXPECT_EQ(lote_.Evento.Items(0).InfEvento.id, QStringLiteral("ID110111") + ChaveModelo55() + QStringLiteral("01"));
  EXPECT_EQ(lote_.Evento.Items(0).InfEvento.id.size(), 54);
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_cancelamento.xml")));
  ConferirEsquemas(QStringLiteral("e110111_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, CartaDeCorrecaoComCondicaoPadrao) {
  TInfEvento& ev = NovoEvento(Ev::teCCe, ChaveModelo55());
  ev.detEvento.xCorrecao = QStringLiteral("Onde se le volume 2, leia-se volume 3");
  ev.detEvento.SetxCondUso(QString());
  EXPECT_EQ(ev.detEvento.xCondUso().size(), 525);
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<xCondUso>") + CondicaoUsoCCePadrao() +
                                                       QStringLiteral("</xCondUso>")));
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_cce.xml")));
  ConferirEsquemas(QStringLiteral("e110110_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, EPECModelo55LevaDestinatarioComValores) {
  TInfEvento& ev = NovoEPEC(ChaveModelo55());
  ev.detEvento.dest.UF = QStringLiteral("RJ");
  ev.detEvento.dest.CNPJCPF = QStringLiteral("123.456.789-09");
  ev.detEvento.dest.IE = QStringLiteral("12345678");
  GerarSemAlertas();
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_epec55.xml")));
  ConferirEsquemas(QStringLiteral("e110140_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, EPECModelo65ComDestinatario) {
  TInfEvento& ev = NovoEPEC(ChaveModelo65());
  ev.detEvento.dest.UF = QStringLiteral("SP");
  ev.detEvento.dest.CNPJCPF = CNPJValido();
  ev.detEvento.dest.IE = QStringLiteral("12345678");  // not written for model 65
  GerarSemAlertas();
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_epec65.xml")));
  ConferirEsquemas(QStringLiteral("e110140NFCe_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, EPECModelo65SemDestinatario) {
  NovoEPEC(ChaveModelo65());
  GerarSemAlertas();
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_epec65_sem_dest.xml")));
  EXPECT_FALSE(lote_.Gerador.ArquivoFormatoXML.contains(u"<dest>"));
  EXPECT_FALSE(lote_.Gerador.ArquivoFormatoXML.contains(u"<vST>"));
}

TEST_F(EventoNFeTeste, EPECDoExteriorSemIdentificacaoAlerta) {
  TInfEvento& ev = NovoEPEC(ChaveModelo55());
  ev.detEvento.dest.UF = QStringLiteral("EX");
  ev.detEvento.dest.CNPJCPF = CNPJValido();
  EXPECT_FALSE(lote_.GerarXML());
  const QString& xml = lote_.Gerador.ArquivoFormatoXML;
  EXPECT_TRUE(xml.contains(u"<dest><UF>EX</UF><idEstrangeiro/><vNF>"));
  EXPECT_FALSE(xml.contains(QStringLiteral("<CNPJ>") + CNPJValido() + QStringLiteral("</CNPJ><vNF>")));
  ASSERT_EQ(lote_.Gerador.ListaDeAlertas.size(), 1);
  EXPECT_TRUE(AlertaCom(QStringLiteral("idEstrangeiro")));
  EXPECT_TRUE(AlertaCom(QStringLiteral("Nenhum valor informado")));
}

// The receiving body of the event, and the offset of its state: 91 is the
// Federal District (-03:00) even for a key of Amazonas (-04:00).
TEST_F(EventoNFeTeste, ManifestacaoNoAmbienteNacional) {
  const QString chaveAM = QStringLiteral("13190511222333000181550010000000051000000058");
  NovoEvento(Ev::teManifDestCiencia, chaveAM, 91);
  GerarSemAlertas();
  EXPECT_EQ(lote_.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("env_evento_ciencia.xml")));
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(u"<cOrgao>91</cOrgao>"));
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(u"<dhEvento>2019-05-10T10:20:30-03:00</dhEvento>"));
  ConferirEsquemas(QStringLiteral("e210210_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, OrgaoZeroVemDaChave) {
  TInfEvento& ev = NovoEvento(Ev::teManifDestOperNaoRealizada, ChaveModelo55());
  ev.detEvento.xJust = QStringLiteral("Mercadoria nao foi entregue");
  EXPECT_EQ(ev.cOrgao(), 35);
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(u"<cOrgao>35</cOrgao>"));
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(u"<xJust>Mercadoria nao foi entregue</xJust>"));
  ConferirEsquemas(QStringLiteral("e210240_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, LoteDeDoisEventosNaOrdem) {
  NovoEvento(Ev::teManifDestConfirmacao, ChaveModelo55());
  NovoEvento(Ev::teManifDestCiencia, ChaveModelo65());
  GerarSemAlertas();
  const QString& xml = lote_.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(xml.count(u"<idLote>2512311259</idLote>"), 1);
  EXPECT_EQ(xml.count(u"<evento "), 2);
  EXPECT_LT(xml.indexOf(QStringLiteral("ID210200") + ChaveModelo55()), xml.indexOf(QStringLiteral("ID210210") + ChaveModelo65()));
  EXPECT_EQ(ConferirEsquema(xml, QStringLiteral("envEvento_v1.00.xsd")), QString());
}

TEST_F(EventoNFeTeste, IdCurtoChaveInvalidaEAutorInvalidoAlertam) {
  TInfEvento& ev = NovoEvento(Ev::teManifDestCiencia, ChaveModelo55().left(43));
  ev.CNPJ = QStringLiteral("11222333000180");
  EXPECT_FALSE(lote_.GerarXML());
  EXPECT_EQ(lote_.Evento.Items(0).InfEvento.id.size(), 53);
  EXPECT_TRUE(AlertaCom(QStringLiteral("ID de Evento inválido")));
  EXPECT_TRUE(AlertaCom(QStringLiteral("Chave de NFe inválida")));
  EXPECT_TRUE(AlertaCom(QStringLiteral("HP10")));
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.endsWith(u"</envEvento>"));
}

TEST_F(EventoNFeTeste, AutorPessoaFisicaOuSemDocumento) {
  TInfEvento& ev = NovoEvento(Ev::teManifDestCiencia, ChaveModelo55());
  ev.CNPJ = CPFValido();
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<CPF>") + CPFValido() + QStringLiteral("</CPF><chNFe>")));
  ev.CNPJ = QStringLiteral("123");
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(u"<tpAmb>2</tpAmb><chNFe>"));
}

TEST_F(EventoNFeTeste, NomeDoArquivoPorTipo) {
  NovoEvento(Ev::teEPECNFe, ChaveModelo55());
  const QString lote = QStringLiteral("2512311259");
  const struct {
    Ev tipo;
    QString nome;
  } casos[] = {
      {Ev::teCCe, lote + QStringLiteral("-cce.xml")},
      {Ev::teCancelamento, lote + QStringLiteral("-can-eve.xml")},
      {Ev::teCancSubst, lote + QStringLiteral("-can-eve.xml")},
      {Ev::teManifDestConfirmacao, lote + QStringLiteral("-man-des.xml")},
      {Ev::teManifDestCiencia, lote + QStringLiteral("-man-des.xml")},
      {Ev::teManifDestDesconhecimento, lote + QStringLiteral("-man-des.xml")},
      {Ev::teManifDestOperNaoRealizada, lote + QStringLiteral("-man-des.xml")},
      {Ev::teEPECNFe, ChaveModelo55() + QStringLiteral("-ped-epec.xml")},
      {Ev::tePedProrrog1, ChaveModelo55() + QStringLiteral("-ped-prorr.xml")},
      {Ev::tePedProrrog2, ChaveModelo55() + QStringLiteral("-ped-prorr.xml")},
      {Ev::teCanPedProrrog1, ChaveModelo55() + QStringLiteral("-can-prorr.xml")},
      {Ev::teCanPedProrrog2, ChaveModelo55() + QStringLiteral("-can-prorr.xml")},
  };
  for (const auto& c : casos) EXPECT_EQ(lote_.ObterNomeArquivo(c.tipo), c.nome) << c.nome.toStdString();
  for (Ev semNome : {Ev::teEncerramento, Ev::teNaoMapeado, Ev::teVistoriaSuframa}) {
    try {
      lote_.ObterNomeArquivo(semNome);
      ADD_FAILURE() << "sem exceção para " << TpEventoToStr(semNome).toStdString();
    } catch (const EventoException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
  }
}

TEST_F(EventoNFeTeste, DescricoesDosTipos) {
  TInfEvento ev;
  ev.tpEvento = Ev::teCancSubst;
  EXPECT_EQ(ev.DescEvento(), QStringLiteral("Cancelamento por substituicao"));
  EXPECT_EQ(ev.TipoEvento(), QStringLiteral("110112"));
  ev.tpEvento = Ev::teAverbacaoExportacao;
  EXPECT_EQ(ev.DescEvento(), QString());
  EXPECT_EQ(TInfEvento::DescricaoTipoEvento(Ev::teCCe), QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"));
  EXPECT_EQ(TInfEvento::DescricaoTipoEvento(Ev::teManifDestCiencia), QStringLiteral("CIÊNCIA DA OPERAÇÃO"));
  EXPECT_EQ(TInfEvento::DescricaoTipoEvento(Ev::teAverbacaoExportacao), QStringLiteral("Não Definido"));
}

TEST_F(EventoNFeTeste, CancelamentoPorSubstituicao) {
  TInfEvento& ev = NovoEvento(Ev::teCancSubst, ChaveModelo65());
  ev.detEvento.cOrgaoAutor = 35;
  ev.detEvento.verAplic = QStringLiteral("NORVEL 1.0");
  ev.detEvento.nProt = QStringLiteral("135190000000001");
  ev.detEvento.xJust = QStringLiteral("Emitida em duplicidade no caixa");
  ev.detEvento.chNFeRef = QStringLiteral("35190511222333000181650010000000021000000010");
  EXPECT_FALSE(lote_.GerarXML());
  EXPECT_TRUE(AlertaCom(QStringLiteral("HP31/chNFeRef(Chave do DFe) - Chave de NFe Refenciada inválida")));
  ev.detEvento.chNFeRef = ChaveModelo65();
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(
      u"<descEvento>Cancelamento por substituicao</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor>"));
  ConferirEsquemas(QStringLiteral("e110112_v1.00.xsd"));
}

TEST_F(EventoNFeTeste, PedidoDeProrrogacaoEOSeuCancelamento) {
  TInfEvento& pedido = NovoEvento(Ev::tePedProrrog1, ChaveModelo55());
  pedido.detEvento.nProt = QStringLiteral("135190000000001");
  TitemPedidoCollectionItem& item1 = pedido.detEvento.itemPedido.New();
  item1.numItem = 1;
  item1.qtdeItem = Decimal::DeBruto(25000);
  TitemPedidoCollectionItem& item2 = pedido.detEvento.itemPedido.New();
  item2.numItem = 3;
  item2.qtdeItem = Decimal(10);
  GerarSemAlertas();
  EXPECT_TRUE(lote_.Gerador.ArquivoFormatoXML.contains(
      u"<nProt>135190000000001</nProt><itemPedido numItem=\"1\"><qtdeItem>2.50</qtdeItem></itemPedido>"
      u"<itemPedido numItem=\"3\"><qtdeItem>10.00</qtdeItem></itemPedido></detEvento>"));
  ConferirEsquemas(QStringLiteral("e111500_v1.00.xsd"));

  lote_.Evento.Clear();
  TInfEvento& cancela = NovoEvento(Ev::teCanPedProrrog1, ChaveModelo55());
  cancela.detEvento.idPedidoCancelado = QStringLiteral("ID111500") + ChaveModelo55() + QStringLiteral("01");
  cancela.detEvento.nProt = QStringLiteral("135190000000002");
  GerarSemAlertas();
  ConferirEsquemas(QStringLiteral("e111502_v1.00.xsd"));
}

}  // namespace
