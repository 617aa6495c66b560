#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "nfe/services/evento_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using Ev = TnfTpEvento;

struct CasoIniEvento {
  const char* nome;
  const char* ini;
  bool CCe;
  std::function<void(const TEventoNFe&)> conferir;
};

QDateTime MomentoIniEvento(int a, int m, int d, int h, int mi, int s) {
  return QDateTime(QDate(a, m, d), QTime(h, mi, s));
}

const CasoIniEvento CasosIniEvento[] = {
    {"dois eventos",
     "[EVENTO]\r\nidLote=2512311259\r\n[CCE]\r\nidLote=7\r\n"
     "[EVENTO001]\r\ncOrgao=91\r\nCNPJ=11222333000181\r\nchNFe=35190511222333000181550010000000011000000013\r\n"
     "dhEvento=10/05/2019 10:20:30\r\ntpEvento=110111\r\nnSeqEvento=2\r\nversaoEvento=1.01\r\n"
     "nProt=135190000000001\r\nxJust=Pedido cancelado pelo cliente\r\n"
     "[EVENTO002]\r\nchNFe=35190511222333000181650010000000011000000016\r\ntpEvento=210210\r\n"
     "dhEvento=2019-05-11 08:00:00\r\n"
     "[EVENTO004]\r\nchNFe=35190511222333000181550010000000011000000013\r\n",
     false,
     [](const TEventoNFe& lote) {
       EXPECT_EQ(lote.idLote, 2512311259);
       ASSERT_EQ(lote.Evento.Count(), 2);
       const TInfEvento& e1 = lote.Evento.Items(0).InfEvento;
       EXPECT_EQ(e1.cOrgao(), 91);
       EXPECT_EQ(e1.CNPJ, QStringLiteral("11222333000181"));
       EXPECT_EQ(e1.chNFe, apoio_mensagens::ChaveModelo55());
       EXPECT_EQ(e1.dhEvento, MomentoIniEvento(2019, 5, 10, 10, 20, 30));
       EXPECT_EQ(e1.tpEvento, Ev::teCancelamento);
       EXPECT_EQ(e1.nSeqEvento, 2);
       EXPECT_EQ(e1.versaoEvento, QStringLiteral("1.01"));
       EXPECT_EQ(e1.detEvento.nProt, QStringLiteral("135190000000001"));
       EXPECT_EQ(e1.detEvento.xJust, QStringLiteral("Pedido cancelado pelo cliente"));
       const TInfEvento& e2 = lote.Evento.Items(1).InfEvento;
       EXPECT_EQ(e2.tpEvento, Ev::teManifDestCiencia);
       EXPECT_EQ(e2.dhEvento, MomentoIniEvento(2019, 5, 11, 8, 0, 0));
     }},
    {"primeiro FIM",
     "[CCE]\r\nidLote=7\r\n[EVENTO001]\r\nchNFe=FIM\r\n[EVENTO002]\r\nchNFe=35190511222333000181550010000000011000000013\r\n",
     false,
     [](const TEventoNFe& lote) {
       EXPECT_EQ(lote.idLote, 7);
       EXPECT_EQ(lote.Evento.Count(), 0);
     }},
    {"carta de correcao",
     "[CCE]\r\nidLote=12\r\n[EVENTO001]\r\nchNFe=35190511222333000181550010000000011000000013\r\ntpEvento=110111\r\n"
     "xCorrecao=Onde se le volume 2, leia-se volume 3\r\n",
     true,
     [](const TEventoNFe& lote) {
       EXPECT_EQ(lote.idLote, 12);
       ASSERT_EQ(lote.Evento.Count(), 1);
       const TInfEvento& e = lote.Evento.Items(0).InfEvento;
       EXPECT_EQ(e.tpEvento, Ev::teCCe);
       EXPECT_EQ(e.detEvento.xCorrecao, QStringLiteral("Onde se le volume 2, leia-se volume 3"));
       EXPECT_EQ(e.detEvento.xCondUso(), CondicaoUsoCCePadrao());
     }},
    {"EPEC com destinatario",
     "[EVENTO001]\r\ncOrgao=91\r\nchNFe=35190511222333000181550010000000011000000013\r\ntpEvento=110140\r\n"
     "cOrgaoAutor=35\r\ntpAutor=2\r\nverAplic=NORVEL 1.0\r\ndhEmi=10-05-2019 09:00:00\r\ntpNF=0\r\n"
     "IE=110042490114\r\nvNF=123,45\r\nvICMS=22.225\r\nvST=abc\r\nxCorrecao=ignorada\r\n"
     "[DEST]\r\nDestUF=RJ\r\nDestCNPJCPF=12345678909\r\nDestIE=12345678\r\n",
     false,
     [](const TEventoNFe& lote) {
       ASSERT_EQ(lote.Evento.Count(), 1);
       const TDetEvento& d = lote.Evento.Items(0).InfEvento.detEvento;
       EXPECT_EQ(d.cOrgaoAutor, 35);
       EXPECT_EQ(d.tpAutor, TnfTipoAutor::taEmpresaDestinataria);
       EXPECT_EQ(d.verAplic, QStringLiteral("NORVEL 1.0"));
       EXPECT_EQ(d.dhEmi, MomentoIniEvento(2019, 5, 10, 9, 0, 0));
       EXPECT_EQ(d.tpNF, TnfTipoNFe::tnEntrada);
       EXPECT_EQ(d.IE, QStringLiteral("110042490114"));
       EXPECT_EQ(d.dest.UF, QStringLiteral("RJ"));
       EXPECT_EQ(d.dest.CNPJCPF, QStringLiteral("12345678909"));
       EXPECT_EQ(d.dest.IE, QStringLiteral("12345678"));
       EXPECT_EQ(d.vNF, Decimal::DeBruto(1234500));
       EXPECT_EQ(d.vICMS, Decimal::DeBruto(222250));
       EXPECT_EQ(d.vST, Decimal());
       EXPECT_EQ(d.xCorrecao, QString());
     }},
    {"valores padrao",
     "[EVENTO001]\r\nchNFe=35190511222333000181550010000000011000000013\r\ntpEvento=110140\r\n"
     "dhEvento=31/02/2019\r\n[EVENTO002]\r\nchNFe=35190511222333000181550010000000011000000013\r\n"
     "tpEvento=999999\r\nnSeqEvento=x\r\n",
     false,
     [](const TEventoNFe& lote) {
       EXPECT_EQ(lote.idLote, 0);
       ASSERT_EQ(lote.Evento.Count(), 2);
       const TInfEvento& epec = lote.Evento.Items(0).InfEvento;
       EXPECT_EQ(epec.cOrgao(), 35);  // none stored: the key's state
       EXPECT_TRUE(epec.dhEvento.isNull());
       EXPECT_EQ(epec.nSeqEvento, 1);
       EXPECT_EQ(epec.versaoEvento, QStringLiteral("1.00"));
       EXPECT_EQ(epec.detEvento.tpAutor, TnfTipoAutor::taEmpresaEmitente);
       EXPECT_EQ(epec.detEvento.verAplic, QStringLiteral("1.0"));
       EXPECT_EQ(epec.detEvento.tpNF, TnfTipoNFe::tnSaida);
       const TInfEvento& outro = lote.Evento.Items(1).InfEvento;
       EXPECT_EQ(outro.tpEvento, Ev::teNaoMapeado);
       EXPECT_EQ(outro.nSeqEvento, 1);
       EXPECT_EQ(outro.detEvento.verAplic, QStringLiteral("1.0"));
       EXPECT_EQ(outro.detEvento.cOrgaoAutor, 0);
       EXPECT_EQ(outro.detEvento.xCondUso(), CondicaoUsoCCePadrao());
     }},
};

TEST(EventoNFeIni, Casos) {
  for (const CasoIniEvento& caso : CasosIniEvento) {
    SCOPED_TRACE(caso.nome);
    TEventoNFe lote;
    lote.Evento.New();  // the list is emptied first
    EXPECT_TRUE(lote.LerFromIni(QString::fromUtf8(caso.ini), caso.CCe));
    caso.conferir(lote);
  }
}

TEST(EventoNFeIni, ArquivoNomeadoNumaLinha) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("evento.ini"));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("[EVENTO]\nidLote=5\n[EVENTO001]\nchNFe=35190511222333000181550010000000011000000013\ntpEvento=210200\n");
  arquivo.close();
  TEventoNFe lote;
  EXPECT_TRUE(lote.LerFromIni(caminho));
  EXPECT_EQ(lote.idLote, 5);
  ASSERT_EQ(lote.Evento.Count(), 1);
  EXPECT_EQ(lote.Evento.Items(0).InfEvento.tpEvento, Ev::teManifDestConfirmacao);
  // A line naming no file is read as INI text: nothing in it.
  EXPECT_TRUE(lote.LerFromIni(pasta.filePath(QStringLiteral("nao_existe.ini"))));
  EXPECT_EQ(lote.Evento.Count(), 0);
}

}  // namespace
