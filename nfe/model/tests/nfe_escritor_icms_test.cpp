// The ICMS group of an item: one row per content row of the CST and CSOSN
// tables and per edge of the version, model, consumer, environment and
// rejection-938 switches.  Each row states the inner group and every field
// written, in order, and the alerts the element writer raises.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "nfe/model/tests/escritor_itens_apoio.h"

namespace {
using Cst = TnfCSTIcms;
using Csosn = TnfCSOSNIcms;
using Crt = TnfCRT;

struct AmbienteICMS {
  int modelo = 55;
  TnfConsumidorFinal indFinal = TnfConsumidorFinal::cfNao;
  TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taProducao;
  TForcarGeracaoTag forcar938 = TForcarGeracaoTag::fgtNunca;
};

struct CasoICMS {
  const char* nome;
  Crt crt;
  Cst cst;
  Csosn csosn;
  double versao;
  std::function<void(TICMS&)> valores;
  const char* esperado;
  AmbienteICMS ambiente = {};
  std::vector<const char*> alertas = {};
};

// ICMS00's base: modBC 3, vBC 100, pICMS 18, vICMS 18.
void BaseICMS(TICMS& i) {
  i.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  i.vBC = DecItem("100");
  i.pICMS = DecItem("18");
  i.vICMS = DecItem("18");
}

// ST: modBCST 4, pMVAST 33.3333, vBCST 150, pICMSST 18, vICMSST 9.
void STICMS(TICMS& i) {
  i.modBCST = TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
  i.pMVAST = DecItem("33.3333");
  i.vBCST = DecItem("150");
  i.pICMSST = DecItem("18");
  i.vICMSST = DecItem("9");
}

void DesoneracaoICMS(TICMS& i) {
  i.vICMSDeson = DecItem("10");
  i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiSolicitadoFisco;
}

void RetidoICMS(TICMS& i) {
  i.vBCSTRet = DecItem("50");
  i.vICMSSTRet = DecItem("5");
}

void EfetivoICMS(TICMS& i) {
  i.pRedBCEfet = DecItem("10");
  i.vBCEfet = DecItem("90");
  i.pICMSEfet = DecItem("18");
  i.vICMSEfet = DecItem("16.2");
}

const auto nadaICMS = [](TICMS&) {};

#define BASE "modBC=3 vBC=100.00 pICMS=18.0000 vICMS=18.00"
#define ST4 "modBCST=4 pMVAST=33.3333 vBCST=150.00 pICMSST=18.0000 vICMSST=9.00"

std::vector<CasoICMS> CasosICMS() {
  const AmbienteICMS nfce{65};
  const AmbienteICMS consumidor{55, TnfConsumidorFinal::cfConsumidorFinal};
  const AmbienteICMS sempre938{55, TnfConsumidorFinal::cfNao, TnfTipoAmbiente::taProducao, TForcarGeracaoTag::fgtSempre};
  const AmbienteICMS homologacao938{55, TnfConsumidorFinal::cfNao, TnfTipoAmbiente::taHomologacao,
                                    TForcarGeracaoTag::fgtSomenteHomologacao};
  const AmbienteICMS producaoSoHomologacao938{55, TnfConsumidorFinal::cfNao, TnfTipoAmbiente::taProducao,
                                              TForcarGeracaoTag::fgtSomenteHomologacao};
  const AmbienteICMS producao938{55, TnfConsumidorFinal::cfNao, TnfTipoAmbiente::taProducao,
                                 TForcarGeracaoTag::fgtSomenteProducao};
  const auto N = Crt::crtRegimeNormal;
  const auto SN = Crt::crtSimplesNacional;
  const auto sem = Csosn::csosnVazio;
  return {
      // ---- ICMS00 ----
      {"cst00 sem FCP", N, Cst::cst00, sem, 4.0, BaseICMS, "ICMS{ICMS00{orig=0 CST=00 " BASE "}}"},
      {"cst00 FCP so com vFCP", N, Cst::cst00, sem, 4.0, [](TICMS& i) { BaseICMS(i); i.vFCP = DecItem("2"); },
       "ICMS{ICMS00{orig=0 CST=00 " BASE " pFCP=0.0000 vFCP=2.00}}"},
      {"cst00 FCP fora de 3.10", N, Cst::cst00, sem, 3.10, [](TICMS& i) { BaseICMS(i); i.vFCP = DecItem("2"); },
       "ICMS{ICMS00{orig=0 CST=00 " BASE "}}"},
      {"cst00 duas casas em 3.00", N, Cst::cst00, sem, 3.0, BaseICMS,
       "ICMS{ICMS00{orig=0 CST=00 modBC=3 vBC=100.00 pICMS=18.00 vICMS=18.00}}"},
      {"cst00 sem modalidade", N, Cst::cst00, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); i.modBC = TnfDeterminacaoBaseIcms::dbiNenhum; },
       "ICMS{ICMS00{orig=0 CST=00 modBC= vBC=100.00 pICMS=18.0000 vICMS=18.00}}", {}, {"ID:N13/modBC(Modalidade de determinação da BC do ICMS) - Nenhum valor informado."}},
      {"origem estrangeira", N, Cst::cst00, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); i.orig = TnfOrigemMercadoria::oeEstrangeiraImportacaoDireta; },
       "ICMS{ICMS00{orig=1 CST=00 " BASE "}}"},
      {"excesso de receita usa o CST", Crt::crtSimplesExcessoReceita, Cst::cst00, sem, 4.0, BaseICMS,
       "ICMS{ICMS00{orig=0 CST=00 " BASE "}}"},
      // ---- ICMS10 and ICMSPart of cst10 ----
      {"cst10 sem partilha", N, Cst::cst10, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); STICMS(i); i.pRedBC = DecItem("10"); i.vFCP = DecItem("1"); i.vFCPST = DecItem("0.5"); },
       "ICMS{ICMS10{orig=0 CST=10 " BASE " vBCFCP=0.00 pFCP=0.0000 vFCP=1.00 " ST4
       " vBCFCPST=0.00 pFCPST=0.0000 vFCPST=0.50}}"},
      {"cst10 com UFST escreve a partilha", N, Cst::cst10, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); STICMS(i); i.pRedBC = DecItem("12.3456"); i.UFST = "PR"; },
       "ICMS{ICMS10{orig=0 CST=10 modBC=3 vBC=100.00 pRedBC=12.35 pICMS=18.0000 vICMS=18.00 " ST4
       " pBCOp=0.0000 UFST=PR}}"},
      {"cstPart10", N, Cst::cstPart10, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); STICMS(i); i.pRedBC = DecItem("10"); i.pBCOp = DecItem("50"); i.UFST = "PR"; },
       "ICMS{ICMSPart{orig=0 CST=10 modBC=3 vBC=100.00 pRedBC=10.00 pICMS=18.0000 vICMS=18.00 " ST4
       " pBCOp=50.0000 UFST=PR}}"},
      {"cstPart10 sem UFST", N, Cst::cstPart10, sem, 4.0, [](TICMS& i) { BaseICMS(i); STICMS(i); },
       "ICMS{ICMSPart{orig=0 CST=10 " BASE " " ST4 " pBCOp=0.0000 UFST=}}", {}, {"ID:N24/UFST(UF para qual é devido o ICMS ST) - Nenhum valor informado."}},
      // ---- ICMS20 ----
      {"cst20 desoneracao em 3.00", N, Cst::cst20, sem, 3.0,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("10"); DesoneracaoICMS(i); },
       "ICMS{ICMS20{orig=0 CST=20 modBC=3 pRedBC=10.00 vBC=100.00 pICMS=18.00 vICMS=18.00}}"},
      {"cst20 desoneracao em 3.10", N, Cst::cst20, sem, 3.10,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("10"); DesoneracaoICMS(i); },
       "ICMS{ICMS20{orig=0 CST=20 modBC=3 pRedBC=10.0000 vBC=100.00 pICMS=18.0000 vICMS=18.00 vICMSDeson=10.00 "
       "motDesICMS=90}}"},
      {"cst20 desoneracao e FCP em 4.00", N, Cst::cst20, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("10"); DesoneracaoICMS(i); i.vBCFCP = DecItem("90"); i.pFCP = DecItem("2");
                      i.vFCP = DecItem("1.8"); },
       "ICMS{ICMS20{orig=0 CST=20 modBC=3 pRedBC=10.0000 vBC=100.00 pICMS=18.0000 vICMS=18.00 vBCFCP=90.00 "
       "pFCP=2.0000 vFCP=1.80 vICMSDeson=10.00 motDesICMS=90}}"},
      // ---- ICMS30 ----
      {"cst30 desoneracao em 3.00", N, Cst::cst30, sem, 3.0, [](TICMS& i) { STICMS(i); DesoneracaoICMS(i); },
       "ICMS{ICMS30{orig=0 CST=30 modBCST=4 pMVAST=33.33 vBCST=150.00 pICMSST=18.00 vICMSST=9.00}}"},
      {"cst30 com FCPST e desoneracao", N, Cst::cst30, sem, 4.0,
       [](TICMS& i) { STICMS(i); DesoneracaoICMS(i); i.pFCPST = DecItem("2"); },
       "ICMS{ICMS30{orig=0 CST=30 " ST4 " vBCFCPST=0.00 pFCPST=2.0000 vFCPST=0.00 vICMSDeson=10.00 motDesICMS=90}}"},
      // ---- ICMS40 ----
      {"cst40 em 3.10 sem desoneracao", N, Cst::cst40, sem, 3.10, nadaICMS, "ICMS{ICMS40{orig=0 CST=40}}"},
      {"cst41 em 4.00 com desoneracao", N, Cst::cst41, sem, 4.0, DesoneracaoICMS,
       "ICMS{ICMS40{orig=0 CST=41 vICMSDeson=10.00 motDesICMS=90}}"},
      {"cst50 desoneracao em 3.00", N, Cst::cst50, sem, 3.0, DesoneracaoICMS, "ICMS{ICMS40{orig=0 CST=50}}"},
      {"cst40 antigo com valor", N, Cst::cst40, sem, 2.0,
       [](TICMS& i) { i.vICMS = DecItem("7"); i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiTaxi; },
       "ICMS{ICMS40{orig=0 CST=40 vICMS=7.00 motDesICMS=1}}"},
      {"cst40 antigo motivo de dois digitos", N, Cst::cst40, sem, 2.0,
       [](TICMS& i) { i.vICMS = DecItem("7"); i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiSolicitadoFisco; },
       "ICMS{ICMS40{orig=0 CST=40 vICMS=7.00 motDesICMS=90}}", {}, {"ID:N28/motDesICMS(Motivo da desoneração do ICMS) - Tamanho maior que o máximo permitido [90]."}},
      {"cst40 desoneracao com codigos proprios", N, Cst::cst40, sem, 4.0,
       [](TICMS& i) { DesoneracaoICMS(i); i.vICMSDeson = DecItem("10000000000000"); },
       "ICMS{ICMS40{orig=0 CST=40 vICMSDeson=10000000000000.00 motDesICMS=90}}", {}, {"ID:N13a/vICMSDeson"}},
      // ---- ICMS51 ----
      {"cst51 sem aliquota omite vICMS", N, Cst::cst51, sem, 4.0,
       [](TICMS& i) { i.modBC = TnfDeterminacaoBaseIcms::dbiNenhum; i.vBC = DecItem("100"); },
       "ICMS{ICMS51{orig=0 CST=51 vBC=100.00}}"},
      {"cst51 diferimento total escreve vICMS zero", N, Cst::cst51, sem, 4.0,
       [](TICMS& i) {
         i.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao; i.pRedBC = DecItem("10"); i.vBC = DecItem("100");
         i.pICMS = DecItem("18"); i.vICMSOp = DecItem("18"); i.pDif = DecItem("100"); i.vICMSDif = DecItem("18"); i.vFCP = DecItem("1");
       },
       "ICMS{ICMS51{orig=0 CST=51 modBC=3 pRedBC=10.0000 vBC=100.00 pICMS=18.0000 vICMSOp=18.00 pDif=100.0000 "
       "vICMSDif=18.00 vICMS=0.00 vBCFCP=0.00 pFCP=0.0000 vFCP=1.00}}"},
      // ---- ICMS60 ----
      {"cst60 NF-e sem forcar 938", N, Cst::cst60, sem, 4.0, RetidoICMS,
       "ICMS{ICMS60{orig=0 CST=60 vBCSTRet=50.00 pST=0.0000 vICMSSTRet=5.00}}"},
      {"cst60 NF-e forcando 938", N, Cst::cst60, sem, 4.0, RetidoICMS,
       "ICMS{ICMS60{orig=0 CST=60 vBCSTRet=50.00 pST=0.0000 vICMSSubstituto=0.00 vICMSSTRet=5.00}}", sempre938},
      {"cst60 NFC-e sem retencao", N, Cst::cst60, sem, 4.0,
       [](TICMS& i) { RetidoICMS(i); i.vFCPSTRet = DecItem("1"); EfetivoICMS(i); },
       "ICMS{ICMS60{orig=0 CST=60 vBCFCPSTRet=0.00 pFCPSTRet=0.0000 vFCPSTRet=1.00 pRedBCEfet=10.0000 vBCEfet=90.00 "
       "pICMSEfet=18.0000 vICMSEfet=16.20}}", nfce},
      {"cst60 consumidor final sem retencao", N, Cst::cst60, sem, 4.0, RetidoICMS, "ICMS{ICMS60{orig=0 CST=60}}",
       consumidor},
      {"cst60 em 3.10", N, Cst::cst60, sem, 3.10, [](TICMS& i) { RetidoICMS(i); i.vFCPSTRet = DecItem("1"); },
       "ICMS{ICMS60{orig=0 CST=60 vBCSTRet=50.00 vICMSSTRet=5.00}}"},
      {"cst60 codigo proprio da base do FCP retido", N, Cst::cst60, sem, 4.0,
       [](TICMS& i) { i.vBCFCPSTRet = DecItem("10000000000000"); },
       "ICMS{ICMS60{orig=0 CST=60 vBCSTRet=0.00 pST=0.0000 vICMSSTRet=0.00 vBCFCPSTRet=10000000000000.00 "
       "pFCPSTRet=0.0000 vFCPSTRet=0.00}}", {}, {"ID:N23a/vBCFCPSTRet"}},
      {"cst60 abaixo de 2.00", N, Cst::cst60, sem, 1.10, [](TICMS& i) { i.vBCST = DecItem("20"); i.vICMSST = DecItem("2"); },
       "ICMS{ICMS60{orig=0 CST=60 vBCST=20.00 vICMSST=2.00}}"},
      // ---- ICMS70 ----
      {"cst70 desoneracao ja em 3.00", N, Cst::cst70, sem, 3.0,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("10"); STICMS(i); DesoneracaoICMS(i); },
       "ICMS{ICMS70{orig=0 CST=70 modBC=3 pRedBC=10.00 vBC=100.00 pICMS=18.00 vICMS=18.00 modBCST=4 pMVAST=33.33 "
       "vBCST=150.00 pICMSST=18.00 vICMSST=9.00 vICMSDeson=10.00 motDesICMS=90}}"},
      {"cst70 FCP com codigos proprios", N, Cst::cst70, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("10"); STICMS(i); i.vBCFCP = DecItem("10000000000000"); },
       "ICMS{ICMS70{orig=0 CST=70 modBC=3 pRedBC=10.0000 vBC=100.00 pICMS=18.0000 vICMS=18.00 "
       "vBCFCP=10000000000000.00 pFCP=0.0000 vFCP=0.00 " ST4 "}}", {}, {"ID:N23a/vBCFCP"}},
      // ---- ICMS90 and ICMSPart of cst90 ----
      {"cst90 tudo zero", N, Cst::cst90, sem, 4.0, nadaICMS, "ICMS{ICMS90{orig=0 CST=90}}"},
      {"cst90 completo", N, Cst::cst90, sem, 4.0,
       [](TICMS& i) { BaseICMS(i); i.pRedBC = DecItem("5"); STICMS(i); i.vFCP = DecItem("1"); i.pFCPST = DecItem("2");
                      DesoneracaoICMS(i); },
       "ICMS{ICMS90{orig=0 CST=90 modBC=3 vBC=100.00 pRedBC=5.0000 pICMS=18.0000 vICMS=18.00 vFCP=1.00 "
       "modBCST=4 pMVAST=33.33 vBCST=150.00 pICMSST=18.0000 vICMSST=9.00 pFCPST=2.0000 vICMSDeson=10.00 "
       "motDesICMS=90}}"},
      {"cst90 FCP sem base nao escreve", N, Cst::cst90, sem, 4.0, [](TICMS& i) { i.vFCP = DecItem("1"); },
       "ICMS{ICMS90{orig=0 CST=90}}"},
      {"cst90 desoneracao em 3.00", N, Cst::cst90, sem, 3.0, DesoneracaoICMS, "ICMS{ICMS90{orig=0 CST=90}}"},
      {"cst90 com UFST escreve a partilha", N, Cst::cst90, sem, 4.0, [](TICMS& i) { i.UFST = "PR"; },
       "ICMS{ICMS90{orig=0 CST=90 pBCOp=0.0000 UFST=PR}}"},
      {"cstPart90 sem desoneracao", N, Cst::cstPart90, sem, 4.0,
       [](TICMS& i) { STICMS(i); DesoneracaoICMS(i); i.pBCOp = DecItem("40"); i.UFST = "MG"; },
       "ICMS{ICMSPart{orig=0 CST=90 modBCST=4 pMVAST=33.33 vBCST=150.00 pICMSST=18.0000 vICMSST=9.00 "
       "pBCOp=40.0000 UFST=MG}}"},
      // ---- ICMSST ----
      {"cstRep41 sem forcar 938", N, Cst::cstRep41, sem, 4.0,
       [](TICMS& i) { RetidoICMS(i); i.vBCSTDest = DecItem("50"); i.vICMSSTDest = DecItem("6"); },
       "ICMS{ICMSST{orig=0 CST=41 vBCSTRet=50.00 vICMSSTRet=5.00 vBCSTDest=50.00 vICMSSTDest=6.00}}"},
      {"cstRep41 forcando em homologacao", N, Cst::cstRep41, sem, 4.0, RetidoICMS,
       "ICMS{ICMSST{orig=0 CST=41 vBCSTRet=50.00 pST=0.0000 vICMSSubstituto=0.00 vICMSSTRet=5.00 vBCSTDest=0.00 "
       "vICMSSTDest=0.00}}", homologacao938},
      {"cstRep41 so homologacao em producao", N, Cst::cstRep41, sem, 4.0, RetidoICMS,
       "ICMS{ICMSST{orig=0 CST=41 vBCSTRet=50.00 vICMSSTRet=5.00 vBCSTDest=0.00 vICMSSTDest=0.00}}",
       producaoSoHomologacao938},
      {"cstRep41 so producao em producao", N, Cst::cstRep41, sem, 4.0, RetidoICMS,
       "ICMS{ICMSST{orig=0 CST=41 vBCSTRet=50.00 pST=0.0000 vICMSSubstituto=0.00 vICMSSTRet=5.00 vBCSTDest=0.00 "
       "vICMSSTDest=0.00}}", producao938},
      {"cstRep41 FCP retido e efetivo", N, Cst::cstRep41, sem, 3.10,
       [](TICMS& i) { i.vFCPSTRet = DecItem("10000000000000"); EfetivoICMS(i); },
       "ICMS{ICMSST{orig=0 CST=41 vBCSTRet=0.00 vICMSSTRet=0.00 vFCPSTRet=10000000000000.00 vBCSTDest=0.00 "
       "vICMSSTDest=0.00 pRedBCEfet=10.0000 vBCEfet=90.00 pICMSEfet=18.0000 vICMSEfet=16.20}}", {},
       {"ID:N27c/vFCPSTRet(Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP))"}},
      {"cstRep60 em 3.10 e ICMS60", N, Cst::cstRep60, sem, 3.10,
       [](TICMS& i) { RetidoICMS(i); i.vBCSTDest = DecItem("50"); i.vICMSSTDest = DecItem("6"); },
       "ICMS{ICMS60{orig=0 CST=60 vBCSTRet=50.00 vICMSSTRet=5.00 vBCSTDest=50.00 vICMSSTDest=6.00}}"},
      {"cstRep60 em 4.00 e ICMSST", N, Cst::cstRep60, sem, 4.0, RetidoICMS,
       "ICMS{ICMSST{orig=0 CST=60 vBCSTRet=50.00 vICMSSTRet=5.00 vBCSTDest=0.00 vICMSSTDest=0.00}}"},
      // ---- groups without content ----
      {"cst45 aninhado sem alerta", N, Cst::cst45, sem, 4.0, BaseICMS, "ICMS{ICMS{orig=0 CST=45}}"},
      {"cst80", N, Cst::cst80, sem, 4.0, BaseICMS, "ICMS{ICMS80{orig=0 CST=80}}"},
      {"cst81", N, Cst::cst81, sem, 4.0, BaseICMS, "ICMS{ICMS81{orig=0 CST=81}}"},
      {"cstICMSOutraUF", N, Cst::cstICMSOutraUF, sem, 4.0, BaseICMS, "ICMS{ICMS{orig=0 CST=90}}"},
      {"cstICMSSN", N, Cst::cstICMSSN, sem, 4.0, BaseICMS, "ICMS{ICMS{orig=0 CST=SN}}"},
      {"cstVazio", N, Cst::cstVazio, sem, 4.0, BaseICMS, "ICMS{ICMS{orig=0 CST=}}", {},
       {"ID:N12/CST(Código da situação tributária) - Nenhum valor informado."}},
      {"regime desconhecido", static_cast<Crt>(9), Cst::cst00, sem, 4.0, BaseICMS, "ICMS="},
      // ---- Simples Nacional ----
      {"csosn101", SN, Cst::cst00, Csosn::csosn101, 4.0, nadaICMS,
       "ICMS{ICMSSN101{orig=0 CSOSN=101 pCredSN=0.0000 vCredICMSSN=0.00}}"},
      {"csosn102", SN, Cst::cst00, Csosn::csosn102, 4.0, BaseICMS, "ICMS{ICMSSN102{orig=0 CSOSN=102}}"},
      {"csosn103", SN, Cst::cst00, Csosn::csosn103, 4.0, BaseICMS, "ICMS{ICMSSN102{orig=0 CSOSN=103}}"},
      {"csosn300", SN, Cst::cst00, Csosn::csosn300, 4.0, BaseICMS, "ICMS{ICMSSN102{orig=0 CSOSN=300}}"},
      {"csosn400", SN, Cst::cst00, Csosn::csosn400, 4.0, BaseICMS, "ICMS{ICMSSN102{orig=0 CSOSN=400}}"},
      {"csosn201", SN, Cst::cst00, Csosn::csosn201, 4.0,
       [](TICMS& i) { STICMS(i); i.vFCPST = DecItem("1"); i.pCredSN = DecItem("2.5"); i.vCredICMSSN = DecItem("2.5"); },
       "ICMS{ICMSSN201{orig=0 CSOSN=201 " ST4 " vFCPST=1.00 pCredSN=2.5000 vCredICMSSN=2.50}}"},
      {"csosn202", SN, Cst::cst00, Csosn::csosn202, 4.0, [](TICMS& i) { STICMS(i); i.vFCPST = DecItem("1"); },
       "ICMS{ICMSSN202{orig=0 CSOSN=202 " ST4 " vBCFCPST=0.00 pFCPST=0.0000 vFCPST=1.00}}"},
      {"csosn203 em 3.00", SN, Cst::cst00, Csosn::csosn203, 3.0, [](TICMS& i) { STICMS(i); i.vFCPST = DecItem("1"); },
       "ICMS{ICMSSN202{orig=0 CSOSN=203 modBCST=4 pMVAST=33.33 vBCST=150.00 pICMSST=18.00 vICMSST=9.00}}"},
      {"csosn500 NF-e", SN, Cst::cst00, Csosn::csosn500, 4.0,
       [](TICMS& i) { RetidoICMS(i); i.pST = DecItem("18"); i.vFCPSTRet = DecItem("1"); },
       "ICMS{ICMSSN500{orig=0 CSOSN=500 vBCSTRet=50.00 pST=18.0000 vICMSSTRet=5.00 vBCFCPSTRet=0.00 "
       "pFCPSTRet=0.0000 vFCPSTRet=1.00}}"},
      {"csosn500 codigo proprio de pST", SN, Cst::cst00, Csosn::csosn500, 4.0,
       [](TICMS& i) { i.pST = DecItem("100000"); },
       "ICMS{ICMSSN500{orig=0 CSOSN=500 vBCSTRet=0.00 pST=100000.0000 vICMSSTRet=0.00}}", {},
       {"ID:N26.1/pST"}},
      {"csosn500 NFC-e", SN, Cst::cst00, Csosn::csosn500, 4.0, [](TICMS& i) { RetidoICMS(i); EfetivoICMS(i); },
       "ICMS{ICMSSN500{orig=0 CSOSN=500 pRedBCEfet=10.0000 vBCEfet=90.00 pICMSEfet=18.0000 vICMSEfet=16.20}}", nfce},
      {"csosn900 sem credito", SN, Cst::cst00, Csosn::csosn900, 4.0, [](TICMS& i) { BaseICMS(i); i.vCredICMSSN = DecItem("3"); },
       "ICMS{ICMSSN900{orig=0 CSOSN=900 modBC=3 vBC=100.00 pICMS=18.0000 vICMS=18.00}}"},
      {"csosn900 completo", SN, Cst::cst00, Csosn::csosn900, 4.0,
       [](TICMS& i) { BaseICMS(i); STICMS(i); i.pFCPST = DecItem("2"); i.pCredSN = DecItem("1.5"); i.vCredICMSSN = DecItem("1.5"); },
       "ICMS{ICMSSN900{orig=0 CSOSN=900 " BASE " " ST4 " vBCFCPST=0.00 pFCPST=2.0000 vFCPST=0.00 pCredSN=1.5000 "
       "vCredICMSSN=1.50}}"},
      {"csosn900 tudo zero", SN, Cst::cst00, Csosn::csosn900, 4.0, nadaICMS, "ICMS{ICMSSN900{orig=0 CSOSN=900}}"},
      {"sem CSOSN", SN, Cst::cst00, Csosn::csosnVazio, 4.0, nadaICMS, "ICMS{ICMSSN{orig=0 CSOSN=0}}"},
  };
}
#undef BASE
#undef ST4

TEST(EscritorICMS, TabelaDeGrupos) {
  for (const CasoICMS& caso : CasosICMS()) {
    EscritaItem e(caso.versao, caso.ambiente.modelo);
    e.nfe.Emit.CRT = caso.crt;
    e.nfe.Ide.indFinal = caso.ambiente.indFinal;
    e.nfe.Ide.tpAmb = caso.ambiente.tpAmb;
    e.W().Opcoes.ForcarGerarTagRejeicao938 = caso.ambiente.forcar938;
    TICMS& icms = e.Item().Imposto.ICMS;
    icms.CST = caso.cst;
    icms.CSOSN = caso.csosn;
    caso.valores(icms);
    e.W().GerarGrupoICMS(0);
    EXPECT_EQ(ResumoXmlItem(e.Xml()).toStdString(), std::string(caso.esperado)) << caso.nome;
    ConferirAlertasItem(e.Alertas(), caso.alertas, caso.nome);
  }
}

// The rates of ICMS90 keep two decimals; the same margin in ICMS10 keeps
// four, and the reduction of ICMS10 two (rounded half away from zero).
TEST(EscritorICMS, DecimaisDasMargensEReducoes) {
  struct {
    Cst cst;
    const char* pMVAST;
    const char* pRedBC;
  } casos[] = {{Cst::cst90, "<pMVAST>33.33</pMVAST>", "<pRedBC>12.3456</pRedBC>"},
               {Cst::cst10, "<pMVAST>33.3333</pMVAST>", "<pRedBC>12.35</pRedBC>"}};
  for (const auto& caso : casos) {
    EscritaItem e(4.0);
    TICMS& icms = e.Item().Imposto.ICMS;
    icms.CST = caso.cst;
    BaseICMS(icms);
    STICMS(icms);
    icms.pRedBC = DecItem("12.3456");
    icms.UFST = "SP";
    e.W().GerarGrupoICMS(0);
    EXPECT_TRUE(e.Xml().contains(QLatin1String(caso.pMVAST))) << e.Xml().toStdString();
    EXPECT_TRUE(e.Xml().contains(QLatin1String(caso.pRedBC))) << e.Xml().toStdString();
  }
}
}  // namespace
