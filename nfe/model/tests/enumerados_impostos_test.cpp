#include <gtest/gtest.h>

#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/tests/conversao_casos.h"

namespace {
TEST(EnumeradosImpostos, OrigemEBases) {
  using O = TnfOrigemMercadoria;
  ConferirIdaVolta(OrigemMercadoriaToStr, StrToOrigemMercadoria,
                   {{O::oeNacional, "0"}, {O::oeEstrangeiraImportacaoDireta, "1"},
                    {O::oeEstrangeiraAdquiridaBrasil, "2"}, {O::oeNacionalConteudoImportacaoSuperior40, "3"},
                    {O::oeNacionalProcessosBasicos, "4"}, {O::oeNacionalConteudoImportacaoInferiorIgual40, "5"},
                    {O::oeEstrangeiraImportacaoDiretaSemSimilar, "6"}, {O::oeEstrangeiraAdquiridaBrasilSemSimilar, "7"},
                    {O::oeNacionalConteudoImportacaoSuperior70, "8"}});
  ConferirSemCodigo(StrToOrigemMercadoria, "9", O::oeNacional);

  using B = TnfDeterminacaoBaseIcms;
  ConferirIdaVolta(DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms,
                   {{B::dbiMargemValorAgregado, "0"}, {B::dbiPauta, "1"}, {B::dbiPrecoTabelado, "2"},
                    {B::dbiValorOperacao, "3"}, {B::dbiNenhum, ""}});
  ConferirSemCodigo(StrToDeterminacaoBaseIcms, "4", B::dbiMargemValorAgregado);

  using S = TnfDeterminacaoBaseIcmsST;
  ConferirIdaVolta(DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST,
                   {{S::dbisPrecoTabelado, "0"}, {S::dbisListaNegativa, "1"}, {S::dbisListaPositiva, "2"},
                    {S::dbisListaNeutra, "3"}, {S::dbisMargemValorAgregado, "4"}, {S::dbisPauta, "5"}});
  ConferirSemCodigo(StrToDeterminacaoBaseIcmsST, "", S::dbisPrecoTabelado);

  using M = TnfMotivoDesoneracaoICMS;
  ConferirIdaVolta(MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS,
                   {{M::mdiTaxi, "1"}, {M::mdiDeficienteFisico, "2"}, {M::mdiProdutorAgropecuario, "3"},
                    {M::mdiFrotistaLocadora, "4"}, {M::mdiDiplomaticoConsular, "5"},
                    {M::mdiAmazoniaLivreComercio, "6"}, {M::mdiSuframa, "7"}, {M::mdiVendaOrgaosPublicos, "8"},
                    {M::mdiOutros, "9"}, {M::mdiDeficienteCondutor, "10"}, {M::mdiDeficienteNaoCondutor, "11"},
                    {M::mdiOrgaoFomento, "12"}, {M::mdiOlimpiadaRio2016, "16"}, {M::mdiSolicitadoFisco, "90"}});
  ConferirSemCodigo(StrToMotivoDesoneracaoICMS, "13", M::mdiTaxi);
}

TEST(EnumeradosImpostos, IpiPisCofins) {
  using I = TnfCstIpi;
  ConferirIdaVolta(CstIpiToStr, StrToCstIpi,
                   {{I::ipi00, "00"}, {I::ipi49, "49"}, {I::ipi50, "50"}, {I::ipi99, "99"}, {I::ipi01, "01"},
                    {I::ipi02, "02"}, {I::ipi03, "03"}, {I::ipi04, "04"}, {I::ipi05, "05"}, {I::ipi51, "51"},
                    {I::ipi52, "52"}, {I::ipi53, "53"}, {I::ipi54, "54"}, {I::ipi55, "55"}});
  ConferirSemCodigo(StrToCstIpi, "0", I::ipi00);

  using P = TnfCstPis;
  ConferirIdaVolta(CstPisToStr, StrToCstPis,
                   {{P::pis01, "01"}, {P::pis09, "09"}, {P::pis49, "49"}, {P::pis56, "56"}, {P::pis60, "60"},
                    {P::pis67, "67"}, {P::pis70, "70"}, {P::pis75, "75"}, {P::pis98, "98"}, {P::pis99, "99"}});
  ConferirSemCodigo(StrToCstPis, "57", P::pis01);
  EXPECT_EQ(static_cast<int>(P::pis99), 32);

  using C = TnfCstCofins;
  ConferirIdaVolta(CstCofinsToStr, StrToCstCofins,
                   {{C::cof01, "01"}, {C::cof50, "50"}, {C::cof66, "66"}, {C::cof73, "73"}, {C::cof99, "99"}});
  ConferirSemCodigo(StrToCstCofins, "68", C::cof01);
}

TEST(EnumeradosImpostos, RegimeEIssqn) {
  // The normal regime stands in two pairs: written "3", read also from "".
  using R = TnfCRT;
  ConferirEscrita(CRTToStr, {{R::crtSimplesNacional, "1"}, {R::crtSimplesExcessoReceita, "2"},
                             {R::crtRegimeNormal, "3"}});
  ConferirLeitura(StrToCRT, {{R::crtRegimeNormal, ""}, {R::crtSimplesNacional, "1"},
                             {R::crtSimplesExcessoReceita, "2"}, {R::crtRegimeNormal, "3"}});
  ConferirSemCodigo(StrToCRT, "4", R::crtRegimeNormal);

  using S = TnfISSQNcSitTrib;
  ConferirIdaVolta(ISSQNcSitTribToStr, StrToISSQNcSitTrib,
                   {{S::ISSQNcSitTribVazio, ""}, {S::ISSQNcSitTribNORMAL, "N"}, {S::ISSQNcSitTribRETIDA, "R"},
                    {S::ISSQNcSitTribSUBSTITUTA, "S"}, {S::ISSQNcSitTribISENTA, "I"}});
  ConferirSemCodigo(StrToISSQNcSitTrib, "X", S::ISSQNcSitTribVazio);

  using I = TnfindISS;
  ConferirIdaVolta(IndISSToStr, StrToIndISS,
                   {{I::iiExigivel, "1"}, {I::iiNaoIncidencia, "2"}, {I::iiIsencao, "3"}, {I::iiExportacao, "4"},
                    {I::iiImunidade, "5"}, {I::iiExigSuspDecisaoJudicial, "6"}, {I::iiExigSuspProcessoAdm, "7"}});
  ConferirSemCodigo(StrToIndISS, "8", I::iiExigivel);

  ConferirIdaVolta(IndIncentivoToStr, StrToIndIncentivo,
                   {{TnfindIncentivo::iiSim, "1"}, {TnfindIncentivo::iiNao, "2"}});
  ConferirSemCodigo(StrToIndIncentivo, "0", TnfindIncentivo::iiSim);

  // RTISSNenhum is the last value and the first pair.
  using G = TnfRegTribISSQN;
  ConferirIdaVolta(RegTribISSQNToStr, StrToRegTribISSQN,
                   {{G::RTISSNenhum, "0"}, {G::RTISSMicroempresaMunicipal, "1"}, {G::RTISSEstimativa, "2"},
                    {G::RTISSSociedadeProfissionais, "3"}, {G::RTISSCooperativa, "4"}, {G::RTISSMEI, "5"},
                    {G::RTISSMEEPP, "6"}});
  ConferirSemCodigo(StrToRegTribISSQN, "7", G::RTISSNenhum);
}

TEST(EnumeradosImpostos, CstIcmsEscritaLeituraEGrupo) {
  using C = TnfCSTIcms;
  struct Caso {
    C valor;
    const char* escrito;
    const char* grupo;
  } casos[] = {
      {C::cst00, "00", "02"},       {C::cst10, "10", "03"},       {C::cst20, "20", "04"},
      {C::cst30, "30", "05"},       {C::cst40, "40", "06"},       {C::cst41, "41", "06"},
      {C::cst45, "45", ""},         {C::cst50, "50", "06"},       {C::cst51, "51", "07"},
      {C::cst60, "60", "08"},       {C::cst70, "70", "09"},       {C::cst80, "80", "10"},
      {C::cst81, "81", "11"},       {C::cst90, "90", "12"},       {C::cstPart10, "10", "10a"},
      {C::cstPart90, "90", "10a"},  {C::cstRep41, "41", "10b"},   {C::cstVazio, "", ""},
      {C::cstICMSOutraUF, "90", ""}, {C::cstICMSSN, "SN", ""},    {C::cstRep60, "60", "10b"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CSTIcmsToStr(c.valor).toStdString(), c.escrito) << static_cast<int>(c.valor);
    EXPECT_EQ(CSTIcmsToCodigoGrupo(c.valor).toStdString(), c.grupo) << static_cast<int>(c.valor);
  }
  // The special groups write the plain code and read back only from their
  // own texts.
  ConferirLeitura(StrToCSTIcms, {{C::cst00, "00"}, {C::cst10, "10"}, {C::cst41, "41"}, {C::cst45, "45"},
                                 {C::cst60, "60"}, {C::cst90, "90"}, {C::cstICMSOutraUF, "91"}, {C::cstICMSSN, "SN"},
                                 {C::cstICMSSN, "sn"}, {C::cstPart10, "10part"}, {C::cstPart90, "90PART"},
                                 {C::cstRep41, "41rep"}, {C::cstRep60, "60rep"}});
  ConferirSemCodigo(StrToCSTIcms, "", C::cst00);
  ConferirSemCodigo(StrToCSTIcms, "99", C::cst00);
  EXPECT_EQ(CSTIcmsToStr(static_cast<C>(99)).toStdString(), "");
}

TEST(EnumeradosImpostos, CsosnEscritaLeituraEGrupo) {
  using S = TnfCSOSNIcms;
  struct Caso {
    S valor;
    const char* codigo;
    const char* sufixo;
    const char* grupo;
  } casos[] = {
      {S::csosn101, "101", "101", "10c"}, {S::csosn102, "102", "102", "10d"}, {S::csosn103, "103", "102", "10d"},
      {S::csosn201, "201", "201", "10e"}, {S::csosn202, "202", "202", "10f"}, {S::csosn203, "203", "202", "10f"},
      {S::csosn300, "300", "102", "10d"}, {S::csosn400, "400", "102", "10d"}, {S::csosn500, "500", "500", "10g"},
      {S::csosn900, "900", "900", "10h"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CSOSNIcmsToStr(c.valor).toStdString(), c.codigo);
    EXPECT_EQ(CSOSNIcmsToSufixoGrupo(c.valor).toStdString(), c.sufixo) << c.codigo;
    EXPECT_EQ(CSOSNIcmsToCodigoGrupo(c.valor).toStdString(), c.grupo) << c.codigo;
    bool ok = false;
    EXPECT_EQ(StrToCSOSNIcms(ok, QString::fromLatin1(c.codigo)), c.valor);
    EXPECT_TRUE(ok);
  }
  // Written "0", read from the empty text; "0" itself is no code.
  EXPECT_EQ(CSOSNIcmsToStr(S::csosnVazio).toStdString(), "0");
  ConferirLeitura(StrToCSOSNIcms, {{S::csosnVazio, ""}});
  ConferirSemCodigo(StrToCSOSNIcms, "0", S::csosnVazio);
  EXPECT_EQ(CSOSNIcmsToSufixoGrupo(S::csosnVazio).toStdString(), "");
  EXPECT_EQ(CSOSNIcmsToCodigoGrupo(static_cast<S>(40)).toStdString(), "");
}
}  // namespace
