#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <deque>

#include "nfe/model/chave_acesso.h"
#include "nfe/model/codigo_numerico.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/tests/documento_escritor.h"

namespace {
using namespace teste_escritor_nfe;

const QString kChaveBaseEscritor = QStringLiteral("35190511222333000181550010000001231123456794");

class EscritorNFeQuadro : public ::testing::Test {
protected:
  void TearDown() override { DefinirFonteCodigoNumerico({}); }

  FusoDosEstados fuso_;
  TNFe nfe_ = DocumentoBase();
};

void ProtocoloAutorizadoEscritor(TNFe& nfe) {
  TProcNFe& p = nfe.procNFe;
  p.tpAmb = TnfTipoAmbiente::taProducao;
  p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
  p.chNFe = kChaveBaseEscritor;
  p.dhRecbto = QDateTime(QDate(2019, 5, 10), QTime(14, 31, 5));
  p.nProt = QStringLiteral("135190000000001");
  p.digVal = QStringLiteral("ZGlnZXN0bw==");
  p.cStat = 100;
  p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

TEST_F(EscritorNFeQuadro, DocumentoSemProtocolo) {
  TNFeW w(nfe_);
  w.GerarXml();
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML.toStdString(),
            LerDadoEscritor(QStringLiteral("nfe_escritor_sem_protocolo.xml")).trimmed().toStdString());
  EXPECT_EQ(w.Gerador.ListaDeAlertas.join(u'\n').toStdString(), "");
  EXPECT_EQ(w.FChaveNFe, kChaveBaseEscritor);
  EXPECT_EQ(nfe_.infNFe.ID, QStringLiteral("NFe") + kChaveBaseEscritor);
  EXPECT_EQ(w.FVersao, QStringLiteral("4.00"));
  EXPECT_TRUE(w.FUsar_tcDe4);
  EXPECT_EQ(w.ObterNomeArquivo(), kChaveBaseEscritor + QStringLiteral("-nfe.xml"));
}

TEST_F(EscritorNFeQuadro, DocumentoComProtocoloEmNfeProc) {
  ProtocoloAutorizadoEscritor(nfe_);
  TNFeW w(nfe_);
  w.GerarXml();
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML.toStdString(),
            LerDadoEscritor(QStringLiteral("nfe_escritor_com_protocolo.xml")).trimmed().toStdString());
}

TEST_F(EscritorNFeQuadro, CodigoNumericoSorteadoVaiParaChaveCampoEModelo) {
  std::deque<quint32> sorteios{87654321u};
  DefinirFonteCodigoNumerico([&sorteios] {
    const quint32 v = sorteios.front();
    sorteios.pop_front();
    return v;
  });
  nfe_.Ide.cNF = 0;
  TNFeW w(nfe_);
  w.GerarXml();
  EXPECT_EQ(w.FChaveNFe.mid(35, 8), QStringLiteral("87654321"));
  EXPECT_EQ(nfe_.Ide.cNF, 87654321);
  EXPECT_EQ(nfe_.Ide.cDV, w.FChaveNFe.right(1).toInt());
  EXPECT_TRUE(VerificarChaveAcesso(w.FChaveNFe));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(u"<cNF>87654321</cNF>"));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<cDV>%1</cDV>").arg(nfe_.Ide.cDV)));
}

TEST_F(EscritorNFeQuadro, ChaveDoCnpjDoOrgaoAvulso) {
  nfe_.Avulsa.CNPJ = QStringLiteral("11444777000161");
  TNFeW w(nfe_);
  w.GerarXml();
  EXPECT_EQ(w.FChaveNFe.mid(6, 14), QStringLiteral("11444777000161"));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(u"<avulsa><CNPJ>11444777000161</CNPJ>"));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(u"<emit><CNPJ>11222333000181</CNPJ>"));
}

TEST_F(EscritorNFeQuadro, CodigoRecusadoDeixaOTextoAnterior) {
  TNFeW w(nfe_);
  w.GerarXml();
  const QString anterior = w.Gerador.ArquivoFormatoXML;
  nfe_.Ide.cNF = 11111111;
  EXPECT_THROW(w.GerarXml(), EVAZaDFeException);
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML, anterior);
}

TEST_F(EscritorNFeQuadro, QrCodeCurtoAlertaPeloInvolucro) {
  nfe_.Ide.modelo = 65;
  nfe_.infNFeSupl.qrCode = QString(87, u'q');
  nfe_.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta?a=1&b=2");
  TNFeW w(nfe_);
  AlertasSemCaminho(w);
  EXPECT_FALSE(w.GerarXml());
  EXPECT_EQ(w.Gerador.ListaDeAlertas,
            QStringList{QStringLiteral("ZX02/qrCode(Texto com o QR-Code impresso no DANFE NFC-e.) - Tamanho menor que "
                                       "o mínimo permitido [<![CDATA[") +
                        QString(87, u'q') + QStringLiteral("]]>]")});
  // Both go in as built: the address keeps its bare "&".
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(
      QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[") + QString(87, u'q') +
      QStringLiteral("]]></qrCode><urlChave>https://www.nfce.fazenda.sp.gov.br/consulta?a=1&b=2</urlChave>"
                     "</infNFeSupl></NFe>")));
}

TEST_F(EscritorNFeQuadro, BlocoDeAssinaturaSoComValoresPreenchidos) {
  TNFeW vazio(nfe_);
  vazio.GerarXml();
  EXPECT_FALSE(vazio.Gerador.ArquivoFormatoXML.contains(u"Signature"));
  EXPECT_TRUE(nfe_.signature.URI.isEmpty());

  nfe_.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  nfe_.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  nfe_.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
  TNFeW assinado(nfe_);
  assinado.GerarXml();
  const QString& xml = assinado.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(nfe_.signature.URI, QStringLiteral("#NFe") + kChaveBaseEscritor);
  const qsizetype assinatura = xml.indexOf(u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">");
  ASSERT_GT(assinatura, xml.indexOf(u"</infNFe>"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#NFe") + kChaveBaseEscritor + u'"'));
  EXPECT_TRUE(xml.contains(u"<X509Certificate>Y2VydGlmaWNhZG8=</X509Certificate></X509Data></KeyInfo></Signature></NFe>"));
}

TEST_F(EscritorNFeQuadro, OpcaoDeAssinaturaDoConstrutor) {
  TNFeW sempre(nfe_, TNFeW::TGeradorOpcoes(true, false, true, false, TnfTagAssinatura::taSempre));
  sempre.GerarXml();
  EXPECT_TRUE(sempre.Gerador.ArquivoFormatoXML.contains(u"<DigestValue></DigestValue>"));
  nfe_.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  TNFeW paraNaoAssinada(nfe_, TNFeW::TGeradorOpcoes(true, false, true, false, TnfTagAssinatura::taSomenteParaNaoAssinada));
  paraNaoAssinada.GerarXml();
  EXPECT_FALSE(paraNaoAssinada.Gerador.ArquivoFormatoXML.contains(u"Signature"));
}

TEST_F(EscritorNFeQuadro, RecebimentoDoProtocoloComFusoDesde310) {
  struct Caso {
    double versao;
    const char* recebimento;
  };
  for (const Caso& c : {Caso{3.10, "<dhRecbto>2019-05-10T14:31:05-03:00</dhRecbto>"},
                        Caso{2.00, "<dhRecbto>2019-05-10T14:31:05</dhRecbto>"}}) {
    TNFe nfe = DocumentoBase();
    nfe.infNFe.SetVersao(c.versao);
    ProtocoloAutorizadoEscritor(nfe);
    TNFeW w(nfe);
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QString::fromUtf8(c.recebimento))) << c.versao;
  }
}

TEST_F(EscritorNFeQuadro, TextosDoProtocoloEDaObservacaoEscapados) {
  ProtocoloAutorizadoEscritor(nfe_);
  nfe_.procNFe.xMotivo = QStringLiteral("Autorizado <uso> & registrado");
  nfe_.procNFe.xMsg = QStringLiteral("A&B");
  TobsContCollectionItem& o = nfe_.InfAdic.obsCont.New();
  o.xCampo = QStringLiteral("a&\"<b");
  o.xTexto = QStringLiteral("valor");
  TNFeW w(nfe_);
  w.GerarXml();
  QXmlStreamReader leitor(w.Gerador.ArquivoFormatoXML);
  QString campo, motivo, mensagem;
  while (!leitor.atEnd()) {
    if (leitor.readNext() != QXmlStreamReader::StartElement) continue;
    if (leitor.name() == u"obsCont") campo = leitor.attributes().value(QStringLiteral("xCampo")).toString();
    if (leitor.name() == u"xMotivo") motivo = leitor.readElementText();
    if (leitor.name() == u"xMsg") mensagem = leitor.readElementText();
  }
  EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
  EXPECT_EQ(campo, QStringLiteral("a&\"<b"));
  EXPECT_EQ(motivo, QStringLiteral("Autorizado <uso> & registrado"));
  EXPECT_EQ(mensagem, QStringLiteral("A&B"));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(u"<cMsg>0</cMsg><xMsg>A&amp;B</xMsg></infProt>"));
}

// A version without a TXT layout (3.00) produces no TXT, even over a layout
// left from before.
TEST_F(EscritorNFeQuadro, SemLayoutNenhumTxt) {
  nfe_.infNFe.SetVersao(3.00);
  TNFeW w(nfe_);
  w.Opcoes.GerarTXTSimultaneamente = true;
  w.Gerador.LayoutArquivoTXT = QStringList{QStringLiteral("<B01> B|cUF¨")};
  w.GerarXml();
  EXPECT_TRUE(w.Gerador.LayoutArquivoTXT.isEmpty());
  EXPECT_TRUE(w.Gerador.ArquivoFormatoTXT.isEmpty());
  EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.isEmpty());
}

TEST_F(EscritorNFeQuadro, ComLayoutOTxtSaiJunto) {
  TNFeW w(nfe_);
  w.Opcoes.GerarTXTSimultaneamente = true;
  w.GerarXml();
  const QStringList linhas = w.Gerador.ArquivoFormatoTXT.split(QRegularExpression(QStringLiteral("\r?\n")));
  // The "NOTA FISCAL|n" heading is the document list's, over all its documents.
  ASSERT_GE(linhas.size(), 2);
  EXPECT_EQ(linhas[0], QStringLiteral("A|4.00|") + nfe_.infNFe.ID);
  EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("B|35|")));
  EXPECT_TRUE(linhas.filter(QStringLiteral("NOTA FISCAL")).isEmpty());
}

TEST_F(EscritorNFeQuadro, CadaGeracaoRecomecaTextoEAlertas) {
  nfe_.Transp.veicTransp.placa = QStringLiteral("ABC1234");
  TNFeW w(nfe_);
  EXPECT_FALSE(w.GerarXml());
  const QString primeira = w.Gerador.ArquivoFormatoXML;
  ASSERT_EQ(w.Gerador.ListaDeAlertas.size(), 2);
  nfe_.Transp.veicTransp.UF = QStringLiteral("SP");
  EXPECT_TRUE(w.GerarXml());
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML.count(u"<NFe "), 1);
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML.size(), primeira.size() + 6);
}

}  // namespace
