#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/model/tests/notas_itens_apoio.h"

namespace {
using namespace teste_escritor_nfe;

// ---- round trip: the writer's text read back and written again ----

// A document for the round trip: a fixed expected file of the writer, or a
// model the writer writes first.
struct DocumentoIdaVolta {
  const char* nome;
  const char* arquivo;               // under nfe/model/tests/dados/, or null
  std::function<TNFe()> documento;  // when there is no file
};

TNFe ComItensLeitor(void (*itens)(TNFe&)) {
  TNFe n = DocumentoBase();
  itens(n);
  return n;
}

QString EscreverLeitor(TNFe& nfe) {
  TNFeW w(nfe);
  w.GerarXml();
  return w.Gerador.ArquivoFormatoXML;
}

// Every header group the writer knows, each filled.
TNFe CabecalhoCompletoLeitor() {
  TNFe n = DocumentoBase();
  n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(8, 0));
  TNFrefCollectionItem& chave = n.Ide.NFref.New();
  chave.refNFe = QStringLiteral("35190511222333000181550010000000011000000013");
  TNFrefCollectionItem& modelo1 = n.Ide.NFref.New();
  modelo1.RefNF = {35, QStringLiteral("1905"), QStringLiteral("11222333000181"), 1, 2, 77};
  TNFrefCollectionItem& produtor = n.Ide.NFref.New();
  produtor.RefNFP = {35, QStringLiteral("1904"), QStringLiteral("12345678909"), QStringLiteral("ISENTO"),
                     QStringLiteral("4"), 1, 88};
  TNFrefCollectionItem& cupom = n.Ide.NFref.New();
  cupom.RefECF = {TnfECFModRef::ECFModRef2D, QStringLiteral("001"), QStringLiteral("000123")};
  n.Emit.IM = QStringLiteral("12345");
  n.Emit.CNAE = QStringLiteral("4751201");
  n.Emit.IEST = QStringLiteral("123456789");
  n.Dest.indIEDest = TnfindIEDest::inContribuinte;
  n.Dest.IE = QStringLiteral("111222333444");
  n.Dest.Email = QStringLiteral("cliente@exemplo.com.br");
  n.Dest.EnderDest.fone = QStringLiteral("2133334444");
  for (TLocalNFe* local : {static_cast<TLocalNFe*>(&n.Retirada), static_cast<TLocalNFe*>(&n.Entrega)}) {
    local->CNPJCPF = QStringLiteral("11444777000161");
    local->xNome = QStringLiteral("DEPOSITO");
    local->xLgr = QStringLiteral("RUA DO PORTO");
    local->nro = QStringLiteral("10");
    local->xBairro = QStringLiteral("CAIS");
    local->cMun = 3550308;
    local->xMun = QStringLiteral("SAO PAULO");
    local->UF = QStringLiteral("SP");
    local->CEP = 1001000;
    local->cPais = 1058;
    local->xPais = QStringLiteral("BRASIL");
    local->IE = QStringLiteral("ISENTO");
  }
  n.autXML.New().CNPJCPF = QStringLiteral("12345678909");
  n.autXML.New().CNPJCPF = QStringLiteral("11444777000161");
  return n;
}

// Totals, transport, billing, payments by card and the closing groups.
TNFe FechamentoCompletoLeitor() {
  TNFe n = DocumentoBase();
  n.Total.ICMSTot.vTotTrib = DecItem("12.34");
  n.Total.ISSQNtot = {DecItem("50"), DecItem("50"), DecItem("2.5"), DecItem("0.33"), DecItem("1.52"),
                      QDateTime(QDate(2019, 5, 10), QTime(0, 0)), DecItem("1"), Decimal(), Decimal(), Decimal(),
                      DecItem("0.5"), TnfRegTribISSQN::RTISSMEEPP};
  n.Total.retTrib.vRetPIS = DecItem("0.65");
  n.Total.retTrib.vIRRF = DecItem("1.5");
  TTransp& t = n.Transp;
  t.modFrete = TnfModalidadeFrete::mfContaDestinatario;
  t.Transporta = {QStringLiteral("11444777000161"), QStringLiteral("TRANSPORTES LTDA"), QStringLiteral("111222333444"),
                  QStringLiteral("RUA A, 1"), QStringLiteral("SAO PAULO"), QStringLiteral("SP")};
  t.retTransp = {DecItem("100"), DecItem("100"), DecItem("12"), DecItem("12"), QStringLiteral("5353"), 3550308};
  t.veicTransp = {QStringLiteral("ABC1234"), QStringLiteral("SP"), QStringLiteral("RNTC1")};
  t.Reboque.New() = {QStringLiteral("XYZ9876"), QStringLiteral("PR"), QString()};
  TVolCollectionItem& vol = t.Vol.New();
  vol.qVol = 2;
  vol.esp = QStringLiteral("CAIXA");
  vol.marca = QStringLiteral("ACME");
  vol.nVol = QStringLiteral("1-2");
  vol.pesoL = DecItem("10.5");
  vol.pesoB = DecItem("11.25");
  vol.Lacres.New().nLacre = QStringLiteral("L1");
  vol.Lacres.New().nLacre = QStringLiteral("L2");
  t.Vol.New().qVol = 1;
  n.Cobr.Fat = {QStringLiteral("FAT-1"), DecItem("100"), Decimal(), DecItem("100")};
  for (int k = 1; k <= 2; ++k)
    n.Cobr.Dup.New() = {QStringLiteral("00%1").arg(k), QDateTime(QDate(2019, 6, 10 * k), QTime(0, 0)), DecItem("50")};
  n.pag.Clear();
  TpagCollectionItem& cartao = n.pag.New();
  cartao.indPag = TnfIndicadorPagamento::ipPrazo;
  cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
  cartao.vPag = DecItem("80");
  cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
  cartao.CNPJ = QStringLiteral("11444777000161");
  cartao.tBand = TnfBandeiraCartao::bcMasterCard;
  cartao.cAut = QStringLiteral("AUT123");
  TpagCollectionItem& dinheiro = n.pag.New();
  dinheiro.tPag = TnfFormaPagamento::fpDinheiro;
  dinheiro.vPag = DecItem("30");
  n.pag.vTroco = DecItem("10");
  TInfAdic& i = n.InfAdic;
  i.infAdFisco = QStringLiteral("FISCO & CIA");
  i.infCpl = QStringLiteral("PEDIDO <123>");
  i.obsCont.New() = {QStringLiteral("VENDEDOR"), QStringLiteral("JOAO")};
  i.obsFisco.New() = {QStringLiteral("REGIME"), QStringLiteral("ESPECIAL")};
  i.procRef.New() = {QStringLiteral("PROC-1"), TnfIndicadorProcesso::ipJusticaFederal};
  n.exporta.UFSaidaPais = QStringLiteral("SP");
  n.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
  n.exporta.xLocDespacho = QStringLiteral("SANTOS");
  n.compra = {QStringLiteral("EMP-1"), QStringLiteral("PED-1"), QStringLiteral("CONT-1")};
  TCana& c = n.cana;
  c.safra = QStringLiteral("2018/2019");
  c.ref = QStringLiteral("05/2019");
  c.fordia.New() = {1, DecItem("10")};
  c.fordia.New() = {2, DecItem("12.5")};
  c.qTotMes = 22.5;
  c.qTotAnt = 100;
  c.qTotGer = 122.5;
  c.deduc.New() = {QStringLiteral("TAXA"), DecItem("1.5")};
  c.vFor = DecItem("1000");
  c.vTotDed = DecItem("1.5");
  c.vLiqFor = DecItem("998.5");
  return n;
}

TNFe AssinadoLeitor() {
  TNFe n = DocumentoBase();
  n.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  n.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  n.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
  return n;
}

TNFe ConsumidorComQrCodeLeitor() {
  TNFe n = ComItensLeitor(NotaConsumidorEsquema);
  n.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                        QStringLiteral("35190511222333000181650010000001231123456794|2|2|1|") + QString(40, u'A');
  n.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
  return n;
}

TNFe Leiaute200Leitor() {
  TNFe n = DocumentoBase();
  n.infNFe.SetVersao(2.00);
  n.Ide.indPag = TnfIndicadorPagamento::ipPrazo;
  n.Ide.dEmi = QDateTime(QDate(2019, 5, 10), QTime(0, 0));
  n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(0, 0));
  n.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(8, 15, 30));
  n.Ide.NFref.New().refNFe = QStringLiteral("35190511222333000181550010000000011000000013");
  n.Dest.indIEDest = TnfindIEDest::inContribuinte;
  n.Dest.IE = QStringLiteral("111222333444");
  ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst00);
  return n;
}

// Golden documents go here as rows {name, file under dados/, nullptr}.
const std::vector<DocumentoIdaVolta>& DocumentosIdaVolta() {
  static const std::vector<DocumentoIdaVolta> documentos = {
      {"sem itens", "nfe_escritor_sem_protocolo.xml", nullptr},
      {"sem itens, autorizado", "nfe_escritor_com_protocolo.xml", nullptr},
      {"um item", "nfe_referencia_um_item.xml", nullptr},
      {"regime normal com IPI, duplicatas e cartao", "nfe_referencia_regime_normal.xml", nullptr},
      {"Simples Nacional completo", "nfe_referencia_simples_nacional.xml", nullptr},
      {"NFC-e com troco", "nfce_referencia_troco.xml", nullptr},
      {"importacao completa", "nfe_referencia_importacao.xml", nullptr},
      {"exportacao completa", "nfe_referencia_exportacao.xml", nullptr},
      {"combustivel 3.10", "nfe_referencia_combustivel_310.xml", nullptr},
      {"regime normal", nullptr, [] { return ComItensLeitor(NotaRegimeNormalEsquema); }},
      {"Simples Nacional", nullptr, [] { return ComItensLeitor(NotaSimplesNacionalEsquema); }},
      {"importacao", nullptr, [] { return ComItensLeitor(NotaImportacaoEsquema); }},
      {"exportacao", nullptr, [] { return ComItensLeitor(NotaExportacaoEsquema); }},
      {"combustivel", nullptr, [] { return ComItensLeitor(NotaCombustivelEsquema); }},
      {"veiculo", nullptr, [] { return ComItensLeitor(NotaVeiculoEsquema); }},
      {"leiaute 3.10", nullptr, [] { return ComItensLeitor(Nota310Esquema); }},
      {"leiaute 2.00", nullptr, Leiaute200Leitor},
      {"NFC-e com QR code", nullptr, ConsumidorComQrCodeLeitor},
      {"cabecalho completo", nullptr, CabecalhoCompletoLeitor},
      {"fechamento completo", nullptr, FechamentoCompletoLeitor},
      {"assinado", nullptr, AssinadoLeitor},
  };
  return documentos;
}

QString TextoIdaVolta(const DocumentoIdaVolta& d) {
  if (d.arquivo) return LerDadoEscritor(QString::fromLatin1(d.arquivo)).trimmed();
  TNFe nfe = d.documento();
  return EscreverLeitor(nfe);
}

class LeitorNFeIdaVolta : public ::testing::Test {
protected:
  void SetUp() override { Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30)); }); }
  void TearDown() override { Relogio::DefinirAgora({}); }
  FusoDosEstados fuso_;
};

TEST_F(LeitorNFeIdaVolta, TextoEscritoVoltaIgual) {
  for (const DocumentoIdaVolta& d : DocumentosIdaVolta()) {
    SCOPED_TRACE(d.nome);
    const QString original = TextoIdaVolta(d);
    ASSERT_FALSE(original.isEmpty());
    TNFe lido;
    lido.SetXMLString(original);
    EXPECT_EQ(EscreverLeitor(lido).toStdString(), original.toStdString());
  }
}

TEST_F(LeitorNFeIdaVolta, GasNaturalDe310MantemPercentual) {
  TNFe lido;
  lido.SetXMLString(TextoIdaVolta({"3.10", nullptr, [] { return ComItensLeitor(Nota310Esquema); }}));
  ASSERT_GE(lido.Det.Count(), 1);
  EXPECT_EQ(lido.Det.Items(0).Prod.comb.pMixGN, DecItem("12.5"));
  EXPECT_EQ(lido.Det.Items(0).Prod.comb.ICMSCons.UFcons, QStringLiteral("SP"));

  TNFe referencia;
  referencia.SetXMLString(TextoIdaVolta({"combustivel 3.10", "nfe_referencia_combustivel_310.xml", nullptr}));
  bool comMistura = false;
  for (int i = 0; i < referencia.Det.Count(); ++i)
    comMistura = comMistura || referencia.Det.Items(i).Prod.comb.pMixGN == DecItem("12.5");
  EXPECT_TRUE(comMistura);
}

// Every document cut at every 200th character reads, or stops with one of
// the reader's errors: never another exception, a crash or a loop.
TEST_F(LeitorNFeIdaVolta, DocumentoCortadoLeOuFalhaComErroConhecido) {
  for (const DocumentoIdaVolta& d : DocumentosIdaVolta()) {
    const QString texto = TextoIdaVolta(d);
    for (qsizetype corte = 0; corte < texto.size(); corte += 200) {
      SCOPED_TRACE(std::string(d.nome) + " cortado em " + std::to_string(corte));
      TNFe lido;
      try {
        lido.SetXMLString(texto.left(corte));
      } catch (const tMeuErro&) {
      } catch (const EConvertError&) {
      }
    }
  }
}

// ---- reader fixtures: hand-written documents ----

const char* const kIdLeitor = "NFe35190511222333000181550010000001231123456794";

QString IdeLeitor(const QString& extra = {}) {
  return QStringLiteral("<ide><cUF>35</cUF><cNF>12345679</cNF><mod>55</mod><nNF>123</nNF>"
                        "<dhEmi>2019-05-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF>") +
         extra + QStringLiteral("</ide>");
}

QString NotaLeitor(const char* versao, const QString& corpo) {
  return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"%1\" Id=\"%2\">")
             .arg(QString::fromLatin1(versao), QString::fromLatin1(kIdLeitor)) +
         corpo + QStringLiteral("</infNFe></NFe>");
}

QString ItemLeitor(int nItem, const QString& prod, const QString& imposto = {}, const QString& extra = {}) {
  return QStringLiteral("<det nItem=\"%1\"><prod><cProd>P%1</cProd>").arg(nItem) + prod +
         QStringLiteral("</prod><imposto>") + imposto + QStringLiteral("</imposto>") + extra +
         QStringLiteral("</det>");
}

const QString kTotalLeitor = QStringLiteral("<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>");

QString NotaComItensLeitor(const char* versao, const QString& itens, const QString& ide = IdeLeitor()) {
  return NotaLeitor(versao, ide + itens + kTotalLeitor);
}

struct CasoLeitorNFe {
  const char* nome;
  std::function<QString()> texto;
  std::function<void(const TNFe&)> conferir;
  std::function<void(TNFe&)> antes = nullptr;  // the model before reading
};

QDateTime DiaHoraLeitor(int a, int m, int d, int h = 0, int min = 0, int s = 0) {
  return QDateTime(QDate(a, m, d), QTime(h, min, s));
}

QString ICMSItemLeitor(const char* grupo, const char* cst, const char* extra = "") {
  return QStringLiteral("<ICMS><%1><orig>0</orig><CST>%2</CST>%3</%1></ICMS>")
      .arg(QString::fromLatin1(grupo), QString::fromLatin1(cst), QString::fromLatin1(extra));
}

const std::vector<CasoLeitorNFe>& CasosLeitorNFe() {
  static const std::vector<CasoLeitorNFe> casos = {
      {"quebras, recuo e espacos de nomes",
       [] {
         return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
             "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">\r\n  <infNFe Id=\"NFe35190511222333000181550010000001231123456794\" versao=\"4.00\">\r\n"
             "    <ide>\r\n      <cUF>35</cUF>\r\n      <nNF>123</nNF>\r\n    </ide>\r\n"
             "    <emit>\r\n      <CNPJ>11222333000181</CNPJ>\r\n      <xNome>EMPRESA &amp; FILHOS</xNome>\r\n    </emit>\r\n"
             "    <det nItem=\"1\">\r\n      <prod>\r\n        <cProd>P1</cProd>\r\n        <qCom>2,5</qCom>\r\n"
             "      </prod>\r\n    </det>\r\n    <total>\r\n      <ICMSTot>\r\n        <vNF>10.00</vNF>\r\n"
             "      </ICMSTot>\r\n    </total>\r\n  </infNFe>\r\n</NFe>\r\n");
       },
       [](const TNFe& n) {
         EXPECT_EQ(n.infNFe.ID, QString::fromLatin1(kIdLeitor));
         EXPECT_EQ(n.infNFe.Versao(), 4.0);
         EXPECT_EQ(n.Ide.nNF, 123);
         EXPECT_EQ(n.Emit.CNPJCPF, QStringLiteral("11222333000181"));
         EXPECT_EQ(n.Emit.xNome, QStringLiteral("EMPRESA & FILHOS"));
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.cProd, QStringLiteral("P1"));
         EXPECT_EQ(n.Det.Items(0).Prod.qCom, DecItem("2.5"));
         EXPECT_EQ(n.Total.ICMSTot.vNF, DecItem("10"));
       }},
      {"nfeProc com protocolo",
       [] {
         return QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">") +
                NotaLeitor("4.00", IdeLeitor()) +
                QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135\"><tpAmb>2</tpAmb><verAplic>SP_4</verAplic>"
                               "<chNFe>35190511222333000181550010000001231123456794</chNFe>"
                               "<dhRecbto>2019-05-10T14:31:05-02:00</dhRecbto><nProt>135190000000001</nProt>"
                               "<digVal>ZGln</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                               "</infProt></protNFe></nfeProc>");
       },
       [](const TNFe& n) {
         EXPECT_EQ(n.procNFe.nProt, QStringLiteral("135190000000001"));
         EXPECT_EQ(n.procNFe.cStat, 100);
         EXPECT_EQ(n.procNFe.dhRecbto, DiaHoraLeitor(2019, 5, 10, 14, 31, 5));
         EXPECT_EQ(n.procNFe.tpAmb, TnfTipoAmbiente::taHomologacao);
         EXPECT_EQ(n.procNFe.chNFe, QStringLiteral("35190511222333000181550010000001231123456794"));
         EXPECT_EQ(n.procNFe.xMotivo, QStringLiteral("Autorizado o uso da NF-e"));
         EXPECT_TRUE(n.procNFe.Versao.isEmpty());
       }},
      {"QR code em CDATA",
       [] {
         return NotaLeitor("4.00", IdeLeitor()) .replace(QStringLiteral("</infNFe>"),
                QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[https://nfce.sp/qr?p=1|2&x=3]]></qrCode>"
                               "<urlChave>https://nfce.sp/consulta</urlChave></infNFeSupl>"));
       },
       [](const TNFe& n) {
         EXPECT_EQ(n.infNFeSupl.qrCode, QStringLiteral("https://nfce.sp/qr?p=1|2&x=3"));
         EXPECT_EQ(n.infNFeSupl.urlChave, QStringLiteral("https://nfce.sp/consulta"));
       }},
      {"itens 1, 2 e 5 nas posicoes 1, 2 e 3",
       [] {
         return NotaComItensLeitor("4.00", ItemLeitor(1, {}) + ItemLeitor(2, {}) + ItemLeitor(5, {}));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 3);
         for (int i = 0; i < 3; ++i) EXPECT_EQ(n.Det.Items(i).Prod.nItem, i + 1);
         EXPECT_EQ(n.Det.Items(2).Prod.cProd, QStringLiteral("P5"));
       }},
      {"duas DI com duas adicoes",
       [] {
         QString di;
         for (int k = 1; k <= 2; ++k)
           di += QStringLiteral("<DI><nDI>DI%1</nDI><dDI>2019-05-0%1</dDI><tpViaTransp>01</tpViaTransp>"
                                "<tpIntermedio>2</tpIntermedio><CPF>12345678909</CPF>"
                                "<adi><nAdicao>%1</nAdicao><nSeqAdic>1</nSeqAdic><vDescDI>1.5</vDescDI></adi>"
                                "<adi><nAdicao>%1</nAdicao><nSeqAdic>2</nSeqAdic></adi></DI>")
                     .arg(k);
         return NotaComItensLeitor("4.00", ItemLeitor(1, di));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 1);
         const TDICollection& dis = n.Det.Items(0).Prod.DI;
         ASSERT_EQ(dis.Count(), 2);
         for (int k = 0; k < 2; ++k) {
           const TDICollectionItem& di = dis.Items(k);
           EXPECT_EQ(di.nDi, QStringLiteral("DI%1").arg(k + 1));
           EXPECT_EQ(di.dDi, DiaHoraLeitor(2019, 5, k + 1));
           EXPECT_EQ(di.tpViaTransp, TnfTipoViaTransp::tvMaritima);
           EXPECT_EQ(di.tpIntermedio, TnfTipoIntermedio::tiContaOrdem);
           EXPECT_EQ(di.CNPJ, QStringLiteral("12345678909"));
           ASSERT_EQ(di.adi.Count(), 2);
           EXPECT_EQ(di.adi.Items(0).nAdicao, k + 1);
           EXPECT_EQ(di.adi.Items(0).vDescDI, DecItem("1.5"));
           EXPECT_EQ(di.adi.Items(1).nSeqAdi, 2);
         }
       }},
      {"cNF zerado fica -2",
       [] { return NotaLeitor("4.00", IdeLeitor().replace(QStringLiteral("12345679"), QStringLiteral("00000000"))); },
       [](const TNFe& n) { EXPECT_EQ(n.Ide.cNF, -2); }},
      {"dhEmi com fuso lido sem deslocamento",
       [] { return NotaLeitor("4.00", IdeLeitor(QStringLiteral("<dhSaiEnt>2019-05-11T08:00:00-05:00</dhSaiEnt>"))); },
       [](const TNFe& n) {
         EXPECT_EQ(n.Ide.dEmi, DiaHoraLeitor(2019, 5, 10, 14, 30));
         EXPECT_EQ(n.Ide.dSaiEnt, DiaHoraLeitor(2019, 5, 11, 8, 0));
       }},
      {"leiaute 2.00",
       [] {
         return NotaLeitor("2.00", QStringLiteral("<ide><cUF>35</cUF><dEmi>2019-05-10</dEmi><dSaiEnt>2019-05-11</dSaiEnt>"
                                                  "<hSaiEnt>08:15:30</hSaiEnt><idDest>2</idDest><indFinal>1</indFinal>"
                                                  "<indPres>1</indPres></ide>"));
       },
       [](const TNFe& n) {
         EXPECT_EQ(n.Ide.dEmi, DiaHoraLeitor(2019, 5, 10));
         EXPECT_EQ(n.Ide.dSaiEnt, DiaHoraLeitor(2019, 5, 11));
         EXPECT_EQ(n.Ide.hSaiEnt.time(), QTime(8, 15, 30));
         EXPECT_EQ(n.Ide.idDest, TnfDestinoOperacao::doExterior);
         EXPECT_EQ(n.Ide.indFinal, TnfConsumidorFinal::cfNao);
         EXPECT_EQ(n.Ide.indPres, TnfPresencaComprador::pcOutros);
       },
       [](TNFe& n) {
         n.Ide.idDest = TnfDestinoOperacao::doExterior;
         n.Ide.indPres = TnfPresencaComprador::pcOutros;
       }},
      {"sem dest: nao contribuinte",
       [] { return NotaLeitor("4.00", IdeLeitor()); },
       [](const TNFe& n) { EXPECT_EQ(n.Dest.indIEDest, TnfindIEDest::inNaoContribuinte); },
       [](TNFe& n) { n.Dest.indIEDest = TnfindIEDest::inIsento; }},
      {"enderDest sem pais: Brasil",
       [] {
         return NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<dest><CPF>12345678909</CPF><enderDest><xLgr>RUA</xLgr>"
                                                                "<UF>RJ</UF></enderDest><indIEDest>2</indIEDest></dest>"));
       },
       [](const TNFe& n) {
         EXPECT_EQ(n.Dest.CNPJCPF, QStringLiteral("12345678909"));
         EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
         EXPECT_EQ(n.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
         EXPECT_EQ(n.Dest.indIEDest, TnfindIEDest::inIsento);
       },
       [](TNFe& n) {
         n.Dest.EnderDest.cPais = 0;
         n.Dest.EnderDest.xPais.clear();
       }},
      {"ICMS por variante",
       [] {
         return NotaComItensLeitor(
             "4.00",
             ItemLeitor(1, {}, ICMSItemLeitor("ICMSPart", "10", "<vBC>100.00</vBC><pBCOp>50.00</pBCOp><UFST>PR</UFST>")) +
                 ItemLeitor(2, {}, ICMSItemLeitor("ICMSPart", "90")) +
                 ItemLeitor(3, {}, ICMSItemLeitor("ICMSST", "60", "<vBCSTRet>10.00</vBCSTRet>")) +
                 ItemLeitor(4, {}, ICMSItemLeitor("ICMSST", "41")) +
                 ItemLeitor(5, {}, ICMSItemLeitor("ICMS60", "60", "<vBCSTRet>10.00</vBCSTRet>")) +
                 ItemLeitor(6, {}, QStringLiteral("<ICMS><ICMSSN102><orig>1</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>")));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 6);
         const auto icms = [&n](int i) { return n.Det.Items(i).Imposto.ICMS; };
         EXPECT_EQ(icms(0).CST, TnfCSTIcms::cstPart10);
         EXPECT_EQ(icms(0).pBCOp, DecItem("50"));
         EXPECT_EQ(icms(0).UFST, QStringLiteral("PR"));
         EXPECT_EQ(icms(1).CST, TnfCSTIcms::cstPart90);
         EXPECT_EQ(icms(2).CST, TnfCSTIcms::cstRep60);
         EXPECT_EQ(icms(3).CST, TnfCSTIcms::cstRep41);
         EXPECT_EQ(icms(4).CST, TnfCSTIcms::cst60);
         EXPECT_EQ(icms(4).vBCSTRet, DecItem("10"));
         EXPECT_EQ(icms(4).CSOSN, TnfCSOSNIcms::csosnVazio);
         EXPECT_EQ(icms(5).CSOSN, TnfCSOSNIcms::csosn102);
         EXPECT_EQ(icms(5).CST, TnfCSTIcms::cst00);
         EXPECT_EQ(icms(5).orig, TnfOrigemMercadoria::oeEstrangeiraImportacaoDireta);
       }},
      {"IPI pela direcao do documento",
       [] {
         const QString semTributo = QStringLiteral("<IPI><cEnq>999</cEnq></IPI>");
         const QString tributado =
             QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI>"
                            "<vIPI>10.00</vIPI></IPITrib></IPI>");
         const QString naoTributado = QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>");
         return NotaComItensLeitor("4.00",
                               ItemLeitor(1, {}, semTributo) + ItemLeitor(2, {}, tributado) +
                                   ItemLeitor(3, {}, naoTributado),
                               IdeLeitor().replace(QStringLiteral("<tpNF>1</tpNF>"), QStringLiteral("<tpNF>0</tpNF>"))) +
                QStringLiteral("|") + NotaComItensLeitor("4.00", ItemLeitor(1, {}, semTributo));
       },
       nullptr},
      {"pagamentos em 3.10",
       [] {
         return NotaLeitor("3.10", IdeLeitor() + QStringLiteral("<pag><tPag>01</tPag><vPag>10.00</vPag></pag>"
                                                                "<pag><tPag>03</tPag><vPag>5.00</vPag><card><tpIntegra>2</tpIntegra>"
                                                                "<CNPJ>11444777000161</CNPJ><tBand>02</tBand><cAut>A1</cAut>"
                                                                "</card></pag>"));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.pag.Count(), 2);
         EXPECT_EQ(n.pag.Items(0).tPag, TnfFormaPagamento::fpDinheiro);
         EXPECT_EQ(n.pag.Items(1).vPag, DecItem("5"));
         EXPECT_EQ(n.pag.Items(1).tpIntegra, TtpIntegra::tiPagNaoIntegrado);
         EXPECT_EQ(n.pag.Items(1).tBand, TnfBandeiraCartao::bcMasterCard);
         EXPECT_EQ(n.pag.Items(1).cAut, QStringLiteral("A1"));
         EXPECT_EQ(n.pag.vTroco, DecItem("7"));
       },
       [](TNFe& n) {
         n.pag.New();
         n.pag.New();
         n.pag.New();
         n.pag.vTroco = DecItem("7");
       }},
      {"pagamentos em 4.00",
       [] {
         return NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>10.00</vPag>"
                                                                "</detPag><detPag><tPag>01</tPag><vPag>5.00</vPag></detPag>"
                                                                "<vTroco>2.50</vTroco></pag>"));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.pag.Count(), 2);
         EXPECT_EQ(n.pag.Items(0).indPag, TnfIndicadorPagamento::ipPrazo);
         EXPECT_EQ(n.pag.Items(0).tPag, TnfFormaPagamento::fpBoletoBancario);
         EXPECT_EQ(n.pag.Items(1).indPag, TnfIndicadorPagamento::ipNenhum);
         EXPECT_EQ(n.pag.vTroco, DecItem("2.5"));
       }},
      {"pagamentos em 2.00 ficam como estavam",
       [] { return NotaLeitor("2.00", IdeLeitor() + QStringLiteral("<pag><tPag>01</tPag><vPag>10.00</vPag></pag>")); },
       [](const TNFe& n) {
         ASSERT_EQ(n.pag.Count(), 1);
         EXPECT_EQ(n.pag.Items(0).tPag, TnfFormaPagamento::fpOutro);
       },
       [](TNFe& n) { n.pag.New().tPag = TnfFormaPagamento::fpOutro; }},
      {"sem cobr as duplicatas ficam; com cobr todas as do documento",
       [] {
         return NotaLeitor("4.00", IdeLeitor()) + QStringLiteral("|") +
                NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<cobr><fat><nFat>F1</nFat><vLiq>30.00</vLiq></fat>"
                                                                "<dup><nDup>001</nDup><dVenc>2019-06-10</dVenc><vDup>10.00</vDup></dup>"
                                                                "</cobr><dup><nDup>002</nDup><vDup>20.00</vDup></dup>"));
       },
       nullptr},
      {"CRT fora da tabela",
       [] { return NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<emit><CNPJ>11222333000181</CNPJ><CRT>7</CRT></emit>")); },
       [](const TNFe& n) { EXPECT_EQ(n.Emit.CRT, TnfCRT::crtRegimeNormal); },
       [](TNFe& n) { n.Emit.CRT = TnfCRT::crtSimplesNacional; }},
      {"refNFP com modelo 04",
       [] {
         return NotaLeitor("4.00", IdeLeitor(QStringLiteral(
                                       "<NFref><refNFP><cUF>35</cUF><AAMM>1905</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE>"
                                       "<mod>04</mod><serie>1</serie><nNF>88</nNF></refNFP></NFref>"
                                       "<NFref><refNFe>35190511222333000181550010000000011000000013</refNFe></NFref>")));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Ide.NFref.Count(), 2);
         const TRefNFP& p = n.Ide.NFref.Items(0).RefNFP;
         EXPECT_EQ(p.modelo, QStringLiteral("4"));
         EXPECT_EQ(p.CNPJCPF, QStringLiteral("12345678909"));
         EXPECT_EQ(p.IE, QStringLiteral("ISENTO"));
         EXPECT_EQ(p.nNF, 88);
         EXPECT_EQ(n.Ide.NFref.Items(0).RefNF.nNF, 0);
         EXPECT_EQ(n.Ide.NFref.Items(1).refNFe, QStringLiteral("35190511222333000181550010000000011000000013"));
       }},
      {"infAdProd em duas linhas",
       [] {
         return NotaComItensLeitor("4.00", ItemLeitor(1, {}, {}, QStringLiteral("<infAdProd>PRIMEIRA\r\nSEGUNDA</infAdProd>")));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).infAdProd, QStringLiteral("PRIMEIRASEGUNDA"));
       }},
      {"listas esvaziadas, grupos ausentes mantidos",
       [] { return NotaComItensLeitor("4.00", ItemLeitor(1, {})); },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.cProd, QStringLiteral("P1"));
         EXPECT_TRUE(n.Det.Items(0).Prod.DI.Count() == 0);
         EXPECT_EQ(n.autXML.Count(), 0);
         EXPECT_EQ(n.Avulsa.xOrgao, QStringLiteral("SEFAZ"));
         EXPECT_EQ(n.Transp.Transporta.xNome, QStringLiteral("TRANSPORTADORA"));
       },
       [](TNFe& n) {
         n.Det.New().Prod.DI.New();
         n.Det.New();
         n.autXML.New();
         n.Avulsa.xOrgao = QStringLiteral("SEFAZ");
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTADORA");
       }},
      {"sem assinatura",
       [] { return NotaLeitor("4.00", IdeLeitor()); },
       [](const TNFe& n) {
         EXPECT_TRUE(n.signature.URI.isEmpty());
         EXPECT_TRUE(n.signature.DigestValue.isEmpty());
         EXPECT_TRUE(n.signature.SignatureValue.isEmpty());
         EXPECT_TRUE(n.signature.X509Certificate.isEmpty());
       }},
      {"qMixGN de arquivos antigos",
       [] {
         return NotaComItensLeitor("3.10", ItemLeitor(1, QStringLiteral("<comb><cProdANP>320102001</cProdANP>"
                                                                    "<qMixGN>7.5000</qMixGN><UFCons>PR</UFCons></comb>")));
       },
       [](const TNFe& n) {
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.comb.pMixGN, DecItem("7.5"));
         EXPECT_EQ(n.Det.Items(0).Prod.comb.UFcons, QStringLiteral("PR"));
       }},
  };
  return casos;
}

TNFe LerCasoLeitor(const CasoLeitorNFe& c, const QString& texto) {
  TNFe nfe;
  if (c.antes) c.antes(nfe);
  nfe.SetXMLString(texto);
  return nfe;
}

TEST(LeitorNFe, DocumentosEscritosAMao) {
  for (const CasoLeitorNFe& c : CasosLeitorNFe()) {
    if (!c.conferir) continue;
    SCOPED_TRACE(c.nome);
    c.conferir(LerCasoLeitor(c, c.texto()));
  }
}

const CasoLeitorNFe& CasoLeitorPorNome(const char* nome) {
  for (const CasoLeitorNFe& c : CasosLeitorNFe())
    if (std::string(c.nome) == nome) return c;
  throw std::logic_error(nome);
}

TEST(LeitorNFe, CSTDoIPIPelaDirecao) {
  const QStringList textos = CasoLeitorPorNome("IPI pela direcao do documento").texto().split(u'|');
  TNFe entrada;
  entrada.SetXMLString(textos[0]);
  ASSERT_EQ(entrada.Det.Count(), 3);
  EXPECT_EQ(entrada.Det.Items(0).Imposto.IPI.CST, TnfCstIpi::ipi53);
  EXPECT_EQ(entrada.Det.Items(0).Imposto.IPI.cEnq, QStringLiteral("999"));
  EXPECT_EQ(entrada.Det.Items(1).Imposto.IPI.CST, TnfCstIpi::ipi50);
  EXPECT_EQ(entrada.Det.Items(1).Imposto.IPI.vIPI, DecItem("10"));
  EXPECT_EQ(entrada.Det.Items(2).Imposto.IPI.CST, TnfCstIpi::ipi52);
  TNFe saida;
  saida.SetXMLString(textos[1]);
  ASSERT_EQ(saida.Det.Count(), 1);
  EXPECT_EQ(saida.Det.Items(0).Imposto.IPI.CST, TnfCstIpi::ipi03);
}

TEST(LeitorNFe, DuplicatasSoComCobranca) {
  const QStringList textos = CasoLeitorPorNome("sem cobr as duplicatas ficam; com cobr todas as do documento").texto().split(u'|');
  TNFe sem;
  sem.Cobr.Dup.New().nDup = QStringLiteral("ANTIGA");
  sem.SetXMLString(textos[0]);
  ASSERT_EQ(sem.Cobr.Dup.Count(), 1);
  EXPECT_EQ(sem.Cobr.Dup.Items(0).nDup, QStringLiteral("ANTIGA"));
  TNFe com;
  com.Cobr.Dup.New().nDup = QStringLiteral("ANTIGA");
  com.SetXMLString(textos[1]);
  ASSERT_EQ(com.Cobr.Dup.Count(), 2);
  EXPECT_EQ(com.Cobr.Dup.Items(0).dVenc, DiaHoraLeitor(2019, 6, 10));
  EXPECT_EQ(com.Cobr.Dup.Items(1).nDup, QStringLiteral("002"));
  EXPECT_EQ(com.Cobr.Dup.Items(1).vDup, DecItem("20"));
  EXPECT_EQ(com.Cobr.Fat.nFat, QStringLiteral("F1"));
  EXPECT_EQ(com.Cobr.Fat.vLiq, DecItem("30"));
}

// A thousand billing groups, read in the document's order; a group whose
// end tag is missing reaches to the next group's end.
TEST(LeitorNFe, MilDuplicatasNaOrdemEUmaSemFimVaiAteOFimDaSeguinte) {
  QString grupos;
  for (int k = 1; k <= 1000; ++k)
    grupos += QStringLiteral("<dup><nDup>%1</nDup><dVenc>2019-06-10</dVenc><vDup>%2.50</vDup></dup>").arg(k).arg(k);
  TNFe nfe;
  nfe.SetXMLString(NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<cobr>") + grupos + QStringLiteral("</cobr>")));
  ASSERT_EQ(nfe.Cobr.Dup.Count(), 1000);
  EXPECT_EQ(nfe.Cobr.Dup.Items(0).nDup, QStringLiteral("1"));
  EXPECT_EQ(nfe.Cobr.Dup.Items(499).vDup, DecItem("500.50"));
  EXPECT_EQ(nfe.Cobr.Dup.Items(999).nDup, QStringLiteral("1000"));
  EXPECT_EQ(nfe.Cobr.Dup.Items(999).dVenc, DiaHoraLeitor(2019, 6, 10));

  TNFe cortada;
  cortada.SetXMLString(NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<cobr><dup><nDup>1</nDup></dup><dup><nDup>2</nDup>"
                                                                       "<dup><nDup>3</nDup></dup></cobr>")));
  ASSERT_EQ(cortada.Cobr.Dup.Count(), 2);
  EXPECT_EQ(cortada.Cobr.Dup.Items(1).nDup, QStringLiteral("2"));
}

// ---- failures ----

struct FalhaLeitorNFe {
  const char* nome;
  QString texto;
  const char* mensagem;  // of tMeuErro; null for a conversion error
  const char* idLido;    // what infNFe.ID holds afterwards
};

TEST(LeitorNFe, FalhasDeIdentificacaoEDeData) {
  const QString semId = NotaLeitor("4.00", IdeLeitor()).replace(QString::fromLatin1(kIdLeitor), QStringLiteral("NFe"));
  const QString versaoTexto = NotaLeitor("4.00", IdeLeitor()).replace(QStringLiteral("versao=\"4.00\""),
                                                                      QStringLiteral("versao=\"quatro\""));
  const QString mes13 = NotaLeitor("4.00", IdeLeitor()).replace(QStringLiteral("2019-05-10T"), QStringLiteral("2019-13-10T"));
  const QString semMunicipio = NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<transp><modFrete>9</modFrete>"
                                                                               "<retTransp><vServ>1.00</vServ></retTransp></transp>"));
  const QString diaSemNumero = NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<cana><safra>2019</safra>"
                                                                               "<forDia dia=\"x\"><qtde>1</qtde></forDia></cana>"));
  const QString vencimento = NotaLeitor("4.00", IdeLeitor() + QStringLiteral("<cobr><dup><nDup>1</nDup>"
                                                                             "<dVenc>2019-02-30</dVenc></dup></cobr>"));
  const FalhaLeitorNFe falhas[] = {
      {"sem Id", semId, "Não encontrei o atributo: Id", "NFe"},
      {"sem infNFe", QStringLiteral("<NFe><ide><nNF>9</nNF></ide></NFe>"), "Não encontrei o atributo: Id", ""},
      {"versao sem numero", versaoTexto, "Não encontrei o atributo: versao", kIdLeitor},
      {"mes 13", mes13, nullptr, kIdLeitor},
      {"retTransp sem municipio", semMunicipio, nullptr, kIdLeitor},
      {"dia de forDia sem numero", diaSemNumero, nullptr, kIdLeitor},
      {"vencimento impossivel", vencimento, nullptr, kIdLeitor},
  };
  FusoDosEstados fuso;
  for (const FalhaLeitorNFe& f : falhas) {
    SCOPED_TRACE(f.nome);
    TNFe nfe = DocumentoBase();
    nfe.infNFe.ID = QStringLiteral("ANTERIOR");
    try {
      nfe.SetXMLString(f.texto);
      ADD_FAILURE() << "leu sem erro";
    } catch (const tMeuErro& e) {
      ASSERT_NE(f.mensagem, nullptr) << e.what();
      EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(f.mensagem));
    } catch (const EConvertError&) {
      EXPECT_EQ(f.mensagem, nullptr);
    }
    EXPECT_EQ(nfe.infNFe.ID, QString::fromLatin1(f.idLido));
    if (f.mensagem) {
      // Nothing else of the model was touched.
      const TNFe base = DocumentoBase();
      EXPECT_EQ(nfe.infNFe.Versao(), base.infNFe.Versao());
      EXPECT_EQ(nfe.Ide.nNF, base.Ide.nNF);
      EXPECT_EQ(nfe.Ide.dEmi, base.Ide.dEmi);
      EXPECT_EQ(nfe.Emit.xNome, base.Emit.xNome);
      EXPECT_EQ(nfe.pag.Count(), base.pag.Count());
    }
  }
}

// The document list drives the reader itself: the whole text is its text
// again after the items.
TEST(LeitorNFe, LeitorDoDocumentoDevolveOTextoInteiro) {
  const QString texto = NotaComItensLeitor("4.00", ItemLeitor(1, {}) + ItemLeitor(2, {}));
  TNFe nfe;
  TNFeR leitor(nfe);
  leitor.Leitor.Arquivo = texto;
  EXPECT_TRUE(leitor.LerXml());
  EXPECT_EQ(leitor.Leitor.Arquivo, texto);
  EXPECT_EQ(nfe.Det.Count(), 2);
  EXPECT_EQ(nfe.Total.ICMSTot.vNF, DecItem("10"));
}

TEST(LeitorNFe, NumeroDeItemQueNaoEInteiroFalhaNaConversao) {
  TNFe nfe;
  EXPECT_THROW(nfe.SetXMLString(NotaComItensLeitor("4.00", ItemLeitor(1, {}).replace(QStringLiteral("nItem=\"1\""),
                                                                                  QStringLiteral("nItem=\"um\"")))),
               EConvertError);
}

}  // namespace
