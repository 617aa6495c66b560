#include <gtest/gtest.h>

#include <QFile>

#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/nfe_ini.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "testsupport/pasta_teste.h"

namespace {

PadroesIniNFe PadroesDocumentoIni() {
  PadroesIniNFe p;
  p.verProc = QStringLiteral("NORVEL 5.2");
  return p;
}

QDateTime DiaDocumentoIni(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

void ReferenciasCompletasIni(TNFe& n) {
  n.Ide.NFref.New().refNFe = QStringLiteral("35190511222333000181550010000000011000000013");
  TRefNF& nf = n.Ide.NFref.New().RefNF;
  nf = {35, QStringLiteral("1904"), QStringLiteral("11222333000181"), 1, 2, 345};
  TRefNFP& nfp = n.Ide.NFref.New().RefNFP;
  nfp = {35, QStringLiteral("1903"), QStringLiteral("12345678909"), QStringLiteral("ISENTO"), QStringLiteral("04"), 0,
         77};
  n.Ide.NFref.New().refCTe = QStringLiteral("35190511222333000181570010000000011000000019");
  n.Ide.NFref.New().RefECF = {TnfECFModRef::ECFModRef2D, QStringLiteral("001"), QStringLiteral("000456")};
}

void VeiculoImportadoIni(TNFe& n) {
  TDetCollectionItem& d = ItemEsquema(n, "6102");
  ICMSEsquema(d, TnfCSTIcms::cst00);
  TProd& p = d.Prod;
  p.NVE.New().NVE = QStringLiteral("AA0001");
  p.NVE.New().NVE = QStringLiteral("AB0002");
  TRastroCollectionItem& r = p.rastro.New();
  r = {QStringLiteral("LOTE1"), DecItem("2"), DiaDocumentoIni(2019, 1, 2), DiaDocumentoIni(2021, 1, 2),
       QStringLiteral("AG1")};
  TDICollectionItem& di = p.DI.New();
  di.nDi = QStringLiteral("190123456789");
  di.dDi = DiaDocumentoIni(2019, 5, 2);
  di.xLocDesemb = QStringLiteral("PORTO DE SANTOS");
  di.UFDesemb = QStringLiteral("SP");
  di.dDesemb = DiaDocumentoIni(2019, 5, 3);
  di.tpViaTransp = TnfTipoViaTransp::tvMaritima;
  di.vAFRMM = DecItem("25.5");
  di.tpIntermedio = TnfTipoIntermedio::tiContaOrdem;
  di.CNPJ = QStringLiteral("11444777000161");
  di.UFTerceiro = QStringLiteral("RJ");
  di.cExportador = QStringLiteral("EXP-001");
  di.adi.New() = {1, 1, QStringLiteral("FAB-01"), DecItem("3.25"), QString()};
  di.adi.New() = {1, 2, QStringLiteral("FAB-02"), Decimal(), QStringLiteral("20190000001")};
  p.detExport.New() = {QStringLiteral("191234567"), QStringLiteral("191234567001"),
                       QStringLiteral("35190511222333000181550010000000011000000013"), DecItem("2")};
  TveicProd& v = p.veicProd;
  v.tpOP = TnfTipoOperacao::toVendaConcessionaria;
  v.chassi = QStringLiteral("9BWZZZ377VT004251");
  v.cCor = QStringLiteral("001");
  v.xCor = QStringLiteral("PRETO");
  v.pot = QStringLiteral("110");
  v.Cilin = QStringLiteral("1598");
  v.pesoL = QStringLiteral("1100");
  v.pesoB = QStringLiteral("1200");
  v.nSerie = QStringLiteral("S123");
  v.tpComb = QStringLiteral("16");
  v.nMotor = QStringLiteral("MOT123");
  v.CMT = QStringLiteral("1500");
  v.dist = QStringLiteral("2500");
  v.anoMod = 2019;
  v.anoFab = 2018;
  v.tpPint = QStringLiteral("S");
  v.tpVeic = 6;
  v.espVeic = 1;
  v.VIN = QStringLiteral("R");
  v.condVeic = TnfCondicaoVeiculo::cvAcabado;
  v.cMod = QStringLiteral("123456");
  v.cCorDENATRAN = QStringLiteral("02");
  v.lota = 5;
  v.tpRest = 0;
  d.Imposto.II = {DecItem("100"), DecItem("10"), DecItem("12"), DecItem("0.38")};
  d.Imposto.IPI.CST = TnfCstIpi::ipi00;
  d.Imposto.IPI.cEnq = QStringLiteral("999");
  d.Imposto.IPI.vBC = DecItem("100");
  d.Imposto.IPI.pIPI = DecItem("10");
  d.Imposto.IPI.vIPI = DecItem("10");
  d.Imposto.ICMSUFDest = {DecItem("100"), DecItem("100"), DecItem("2"), DecItem("18"), DecItem("12"),
                          DecItem("100"), DecItem("2"), DecItem("6"), Decimal()};
  d.pDevol = DecItem("50");
  d.vIPIDevol = DecItem("5");
  d.infAdProd = QStringLiteral("VEICULO NOVO");
}

void MedicamentoArmaIni(TNFe& n) {
  TDetCollectionItem& m = ItemEsquema(n, "6102");
  ICMSEsquema(m, TnfCSTIcms::cst00);
  TmedCollectionItem& med = m.Prod.med.New();
  med.cProdANVISA = QStringLiteral("1234567890123");
  med.vPMC = DecItem("45.9");
  m.Prod.med.New() = {QStringLiteral("ISENTO"), QStringLiteral("MOTIVO"), {}, {}, {}, {}, DecItem("10")};
  m.Imposto.PIS.CST = TnfCstPis::pis03;
  m.Imposto.PIS.qBCProd = DecItem("2");
  m.Imposto.PIS.vAliqProd = DecItem("0.5");
  m.Imposto.PIS.vPIS = DecItem("1");
  m.Imposto.PISST = {DecItem("100"), DecItem("1.65"), Decimal(), Decimal(), DecItem("1.65")};
  m.Imposto.COFINS.CST = TnfCstCofins::cof99;
  m.Imposto.COFINSST = {DecItem("100"), DecItem("7.6"), Decimal(), Decimal(), DecItem("7.6")};

  TDetCollectionItem& a = ItemEsquema(n, "6102");
  a.Imposto.ICMS.CST = TnfCSTIcms::cst41;
  a.Prod.arma.New() = {TnfTipoArma::taUsoRestrito, QStringLiteral("ARM1"), QStringLiteral("CAN1"),
                       QStringLiteral("PISTOLA")};
  a.Prod.arma.New() = {TnfTipoArma::taUsoPermitido, QStringLiteral("ARM2"), QStringLiteral("CAN2"),
                       QStringLiteral("CARABINA")};
  a.Imposto.PIS.CST = TnfCstPis::pis04;
  a.Imposto.COFINS.CST = TnfCstCofins::cof06;
}

void CombustivelServicoIni(TNFe& n) {
  TDetCollectionItem& g = ItemEsquema(n, "6656");
  g.Prod.xProd = QStringLiteral("GASOLINA C COMUM");
  g.Prod.uCom = g.Prod.uTrib = QStringLiteral("L");
  g.Prod.vUnCom = g.Prod.vUnTrib = 4.4999;
  ICMSEsquema(g, TnfCSTIcms::cst00);
  TComb& c = g.Prod.comb;
  c.cProdANP = 320102001;
  c.descANP = QStringLiteral("GASOLINA C COMUM");
  c.pGLP = DecItem("1.5");
  c.CODIF = QStringLiteral("123456");
  c.qTemp = DecItem("2");
  c.UFcons = QStringLiteral("RJ");
  c.CIDE = {DecItem("2"), DecItem("0.1"), DecItem("0.2")};
  c.encerrante = {1, 2, 3, DecItem("1000"), DecItem("1002")};
  c.ICMS = {DecItem("10"), DecItem("1.8"), DecItem("20"), DecItem("3.6")};
  c.ICMSInter = {DecItem("30"), DecItem("5.4")};
  c.ICMSCons = {DecItem("40"), DecItem("7.2"), QStringLiteral("MG")};

  TDetCollectionItem& s = ItemEsquema(n, "5933");
  s.Prod.xProd = QStringLiteral("SERVICO DE INSTALACAO");
  TISSQN& q = s.Imposto.ISSQN;
  q.vBC = DecItem("100");
  q.vAliq = DecItem("5");
  q.vISSQN = DecItem("5");
  q.cMunFG = 3550308;
  q.cListServ = QStringLiteral("14.01");
  q.indISS = TnfindISS::iiExigivel;
  q.cPais = 1058;
  q.indIncentivo = TnfindIncentivo::iiNao;
}

void FechamentoCompletoIni(TNFe& n) {
  n.Avulsa = {QStringLiteral("11222333000181"), QStringLiteral("SEFAZ"), QStringLiteral("123"),
              QStringLiteral("AGENTE"), QStringLiteral("1133334444"), QStringLiteral("SP"), QStringLiteral("DAR1"),
              DiaDocumentoIni(2019, 5, 9), DecItem("12.34"), QStringLiteral("REP"), DiaDocumentoIni(2019, 5, 9)};
  n.Dest.IM = QStringLiteral("12345");
  n.Dest.Email = QStringLiteral("cliente@exemplo.com.br");
  n.Retirada.CNPJCPF = QStringLiteral("11222333000181");
  n.Retirada.xLgr = QStringLiteral("RUA A");
  n.Retirada.nro = QStringLiteral("1");
  n.Retirada.xBairro = QStringLiteral("CENTRO");
  n.Retirada.cMun = 3550308;
  n.Retirada.xMun = QStringLiteral("SAO PAULO");
  n.Retirada.UF = QStringLiteral("SP");
  n.Entrega = {};
  n.Entrega.CNPJCPF = QStringLiteral("12345678909");
  n.Entrega.xLgr = QStringLiteral("RUA B");
  n.Entrega.nro = QStringLiteral("2");
  n.Entrega.xBairro = QStringLiteral("JARDIM");
  n.Entrega.cMun = 3304557;
  n.Entrega.xMun = QStringLiteral("RIO DE JANEIRO");
  n.Entrega.UF = QStringLiteral("RJ");
  TTransp& t = n.Transp;
  t.modFrete = TnfModalidadeFrete::mfContaDestinatario;
  t.Transporta = {QStringLiteral("11444777000161"), QStringLiteral("TRANSPORTES LTDA"), QStringLiteral("123456"),
                  QStringLiteral("RUA C, 3"), QStringLiteral("SAO PAULO"), QStringLiteral("SP")};
  t.veicTransp = {QStringLiteral("ABC1234"), QStringLiteral("SP"), QStringLiteral("RNTC1")};
  t.Reboque.New() = {QStringLiteral("DEF5678"), QStringLiteral("SP"), QStringLiteral("RNTC2")};
  TVolCollectionItem& v1 = t.Vol.New();
  v1.qVol = 2;
  v1.esp = QStringLiteral("CAIXA");
  v1.marca = QStringLiteral("MARCA");
  v1.nVol = QStringLiteral("1-2");
  v1.pesoL = DecItem("10.5");
  v1.pesoB = DecItem("11.25");
  v1.Lacres.New().nLacre = QStringLiteral("L001");
  v1.Lacres.New().nLacre = QStringLiteral("L002");
  TVolCollectionItem& v2 = t.Vol.New();
  v2.qVol = 1;
  v2.esp = QStringLiteral("PALETE");
  v2.Lacres.New().nLacre = QStringLiteral("L003");
  n.InfAdic.infAdFisco = QStringLiteral("FISCO");
  n.InfAdic.infCpl = QStringLiteral("PEDIDO 123");
  n.InfAdic.obsCont.New() = {QStringLiteral("VENDEDOR"), QStringLiteral("JOSE")};
  n.InfAdic.obsFisco.New() = {QStringLiteral("REGIME"), QStringLiteral("ESPECIAL")};
  n.InfAdic.procRef.New() = {QStringLiteral("PROC1"), TnfIndicadorProcesso::ipJusticaFederal};
  n.compra = {QStringLiteral("EMPENHO1"), QStringLiteral("PED1"), QStringLiteral("CONT1")};
  n.cana.safra = QStringLiteral("2018/2019");
  n.cana.ref = QStringLiteral("05/2019");
  n.cana.qTotMes = 10.5;
  n.cana.qTotGer = 1234.125;
  n.cana.fordia.New() = {1, DecItem("3.5")};
  n.cana.deduc.New() = {QStringLiteral("TAXA"), DecItem("1.5")};
  n.procNFe.tpAmb = TnfTipoAmbiente::taProducao;
  n.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
  n.procNFe.chNFe = QStringLiteral("35190511222333000181550010000001291123456790");
  n.procNFe.dhRecbto = QDateTime(QDate(2019, 5, 10), QTime(14, 31, 5));
  n.procNFe.nProt = QStringLiteral("135190000000001");
  n.procNFe.digVal = QStringLiteral("ZGlnZXN0bw==");
  n.procNFe.cStat = 100;
  n.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

// Every group the format carries, with its totals, two instalments and
// two payments with change.
TNFe NotaCompletaIni() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.Ide.nNF = 129;
  n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(8, 0));
  ReferenciasCompletasIni(n);
  VeiculoImportadoIni(n);
  MedicamentoArmaIni(n);
  CombustivelServicoIni(n);
  FechamentoCompletoIni(n);
  documentos_referencia::TotalizarRef(n);
  n.Total.ISSQNtot.vServ = DecItem("100");
  n.Total.ISSQNtot.dCompet = DiaDocumentoIni(2019, 5, 10);
  n.Total.retTrib.vRetPIS = DecItem("0.65");
  const Decimal total = n.Total.ICMSTot.vNF;
  n.Cobr.Fat = {QStringLiteral("129"), total, Decimal(), total};
  n.Cobr.Dup.New() = {QStringLiteral("001"), DiaDocumentoIni(2019, 6, 10), DecItem("100")};
  n.Cobr.Dup.New() = {QStringLiteral("002"), DiaDocumentoIni(2019, 7, 10), total - DecItem("100")};
  n.pag.Clear();
  n.pag.New() = {TnfFormaPagamento::fpDinheiro, DecItem("150"), TtpIntegra::tiNaoInformado, QString(),
                 TnfBandeiraCartao::bcOutros, QString(), TnfIndicadorPagamento::ipVista};
  n.pag.New() = {TnfFormaPagamento::fpCartaoCredito, total - DecItem("100"), TtpIntegra::tiPagNaoIntegrado,
                 QStringLiteral("12345678000195"), TnfBandeiraCartao::bcVisa, QStringLiteral("A1B2C3"),
                 TnfIndicadorPagamento::ipPrazo};
  n.pag.vTroco = DecItem("50");
  return n;
}

QString ExportarDocumentoIni(TNFe& nfe) {
  documentos_referencia::EscreverReferencia(nfe);
  return GerarIniNFe(nfe, TnfModeloDF::moNFe);
}

TNFe ImportarDocumentoIni(const QString& texto) {
  TNFe lida;
  LerIniNFe(lida, texto, PadroesDocumentoIni());
  return lida;
}

QString DadoDocumentoIni(const char* nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/services/tests/dados/") + QString::fromLatin1(nome));
  if (!arquivo.open(QIODevice::ReadOnly)) return QStringLiteral("sem o arquivo ") + QString::fromLatin1(nome);
  return QString::fromUtf8(arquivo.readAll());
}

TEST(NFeIniDocumento, DocumentoCompletoContraArquivoFixo) {
  TNFe nfe = NotaCompletaIni();
  const QString texto = ExportarDocumentoIni(nfe);
  EXPECT_EQ(texto.toStdString(), DadoDocumentoIni("nfe_ini_completa.ini").toStdString());
}

// Read back and written again, the text differs only where the format
// leaves a value out or reads it elsewhere: the ECF model (written as
// "modelo", read from "ModECF"), the recipient's IM and the protocol (not
// read).
TEST(NFeIniDocumento, DocumentoCompletoVoltaIgualSalvoAsAssimetrias) {
  TNFe nfe = NotaCompletaIni();
  const QString texto = ExportarDocumentoIni(nfe);
  TNFe lida = ImportarDocumentoIni(texto);
  EXPECT_EQ(lida.Ide.NFref.Items(4).RefECF.modelo, TnfECFModRef::ECFModRefVazio);
  EXPECT_EQ(lida.Dest.IM, QString());
  EXPECT_EQ(lida.autXML.Count(), 0);
  EXPECT_EQ(lida.procNFe.nProt, QString());
  const QString novamente = ExportarDocumentoIni(lida);
  QString esperado = texto.left(texto.indexOf(QStringLiteral("[procNFe]")));
  esperado += QStringLiteral("[procNFe]\r\ntpAmb=1\r\nverAplic=\r\nchNFe=\r\ndhRecbto=30/12/1899\r\nnProt=\r\n"
                             "digVal=\r\ncStat=0\r\nxMotivo=\r\n");
  esperado.replace(QStringLiteral("modelo=2D\r\n"), QStringLiteral("modelo=\r\n"));
  esperado.replace(QStringLiteral("IM=12345\r\n"), QStringLiteral("IM=\r\n"));
  EXPECT_EQ(novamente.toStdString(), esperado.toStdString());
}

// Section and key names in upper case: the same document.
QString NomesEmMaiusculasIni(const QString& texto) {
  QStringList linhas = texto.split(QStringLiteral("\r\n"));
  for (QString& l : linhas) {
    const qsizetype igual = l.indexOf(u'=');
    l = l.startsWith(u'[') ? l.toUpper() : l.left(igual).toUpper() + l.mid(igual);
  }
  return linhas.join(QStringLiteral("\r\n"));
}

TEST(NFeIniDocumento, NomesEmMaiusculasLemComoOTextoExportado) {
  TNFe nfe = NotaCompletaIni();
  const QString texto = ExportarDocumentoIni(nfe);
  const QString maiusculas = NomesEmMaiusculasIni(texto);
  ASSERT_TRUE(maiusculas.contains(QStringLiteral("[PRODUTO001]\r\nNITEM=1\r\n")));
  TNFe a = ImportarDocumentoIni(texto);
  TNFe b = ImportarDocumentoIni(maiusculas);
  EXPECT_EQ(ExportarDocumentoIni(b).toStdString(), ExportarDocumentoIni(a).toStdString());
}

// What the format does not carry is left out of the originals, so that the
// document read back writes the same XML.
void SemAssimetriasIni(TNFe& n) {
  n.infRespTec = {};
  n.autXML.Clear();
  n.signature = {};
  n.infNFeSupl = {};
}

TEST(NFeIniDocumento, DocumentosDeReferenciaVoltamComOMesmoXML) {
  for (const documentos_referencia::DocumentoReferencia& ref : documentos_referencia::DocumentosReferencia()) {
    SCOPED_TRACE(ref.nome);
    TNFe original = ref.montar();
    SemAssimetriasIni(original);
    const QString xml = documentos_referencia::EscreverReferencia(original).xml;
    TNFe lida = ImportarDocumentoIni(GerarIniNFe(original, TnfModeloDF::moNFe));
    EXPECT_EQ(documentos_referencia::EscreverReferencia(lida).xml.toStdString(), xml.toStdString());
  }
}

TEST(NFeIniDocumento, MedicamentosAbaixoDe400SePerdem) {
  TNFe n = documentos_referencia::NotaCombustivel310Ref();
  n.Det.Items(0).Prod.med.New() = {QString(), QString(), QStringLiteral("L1"), DecItem("1"),
                                   DiaDocumentoIni(2019, 1, 1), DiaDocumentoIni(2020, 1, 1), DecItem("9")};
  const QString texto = ExportarDocumentoIni(n);
  EXPECT_TRUE(texto.contains(QStringLiteral("[Medicamento001001]\r\nnLote=L1\r\nqLote=1\r\ndFab=01/01/2019\r\n")));
  EXPECT_EQ(ImportarDocumentoIni(texto).Det.Items(0).Prod.med.Count(), 0);
}

// ---- when the export writes a section ----

struct CasoSecaoExportadaIni {
  const char* nome;
  std::function<void(TNFe&)> preparar;
  std::vector<const char*> contem;
  std::vector<const char*> naoContem;
};

const CasoSecaoExportadaIni CasosSecaoExportadaIni[] = {
    {"combustivel sem cProdANP nao escreve nenhuma das seis secoes",
     [](TNFe& n) {
       TComb& c = n.Det.Items(0).Prod.comb;
       c.CIDE.vCIDE = DecItem("1");
       c.ICMSInter.vBCICMSSTDest = DecItem("1");
       c.ICMSCons.vBCICMSSTCons = DecItem("1");
     },
     {},
     {"[Combustivel", "[CIDE", "[encerrante", "[ICMSComb", "[ICMSInter", "[ICMSCons"}},
    {"IPI zerado com cEnq 999 e escrito",
     [](TNFe& n) { n.Det.Items(0).Imposto.IPI.cEnq = QStringLiteral("999"); },
     {"[IPI001]\r\nCST=00\r\ncEnq=999\r\n"},
     {}},
    {"IPI vazio nao e escrito", [](TNFe& n) { n.Det.Items(0).Imposto.IPI = {}; }, {}, {"[IPI001]"}},
    {"PIS de CST 04 escreve so o CST",
     [](TNFe& n) { n.Det.Items(0).Imposto.PIS.CST = TnfCstPis::pis04; },
     {"[PIS001]\r\nCST=04\r\n[COFINS001]"},
     {}},
    {"PIS de CST 03 por quantidade",
     [](TNFe& n) {
       TPIS& p = n.Det.Items(0).Imposto.PIS;
       p.CST = TnfCstPis::pis03;
       p.qBCProd = DecItem("2");
       p.vAliqProd = DecItem("0.25");
     },
     {"[PIS001]\r\nCST=03\r\nqBCProd=2\r\nvAliqProd=0,25\r\nvPIS=1,65\r\n[COFINS001]"},
     {}},
    {"lacunas: referencia vazia, exportacao sem nDraw, NVE e lote vazios encerram",
     [](TNFe& n) {
       n.Ide.NFref.New();
       n.Ide.NFref.New().refNFe = QStringLiteral("35190511222333000181550010000000011000000013");
       TProd& p = n.Det.Items(0).Prod;
       p.detExport.New().nRE = QStringLiteral("SEM DRAWBACK");
       p.detExport.New().nDraw = QStringLiteral("D2");
       p.NVE.New().NVE = QStringLiteral("AA0001");
       p.NVE.New();
       p.NVE.New().NVE = QStringLiteral("AA0003");
       p.rastro.New();
       p.rastro.New().nLote = QStringLiteral("L2");
     },
     {"[NFRef002]\r\nTipo=NFe\r\n", "[detExport001002]\r\nnDraw=D2\r\n", "[NVE001001]\r\nNVE=AA0001\r\n"},
     {"[NFRef001]", "[detExport001001]", "[NVE001002]", "[NVE001003]", "[Rastro"}},
    {"sem pagamentos nao ha vTroco",
     [](TNFe& n) {
       n.pag.Clear();
       n.pag.vTroco = DecItem("5");
     },
     {},
     {"[pag", "vTroco"}},
    {"grupos opcionais vazios nao sao escritos", [](TNFe&) {},
     {"[cana]\r\nsafra=\r\n", "[Fatura]\r\nnFat=\r\n"},
     {"[Avulsa]", "[Retirada]", "[Entrega]", "[Exporta]", "[Compra]", "[Veiculo", "[impostoDevol", "[II001]",
      "[ISSQN001]", "[PISST", "[COFINSST", "idEstrangeiro", "[autXML", "[infRespTec"}},
    {"exporta com UFSaidaPais e compra sem empenho",
     [](TNFe& n) {
       n.exporta.UFSaidaPais = QStringLiteral("SP");
       n.compra.xPed = QStringLiteral("PEDIDO");
     },
     {"[Exporta]\r\nUFembarq=\r\nxLocEmbarq=\r\nUFSaidaPais=SP\r\n"},
     {"[Compra]"}},
    {"DI: AFRMM so por via maritima, terceiro so fora da conta propria",
     [](TNFe& n) {
       TDICollectionItem& di = n.Det.Items(0).Prod.DI.New();
       di.nDi = QStringLiteral("DI1");
       di.tpViaTransp = TnfTipoViaTransp::tvAerea;
       di.vAFRMM = DecItem("9");
       di.tpIntermedio = TnfTipoIntermedio::tiContaPropria;
       di.CNPJ = QStringLiteral("11444777000161");
       n.Det.Items(0).Prod.DI.New();
       n.Det.Items(0).Prod.DI.New().nDi = QStringLiteral("DI3");
     },
     {"cExportador=\r\ntpViaTransp=4\r\ntpIntermedio=1\r\n[ICMS001]"},
     {"vAFRMM", "UFTerceiro", "[DI001002]", "[DI001003]"}},
};

TEST(NFeIniDocumento, CondicoesDeEscritaDasSecoes) {
  for (const CasoSecaoExportadaIni& c : CasosSecaoExportadaIni) {
    SCOPED_TRACE(c.nome);
    TNFe nfe = documentos_referencia::NotaUmItemRef();
    nfe.infRespTec = {};
    c.preparar(nfe);
    const QString texto = ExportarDocumentoIni(nfe);
    for (const char* f : c.contem) EXPECT_TRUE(texto.contains(QString::fromUtf8(f))) << f;
    for (const char* f : c.naoContem) EXPECT_FALSE(texto.contains(QString::fromUtf8(f))) << f;
  }
}

// ---- the older names of the item sections ----

struct CasoItemAntigoIni {
  const char* nome;
  const char* ini;
  std::function<void(const TDetCollectionItem&)> conferir;
};

const CasoItemAntigoIni CasosItemAntigoIni[] = {
    {"DI com adi e nSeqAdi pelo numero",
     "[DI001001]\nNumeroDI=123\nDataRegistroDI=02/05/2019\nUFDesembaraco=SP\n"
     "[adi001001001]\nNumeroAdicao=1\nCodigoFabricante=F1\nDescontoADI=1,5\n"
     "[LADI001001002]\nnAdicao=1\nnSeqAdi=7\n[adi001001002]\nnAdicao=9\n",
     [](const TDetCollectionItem& d) {
       ASSERT_EQ(d.Prod.DI.Count(), 1);
       const TDICollectionItem& di = d.Prod.DI.Items(0);
       EXPECT_EQ(di.nDi, QStringLiteral("123"));
       EXPECT_EQ(di.dDi, DiaDocumentoIni(2019, 5, 2));
       EXPECT_EQ(di.UFDesemb, QStringLiteral("SP"));
       ASSERT_EQ(di.adi.Count(), 2);
       EXPECT_EQ(di.adi.Items(0).nSeqAdi, 1);
       EXPECT_EQ(di.adi.Items(0).cFabricante, QStringLiteral("F1"));
       EXPECT_EQ(di.adi.Items(0).vDescDI, DecItem("1.5"));
       EXPECT_EQ(di.adi.Items(1).nSeqAdi, 7);
     }},
    {"veicProd, med e comb",
     "[veicProd001]\nChassi=CH1\nCM3=1600\nCMKG=900\nanoMod=2020\n"
     "[med001001]\ncProdANVISA=A1\nvPMC=3,5\ndVal=01-02-2020\n"
     "[comb001]\ncProdANP=210203001\nUFCons=SP\n[CIDE001]\nqBCprod=3\n[encerrante001]\nnBico=0x0A\n"
     "[ICMSInter001]\nvBCICMSSTDest=FIM\nvICMSSTDest=9\n[ICMSCons001]\nvBCICMSSTCons=4\nUFCons=MG\n",
     [](const TDetCollectionItem& d) {
       EXPECT_EQ(d.Prod.veicProd.chassi, QStringLiteral("CH1"));
       EXPECT_EQ(d.Prod.veicProd.Cilin, QStringLiteral("1600"));
       EXPECT_EQ(d.Prod.veicProd.CMT, QStringLiteral("900"));
       EXPECT_EQ(d.Prod.veicProd.condVeic, TnfCondicaoVeiculo::cvAcabado);
       EXPECT_EQ(d.Prod.veicProd.tpOP, TnfTipoOperacao::toOutros);
       ASSERT_EQ(d.Prod.med.Count(), 1);
       EXPECT_EQ(d.Prod.med.Items(0).dVal, DiaDocumentoIni(2020, 2, 1));
       const TComb& c = d.Prod.comb;
       EXPECT_EQ(c.cProdANP, 210203001);
       EXPECT_EQ(c.UFcons, QStringLiteral("SP"));
       EXPECT_EQ(c.CIDE.qBCProd, Decimal(3));
       EXPECT_EQ(c.encerrante.nBico, 10);
       EXPECT_EQ(c.ICMSInter.vICMSSTDest, Decimal());
       EXPECT_EQ(c.ICMSCons.vBCICMSSTCons, Decimal(4));
       EXPECT_EQ(c.ICMSCons.UFcons, QStringLiteral("MG"));
     }},
    {"impostos pelas chaves antigas",
     "[ICMS001]\nCST=10\nOrigem=1\nValorBase=100\nAliquota=18\nValorST=5\nValorBaseFCPSTRes=3\n"
     "[IPI001]\nCST=50\nCodigoEnquadramento=999\nValorBase=10\nAliquota=5\nValor=0,5\nQuantidadeSelos=x\n"
     "[II001]\nValorBase=\nvBC=20\nValorII=2\n"
     "[PIS001]\nCST=99\nValorBase=10\nAliquota=1,65\npPIS=9\nValor=0,17\n"
     "[COFINSST001]\nvBC=30\nAliquotaPerc=3\nValorCOFINSST=0,9\n"
     "[ISSQN001]\nValorBase=50\nMunicipioFatoGerador=3550308\nCodigoServico=14.01\n",
     [](const TDetCollectionItem& d) {
       const TImposto& i = d.Imposto;
       EXPECT_EQ(i.ICMS.CST, TnfCSTIcms::cst10);
       EXPECT_EQ(i.ICMS.orig, TnfOrigemMercadoria::oeEstrangeiraImportacaoDireta);
       EXPECT_EQ(i.ICMS.vICMSST, Decimal(5));
       EXPECT_EQ(i.ICMS.vBCFCPSTRet, Decimal(3));
       EXPECT_EQ(i.IPI.CST, TnfCstIpi::ipi50);
       EXPECT_EQ(i.IPI.cEnq, QStringLiteral("999"));
       EXPECT_EQ(i.IPI.vIPI, DecItem("0.5"));
       EXPECT_EQ(i.IPI.qSelo, 0);
       EXPECT_EQ(i.II.vBc, Decimal());
       EXPECT_EQ(i.II.vII, Decimal(2));
       EXPECT_EQ(i.PIS.pPIS, DecItem("1.65"));
       EXPECT_EQ(i.PIS.vPIS, DecItem("0.17"));
       EXPECT_EQ(i.COFINSST.vBC, Decimal(30));
       EXPECT_EQ(i.COFINSST.pCOFINS, Decimal(3));
       EXPECT_EQ(i.COFINSST.vCOFINS, DecItem("0.9"));
       EXPECT_EQ(i.ISSQN.cMunFG, 3550308);
       EXPECT_EQ(i.ISSQN.cPais, 1058);
       EXPECT_EQ(i.ISSQN.cListServ, QStringLiteral("14.01"));
     }},
};

TEST(NFeIniDocumento, SecoesDoItemPelosNomesAntigos) {
  for (const CasoItemAntigoIni& c : CasosItemAntigoIni) {
    SCOPED_TRACE(c.nome);
    const TNFe n = ImportarDocumentoIni(QStringLiteral("[Produto001]\nCodigo=A\n") + QString::fromUtf8(c.ini));
    ASSERT_EQ(n.Det.Count(), 1);
    c.conferir(n.Det.Items(0));
  }
}

}  // namespace
