#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/erros.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/ret_evento_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;
using Ev = TnfTpEvento;

TEST(RetEventoNFe, LoteProcessadoComDuasRespostas) {
  TRetEventoNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_env_evento_epec.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("1.00"));
  EXPECT_EQ(ret.idLote, 2512311259);
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(ret.verAplic, QStringLiteral("AN_1.4.0"));
  EXPECT_EQ(ret.cOrgao, 91);
  EXPECT_EQ(ret.cStat, 128);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Lote de Evento Processado"));
  ASSERT_EQ(ret.retEvento.Count(), 2);
  const TRetInfEvento& r1 = ret.retEvento.Items(0).RetInfEvento;
  EXPECT_EQ(r1.Id, QStringLiteral("ID891190000000001"));
  EXPECT_EQ(r1.cStat, 136);
  EXPECT_EQ(r1.nProt, QStringLiteral("891190000000001"));
  EXPECT_EQ(r1.chNFe, ChaveModelo55());
  EXPECT_EQ(r1.tpEvento, Ev::teEPECNFe);
  EXPECT_EQ(r1.xEvento, QStringLiteral("EPEC registrado"));
  EXPECT_EQ(r1.nSeqEvento, 1);
  EXPECT_EQ(r1.cOrgaoAutor, 35);
  EXPECT_EQ(r1.dhRegEvento, QDateTime(QDate(2019, 5, 10), QTime(10, 21, 0)));
  EXPECT_TRUE(r1.XML.startsWith(u"<infEvento Id=\"ID891190000000001\">"));
  EXPECT_TRUE(r1.XML.endsWith(u"</infEvento>"));
  ASSERT_EQ(r1.chNFePend.Count(), 3);
  EXPECT_EQ(r1.chNFePend.Items(0).ChavePend, QStringLiteral("35190511222333000181550010000000021000000027"));
  EXPECT_EQ(r1.chNFePend.Items(1).ChavePend, QStringLiteral("35190511222333000181550010000000031000000030"));
  EXPECT_EQ(r1.chNFePend.Items(2).ChavePend, QStringLiteral("35190511222333000181550010000000041000000044"));
  const TRetInfEvento& r2 = ret.retEvento.Items(1).RetInfEvento;
  EXPECT_EQ(r2.Id, QString());
  EXPECT_EQ(r2.cStat, 573);
  EXPECT_EQ(r2.nProt, QString());
  EXPECT_EQ(r2.chNFe, ChaveModelo65());
  EXPECT_EQ(r2.chNFePend.Count(), 0);
  EXPECT_TRUE(r2.XML.contains(ChaveModelo65()));
  EXPECT_FALSE(r2.XML.contains(ChaveModelo55()));
}

TEST(RetEventoNFe, CPFDoDestinatarioNoLugarDoCNPJ) {
  TRetEventoNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_env_evento_cpf_dest.xml"));
  ASSERT_TRUE(ret.LerXml());
  ASSERT_EQ(ret.retEvento.Count(), 1);
  const TRetInfEvento& r = ret.retEvento.Items(0).RetInfEvento;
  EXPECT_EQ(r.CNPJDest, CPFValido());
  EXPECT_EQ(r.emailDest, QStringLiteral("cliente@exemplo.com.br"));
  EXPECT_EQ(r.xEvento, QStringLiteral("Carta de Correção registrada"));
  EXPECT_EQ(r.tpEvento, Ev::teCCe);
  EXPECT_EQ(r.nSeqEvento, 2);
}

TEST(RetEventoNFe, EventoProcessadoDaCartaDeCorrecao) {
  TRetEventoNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("proc_evento_cce.xml"));
  ASSERT_TRUE(ret.LerXml());
  const TInfEvento& ev = ret.InfEvento;
  EXPECT_EQ(ev.id, QStringLiteral("ID110110") + ChaveModelo55() + QStringLiteral("02"));
  EXPECT_EQ(ev.cOrgao(), 35);
  EXPECT_EQ(ev.CNPJ, CPFValido());
  EXPECT_EQ(ev.chNFe, ChaveModelo55());
  EXPECT_EQ(ev.dhEvento, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30)));
  EXPECT_EQ(ev.tpEvento, Ev::teCCe);
  EXPECT_EQ(ev.nSeqEvento, 2);
  EXPECT_EQ(ev.versaoEvento, QStringLiteral("1.00"));
  EXPECT_EQ(ev.detEvento.xCorrecao, QStringLiteral("Onde se le volume 2, leia-se volume 3 & 4"));
  EXPECT_EQ(ev.detEvento.xCondUso(), CondicaoUsoCCePadrao());
  EXPECT_EQ(ret.signature.URI, QStringLiteral("#ID110110") + ChaveModelo55() + QStringLiteral("02"));
  EXPECT_EQ(ret.signature.DigestValue, QStringLiteral("ZGlnZXN0bw=="));
  EXPECT_EQ(ret.signature.SignatureValue, QStringLiteral("YXNzaW5hdHVyYQ=="));
  EXPECT_EQ(ret.signature.X509Certificate, QStringLiteral("Y2VydGlmaWNhZG8="));
  // A single answer: the header fields come from its infEvento.
  EXPECT_EQ(ret.cStat, 135);
  EXPECT_EQ(ret.cOrgao, 35);
  ASSERT_EQ(ret.retEvento.Count(), 1);
  EXPECT_EQ(ret.retEvento.Items(0).RetInfEvento.nProt, QStringLiteral("135190000000010"));
  EXPECT_EQ(ret.retEvento.Items(0).RetInfEvento.CNPJDest, CNPJValido());
}

TEST(RetEventoNFe, ArquivoDoEventoViraMaisUmEventoDoLote) {
  TEventoNFe lote;
  lote.Evento.New();
  EXPECT_TRUE(lote.LerXMLFromString(LerDado(QStringLiteral("proc_evento_cce.xml"))));
  ASSERT_EQ(lote.Evento.Count(), 2);
  const TInfEventoCollectionItem& item = lote.Evento.Items(1);
  EXPECT_EQ(item.InfEvento.tpEvento, Ev::teCCe);
  EXPECT_EQ(item.InfEvento.chNFe, ChaveModelo55());
  EXPECT_EQ(item.InfEvento.nSeqEvento, 2);
  EXPECT_EQ(item.InfEvento.detEvento.xCondUso(), CondicaoUsoCCePadrao());
  EXPECT_EQ(item.signature.DigestValue, QStringLiteral("ZGlnZXN0bw=="));
  EXPECT_EQ(item.RetInfEvento.cStat, 135);
  EXPECT_EQ(item.RetInfEvento.nProt, QStringLiteral("135190000000010"));
  EXPECT_EQ(item.RetInfEvento.dhRegEvento, QDateTime(QDate(2019, 5, 10), QTime(10, 21, 0)));
  EXPECT_TRUE(item.RetInfEvento.XML.startsWith(u"<infEvento Id=\"ID135190000000010\">"));
}

// The EPEC request written by the batch reads back whole.
TEST(RetEventoNFe, PedidoEPECGravadoLidoDeVolta) {
  TEventoNFe lote;
  ASSERT_TRUE(lote.LerXMLFromString(LerDado(QStringLiteral("env_evento_epec55.xml"))));
  ASSERT_EQ(lote.Evento.Count(), 1);
  const TInfEvento& ev = lote.Evento.Items(0).InfEvento;
  EXPECT_EQ(ev.cOrgao(), 91);
  EXPECT_EQ(ev.tpEvento, Ev::teEPECNFe);
  const TDetEvento& d = ev.detEvento;
  EXPECT_EQ(d.cOrgaoAutor, 35);
  EXPECT_EQ(d.tpAutor, TnfTipoAutor::taEmpresaEmitente);
  EXPECT_EQ(d.verAplic, QStringLiteral("NORVEL 1.0"));
  EXPECT_EQ(d.dhEmi, QDateTime(QDate(2019, 5, 10), QTime(9, 0, 0)));
  EXPECT_EQ(d.tpNF, TnfTipoNFe::tnSaida);
  EXPECT_EQ(d.IE, QStringLiteral("110042490114"));
  EXPECT_EQ(d.dest.UF, QStringLiteral("RJ"));
  EXPECT_EQ(d.dest.CNPJCPF, CPFValido());
  EXPECT_EQ(d.dest.IE, QStringLiteral("12345678"));
  EXPECT_EQ(d.vNF, Decimal::DeBruto(1234500));
  EXPECT_EQ(d.vICMS, Decimal::DeBruto(222200));
  EXPECT_EQ(d.vST, Decimal::DeBruto(1000));
  EXPECT_EQ(lote.Evento.Items(0).RetInfEvento.cStat, 0);
}

TEST(RetEventoNFe, TextoSemEventoNemResposta) {
  TRetEventoNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(ret.LerXml());
  TEventoNFe lote;
  EXPECT_FALSE(lote.LerXMLFromString(LerDado(QStringLiteral("falha_soap.xml"))));
  ASSERT_EQ(lote.Evento.Count(), 1);
  EXPECT_EQ(lote.Evento.Items(0).InfEvento.chNFe, QString());
  EXPECT_EQ(lote.Evento.Items(0).InfEvento.detEvento.xCondUso(), CondicaoUsoCCePadrao());
}

TEST(RetEventoNFe, LeituraDeArquivo) {
  TEventoNFe lote;
  EXPECT_TRUE(lote.LerXML(PastaTeste::Fontes() + QStringLiteral("/nfe/services/tests/dados/proc_evento_cce.xml")));
  ASSERT_EQ(lote.Evento.Count(), 1);
  EXPECT_EQ(lote.Evento.Items(0).RetInfEvento.nProt, QStringLiteral("135190000000010"));
  QTemporaryDir pasta;
  EXPECT_THROW(lote.LerXML(pasta.filePath(QStringLiteral("nao_existe.xml"))), EArquivo);
  EXPECT_EQ(lote.Evento.Count(), 1);
}

}  // namespace
