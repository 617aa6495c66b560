// The event batch send through the service set, the authority scripted
// in-process: each event signed (xmlsec1) inside a message the schema
// package accepts, the processed event of a registered one, a refused
// one, two events of one key each with its own result, the national
// environment for a recipient's manifestation, a kind without a schema,
// and the NFC-e EPEC endpoint of São Paulo.
#include <gtest/gtest.h>

#include "foundation/decimal.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/eventos.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"

namespace {

using Ev = TnfTpEvento;

const char* const kTabelaEventos =
    "[NFe_SP_H]\r\n"
    "RecepcaoEvento_4.00=https://sp.teste/ws/evento4\r\n"
    "[NFe_AN_H]\r\n"
    "RecepcaoEvento_4.00=https://an.teste/ws/evento4\r\n"
    "[NFCe_SP_H]\r\n"
    "EventoEPEC_4.00=https://sp.teste/ws/epec-nfce\r\n";

struct ResultadoEnv {
  Ev tipo;
  int cStat;
  const char* xMotivo;
  const char* nProt;
};

QString RetEnvEventoTeste(const QString& chave, const std::vector<ResultadoEnv>& resultados) {
  QString texto = QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                 "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic>"
                                 "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>");
  for (const ResultadoEnv& r : resultados)
    texto += QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100"
                            "</verAplic><cOrgao>35</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo><chNFe>%3</chNFe>"
                            "<tpEvento>%4</tpEvento><nSeqEvento>1</nSeqEvento>"
                            "<dhRegEvento>2019-05-10T10:21:00-03:00</dhRegEvento>%5</infEvento></retEvento>")
                 .arg(QString::number(r.cStat), QString::fromUtf8(r.xMotivo), chave, TpEventoToStr(r.tipo),
                      *r.nProt ? QStringLiteral("<nProt>%1</nProt>").arg(QString::fromLatin1(r.nProt)) : QString());
  return apoio_servicos::EnvelopeResposta(QStringLiteral("nfeResultMsg"), texto + QStringLiteral("</retEnvEvento>"));
}

class EventoEnvioTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    apoio_servicos::PrepararComponenteServicos(comp_, pasta_, kTabelaEventos);
  }
  TInfEvento& Novo(Ev tipo, const QString& chave = apoio_mensagens::ChaveModelo55()) {
    TInfEvento& ev = comp_.EventoNFe().Evento.New().InfEvento;
    ev.SetcOrgao(35);
    ev.tpAmb = TnfTipoAmbiente::taHomologacao;
    ev.CNPJ = QStringLiteral("11222333000181");
    ev.chNFe = chave;
    ev.dhEvento = QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30));
    ev.tpEvento = tipo;
    ev.nSeqEvento = 1;
    ev.versaoEvento = QStringLiteral("1.00");
    return ev;
  }
  TInfEvento& Cancelamento() {
    TInfEvento& ev = Novo(Ev::teCancelamento);
    ev.detEvento.nProt = QStringLiteral("135190000000001");
    ev.detEvento.xJust = QStringLiteral("Pedido cancelado pelo cliente");
    return ev;
  }
  TInfEvento& CartaCorrecao() {
    TInfEvento& ev = Novo(Ev::teCCe);
    ev.detEvento.xCorrecao = QStringLiteral("Onde se le volume 2, leia-se volume 3");
    ev.detEvento.SetxCondUso(QString());  // the layout's standard text
    return ev;
  }
  bool Enviar() {
    TNFeEnvEvento& env = comp_.WebServices().EnvEvento();
    env.idLote = 2019051010;
    return env.Executar();
  }
  const TRetInfEvento& Resultado(int i) { return comp_.EventoNFe().Evento.Items(i).RetInfEvento; }

  PastaTeste pasta_;
  TVAZaNFe comp_;
  apoio_servicos::AutoridadeRoteirizada sefaz_{comp_};
};

TEST_F(EventoEnvioTeste, CancelamentoRegistradoViraEventoProcessado) {
  Cancelamento();
  sefaz_.respostas = {RetEnvEventoTeste(apoio_mensagens::ChaveModelo55(),
                                        {{Ev::teCancelamento, 135, "Evento registrado e vinculado a NF-e",
                                          "135190000000009"}})};
  ASSERT_TRUE(Enviar());
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://sp.teste/ws/evento4"));
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4/nfeRecepcaoEvento"));
  const QString pedido = apoio_servicos::MensagemDoEnvelope(sefaz_.postagens[0].envelope);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("envEvento_v1.00.xsd")), QString());

  const TInfEventoCollectionItem& item = comp_.EventoNFe().Evento.Items(0);
  EXPECT_EQ(item.InfEvento.id, QStringLiteral("ID110111") + apoio_mensagens::ChaveModelo55() + QStringLiteral("01"));
  EXPECT_EQ(item.RetInfEvento.cStat, 135);
  EXPECT_EQ(item.RetInfEvento.nProt, QStringLiteral("135190000000009"));
  const QString proc = item.RetInfEvento.XML;
  EXPECT_EQ(comp_.WebServices().EnvEvento().EventoRetorno().retEvento.Items(0).RetInfEvento.XML, proc);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(proc, QStringLiteral("procEventoNFe_v1.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(proc, QStringLiteral("infEvento"), saida)) << saida.toStdString();
  EXPECT_TRUE(item.RetInfEvento.NomeArquivo.endsWith(u'/' + item.InfEvento.id.mid(2) +
                                                     QStringLiteral("-procEventoNFe.xml")))
      << item.RetInfEvento.NomeArquivo.toStdString();
  EXPECT_EQ(RemoverDeclaracaoXml(apoio_servicos::LerArquivoServicos(item.RetInfEvento.NomeArquivo)), proc);
}

TEST_F(EventoEnvioTeste, RejeitadoSemEventoProcessado) {
  Cancelamento();
  sefaz_.respostas = {RetEnvEventoTeste(apoio_mensagens::ChaveModelo55(),
                                        {{Ev::teCancelamento, 573, "Rejeição: Duplicidade de Evento", ""}})};
  EXPECT_TRUE(Enviar());
  EXPECT_EQ(Resultado(0).cStat, 573);
  EXPECT_TRUE(Resultado(0).XML.isEmpty());
  EXPECT_TRUE(Resultado(0).NomeArquivo.isEmpty());
}

// Two events of one key: each takes its own result, never the first one's;
// each detail is checked against its own kind's schema.
TEST_F(EventoEnvioTeste, DoisEventosDaMesmaChaveCadaUmComSeuResultado) {
  CartaCorrecao();
  Cancelamento();
  sefaz_.respostas = {RetEnvEventoTeste(
      apoio_mensagens::ChaveModelo55(),
      {{Ev::teCancelamento, 573, "Rejeição: Duplicidade de Evento", ""},
       {Ev::teCCe, 135, "Evento registrado e vinculado a NF-e", "135190000000011"}})};
  ASSERT_TRUE(Enviar());
  EXPECT_EQ(Resultado(0).cStat, 135);
  EXPECT_EQ(Resultado(0).nProt, QStringLiteral("135190000000011"));
  EXPECT_TRUE(Resultado(0).XML.contains(QStringLiteral("<tpEvento>110110</tpEvento>")));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(Resultado(0).XML, QStringLiteral("procEventoNFe_v1.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(Resultado(0).XML, QStringLiteral("infEvento"), saida))
      << saida.toStdString();
  EXPECT_EQ(Resultado(1).cStat, 573);
  EXPECT_TRUE(Resultado(1).XML.isEmpty());
}

TEST_F(EventoEnvioTeste, ManifestacaoNoAmbienteNacional) {
  Novo(Ev::teManifDestCiencia);
  sefaz_.respostas = {RetEnvEventoTeste(apoio_mensagens::ChaveModelo55(),
                                        {{Ev::teManifDestCiencia, 135, "Evento registrado e vinculado a NF-e",
                                          "891190000000001"}})};
  EXPECT_TRUE(Enviar());
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://an.teste/ws/evento4"));
  EXPECT_EQ(Resultado(0).cStat, 135);
}

TEST_F(EventoEnvioTeste, TipoSemEsquemaNaoEnviado) {
  Novo(Ev::teNaoMapeado);
  sefaz_.respostas = {RetEnvEventoTeste(apoio_mensagens::ChaveModelo55(), {})};
  const QString erro = apoio_componente::Erro([&] { Enviar(); });
  EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação da Mensagem do Evento: "))) << erro.toStdString();
  EXPECT_TRUE(sefaz_.postagens.empty());
}

TEST_F(EventoEnvioTeste, EPECDeNFCeEmSaoPaulo) {
  comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  TInfEvento& ev = Novo(Ev::teEPECNFe, apoio_mensagens::ChaveModelo65());
  ev.detEvento.cOrgaoAutor = 35;
  ev.detEvento.verAplic = QStringLiteral("NORVEL");
  ev.detEvento.dhEmi = QDateTime(QDate(2019, 5, 10), QTime(10, 0));
  ev.detEvento.IE = QStringLiteral("110042490114");
  ev.detEvento.tpNF = TnfTipoNFe::tnSaida;  // a consumer note is always an exit
  ev.detEvento.dest.UF = QStringLiteral("SP");
  ev.detEvento.dest.CNPJCPF = QStringLiteral("12345678909");
  ev.detEvento.vNF = Decimal(100);
  ev.detEvento.vICMS = Decimal(18);
  // The detail is checked against the NFC-e's own EPEC schema (the NF-e's
  // asks for tax totals a consumer note's EPEC does not carry), so the
  // validation no longer refuses it; the endpoint is the state's NFC-e EPEC.
  const QString erro = apoio_componente::Erro([&] { Enviar(); });
  EXPECT_FALSE(erro.startsWith(QStringLiteral("Falha na validação"))) << erro.toStdString();
  EXPECT_EQ(comp_.WebServices().EnvEvento().Layout, TLayOut::LayNFCeEPEC);
  EXPECT_EQ(comp_.WebServices().EnvEvento().URL, QStringLiteral("https://sp.teste/ws/epec-nfce"));
}

}  // namespace
