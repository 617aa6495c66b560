// det, prod with its special groups, and the head of imposto: one whole
// item against its expected reading, then a table of the edges, each row
// stating fragments that must appear (in order), fragments that must not,
// and the alerts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/relogio.h"
#include "nfe/model/chave_acesso.h"
#include "nfe/model/tests/escritor_itens_apoio.h"

namespace {

// A plain sale of goods: ICMS00, PIS and COFINS not taxed.
void ItemSimplesProduto(TDetCollectionItem& d) {
  TProd& p = d.Prod;
  p.cProd = "001";
  p.cEAN = "SEM GTIN";
  p.xProd = "CAMISETA";
  p.NCM = "61091000";
  p.SetCFOP("5.102");
  p.uCom = "UN";
  p.qCom = DecItem("2");
  p.vUnCom = 10.5;
  p.vProd = DecItem("21");
  p.cEANTrib = "SEM GTIN";
  p.uTrib = "UN";
  p.qTrib = DecItem("2");
  p.vUnTrib = 10.5;
  TICMS& icms = d.Imposto.ICMS;
  icms.CST = TnfCSTIcms::cst00;
  icms.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  icms.vBC = DecItem("21");
  icms.pICMS = DecItem("18");
  icms.vICMS = DecItem("3.78");
  d.Imposto.PIS.CST = TnfCstPis::pis07;
  d.Imposto.COFINS.CST = TnfCstCofins::cof07;
}

#define PROD_SIMPLES_INICIO "prod{cProd=001 cEAN=SEM GTIN xProd=CAMISETA NCM=61091000"
#define PROD_SIMPLES_FIM                                                                                       \
  "CFOP=5102 uCom=UN qCom=2.0000 vUnCom=10.5000000000 vProd=21.00 cEANTrib=SEM GTIN uTrib=UN qTrib=2.0000 " \
  "vUnTrib=10.5000000000 indTot=1"

TEST(EscritorItensNFe, ItemSimplesCompleto) {
  EscritaItem e(4.0);
  ItemSimplesProduto(e.Item());
  e.Item().Imposto.vTotTrib = DecItem("5.5");
  e.Item().infAdProd = "COR AZUL";
  e.W().GerarGrupoDet();
  EXPECT_EQ(ResumoXmlItem(e.Xml()).toStdString(),
            "det[nItem=1]{" PROD_SIMPLES_INICIO " " PROD_SIMPLES_FIM "} imposto{vTotTrib=5.50 "
            "ICMS{ICMS00{orig=0 CST=00 modBC=3 vBC=21.00 pICMS=18.0000 vICMS=3.78}} PIS{PISNT{CST=07}} "
            "COFINS{COFINSNT{CST=07}}} infAdProd=COR AZUL}");
  EXPECT_TRUE(e.Alertas().isEmpty()) << e.Alertas().join(u'\n').toStdString();
  // The tag path of a later alert no longer holds the item.
  EXPECT_EQ(e.W().Gerador.FTagNivel, QString());
}

struct CasoItemNFe {
  const char* nome;
  double versao;
  int modelo;
  std::function<void(TNFe&)> preparar;  // the document holds one plain item already
  std::vector<const char*> contem;
  std::vector<const char*> naoContem = {};
  std::vector<const char*> alertas = {};
};

TDetCollectionItem& NovoItemNFe(TNFe& nfe, int nItem) {
  TDetCollectionItem& d = nfe.Det.New();
  ItemSimplesProduto(d);
  d.Prod.nItem = nItem;
  return d;
}

TDICollectionItem& NovaDINFe(TProd& p, TnfTipoViaTransp via) {
  TDICollectionItem& di = p.DI.New();
  di.nDi = "190123456789";
  di.dDi = QDateTime(QDate(2019, 5, 2), QTime(0, 0));
  di.xLocDesemb = "SANTOS";
  di.UFDesemb = "SP";
  di.dDesemb = QDateTime(QDate(2019, 5, 3), QTime(0, 0));
  di.tpViaTransp = via;
  di.tpIntermedio = TnfTipoIntermedio::tiContaPropria;
  di.cExportador = "EXP01";
  TAdiCollectionItem& adi = di.adi.New();
  adi.nAdicao = 1;
  adi.nSeqAdi = 1;
  adi.cFabricante = "FAB01";
  return di;
}

TmedCollectionItem& NovoMedicamentoNFe(TProd& p, const char* anvisa) {
  TmedCollectionItem& m = p.med.New();
  m.cProdANVISA = anvisa;
  m.vPMC = DecItem("30");
  return m;
}

TComb& CombustivelNFe(TProd& p, int anp) {
  p.comb.cProdANP = anp;
  p.comb.descANP = "GLP";
  p.comb.UFcons = "SP";
  return p.comb;
}

std::vector<CasoItemNFe> CasosItensNFe() {
  auto item = [](TNFe& n) -> TDetCollectionItem& { return n.Det.Items(0); };
  auto prod = [](TNFe& n) -> TProd& { return n.Det.Items(0).Prod; };
  return {
      {"itens numerados pelo chamador", 4.0, 55,
       [](TNFe& n) {
         n.Det.Items(0).Prod.nItem = 10;
         NovoItemNFe(n, 20);
         NovoItemNFe(n, 30);
       },
       {"det[nItem=10]{", "det[nItem=20]{", "det[nItem=30]{"}},
      {"descricao de homologacao so no item 1 da NFC-e", 4.0, 65,
       [](TNFe& n) {
         n.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
         NovoItemNFe(n, 2).Prod.xProd = "CALCA";
       },
       {"det[nItem=1]{prod{cProd=001 cEAN=SEM GTIN xProd=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR "
        "FISCAL NCM",
        "det[nItem=2]{prod{cProd=001 cEAN=SEM GTIN xProd=CALCA NCM"}},
      {"NFC-e em producao mantem a descricao", 4.0, 65, [](TNFe&) {}, {"xProd=CAMISETA"}},
      {"NF-e em homologacao mantem a descricao", 4.0, 55,
       [](TNFe& n) { n.Ide.tpAmb = TnfTipoAmbiente::taHomologacao; }, {"xProd=CAMISETA"}},
      {"GTIN valido", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).cEAN = "7891000315507";
         prod(n).cEANTrib = "7891000315507";
       },
       {"cEAN=7891000315507", "cEANTrib=7891000315507"}},
      {"GTIN invalido nas duas unidades", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).cEAN = "7891000315508";
         prod(n).cEANTrib = "123";
       },
       {"cEAN=7891000315508", "cEANTrib=123"}, {},
       {"ID:I03/cEAN(Código de Barra do Item) - GTIN inválido.",
        "ID:I12/cEANTrib(Código de Barra do Item Tributação) - GTIN inválido."}},
      {"GTIN vazio escreve elemento vazio", 4.0, 55, [prod](TNFe& n) { prod(n).cEAN.clear(); },
       {"cEAN= xProd=CAMISETA"}},
      {"CEST com pontos em 4.00", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).CEST = "28.038.00";
         prod(n).indEscala = TnfIndEscala::ieRelevante;
         prod(n).CNPJFab = "11222333000181";
         prod(n).cBenef = "SP123456";
       },
       {"NCM=61091000 CEST=2803800 indEscala=S CNPJFab=11222333000181 cBenef=SP123456 CFOP=5102"}},
      {"sem CEST so o beneficio", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).indEscala = TnfIndEscala::ieRelevante;
         prod(n).CNPJFab = "11222333000181";
         prod(n).cBenef = "SP123456";
       },
       {"NCM=61091000 cBenef=SP123456 CFOP=5102"}, {"CEST", "indEscala", "CNPJFab"}},
      {"CEST antes de 4.00", 3.10, 55,
       [prod](TNFe& n) {
         prod(n).CEST = "28.038.00";
         prod(n).cBenef = "SP123456";
         prod(n).indEscala = TnfIndEscala::ieRelevante;
       },
       {"NCM=61091000 CEST=2803800 CFOP=5102"}, {"cBenef", "indEscala"}},
      {"valor unitario de dez casas", 4.0, 55, [prod](TNFe& n) { prod(n).vUnCom = 1.2345678901; },
       {"vUnCom=1.2345678901 vProd"}},
      {"valor unitario antes de 2.00", 1.10, 55,
       [prod](TNFe& n) {
         prod(n).vUnCom = 1.2345678901;
         prod(n).NCM.clear();
       },
       {"xProd=CAMISETA CFOP=5102", "vUnCom=1.2346 vProd", "vUnTrib=10.5000"},
       {"indTot", "NCM"}},
      {"valores opcionais e pedido", 4.0, 55,
       [prod](TNFe& n) {
         TProd& p = prod(n);
         p.EXTIPI = "01";
         p.vFrete = DecItem("1");
         p.vSeg = DecItem("2");
         p.vDesc = DecItem("3");
         p.vOutro = DecItem("4");
         p.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe;
         p.xPed = "PED-9";
         p.nItemPed = "00.00.12";
         p.nFCI = "B01F70AF-10BF-4B1F-848C-65FF57F616FE";
       },
       {"NCM=61091000 EXTIPI=01 CFOP", "vFrete=1.00 vSeg=2.00 vDesc=3.00 vOutro=4.00 indTot=0 xPed=PED-9 "
        "nItemPed=000012 nFCI=B01F70AF-10BF-4B1F-848C-65FF57F616FE}"}},
      {"NVE valida, invalida e vazia", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).NVE.New().NVE = "AB1234";
         prod(n).NVE.New().NVE = "A12345";
         prod(n).NVE.New().NVE = "";
       },
       {"NCM=61091000 NVE=AB1234 NVE=A12345 CFOP"}, {},
       {"ID:I05a/NVE(Nomenclatura de Valor Aduaneiro e Estatística) - Conteúdo inválido.",
        "ID:I05a/NVE(Nomenclatura de Valor Aduaneiro e Estatística) - Conteúdo inválido."}},
      {"nove NVE", 4.0, 55,
       [prod](TNFe& n) {
         for (int k = 0; k < 9; ++k) prod(n).NVE.New().NVE = "AB1234";
       },
       {"NVE=AB1234"}, {},
       {"ID:I05a/NVE(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 8."}},
      {"DI maritima com AFRMM zero", 4.0, 55,
       [prod](TNFe& n) {
         prod(n).SetCFOP("3102");
         NovaDINFe(prod(n), TnfTipoViaTransp::tvMaritima);
       },
       {"indTot=1 DI{nDI=190123456789 dDI=2019-05-02 xLocDesemb=SANTOS UFDesemb=SP dDesemb=2019-05-03 "
        "tpViaTransp=1 vAFRMM=0.00 tpIntermedio=1 cExportador=EXP01 adi{nAdicao=1 nSeqAdic=1 cFabricante=FAB01}}}",
        "II{vBC=0.00 vDespAdu=0.00 vII=0.00 vIOF=0.00}"}},
      {"DI rodoviaria sem AFRMM", 4.0, 55,
       [prod](TNFe& n) {
         TDICollectionItem& di = NovaDINFe(prod(n), TnfTipoViaTransp::tvRodoviaria);
         di.CNPJ = "11222333000181";
         di.UFTerceiro = "PR";
         di.adi.Items(0).vDescDI = DecItem("1.5");
         di.adi.Items(0).nDraw = "191234567";
       },
       {"tpViaTransp=7 tpIntermedio=1 CNPJ=11222333000181 UFTerceiro=PR cExportador=EXP01 adi{nAdicao=1 nSeqAdic=1 "
        "cFabricante=FAB01 vDescDI=1.50 nDraw=191234567}"},
       {"vAFRMM"}},
      {"DI antes de 3.00", 2.0, 55, [prod](TNFe& n) { NovaDINFe(prod(n), TnfTipoViaTransp::tvMaritima); },
       {"dDesemb=2019-05-03 cExportador=EXP01"}, {"tpViaTransp", "vAFRMM"}},
      {"DI com numero, UF e drawback invalidos", 4.0, 55,
       [prod](TNFe& n) {
         TDICollectionItem& di = NovaDINFe(prod(n), TnfTipoViaTransp::tvAerea);
         di.nDi = "123";
         di.UFDesemb = "XX";
         di.UFTerceiro = "YY";
         di.adi.Items(0).nDraw = "191234560";
       },
       {"nDI=123"}, {},
       {"ID:I19/nDI(Numero do Documento de Importação DI/DSI/DA) - Conteúdo inválido.",
        "ID:I22/UFDesemb(Sigla da UF onde ocorreu o Desembaraço Aduaneiro) - Conteúdo inválido.",
        "ID:I23e/UFTerceiro(Sigla da UF) - Conteúdo inválido.",
        "ID:I29a/nDraw(Número do Drawback) - Conteúdo inválido."}},
      {"cento e uma adicoes", 4.0, 55,
       [prod](TNFe& n) {
         TDICollectionItem& di = NovaDINFe(prod(n), TnfTipoViaTransp::tvMaritima);
         for (int k = 2; k <= 101; ++k) di.adi.New() = {1, k, "FAB01", {}, {}};
       },
       {"adi{nAdicao=1 nSeqAdic=101 cFabricante=FAB01}}"}, {},
       {"ID:I25/adi(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 100."}},
      {"quinhentas e uma armas", 4.0, 55,
       [prod](TNFe& n) {
         for (int k = 0; k < 501; ++k) prod(n).arma.New() = {TnfTipoArma::taUsoPermitido, "S1", "C1", "REVOLVER"};
       },
       {"arma{tpArma=0 nSerie=S1 nCano=C1 descr=REVOLVER}}"}, {},
       {"ID:L01/arma(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 500."}},
      {"exportacao indireta", 4.0, 55,
       [prod](TNFe& n) {
         TdetExportCollectionItem& e = prod(n).detExport.New();
         e.nDraw = "191234567";
         e.nRE = "191234567001";
         e.chNFe = "3519 0511 2223 3300 0181 5500 1000 0000 0110 0000 0013";
         e.qExport = DecItem("2");
         prod(n).detExport.New().nDraw = "191234567";
       },
       {"indTot=1 detExport{nDraw=191234567 exportInd{nRE=191234567001 "
        "chNFe=35190511222333000181550010000000011000000013 qExport=2.0000}} detExport{nDraw=191234567}}"}},
      {"exportacao com registro e chave invalidos", 4.0, 55,
       [prod](TNFe& n) {
         TdetExportCollectionItem& e = prod(n).detExport.New();
         e.nRE = "191234567000";
         e.chNFe = "35190511222333000181550010000000011000000014";
         e.qExport = DecItem("2");
       },
       {"exportInd{nRE=191234567000"}, {},
       {"ID:I53/nRE(Número do Registro de Exportação) - Conteúdo inválido.",
        "ID:I54/chNFe(Chave de acesso das NF-e referenciadas) - Conteúdo inválido."}},
      {"rastro em 4.00", 4.0, 55,
       [prod](TNFe& n) {
         TRastroCollectionItem& r = prod(n).rastro.New();
         r.nLote = "L1";
         r.qLote = DecItem("1.5");
         r.dFab = QDateTime(QDate(2019, 1, 2), QTime(0, 0));
         r.dVal = QDateTime(QDate(2020, 1, 2), QTime(0, 0));
         r.cAgreg = "AG";
       },
       {"indTot=1 rastro{nLote=L1 qLote=1.500 dFab=2019-01-02 dVal=2020-01-02 cAgreg=AG}}"}},
      {"rastro antes de 4.00", 3.10, 55, [prod](TNFe& n) { prod(n).rastro.New().nLote = "L1"; }, {"indTot=1}"},
       {"rastro"}},
      {"veiculo novo", 4.0, 55,
       [prod](TNFe& n) { VeiculoNovoItem(prod(n).veicProd); },
       {"veicProd{tpOp=1 chassi=9BWZZZ377VT004251 cCor=0001 xCor=BRANCO pot=100 cilin=1600 pesoL=1000 pesoB=1100 "
        "nSerie=123 tpComb=02 nMotor=M1 CMT=000001100 dist=2500 anoMod=2019 anoFab=2019 tpPint=S tpVeic=6 "
        "espVeic=1 VIN=N condVeic=1 cMod=123456 cCorDENATRAN=16 lota=5 tpRest=0}"}},
      {"veiculo antes de 2.00", 1.10, 55,
       [prod](TNFe& n) {
         prod(n).veicProd.chassi = "9BWZZZ377VT004251";
         prod(n).veicProd.Cilin = "1600";
         prod(n).veicProd.CMT = "000001100";
         prod(n).veicProd.cCorDENATRAN = "16";
       },
       {"CM3=1600", "CMKG=000001100"}, {"cilin", "CMT", "cCorDENATRAN", "lota"},
       {"ID:J04/cCor", "ID:J05/xCor", "ID:J06/pot", "ID:J11/tpComb"}},
      {"sem chassi sem veiculo", 4.0, 55, [prod](TNFe& n) { prod(n).veicProd.chassi = "   "; }, {"indTot=1}"},
       {"veicProd"}},
      {"dois medicamentos em 4.00", 4.0, 55,
       [prod](TNFe& n) {
         NovoMedicamentoNFe(prod(n), "1234567890123");
         NovoMedicamentoNFe(prod(n), "ISENTO").xMotivoIsencao = "RESOLUCAO";
       },
       {"med{cProdANVISA=1234567890123 vPMC=30.00} med{cProdANVISA=ISENTO xMotivoIsencao=RESOLUCAO vPMC=30.00}"}, {},
       {"ID:K01/med(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 1."}},
      {"medicamento de seis caracteres", 4.0, 55, [prod](TNFe& n) { NovoMedicamentoNFe(prod(n), "123456"); },
       {"med{cProdANVISA=123456 vPMC=30.00}"}, {},
       {"ID:K01a/cProdANVISA(Código de Produto da ANVISA) - Valor inválido.."}},
      {"medicamentos antes de 4.00", 3.10, 55,
       [prod](TNFe& n) {
         TmedCollectionItem& m = NovoMedicamentoNFe(prod(n), "1234567890123");
         m.nLote = "L1";
         m.qLote = DecItem("2");
         m.dFab = QDateTime(QDate(2019, 1, 2), QTime(0, 0));
         m.dVal = QDateTime(QDate(2020, 1, 2), QTime(0, 0));
         NovoMedicamentoNFe(prod(n), "1234567890123").nLote = "L2";
       },
       {"med{nLote=L1 qLote=2.000 dFab=2019-01-02 dVal=2020-01-02 vPMC=30.00} med{nLote=L2"}, {"cProdANVISA"},
       {"ID:K04/dFab", "ID:K05/dVal"}},
      {"arma", 4.0, 55,
       [prod](TNFe& n) {
         TarmaCollectionItem& a = prod(n).arma.New();
         a.tpArma = TnfTipoArma::taUsoRestrito;
         a.nSerie = "S1";
         a.nCano = "C1";
         a.descr = "PISTOLA";
       },
       {"indTot=1 arma{tpArma=1 nSerie=S1 nCano=C1 descr=PISTOLA}}"}},
      {"GLP com 100 e 99.5", 4.0, 55,
       [prod](TNFe& n) {
         TComb& c = CombustivelNFe(prod(n), 210203001);
         c.pGLP = DecItem("100");
         c.pGNn = DecItem("99.5");
         c.vPart = DecItem("3.5");
       },
       {"comb{cProdANP=210203001 descANP=GLP pGLP=100.00 pGNn=99.5000 pGNi=0.0000 vPart=3.50 UFCons=SP}"}},
      {"combustivel com CODIF, CIDE e encerrante", 4.0, 55,
       [prod](TNFe& n) {
         TComb& c = CombustivelNFe(prod(n), 320102001);
         c.descANP = "GASOLINA C COMUM";
         c.pGLP = DecItem("100");
         c.CODIF = "123";
         c.qTemp = DecItem("50");
         c.CIDE.qBCProd = DecItem("50");
         c.CIDE.vAliqProd = DecItem("0.1");
         c.CIDE.vCIDE = DecItem("5");
         c.encerrante.nBico = 1;
         c.encerrante.nTanque = 2;
         c.encerrante.vEncIni = DecItem("1000");
         c.encerrante.vEncFin = DecItem("1050");
       },
       {"comb{cProdANP=320102001 descANP=GASOLINA C COMUM CODIF=123 qTemp=50.0000 UFCons=SP CIDE{qBCProd=50.0000 "
        "vAliqProd=0.1000 vCIDE=5.00} encerrante{nBico=1 nTanque=2 vEncIni=1000.000 vEncFin=1050.000}}"},
       {"pGLP"}},
      {"combustivel antes de 4.00", 3.10, 55,
       [prod](TNFe& n) {
         TComb& c = CombustivelNFe(prod(n), 320102001);
         c.pMixGN = DecItem("12.5");
         c.UFcons = "XX";
       },
       {"comb{cProdANP=320102001 pMixGN=12.5000 UFCons=XX}"}, {"descANP"},
       {"ID:L120/UFcons(Sigla da UF de consumo) - Conteúdo inválido."}},
      {"combustivel com ICMS antes de 2.00", 1.10, 55,
       [prod](TNFe& n) {
         TComb& c = CombustivelNFe(prod(n), 320102001);
         c.ICMS.vICMS = DecItem("10");
         c.ICMSCons.UFcons = "RJ";
       },
       {"comb{cProdANP=320102001 ICMSComb{vBCICMS=0.00 vICMS=10.00 vBCICMSST=0.00 vICMSST=0.00} "
        "ICMSInter{vBCICMSSTDest=0.00 vICMSSTDest=0.00} ICMSCons{vBCICMSSTCons=0.00 vICMSSTCons=0.00 UFcons=RJ}}"},
       {"UFCons="}},
      {"RECOPI invalido", 4.0, 55, [prod](TNFe& n) { prod(n).nRECOPI = "20190510123456789011"; },
       {"indTot=1 nRECOPI=20190510123456789011}"}, {},
       {"ID:L109/nRECOPI(Número do RECOPI) - Conteúdo inválido."}},
      {"servico em 4.00", 4.0, 55,
       [item](TNFe& n) {
         TDetCollectionItem& d = item(n);
         d.Imposto.ISSQN.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
         d.Imposto.ISSQN.vBC = DecItem("21");
         d.Imposto.ISSQN.cMunFG = 3550308;
         d.Imposto.ISSQN.cListServ = "14.01";
         d.Imposto.IPI.CST = TnfCstIpi::ipi99;
         d.Imposto.IPI.vIPI = DecItem("1");
         d.Prod.SetCFOP("3102");
       },
       {"imposto{IPI{cEnq=999 IPITrib{CST=99", "ISSQN{vBC=21.00", "PIS{PISNT"}, {"ICMS{", "II{"}},
      {"servico pela lista sem situacao em 4.00", 4.0, 55,
       [item](TNFe& n) {
         item(n).Imposto.ISSQN.cMunFG = 3550308;
         item(n).Imposto.ISSQN.cListServ = "14.01";
       },
       {"imposto{ISSQN{"}, {"ICMS{"}},
      {"lista sem situacao em 3.00 nao e servico", 3.0, 55,
       [item](TNFe& n) {
         item(n).Imposto.ISSQN.cMunFG = 3550308;
         item(n).Imposto.ISSQN.cListServ = "1401";
       },
       {"imposto{ICMS{"}, {"ISSQN"}},
      {"servico antes de 3.00 sem IPI", 2.0, 55,
       [item](TNFe& n) {
         TDetCollectionItem& d = item(n);
         d.Imposto.ISSQN.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
         d.Imposto.ISSQN.cMunFG = 3550308;
         d.Imposto.ISSQN.cListServ = "1401";
         d.Imposto.IPI.CST = TnfCstIpi::ipi99;
         d.Imposto.IPI.vIPI = DecItem("1");
       },
       {"imposto{ISSQN{vBC=0.00 vAliq=0.00 vISSQN=0.00 cMunFG=3550308 cListServ=1401 cSitTrib=N} PIS"}, {"IPI"}},
      {"partilha para o destino e devolucao", 4.0, 55,
       [item](TNFe& n) {
         TDetCollectionItem& d = item(n);
         d.Imposto.ICMSUFDest.pICMSInterPart = DecItem("100");
         d.Imposto.ICMSUFDest.pICMSInter = DecItem("12");
         d.pDevol = DecItem("100");
         d.vIPIDevol = DecItem("2");
         d.infAdProd = "DEVOLUCAO";
       },
       {"COFINS{COFINSNT{CST=07}} ICMSUFDest{vBCUFDest=0.00", "pICMSInter=12.00",
        "impostoDevol{pDevol=100.00 IPI{vIPIDevol=2.00}} infAdProd=DEVOLUCAO}"}},
      {"sem partilha sem ICMSUFDest", 4.0, 55,
       [item](TNFe& n) { item(n).Imposto.ICMSUFDest.pICMSInter = DecItem("12"); }, {"COFINS{COFINSNT{CST=07}}}"},
       {"ICMSUFDest", "impostoDevol"}},
  };
}

TEST(EscritorItensNFe, TabelaDeCasos) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30)); });
  ASSERT_TRUE(VerificarChaveAcesso(QStringLiteral("35190511222333000181550010000000011000000013")));
  for (const CasoItemNFe& caso : CasosItensNFe()) {
    EscritaItem e(caso.versao, caso.modelo);
    ItemSimplesProduto(e.Item());
    caso.preparar(e.nfe);
    e.W().GerarGrupoDet();
    const QString resumo = ResumoXmlItem(e.Xml());
    qsizetype desde = 0;
    for (const char* trecho : caso.contem) {
      const qsizetype achado = resumo.indexOf(QString::fromUtf8(trecho), desde);
      EXPECT_GE(achado, 0) << caso.nome << ": falta [" << trecho << "] em\n" << resumo.toStdString();
      if (achado >= 0) desde = achado;
    }
    for (const char* trecho : caso.naoContem)
      EXPECT_FALSE(resumo.contains(QString::fromUtf8(trecho))) << caso.nome << ": sobra [" << trecho << "]";
    ConferirAlertasItem(e.Alertas(), caso.alertas, caso.nome);
  }
  Relogio::DefinirAgora({});
}

TEST(EscritorItensNFe, MaisDe990ItensUmAlerta) {
  EscritaItem e(4.0);
  e.nfe.Det.Clear();
  for (int k = 1; k <= 991; ++k) NovoItemNFe(e.nfe, k);
  e.W().GerarGrupoDet();
  EXPECT_EQ(e.Xml().count(QStringLiteral("<det nItem=")), 991);
  EXPECT_TRUE(e.Xml().contains(QStringLiteral("<det nItem=\"991\">")));
  ASSERT_EQ(e.Alertas().size(), 1);
  EXPECT_EQ(e.Alertas().first(), QStringLiteral("TAG: ID:H02/nItem(Numero do item) - Número de ocorrências maior que o "
                                                "máximo permitido - Máximo 990."));
}
#undef PROD_SIMPLES_INICIO
#undef PROD_SIMPLES_FIM
}  // namespace
