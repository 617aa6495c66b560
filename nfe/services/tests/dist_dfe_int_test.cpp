// The distribution query against fixed files checked by the schema package,
// and the answer's documents packed by another implementation.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nfe/model/excecao_dfe.h"
#include "nfe/services/dist_dfe_int.h"
#include "nfe/services/tests/apoio_distribuicao.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;
using namespace apoio_distribuicao;

TDistDFeInt PedidoDistTeste() {
  TDistDFeInt pedido(QStringLiteral("1.01"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
                     QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
  pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
  pedido.cUFAutor = 35;
  pedido.CNPJCPF = CNPJValido();
  return pedido;
}

QString SemEnvoltorioDist(QString xml) {
  return xml.remove(QStringLiteral("<nfeDadosMsg>")).remove(QStringLiteral("</nfeDadosMsg>"));
}

TEST(DistDFeInt, UmaConsultaPorPrioridade) {
  TDistDFeInt porNsu = PedidoDistTeste();
  porNsu.NSU = QStringLiteral("201");
  porNsu.Chave = ChaveDist();
  porNsu.ultNSU = QStringLiteral("5");
  TDistDFeInt porChave = PedidoDistTeste();
  porChave.cUFAutor = 0;  // left out
  porChave.Chave = ChaveDist();
  porChave.ultNSU = QStringLiteral("5");
  TDistDFeInt porUltimo = PedidoDistTeste();
  porUltimo.tpAmb = TnfTipoAmbiente::taProducao;
  porUltimo.CNPJCPF = CPFValido();
  porUltimo.ultNSU = QStringLiteral("123");
  const struct {
    TDistDFeInt* pedido;
    const char* arquivo;
  } casos[] = {{&porNsu, "dist_dfe_int_nsu.xml"},
               {&porChave, "dist_dfe_int_chave.xml"},
               {&porUltimo, "dist_dfe_int_ult_nsu.xml"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    EXPECT_TRUE(c.pedido->GerarXML()) << c.pedido->Gerador.ListaDeAlertas.join(u'\n').toStdString();
    const QString xml = c.pedido->Gerador.ArquivoFormatoXML;
    EXPECT_EQ(xml, LerDado(QString::fromLatin1(c.arquivo)));
    EXPECT_EQ(ConferirEsquema(SemEnvoltorioDist(xml), QStringLiteral("distDFeInt_v1.01.xsd")), QString());
  }
}

TEST(DistDFeInt, NSUEmQuinzeDigitos) {
  const struct {
    const char* nsu;
    const char* escrito;
  } casos[] = {
      {"123", "000000000000123"},
      {"3000000000", "000003000000000"},  // beyond 32 bits: not a restart from zero
      {"999999999999999", "999999999999999"},
      {"", "000000000000000"},
      {"12a", "000000000000000"},
      {"1000000000000000", "000000000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nsu);
    TDistDFeInt pedido = PedidoDistTeste();
    pedido.ultNSU = QString::fromLatin1(c.nsu);
    pedido.GerarXML();
    EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<ultNSU>") + QString::fromLatin1(c.escrito) +
                                                          QStringLiteral("</ultNSU>")))
        << pedido.Gerador.ArquivoFormatoXML.toStdString();
  }
}

TEST(DistDFeInt, ChaveInvalidaAlertada) {
  TDistDFeInt pedido = PedidoDistTeste();
  pedido.Chave = ChaveDist().left(43) + u'9';
  EXPECT_FALSE(pedido.GerarXML());
  ASSERT_EQ(pedido.Gerador.ListaDeAlertas.size(), 1);
  EXPECT_TRUE(pedido.Gerador.ListaDeAlertas[0].contains(u"Chave do DFe inválida"));
}

TEST(RetDistDFeInt, TresDocumentosDesempacotados) {
  const QString resposta = RetDist(138, QStringLiteral("Documento(s) localizado(s)"), TresDocumentos());
  ASSERT_EQ(ConferirEsquema(resposta, QStringLiteral("retDistDFeInt_v1.01.xsd")), QString());
  for (const char* doc : {"dist_res_nfe.xml:resNFe_v1.01.xsd", "dist_res_evento_cce.xml:resEvento_v1.01.xsd",
                          "proc_evento_cce.xml:procEventoNFe_v1.00.xsd"}) {
    const QStringList partes = QString::fromLatin1(doc).split(u':');
    EXPECT_EQ(ConferirEsquema(LerDado(partes[0]), partes[1]), QString()) << doc;
  }
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = resposta;
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.XML, resposta);
  EXPECT_EQ(ret.versao, QStringLiteral("1.01"));
  EXPECT_EQ(ret.cStat, 138);
  EXPECT_EQ(ret.verAplic, QStringLiteral("1.4.0"));
  EXPECT_EQ(ret.dhResp, QDateTime(QDate(2019, 5, 13), QTime(10, 0)));
  EXPECT_EQ(ret.ultNSU, QStringLiteral("000000000000203"));
  EXPECT_EQ(ret.maxNSU, QStringLiteral("000000000000210"));
  ASSERT_EQ(ret.docZip.Count(), 3);
  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

  const TdocZipCollectionItem& resumo = ret.docZip.Items(0);
  EXPECT_EQ(resumo.NSU, QStringLiteral("000000000000201"));
  EXPECT_EQ(resumo.schema, TSchemaDFe::schresNFe);
  EXPECT_EQ(resumo.XML, declaracao + LerDado(QStringLiteral("dist_res_nfe.xml")));
  EXPECT_EQ(resumo.resDFe.chDFe, ChaveDist());
  EXPECT_EQ(resumo.resDFe.CNPJCPF, CNPJValido());
  EXPECT_EQ(resumo.resDFe.xNome, QStringLiteral("TECIDOS & AVIAMENTOS LTDA"));
  EXPECT_EQ(resumo.resDFe.IE, QStringLiteral("110042490114"));
  EXPECT_EQ(resumo.resDFe.dhEmi, QDateTime(QDate(2019, 5, 10), QTime(9, 15)));
  EXPECT_EQ(resumo.resDFe.tpNF, TnfTipoNFe::tnSaida);
  EXPECT_EQ(resumo.resDFe.vNF, Decimal::DeBruto(15205000));
  EXPECT_EQ(resumo.resDFe.digVal, QStringLiteral("ZGlnZXN0bw=="));
  EXPECT_EQ(resumo.resDFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(resumo.resDFe.cSitDFe, TSituacaoDFe::snAutorizado);

  const TdocZipCollectionItem& evento = ret.docZip.Items(1);
  EXPECT_EQ(evento.schema, TSchemaDFe::schresEvento);
  EXPECT_TRUE(evento.XML.startsWith(declaracao + QStringLiteral("<resEvento ")));
  EXPECT_EQ(evento.resEvento.cOrgao, 35);
  EXPECT_EQ(evento.resEvento.chDFe, ChaveDist());
  EXPECT_EQ(evento.resEvento.tpEvento, TnfTpEvento::teCCe);
  EXPECT_EQ(evento.resEvento.nSeqEvento, 1);
  EXPECT_EQ(evento.resEvento.xEvento, QStringLiteral("Carta de Correção"));
  EXPECT_EQ(evento.resEvento.dhEvento, QDateTime(QDate(2019, 5, 11), QTime(14, 0)));

  const TdocZipCollectionItem& proc = ret.docZip.Items(2);
  EXPECT_EQ(proc.schema, TSchemaDFe::schprocEventoNFe);
  EXPECT_TRUE(proc.XML.startsWith(declaracao + QStringLiteral("<procEventoNFe ")));
  EXPECT_TRUE(proc.XML.endsWith(QStringLiteral("</procEventoNFe>")));
  const TprocEvento& p = proc.procEvento;
  EXPECT_EQ(p.Id, QStringLiteral("ID1101103519051122233300018155001000000001100000001302"));
  EXPECT_EQ(p.cOrgao, 35);
  EXPECT_EQ(p.chDFe, ChaveDist());
  EXPECT_EQ(p.tpEvento, TnfTpEvento::teCCe);
  EXPECT_EQ(p.nSeqEvento, 2);
  EXPECT_EQ(p.verEvento, QStringLiteral("1.00"));
  EXPECT_EQ(p.detEvento.versao, QStringLiteral("1.00"));
  EXPECT_EQ(p.detEvento.descEvento, QStringLiteral("Carta de Correcao"));
  EXPECT_EQ(p.detEvento.xCorrecao, QStringLiteral("Onde se le volume 2, leia-se volume 3 & 4"));
  EXPECT_EQ(p.RetinfEvento.Id, QStringLiteral("ID135190000000010"));
  EXPECT_EQ(p.RetinfEvento.cStat, 135);
  EXPECT_EQ(p.RetinfEvento.CNPJDest, CNPJValido());
  EXPECT_EQ(p.RetinfEvento.nProt, QStringLiteral("135190000000010"));
  EXPECT_EQ(p.RetinfEvento.dhRegEvento, QDateTime(QDate(2019, 5, 10), QTime(10, 21)));
}

TEST(RetDistDFeInt, DocumentoCompletoPeloProtocoloEPelaChaveDoId) {
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo =
      RetDist(138, QStringLiteral("ok"),
              DocZip(QStringLiteral("1"), QStringLiteral("procNFe_v4.00.xsd"), QStringLiteral("dist_nfe_proc_cancelada.xml")) +
                  DocZip(QStringLiteral("2"), QStringLiteral("procNFe_v2.00.xsd"), QStringLiteral("dist_nfe_proc_antiga.xml")));
  ASSERT_TRUE(ret.LerXml());
  ASSERT_EQ(ret.docZip.Count(), 2);
  const TresDFe& cancelada = ret.docZip.Items(0).resDFe;
  EXPECT_EQ(ret.docZip.Items(0).schema, TSchemaDFe::schprocNFe);
  EXPECT_EQ(cancelada.chDFe, ChaveCanceladaDist());
  EXPECT_EQ(cancelada.cSitDFe, TSituacaoDFe::snCancelado);
  EXPECT_EQ(cancelada.CNPJCPF, CNPJValido());  // the issuer's, not the recipient's
  EXPECT_EQ(cancelada.xNome, QStringLiteral("FORNECEDOR & FILHOS"));
  EXPECT_EQ(cancelada.dhEmi, QDateTime(QDate(2019, 5, 12), QTime(8, 0)));
  EXPECT_EQ(cancelada.tpNF, TnfTipoNFe::tnEntrada);
  EXPECT_EQ(cancelada.vNF, Decimal::DeBruto(999000));
  EXPECT_EQ(cancelada.digVal, QStringLiteral("b3V0cm8="));
  EXPECT_EQ(cancelada.nProt, QStringLiteral("135190000000003"));
  // The declaration the document had is kept, not doubled.
  EXPECT_TRUE(ret.docZip.Items(0).XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc ")));
  EXPECT_EQ(ret.docZip.Items(0).XML.count(QStringLiteral("<?xml")), 1);

  const TresDFe& antiga = ret.docZip.Items(1).resDFe;
  EXPECT_EQ(antiga.dhEmi, QDateTime(QDate(2010, 3, 4), QTime(0, 0)));
  EXPECT_EQ(antiga.CNPJCPF, CPFValido());
  EXPECT_EQ(antiga.cSitDFe, TSituacaoDFe::snAutorizado);
}

TEST(RetDistDFeInt, EsquemaDesconhecidoLevantaEGuardaOsAnteriores) {
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = RetDist(138, QStringLiteral("ok"),
                               DocZip(QStringLiteral("1"), QStringLiteral("resNFe_v1.01.xsd"), QStringLiteral("dist_res_nfe.xml")) +
                                   DocZip(QStringLiteral("2"), QStringLiteral("resGTVe_v1.00.xsd"), QStringLiteral("dist_res_nfe.xml")));
  try {
    ret.LerXml();
    FAIL() << "nada levantado";
  } catch (const EVAZaDFeException&) {
    FAIL() << "levantou a exceção do componente, não uma simples";
  } catch (const tMeuErro& e) {
    EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("\"schresGTVe\""))) << e.Mensagem().toStdString();
  }
  ASSERT_GE(ret.docZip.Count(), 1);
  EXPECT_EQ(ret.docZip.Items(0).resDFe.chDFe, ChaveDist());
}

TEST(RetDistDFeInt, PacoteIlegivelLevanta) {
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = RetDist(138, QStringLiteral("ok"),
                               QStringLiteral("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">bm8gZ3ppcA==</docZip>"));
  EXPECT_THROW(ret.LerXml(), tMeuErro);
}

TEST(RetDistDFeInt, SemDocumentosEDoArquivo) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("dist.xml"));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(RetDist(137, QStringLiteral("Nenhum documento localizado"), {}).toUtf8());
  arquivo.close();
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ASSERT_TRUE(ret.LerXMLFromFile(caminho));
  EXPECT_EQ(ret.cStat, 137);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Nenhum documento localizado"));
  EXPECT_EQ(ret.docZip.Count(), 0);
  TRetDistDFeInt semRaiz(QStringLiteral("NFe"));
  semRaiz.Leitor.Arquivo = QStringLiteral("<retConsStatServ/>");
  EXPECT_FALSE(semRaiz.LerXml());
}

TEST(RetDistDFeInt, ResumoDeCTeNaoPreencheNada) {
  TRetDistDFeInt ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo =
      RetDist(138, QStringLiteral("ok"), DocZip(QStringLiteral("7"), QStringLiteral("resCTe_v1.00.xsd"), QStringLiteral("dist_res_cte.xml")));
  ASSERT_TRUE(ret.LerXml());
  ASSERT_EQ(ret.docZip.Count(), 1);
  EXPECT_EQ(ret.docZip.Items(0).schema, TSchemaDFe::schresCTe);
  EXPECT_EQ(ret.docZip.Items(0).XML, QString());
  EXPECT_FALSE(ret.docZip.Items(0).InfZip.isEmpty());
}

}  // namespace
