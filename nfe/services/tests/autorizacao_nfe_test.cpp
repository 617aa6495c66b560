// The authorisation road through the service set, the authority scripted
// in-process and every wait recorded: the batch against the schema
// package, the asynchronous answer and the receipt loop with its pauses,
// the protocols joined to their documents as nfeProc files, the
// synchronous answers, the packed batch, and the refusals before sending.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {

namespace ref = documentos_referencia;
using apoio_servicos::EnvelopeResposta;

const char* const kTabelaAutorizacao =
    "[NFe_SP_H]\r\n"
    "NfeAutorizacao_4.00=https://sp.teste/ws/autorizacao4\r\n"
    "NfeRetAutorizacao_4.00=https://sp.teste/ws/ret-autorizacao4\r\n"
    "NfeRecepcao_2.00=https://sp.teste/ws/recepcao2\r\n"
    "NfeRetRecepcao_2.00=https://sp.teste/ws/ret-recepcao2\r\n"
    "[NFCe_AM_H]\r\n"
    "NfeRecepcao_3.10=https://am.teste/ws/recepcao310\r\n"
    "NfeRetRecepcao_3.10=https://am.teste/ws/ret-recepcao310\r\n";

const QString kNsNFeAut = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

QString RetEnviAssincrono(int cStat, const QString& nRec) {
  return EnvelopeResposta(
      QStringLiteral("nfeResultMsg"),
      QStringLiteral("<retEnviNFe versao=\"4.00\" ") + kNsNFeAut +
          QStringLiteral("><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>%1</cStat>"
                         "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>"
                         "<dhRecbto>2019-05-10T10:20:30-03:00</dhRecbto><infRec><nRec>%2</nRec><tMed>1</tMed>"
                         "</infRec></retEnviNFe>")
              .arg(QString::number(cStat), nRec));
}

QString ProtNFeAut(const QString& chave, int cStat, const QString& xMotivo, const QString& nProt,
                   const QString& digVal) {
  QString texto = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                                 "</verAplic><chNFe>") +
                  chave + QStringLiteral("</chNFe><dhRecbto>2019-05-10T10:20:31-03:00</dhRecbto>");
  if (!nProt.isEmpty()) texto += QStringLiteral("<nProt>") + nProt + QStringLiteral("</nProt>");
  if (!digVal.isEmpty()) texto += QStringLiteral("<digVal>") + digVal + QStringLiteral("</digVal>");
  return texto + QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo></infProt></protNFe>")
                     .arg(QString::number(cStat), xMotivo);
}

QString RetConsReci(int cStat, const QString& protocolos) {
  return EnvelopeResposta(
      QStringLiteral("nfeResultMsg"),
      QStringLiteral("<retConsReciNFe versao=\"4.00\" ") + kNsNFeAut +
          QStringLiteral("><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000123456789</nRec>"
                         "<cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>"
                         "<dhRecbto>2019-05-10T10:20:35-03:00</dhRecbto>")
              .arg(QString::number(cStat),
                   cStat == 105 ? QStringLiteral("Lote em processamento") : QStringLiteral("Lote processado")) +
          protocolos + QStringLiteral("</retConsReciNFe>"));
}

QString RetEnviSincrono(const QString& protocolo) {
  return EnvelopeResposta(
      QStringLiteral("nfeResultMsg"),
      QStringLiteral("<retEnviNFe versao=\"4.00\" ") + kNsNFeAut +
          QStringLiteral("><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>104</cStat>"
                         "<xMotivo>Lote processado</xMotivo><cUF>35</cUF>"
                         "<dhRecbto>2019-05-10T10:20:30-03:00</dhRecbto>") +
          protocolo + QStringLiteral("</retEnviNFe>"));
}

class AutorizacaoNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(cert_.valido);
    apoio_servicos::PrepararComponenteServicos(comp_, pasta_, kTabelaAutorizacao);
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.WebServices().AguardarConsultaRet = 3000;
    c.WebServices().SetIntervaloTentativas(2500);
    c.Geral().ValidarDigest = true;
  }
  // Documents numbered 1..n, signed with the throwaway certificate.
  void AdicionarNotas(int n) {
    for (int i = 1; i <= n; ++i) {
      NotaFiscal& nota = comp_.NotasFiscais().Add();
      nota.NFe() = ref::NotaUmItemRef();
      nota.NFe().Ide.nNF = i;
      nota.NFe().Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
      nota.XMLAssinado();
    }
  }
  NotaFiscal& Nota(int i) { return comp_.NotasFiscais().Items(i); }
  QString Prot(int i, int cStat, const QString& xMotivo = QStringLiteral("Autorizado o uso da NF-e")) {
    return ProtNFeAut(Nota(i).NumID(), cStat, xMotivo, QStringLiteral("13519000000000") + QString::number(i),
                      Nota(i).NFe().signature.DigestValue);
  }
  QString Mensagem(std::size_t i) { return apoio_servicos::MensagemDoEnvelope(sefaz_.postagens.at(i).envelope); }

  const CertificadosDfe& cert_ = CertificadosTesteDfe();
  PastaTeste pasta_;
  teste_escritor_nfe::FusoDosEstados fuso_;
  ref::DiaDosDocumentosRef dia_;
  apoio_servicos::SonoGravado sono_;
  TVAZaNFe comp_;
  apoio_servicos::AutoridadeRoteirizada sefaz_{comp_};
};

TEST_F(AutorizacaoNFeTeste, LoteAssincronoComReciboEmTresProtocolos) {
  AdicionarNotas(3);
  const QString rejeicao = QStringLiteral("Rejeição: Emissor não habilitado para emissão da NF-e");
  sefaz_.respostas = {RetEnviAssincrono(103, QStringLiteral("351000123456789")), RetConsReci(105, {}),
                      RetConsReci(105, {}),
                      RetConsReci(104, Prot(0, 100) + Prot(1, 204, rejeicao) + Prot(2, 100))};
  ASSERT_TRUE(comp_.WebServices().Envia(42));

  ASSERT_EQ(sefaz_.postagens.size(), 4u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://sp.teste/ws/autorizacao4"));
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote"));
  const QString lote = Mensagem(0);
  EXPECT_TRUE(lote.startsWith(QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                             "<idLote>42</idLote><indSinc>0</indSinc><NFe")))
      << lote.left(200).toStdString();
  EXPECT_EQ(lote.count(QStringLiteral("<NFe ")), 3);
  EXPECT_FALSE(lote.contains(QStringLiteral("<?xml")));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(lote, QStringLiteral("enviNFe_v4.00.xsd")), QString());
  EXPECT_EQ(sefaz_.postagens[1].url, QStringLiteral("https://sp.teste/ws/ret-autorizacao4"));
  const QString consulta = Mensagem(1);
  EXPECT_TRUE(consulta.contains(QStringLiteral("<nRec>351000123456789</nRec>")));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(consulta, QStringLiteral("consReciNFe_v4.00.xsd")), QString());
  // The wait before the first query, then a pause before each repetition.
  EXPECT_EQ(sono_.pausas, (std::vector<int>{3000, 2500, 2500}));

  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Nota(i).Confirmada());
    const QString salvo = apoio_servicos::LerArquivoServicos(Nota(i).CalcularNomeArquivoCompleto());
    EXPECT_TRUE(salvo.contains(QStringLiteral("<nfeProc"))) << salvo.left(200).toStdString();
    EXPECT_EQ(salvo, Nota(i).XMLOriginal());
    EXPECT_EQ(apoio_mensagens::ConferirEsquema(salvo, QStringLiteral("procNFe_v4.00.xsd")), QString());
  }
  EXPECT_EQ(Nota(1).cStat(), 204);
  EXPECT_FALSE(apoio_servicos::LerArquivoServicos(Nota(1).CalcularNomeArquivoCompleto()).contains(QStringLiteral("<nfeProc")));
  const TNFeRetRecepcao& retorno = comp_.WebServices().Retorno();
  EXPECT_EQ(retorno.Msg, QStringLiteral("Nota(s) não confirmadas:\r\n2->204-") + rejeicao + QStringLiteral("\r\n"));
  EXPECT_EQ(retorno.cStat, 100);
  EXPECT_EQ(retorno.Protocolo, QStringLiteral("135190000000000"));
  EXPECT_EQ(retorno.ChaveNFe, Nota(0).NumID());

  // The next batch's Clear takes the attached protocols off.
  comp_.WebServices().Retorno().Clear();
  EXPECT_EQ(Nota(0).cStat(), 0);
  EXPECT_TRUE(Nota(0).NFe().procNFe.nProt.isEmpty());
}

TEST_F(AutorizacaoNFeTeste, LoteAindaEmProcessamentoDepoisDasTentativas) {
  AdicionarNotas(1);
  comp_.Configuracoes().WebServices().SetTentativas(5);
  sefaz_.respostas = {RetEnviAssincrono(103, QStringLiteral("351000123456789")), RetConsReci(105, {})};
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.WebServices().Envia(1); }), QStringLiteral("Lote em processamento"));
  EXPECT_EQ(sefaz_.postagens.size(), 7u);  // the batch and six queries
  EXPECT_EQ(sono_.pausas, (std::vector<int>{3000, 2500, 2500, 2500, 2500, 2500}));
  EXPECT_EQ(comp_.Status(), TStatusVAZaNFe::stIdle);
}

TEST_F(AutorizacaoNFeTeste, PausaMinimaDeUmSegundo) {
  AdicionarNotas(1);
  comp_.Configuracoes().WebServices().AguardarConsultaRet = 0;
  comp_.Configuracoes().WebServices().SetIntervaloTentativas(500);
  sefaz_.respostas = {RetEnviAssincrono(103, QStringLiteral("351000123456789")), RetConsReci(105, {}),
                      RetConsReci(104, Prot(0, 100))};
  EXPECT_TRUE(comp_.WebServices().Envia(1));
  EXPECT_EQ(sono_.pausas, (std::vector<int>{0, 1000}));
}

TEST_F(AutorizacaoNFeTeste, SincronoAutorizadoSemConsultaDeRecibo) {
  AdicionarNotas(1);
  sefaz_.respostas = {RetEnviSincrono(Prot(0, 100))};
  ASSERT_TRUE(comp_.WebServices().Envia(7, true));
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_TRUE(Mensagem(0).contains(QStringLiteral("<indSinc>1</indSinc>")));
  EXPECT_TRUE(sono_.pausas.empty());
  EXPECT_EQ(comp_.WebServices().Enviar().cStat, 100);
  EXPECT_TRUE(Nota(0).Confirmada());
  const QString salvo = apoio_servicos::LerArquivoServicos(Nota(0).CalcularNomeArquivoCompleto());
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(salvo, QStringLiteral("procNFe_v4.00.xsd")), QString());
  // Named by the batch number: no receipt in the answer.
  EXPECT_TRUE(QFile::exists(pasta_.Arquivo(QStringLiteral("Docs/7-pro-lot.xml"))));
  EXPECT_TRUE(QFile::exists(pasta_.Arquivo(QStringLiteral("Docs/7-env-lot.xml"))));
}

TEST_F(AutorizacaoNFeTeste, SincronoRejeitado) {
  AdicionarNotas(1);
  comp_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
  sefaz_.respostas = {RetEnviSincrono(Prot(0, 204, QStringLiteral("Rejeição: Duplicidade de NF-e")))};
  EXPECT_FALSE(comp_.WebServices().Envia(7, true));
  EXPECT_EQ(comp_.WebServices().Enviar().cStat, 204);
  EXPECT_EQ(comp_.WebServices().Enviar().Msg, QStringLiteral("Rejeição: Duplicidade de NF-e"));
  EXPECT_EQ(Nota(0).cStat(), 0);
  EXPECT_EQ(sefaz_.postagens.size(), 1u);
}

TEST_F(AutorizacaoNFeTeste, LoteCompactado) {
  AdicionarNotas(1);
  sefaz_.respostas = {RetEnviSincrono(Prot(0, 100))};
  ASSERT_TRUE(comp_.WebServices().Envia(9, true, false));
  const QString plano = Mensagem(0);
  sefaz_.postagens.clear();
  comp_.WebServices().Retorno().Clear();
  ASSERT_TRUE(comp_.WebServices().Envia(9, true, true));
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLoteZIP"));
  const QString base64 = apoio_servicos::MensagemDoEnvelope(sefaz_.postagens[0].envelope,
                                                             QStringLiteral("nfeDadosMsgZip"));
  ASSERT_FALSE(base64.isEmpty());
  // Unpacked by another implementation of gzip.
  QProcess python;
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"), QStringLiteral("import sys,gzip,base64;sys.stdout.buffer.write("
                                                     "gzip.decompress(base64.b64decode(sys.stdin.read())))")});
  python.write(base64.toLatin1());
  python.closeWriteChannel();
  ASSERT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()), plano);
}

TEST_F(AutorizacaoNFeTeste, RecusasAntesDeEnviar) {
  AdicionarNotas(1);
  sefaz_.respostas = {RetEnviSincrono(Prot(0, 100))};
  comp_.Configuracoes().WebServices().Ambiente = TnfTipoAmbiente::taProducao;
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.WebServices().Envia(1); }),
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
  comp_.Configuracoes().WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
  // A batch over 512,000 characters: the size message, nothing sent.
  NotaFiscal& grande = Nota(0);
  grande.SetXMLAssinado(QStringLiteral("<NFe>") + QString(520000, u'x') + QStringLiteral("</NFe>"));
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.WebServices().Envia(1); }),
            QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 507 Kbytes"));
  EXPECT_TRUE(sefaz_.postagens.empty());
}

TEST_F(AutorizacaoNFeTeste, DigestDoProtocoloDiferente) {
  AdicionarNotas(1);
  sefaz_.respostas = {RetEnviSincrono(ProtNFeAut(Nota(0).NumID(), 100, QStringLiteral("Autorizado o uso da NF-e"),
                                                 QStringLiteral("135190000000001"), QStringLiteral("b3V0cm8=")))};
  const QString erro = apoio_componente::Erro([&] { comp_.WebServices().Envia(1, true); });
  EXPECT_TRUE(erro.endsWith(QStringLiteral("DigestValue do documento ") + Nota(0).NumID() +
                            QStringLiteral(" não confere.")))
      << erro.toStdString();
  EXPECT_FALSE(Nota(0).XMLOriginal().contains(QStringLiteral("<nfeProc")));
}

TEST_F(AutorizacaoNFeTeste, VersoesAntigasDoLote) {
  // A synchronous NF-e batch at 3.00 is answered with a receipt.
  AdicionarNotas(1);
  Nota(0).NFe().infNFe.SetVersao(3.0);
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve300;
  comp_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
  sefaz_.respostas = {RetEnviAssincrono(103, QStringLiteral("351000123456789")), RetConsReci(105, {})};
  comp_.Configuracoes().WebServices().SetTentativas(1);
  comp_.WebServices().Envia(1, true);
  TNFeRecepcao& envio = comp_.WebServices().Enviar();
  EXPECT_EQ(envio.cStat, 103);
  EXPECT_EQ(envio.Recibo, QStringLiteral("351000123456789"));
  EXPECT_EQ(sefaz_.postagens.at(0).url, QStringLiteral("https://sp.teste/ws/recepcao2"));
  EXPECT_EQ(sefaz_.postagens.at(0).acao, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NfeRecepcao2"));
  EXPECT_TRUE(sefaz_.postagens.at(0).envelope.contains(QStringLiteral("<versaoDados>2.00</versaoDados>")));
  EXPECT_FALSE(Mensagem(0).contains(QStringLiteral("indSinc")));
  EXPECT_EQ(sefaz_.postagens.at(1).url, QStringLiteral("https://sp.teste/ws/ret-recepcao2"));

  // An NFC-e of Amazonas at 3.10 uses the older layouts too.
  comp_.NotasFiscais().Clear();
  sefaz_.postagens.clear();
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve310;
  comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  NotaFiscal& nfce = comp_.NotasFiscais().Add();
  nfce.NFe() = ref::NotaUmItemRef();
  nfce.NFe().Ide.modelo = 65;
  nfce.NFe().Ide.cUF = 13;
  nfce.NFe().Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
  nfce.NFe().infNFe.SetVersao(3.10);
  nfce.SetXMLAssinado(QStringLiteral("<NFe><infNFe/></NFe>"));
  comp_.WebServices().Envia(1, false);
  ASSERT_GE(sefaz_.postagens.size(), 2u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://am.teste/ws/recepcao310"));
  EXPECT_TRUE(Mensagem(0).contains(QStringLiteral("<indSinc>0</indSinc>")));
  EXPECT_EQ(sefaz_.postagens[1].url, QStringLiteral("https://am.teste/ws/ret-recepcao310"));
}

}  // namespace
