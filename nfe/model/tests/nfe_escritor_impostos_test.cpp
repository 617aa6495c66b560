// The item's tax groups other than ICMS, one table of their edges: each row
// calls one group writer on a one-item document and states the fields
// written, in order, and the alerts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "nfe/model/tests/escritor_itens_apoio.h"

namespace {
using Grupo = void (TNFeW::*)(int);

struct CasoImposto {
  const char* nome;
  Grupo grupo;
  double versao;
  int modelo;
  std::function<void(TDetCollectionItem&)> item;
  const char* esperado;
  std::vector<const char*> alertas = {};
  TNFeW::TGeradorOpcoes opcoes = TNFeW::TGeradorOpcoes();
};

void IPI50(TDetCollectionItem& d) {
  d.Imposto.IPI.CST = TnfCstIpi::ipi50;
  d.Imposto.IPI.vBC = DecItem("100");
  d.Imposto.IPI.pIPI = DecItem("10");
  d.Imposto.IPI.vIPI = DecItem("10");
}

void ISSQNServico(TDetCollectionItem& d) {
  TISSQN& s = d.Imposto.ISSQN;
  s.vBC = DecItem("200");
  s.vAliq = DecItem("5");
  s.vISSQN = DecItem("10");
  s.cMunFG = 3550308;
  s.cListServ = "14.01";
  s.indISS = TnfindISS::iiExigivel;
  s.indIncentivo = TnfindIncentivo::iiNao;
}

#define MISTURA_PIS "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>."
#define MISTURA_COFINS \
  "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>."

std::vector<CasoImposto> CasosImpostos() {
  const TNFeW::TGeradorOpcoes semIPINaoTributado(false);
  const TNFeW::TGeradorOpcoes validarLista(true, true);
  const Grupo ipi = &TNFeW::GerarGrupoIPI;
  const Grupo ii = &TNFeW::GerarGrupoII;
  const Grupo pis = &TNFeW::GerarGrupoPIS;
  const Grupo cofins = &TNFeW::GerarGrupoCOFINS;
  const Grupo pisst = &TNFeW::GerarGrupoPISST;
  const Grupo cofinsst = &TNFeW::GerarGrupoCOFINSST;
  const Grupo issqn = &TNFeW::GerarGrupoISSQN;
  const Grupo ufdest = &TNFeW::GerarGrupoICMSUFDest;
  const Grupo devol = &TNFeW::GerarGrupoImpostoDevol;
  return {
      // ---- IPI ----
      {"ipi50 tributado", ipi, 4.0, 55, IPI50, "IPI{cEnq=999 IPITrib{CST=50 vBC=100.00 pIPI=10.0000 vIPI=10.00}}"},
      {"ipi50 em NFC-e", ipi, 4.0, 65, IPI50, ""},
      {"ipi50 em 3.00", ipi, 3.0, 55, IPI50, "IPI{cEnq=999 IPITrib{CST=50 vBC=100.00 pIPI=10.00 vIPI=10.00}}"},
      {"ipi53 com a opcao", ipi, 4.0, 55, [](TDetCollectionItem& d) { d.Imposto.IPI.CST = TnfCstIpi::ipi53; },
       "IPI{cEnq=999 IPINT{CST=53}}"},
      {"ipi53 sem a opcao", ipi, 4.0, 55, [](TDetCollectionItem& d) { d.Imposto.IPI.CST = TnfCstIpi::ipi53; }, "", {},
       semIPINaoTributado},
      {"ipi50 sem a opcao", ipi, 4.0, 55, IPI50, "IPI{cEnq=999 IPITrib{CST=50 vBC=100.00 pIPI=10.0000 vIPI=10.00}}",
       {}, semIPINaoTributado},
      {"IPI vazio", ipi, 4.0, 55, [](TDetCollectionItem&) {}, ""},
      {"IPI vazio com enquadramento", ipi, 4.0, 55, [](TDetCollectionItem& d) { d.Imposto.IPI.cEnq = "101"; },
       "IPI{cEnq=101 IPITrib{CST=00 vBC=0.00 pIPI=0.0000 vIPI=0.00}}"},
      {"IPI por unidade misturado", ipi, 4.0, 55,
       [](TDetCollectionItem& d) {
         IPI50(d);
         d.Imposto.IPI.pIPI = Decimal();
         d.Imposto.IPI.qUnid = DecItem("5");
         d.Imposto.IPI.vUnid = DecItem("2");
       },
       "IPI{cEnq=999 IPITrib{CST=50 qUnid=5.0000 vUnid=2.0000 vIPI=10.00}}",
       {"ID:O07/IPITrib(IPI Tributável) - As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG "
        "<qUnid> e <vUnid>."}},
      {"IPI por unidade", ipi, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.IPI.CST = TnfCstIpi::ipi99;
         d.Imposto.IPI.qUnid = DecItem("5");
         d.Imposto.IPI.vUnid = DecItem("2");
         d.Imposto.IPI.vIPI = DecItem("10");
       },
       "IPI{cEnq=999 IPITrib{CST=99 qUnid=5.0000 vUnid=2.0000 vIPI=10.00}}"},
      {"IPI com classe antes de 4.00", ipi, 3.10, 55,
       [](TDetCollectionItem& d) {
         IPI50(d);
         d.Imposto.IPI.clEnq = "ABC";
         d.Imposto.IPI.CNPJProd = "11222333000181";
         d.Imposto.IPI.cSelo = "SELO1";
         d.Imposto.IPI.qSelo = 3;
         d.Imposto.IPI.cEnq = "101";
       },
       "IPI{clEnq=ABC CNPJProd=11222333000181 cSelo=SELO1 qSelo=3 cEnq=101 IPITrib{CST=50 vBC=100.00 "
       "pIPI=10.0000 vIPI=10.00}}"},
      {"IPI sem classe em 4.00", ipi, 4.0, 55, [](TDetCollectionItem& d) { IPI50(d); d.Imposto.IPI.clEnq = "ABC"; },
       "IPI{cEnq=999 IPITrib{CST=50 vBC=100.00 pIPI=10.0000 vIPI=10.00}}"},
      // ---- II ----
      {"II de importacao zerado", ii, 4.0, 55, [](TDetCollectionItem& d) { d.Prod.SetCFOP("3102"); },
       "II{vBC=0.00 vDespAdu=0.00 vII=0.00 vIOF=0.00}"},
      {"II fora de importacao zerado", ii, 4.0, 55, [](TDetCollectionItem& d) { d.Prod.SetCFOP("5102"); }, ""},
      {"II com valor", ii, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Prod.SetCFOP("5102");
         d.Imposto.II.vBc = DecItem("1000");
         d.Imposto.II.vII = DecItem("120");
       },
       "II{vBC=1000.00 vDespAdu=0.00 vII=120.00 vIOF=0.00}"},
      // ---- PIS and COFINS ----
      {"PIS NT em NFC-e zerado", pis, 4.0, 65, [](TDetCollectionItem& d) { d.Imposto.PIS.CST = TnfCstPis::pis07; },
       "PIS{PISNT{CST=07}}"},
      {"PIS aliquota em NFC-e zerado", pis, 4.0, 65, [](TDetCollectionItem&) {}, ""},
      {"PIS outras em NFC-e zerado", pis, 4.0, 65, [](TDetCollectionItem& d) { d.Imposto.PIS.CST = TnfCstPis::pis99; },
       "PIS{PISOutr{CST=99 vBC=0.00 pPIS=0.0000 vPIS=0.00}}"},
      {"PIS 50 em NFC-e zerado", pis, 4.0, 65, [](TDetCollectionItem& d) { d.Imposto.PIS.CST = TnfCstPis::pis50; }, ""},
      {"PIS aliquota em NF-e zerado", pis, 4.0, 55, [](TDetCollectionItem&) {},
       "PIS{PISAliq{CST=01 vBC=0.00 pPIS=0.0000 vPIS=0.00}}"},
      {"PIS aliquota em 3.00", pis, 3.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.PIS.CST = TnfCstPis::pis02;
         d.Imposto.PIS.vBC = DecItem("100");
         d.Imposto.PIS.pPIS = DecItem("1.65");
         d.Imposto.PIS.vPIS = DecItem("1.65");
       },
       "PIS{PISAliq{CST=02 vBC=100.00 pPIS=1.65 vPIS=1.65}}"},
      {"PIS por quantidade", pis, 4.0, 65,
       [](TDetCollectionItem& d) {
         d.Imposto.PIS.CST = TnfCstPis::pis03;
         d.Imposto.PIS.qBCProd = DecItem("10");
         d.Imposto.PIS.vAliqProd = DecItem("0.5");
         d.Imposto.PIS.vPIS = DecItem("5");
       },
       "PIS{PISQtde{CST=03 qBCProd=10.0000 vAliqProd=0.5000 vPIS=5.00}}"},
      {"PIS outras misturado", pis, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.PIS.CST = TnfCstPis::pis99;
         d.Imposto.PIS.pPIS = DecItem("1.65");
         d.Imposto.PIS.vBC = DecItem("100");
         d.Imposto.PIS.qBCProd = DecItem("10");
       },
       "PIS{PISOutr{CST=99 qBCProd=10.0000 vAliqProd=0.0000 vPIS=0.00}}", {"ID:Q05/PISOutr(Grupo PIS outras operações) - " MISTURA_PIS}},
      {"PIS outras por aliquota", pis, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.PIS.CST = TnfCstPis::pis49;
         d.Imposto.PIS.pPIS = DecItem("1.65");
         d.Imposto.PIS.vBC = DecItem("100");
         d.Imposto.PIS.vPIS = DecItem("1.65");
       },
       "PIS{PISOutr{CST=49 vBC=100.00 pPIS=1.6500 vPIS=1.65}}"},
      {"COFINS NT em NFC-e zerado", cofins, 4.0, 65,
       [](TDetCollectionItem& d) { d.Imposto.COFINS.CST = TnfCstCofins::cof06; }, "COFINS{COFINSNT{CST=06}}"},
      {"COFINS aliquota em NFC-e zerado", cofins, 4.0, 65, [](TDetCollectionItem&) {}, ""},
      {"COFINS aliquota em NF-e", cofins, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.COFINS.vBC = DecItem("100");
         d.Imposto.COFINS.pCOFINS = DecItem("7.6");
         d.Imposto.COFINS.vCOFINS = DecItem("7.6");
         d.Imposto.COFINS.vBCProd = DecItem("999");
       },
       "COFINS{COFINSAliq{CST=01 vBC=100.00 pCOFINS=7.6000 vCOFINS=7.60}}"},
      {"COFINS por quantidade", cofins, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.COFINS.CST = TnfCstCofins::cof03;
         d.Imposto.COFINS.qBCProd = DecItem("10");
         d.Imposto.COFINS.vAliqProd = DecItem("0.75");
         d.Imposto.COFINS.vCOFINS = DecItem("7.5");
       },
       "COFINS{COFINSQtde{CST=03 qBCProd=10.0000 vAliqProd=0.7500 vCOFINS=7.50}}"},
      {"COFINS outras misturado", cofins, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.COFINS.CST = TnfCstCofins::cof98;
         d.Imposto.COFINS.pCOFINS = DecItem("7.6");
         d.Imposto.COFINS.vAliqProd = DecItem("0.5");
       },
       "COFINS{COFINSOutr{CST=98 qBCProd=0.0000 vAliqProd=0.5000 vCOFINS=0.00}}", {"ID:S05/COFINSOutr(Grupo COFINS outras operações) - " MISTURA_COFINS}},
      // ---- PISST and COFINSST ----
      {"PISST nas duas formas", pisst, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.PISST.vBc = DecItem("100");
         d.Imposto.PISST.pPis = DecItem("1.65");
         d.Imposto.PISST.qBCProd = DecItem("10");
         d.Imposto.PISST.vAliqProd = DecItem("0.5");
         d.Imposto.PISST.vPIS = DecItem("1.65");
       },
       "PISST{vBC=100.00 pPIS=1.6500 vPIS=1.65} PISST{qBCProd=10.0000 vAliqProd=0.5000 vPIS=1.65}",
       {"ID:R01/PISST(Grupo PIS outras operações) - " MISTURA_PIS}},
      {"PISST so com valor", pisst, 4.0, 55, [](TDetCollectionItem& d) { d.Imposto.PISST.vPIS = DecItem("1"); }, ""},
      {"PISST zerado", pisst, 4.0, 55, [](TDetCollectionItem&) {}, ""},
      {"PISST por aliquota em 3.00", pisst, 3.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.PISST.vBc = DecItem("100");
         d.Imposto.PISST.pPis = DecItem("1.65");
         d.Imposto.PISST.vPIS = DecItem("1.65");
       },
       "PISST{vBC=100.00 pPIS=1.65 vPIS=1.65}"},
      {"COFINSST nas duas formas", cofinsst, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.COFINSST.vBC = DecItem("100");
         d.Imposto.COFINSST.qBCProd = DecItem("10");
         d.Imposto.COFINSST.vCOFINS = DecItem("7.6");
       },
       "COFINSST{vBC=100.00 pCOFINS=0.0000 vCOFINS=7.60} COFINSST{qBCProd=10.0000 vAliqProd=0.0000 vCOFINS=7.60}",
       {"ID:T01/COFINSST(Grupo de COFINS Substituição Tributária) - " MISTURA_COFINS}},
      {"COFINSST por quantidade", cofinsst, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.COFINSST.qBCProd = DecItem("10");
         d.Imposto.COFINSST.vAliqProd = DecItem("0.5");
         d.Imposto.COFINSST.vCOFINS = DecItem("5");
       },
       "COFINSST{qBCProd=10.0000 vAliqProd=0.5000 vCOFINS=5.00}"},
      // ---- ISSQN ----
      {"ISSQN em 4.00", issqn, 4.0, 55, ISSQNServico,
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550308 cListServ=14.01 indISS=1 indIncentivo=2}", {},
       validarLista},
      {"ISSQN item fora da lista", issqn, 4.0, 55,
       [](TDetCollectionItem& d) { ISSQNServico(d); d.Imposto.ISSQN.cListServ = "99.99"; },
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550308 cListServ=99.99 indISS=1 indIncentivo=2}",
       {"ID:U06/cListServ(Lista Prestação de Serviços) - Conteúdo inválido."}, validarLista},
      {"ISSQN item fora da lista sem a opcao", issqn, 4.0, 55,
       [](TDetCollectionItem& d) { ISSQNServico(d); d.Imposto.ISSQN.cListServ = "99.99"; },
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550308 cListServ=99.99 indISS=1 indIncentivo=2}"},
      {"ISSQN lista de quatro caracteres em 4.00", issqn, 4.0, 55,
       [](TDetCollectionItem& d) { ISSQNServico(d); d.Imposto.ISSQN.cListServ = "1401"; },
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550308 cListServ=1401 indISS=1 indIncentivo=2}",
       {"ID:U06/cListServ(Lista Prestação de Serviços) - Tamanho menor que o mínimo permitido [1401]."}},
      {"ISSQN em 3.00", issqn, 3.0, 55,
       [](TDetCollectionItem& d) {
         ISSQNServico(d);
         d.Imposto.ISSQN.cListServ = "1401";
         d.Imposto.ISSQN.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
         d.Imposto.ISSQN.vDeducao = DecItem("5");
       },
       "ISSQN{vBC=200.00 vAliq=5.00 vISSQN=10.00 cMunFG=3550308 cListServ=1401 cSitTrib=N}", {}, validarLista},
      {"ISSQN em 3.10 completo", issqn, 3.10, 55,
       [](TDetCollectionItem& d) {
         ISSQNServico(d);
         TISSQN& s = d.Imposto.ISSQN;
         s.vDeducao = DecItem("1");
         s.vOutro = DecItem("2");
         s.vDescIncond = DecItem("3");
         s.vDescCond = DecItem("4");
         s.vISSRet = DecItem("5");
         s.cServico = "0101";
         s.cMun = 3550308;
         s.cPais = 1058;
         s.nProcesso = "123";
       },
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550308 cListServ=14.01 vDeducao=1.00 vOutro=2.00 "
       "vDescIncond=3.00 vDescCond=4.00 vISSRet=5.00 indISS=1 cServico=0101 cMun=3550308 cPais=1058 nProcesso=123 "
       "indIncentivo=2}"},
      {"ISSQN municipio invalido", issqn, 4.0, 55,
       [](TDetCollectionItem& d) { ISSQNServico(d); d.Imposto.ISSQN.cMunFG = 3550309; },
       "ISSQN{vBC=200.00 vAliq=5.0000 vISSQN=10.00 cMunFG=3550309 cListServ=14.01 indISS=1 indIncentivo=2}",
       {"ID:U05/cMunFG(Código do Município FG) - Conteúdo inválido."}},
      {"ISSQN vazio", issqn, 4.0, 55, [](TDetCollectionItem&) {}, ""},
      // ---- ICMSUFDest ----
      {"ICMSUFDest em 3.10", ufdest, 3.10, 55,
       [](TDetCollectionItem& d) {
         TICMSUFDest& u = d.Imposto.ICMSUFDest;
         u.vBCUFDest = DecItem("100");
         u.vBCFCPUFDest = DecItem("100");
         u.pFCPUFDest = DecItem("2");
         u.pICMSUFDest = DecItem("18");
         u.pICMSInter = DecItem("12");
         u.pICMSInterPart = DecItem("100");
         u.vFCPUFDest = DecItem("2");
         u.vICMSUFDest = DecItem("6");
       },
       "ICMSUFDest{vBCUFDest=100.00 pFCPUFDest=2.0000 pICMSUFDest=18.0000 pICMSInter=12.00 pICMSInterPart=100.0000 "
       "vFCPUFDest=2.00 vICMSUFDest=6.00 vICMSUFRemet=0.00}"},
      {"ICMSUFDest em 4.00", ufdest, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.Imposto.ICMSUFDest.vBCFCPUFDest = DecItem("100");
         d.Imposto.ICMSUFDest.pICMSInter = DecItem("12");
       },
       "ICMSUFDest{vBCUFDest=0.00 vBCFCPUFDest=100.00 pFCPUFDest=0.0000 pICMSUFDest=0.0000 pICMSInter=12.00 "
       "pICMSInterPart=0.0000 vFCPUFDest=0.00 vICMSUFDest=0.00 vICMSUFRemet=0.00}"},
      // ---- impostoDevol ----
      {"impostoDevol", devol, 4.0, 55,
       [](TDetCollectionItem& d) {
         d.pDevol = DecItem("50");
         d.vIPIDevol = DecItem("5");
       },
       "impostoDevol{pDevol=50.00 IPI{vIPIDevol=5.00}}"},
  };
}

#undef MISTURA_PIS
#undef MISTURA_COFINS

TEST(EscritorImpostosItem, TabelaDeGrupos) {
  for (const CasoImposto& caso : CasosImpostos()) {
    EscritaItem e(caso.versao, caso.modelo, caso.opcoes);
    caso.item(e.Item());
    (e.W().*caso.grupo)(0);
    EXPECT_EQ(ResumoXmlItem(e.Xml()).toStdString(), std::string(caso.esperado)) << caso.nome;
    ConferirAlertasItem(e.Alertas(), caso.alertas, caso.nome);
  }
}

// An empty framing code goes into the document as "999", so that what was
// written and what the model holds agree; a code given stays.
TEST(EscritorImpostosItem, EnquadramentoDoIPIVoltaAoModelo) {
  EscritaItem e(4.0);
  IPI50(e.Item());
  e.W().GerarGrupoIPI(0);
  EXPECT_EQ(e.Item().Imposto.IPI.cEnq, QStringLiteral("999"));

  EscritaItem nfce(4.0, 65);
  IPI50(nfce.Item());
  nfce.W().GerarGrupoIPI(0);
  EXPECT_EQ(nfce.Item().Imposto.IPI.cEnq, QString()) << "nada escrito, nada mudado";

  EscritaItem vazio(4.0);
  vazio.W().GerarGrupoIPI(0);
  EXPECT_EQ(vazio.Item().Imposto.IPI.cEnq, QString());
}
}  // namespace
