#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "nfe/model/fuso_horario.h"
#include "nfe/model/proc_nfe.h"
#include "testsupport/pasta_teste.h"

namespace {

const QString kChaveProcTeste = QStringLiteral("35190511222333000181550010000000011000000017");

QString DadoProc(const QString& nome) { return PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/") + nome; }

QString LerDadoProc(const QString& nome) {
  QFile arquivo(DadoProc(nome));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll());
}

// The offsets of the states, whatever the computer's zone.
class ProcNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
  }
  void TearDown() override { PegarTimeZoneConf().Assign(anterior_); }

  // A protocol of the document, filled as the services fill it.
  static TProcNFe ProtocoloPreenchido() {
    TProcNFe proc;
    proc.PathNFe = DadoProc(QStringLiteral("nfe_assinada.xml"));
    proc.tpAmb = TnfTipoAmbiente::taHomologacao;
    proc.verAplic = QStringLiteral("SP_NFE_PL_009_V4");
    proc.dhRecbto = QDateTime(QDate(2019, 5, 10), QTime(14, 30));
    proc.nProt = QStringLiteral("135190000000001");
    proc.digVal = QStringLiteral("ZGlnZXN0bw==");
    proc.cStat = 100;
    proc.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    proc.Versao = QStringLiteral("4.00");
    return proc;
  }

  static QString Alertas(const TProcNFe& proc) { return proc.Gerador.ListaDeAlertas.join(u'\n'); }

private:
  TTimeZoneConf anterior_;
};

TEST_F(ProcNFeTeste, EmMemoriaJuntaDocumentoEProtocolo) {
  TProcNFe proc;
  proc.Versao = QStringLiteral("4.00");
  proc.XML_NFe = LerDadoProc(QStringLiteral("nfe_assinada.xml"));
  const QString esperado = LerDadoProc(QStringLiteral("nfeproc_propriedades.xml"));
  proc.XML_prot = esperado.mid(esperado.indexOf(u"<protNFe"), esperado.indexOf(u"</nfeProc>") - esperado.indexOf(u"<protNFe"));
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  EXPECT_EQ(proc.Gerador.ArquivoFormatoXML, esperado);
  EXPECT_EQ(proc.Gerador.ArquivoFormatoXML.count(u"<?xml"), 1);
}

TEST_F(ProcNFeTeste, DasPropriedadesComArquivoDoDocumento) {
  TProcNFe proc = ProtocoloPreenchido();
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  EXPECT_EQ(proc.chNFe, kChaveProcTeste);
  EXPECT_EQ(proc.Gerador.ArquivoFormatoXML, LerDadoProc(QStringLiteral("nfeproc_propriedades.xml")));
}

TEST_F(ProcNFeTeste, IdEHoraDeRecebimentoDasPropriedades) {
  const struct {
    const char* nProt;
    const char* versao;
    const char* verAplic;
    const char* id;
    const char* dhRecbto;
  } casos[] = {
      {"135190000000001", "4.00", "SP_NFE_PL_009_V4", "ID135190000000001", "2019-05-10T14:30:00-03:00"},
      {"ID135190000000001", "4.00", "SP_NFE_PL_009_V4", "ID135190000000001", "2019-05-10T14:30:00-03:00"},
      {"135190000000001", "3.10", "AM3.10", "ID135190000000001", "2019-05-10T14:30:00-04:00"},
      {"135190000000001", "4.00", "SVRS201905", "ID135190000000001", "2019-05-10T14:30:00-03:00"},
      {"135190000000001", "2.00", "AM2.00", "ID135190000000001", "2019-05-10T14:30:00"},
  };
  for (const auto& c : casos) {
    TProcNFe proc = ProtocoloPreenchido();
    proc.nProt = QString::fromLatin1(c.nProt);
    proc.Versao = QString::fromLatin1(c.versao);
    proc.verAplic = QString::fromLatin1(c.verAplic);
    ASSERT_TRUE(proc.GerarXML()) << c.verAplic;
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<infProt Id=\"%1\">").arg(QString::fromLatin1(c.id))))
        << proc.XML_prot.toStdString();
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<dhRecbto>%1</dhRecbto>").arg(QString::fromLatin1(c.dhRecbto))))
        << proc.XML_prot.toStdString();
  }
}

TEST_F(ProcNFeTeste, ChaveDeContingenciaDaOEstado) {
  // An authority of contingency: the state of the key (13, Amazonas) gives the offset.
  TProcNFe proc = ProtocoloPreenchido();
  proc.XML_NFe = LerDadoProc(QStringLiteral("nfe_assinada.xml")).replace(QStringLiteral("NFe3519"), QStringLiteral("NFe1319"));
  QTemporaryDir pasta;
  proc.PathNFe = pasta.filePath(QStringLiteral("nfe.xml"));
  QFile arquivo(proc.PathNFe);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(proc.XML_NFe.toUtf8());
  arquivo.close();
  proc.XML_NFe.clear();
  proc.verAplic = QStringLiteral("SVRS201905");
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  EXPECT_TRUE(proc.XML_prot.contains(u"<dhRecbto>2019-05-10T14:30:00-04:00</dhRecbto>")) << proc.XML_prot.toStdString();
}

TEST_F(ProcNFeTeste, RespostaDoReciboEscolheOProtocoloDaChave) {
  TProcNFe proc;
  proc.Versao = QStringLiteral("4.00");
  proc.PathNFe = DadoProc(QStringLiteral("nfe_assinada.xml"));
  proc.PathRetConsReciNFe = DadoProc(QStringLiteral("ret_cons_reci.xml"));
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  EXPECT_EQ(proc.nProt, QStringLiteral("135190000000001"));
  EXPECT_TRUE(proc.XML_prot.startsWith(u"<protNFe versao=\"4.00\">"));
  EXPECT_TRUE(proc.XML_prot.contains(u"<nProt>135190000000001</nProt>"));
  EXPECT_FALSE(proc.XML_prot.contains(u"135190000000009"));
  EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML.contains(proc.XML_prot + QStringLiteral("</nfeProc>")));
}

TEST_F(ProcNFeTeste, RespostaDeSituacaoCanceladaUsaInfCanc) {
  TProcNFe proc;
  proc.Versao = QStringLiteral("4.00");
  proc.PathNFe = DadoProc(QStringLiteral("nfe_assinada.xml"));
  proc.PathRetConsSitNFe = DadoProc(QStringLiteral("ret_cons_sit_cancelada.xml"));
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  EXPECT_EQ(proc.XML_prot,
            QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135190000000077\"><tpAmb>2</tpAmb>"
                           "<verAplic>SP_NFE_PL_009_V4</verAplic><chNFe>%1</chNFe>"
                           "<dhRecbto>2019-05-11T09:00:00-03:00</dhRecbto><nProt>135190000000077</nProt>"
                           "<digVal>ZGlnZXN0bw==</digVal><cStat>101</cStat>"
                           "<xMotivo>Cancelamento de NF-e homologado</xMotivo><cMsg></cMsg><xMsg></xMsg>"
                           "</infProt></protNFe>")
                .arg(kChaveProcTeste));
}

TEST_F(ProcNFeTeste, ArquivosFaltandoOuSemChaveSaoAlertas) {
  TProcNFe faltando = ProtocoloPreenchido();
  faltando.PathNFe = DadoProc(QStringLiteral("nao_existe.xml"));
  faltando.Gerador.ArquivoFormatoXML = QStringLiteral("anterior");
  EXPECT_FALSE(faltando.GerarXML());
  EXPECT_TRUE(Alertas(faltando).contains(u"XR04/NFE() - Arquivo não encontrado")) << Alertas(faltando).toStdString();
  EXPECT_EQ(faltando.Gerador.ArquivoFormatoXML, QStringLiteral("anterior"));

  // A document without the NFe Id.
  TProcNFe semChave = ProtocoloPreenchido();
  semChave.PathNFe = DadoProc(QStringLiteral("ret_cons_reci.xml"));
  EXPECT_FALSE(semChave.GerarXML());
  EXPECT_TRUE(Alertas(semChave).contains(u"XR01/ID/NFE(Numero da chave da NFe) - Nenhum valor informado"))
      << Alertas(semChave).toStdString();

  TProcNFe semRecibo = ProtocoloPreenchido();
  semRecibo.PathRetConsReciNFe = DadoProc(QStringLiteral("nao_existe.xml"));
  EXPECT_FALSE(semRecibo.GerarXML());
  EXPECT_TRUE(Alertas(semRecibo).contains(u"XR06/PROTOCOLO(")) << Alertas(semRecibo).toStdString();
}

TEST_F(ProcNFeTeste, SoUmTextoNaoEscreveNada) {
  TProcNFe proc;
  proc.XML_NFe = LerDadoProc(QStringLiteral("nfe_assinada.xml"));
  proc.Gerador.ArquivoFormatoXML = QStringLiteral("anterior");
  EXPECT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.Gerador.ArquivoFormatoXML, QStringLiteral("anterior"));
}

TEST_F(ProcNFeTeste, MotivoComCaracteresEspeciaisContinuaLegivel) {
  TProcNFe proc = ProtocoloPreenchido();
  proc.xMotivo = QStringLiteral("Rejeição: A & B < C");
  proc.xMsg = QStringLiteral("x<y>&z");
  ASSERT_TRUE(proc.GerarXML()) << Alertas(proc).toStdString();
  QXmlStreamReader leitor(proc.Gerador.ArquivoFormatoXML);
  QString motivo;
  QString mensagem;
  while (!leitor.atEnd()) {
    leitor.readNext();
    if (leitor.isStartElement() && leitor.name() == u"xMotivo") motivo = leitor.readElementText();
    if (leitor.isStartElement() && leitor.name() == u"xMsg") mensagem = leitor.readElementText();
  }
  EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
  EXPECT_EQ(motivo, proc.xMotivo);
  EXPECT_EQ(mensagem, proc.xMsg);
}

TEST_F(ProcNFeTeste, AssignCopiaTudoMenosOGerador) {
  TProcNFe origem = ProtocoloPreenchido();
  origem.cMsg = 7;
  origem.GerarXML();
  TProcNFe copia;
  copia.Assign(origem);
  EXPECT_EQ(copia.nProt, origem.nProt);
  EXPECT_EQ(copia.cMsg, 7);
  EXPECT_EQ(copia.XML_prot, origem.XML_prot);
  EXPECT_EQ(copia.dhRecbto, origem.dhRecbto);
  EXPECT_TRUE(copia.Gerador.ArquivoFormatoXML.isEmpty());
}

}  // namespace
