#pragma once
// The tax codes of an item and the issuer's tax regime, with the codes their
// fields carry (same rules as enumerados.h).  The ICMS situation codes read
// and write through different tables: the partition, repass and other-state
// groups write the layout's plain code, and read back only from their own
// special texts ("10part", "41rep", "91"...).
#include <QString>
#include <QStringView>

enum class TnfOrigemMercadoria {
  oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil, oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos, oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70
};
enum class TnfDeterminacaoBaseIcms { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum };
enum class TnfDeterminacaoBaseIcmsST {
  dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, dbisPauta
};
enum class TnfMotivoDesoneracaoICMS {
  mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco
};
enum class TnfCstIpi {
  ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum class TnfCstPis {
  pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54, pis55,
  pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74, pis75, pis98,
  pis99
};
enum class TnfCstCofins {
  cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54, cof55,
  cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74, cof75, cof98,
  cof99
};
enum class TnfCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
enum class TnfISSQNcSitTrib {
  ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA
};
enum class TnfindISS {
  iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial, iiExigSuspProcessoAdm
};
enum class TnfindIncentivo { iiSim, iiNao };
enum class TnfRegTribISSQN {
  RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI, RTISSMEEPP,
  RTISSNenhum
};
enum class TnfindISSRet { iirSim, iirNao };

enum class TnfCSTIcms {
  cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90, cstPart10,
  cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60
};
enum class TnfCSOSNIcms {
  csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900
};

QString OrigemMercadoriaToStr(TnfOrigemMercadoria valor);
TnfOrigemMercadoria StrToOrigemMercadoria(bool& ok, QStringView texto);
QString DeterminacaoBaseIcmsToStr(TnfDeterminacaoBaseIcms valor);
TnfDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool& ok, QStringView texto);
QString DeterminacaoBaseIcmsSTToStr(TnfDeterminacaoBaseIcmsST valor);
TnfDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool& ok, QStringView texto);
QString MotivoDesoneracaoICMSToStr(TnfMotivoDesoneracaoICMS valor);
TnfMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool& ok, QStringView texto);
QString CstIpiToStr(TnfCstIpi valor);
TnfCstIpi StrToCstIpi(bool& ok, QStringView texto);
QString CstPisToStr(TnfCstPis valor);
TnfCstPis StrToCstPis(bool& ok, QStringView texto);
QString CstCofinsToStr(TnfCstCofins valor);
TnfCstCofins StrToCstCofins(bool& ok, QStringView texto);
QString CRTToStr(TnfCRT valor);
TnfCRT StrToCRT(bool& ok, QStringView texto);
QString ISSQNcSitTribToStr(TnfISSQNcSitTrib valor);
TnfISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, QStringView texto);
QString IndISSToStr(TnfindISS valor);
TnfindISS StrToIndISS(bool& ok, QStringView texto);
QString IndIncentivoToStr(TnfindIncentivo valor);
TnfindIncentivo StrToIndIncentivo(bool& ok, QStringView texto);
QString RegTribISSQNToStr(TnfRegTribISSQN valor);
TnfRegTribISSQN StrToRegTribISSQN(bool& ok, QStringView texto);

QString CSTIcmsToStr(TnfCSTIcms valor);
TnfCSTIcms StrToCSTIcms(bool& ok, QStringView texto);
// The group's number in the layout's field list ("02" for CST 00, "10a" for a
// partition group); the writer puts "N" in front.  Empty for a CST without a
// group of its own.
QString CSTIcmsToCodigoGrupo(TnfCSTIcms valor);

QString CSOSNIcmsToStr(TnfCSOSNIcms valor);
TnfCSOSNIcms StrToCSOSNIcms(bool& ok, QStringView texto);
// The suffix of the Simples Nacional group's element ("ICMSSN" + suffix) and
// its number in the layout's field list; empty for csosnVazio.
QString CSOSNIcmsToSufixoGrupo(TnfCSOSNIcms valor);
QString CSOSNIcmsToCodigoGrupo(TnfCSOSNIcms valor);
