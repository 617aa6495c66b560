#include "shell/chaves_permissao.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <span>

#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/geral/menu_tabelas.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"

namespace {
struct GrupoChaves {
  const char* area;
  const char* chaves;   // "Key" or "Key=default", separated by ","
};

// clang-format off
const GrupoChaves lbFin[] = {
    {"Cadastros",
      "CadPadPar,CadCenCus,CadCenCus.Alt,CadCenCus.Exc,CadCenCus.Ins,CadBan,CadBan.Alt,"
      "CadBan.Exc,CadBan.Ins,CadCat,CadCat.Alt,CadCat.Exc,CadCat.Ins,CadCC,CadCC.Alt,CadCC.Exc,"
      "CadCC.Ins,CadCC.AltSal=0,CadCid,CadCid.Alt,CadCid.Exc,CadCid.Ins,CadCli,CadCli.Alt,"
      "CadCli.Exc,CadCli.Ins,CadFor,CadFor.Alt,CadFor.Exc,CadFor.Ins,CadTipCC,CadTipCC.Alt,"
      "CadTipCC.Exc,CadTipCC.Ins,CadPlaCon,CadPlaCon.Alt,CadPlaCon.Exc,CadPlaCon.Ins,"
      "CadPlaCon.MovTod=1,CadTipPag,CadTipPag.Alt,CadTipPag.Exc,CadTipPag.Ins,CadTipRec,CadTipRec.Alt,"
      "CadTipRec.Exc,CadTipRec.Ins"},
    {"Financeiro",
      "CadPag,CadPag.Pag,CadPag.PagSemPlaCon=1,CadPag.Est,CadPag.Alt,CadPag.AltDatLan=1,"
      "CadPag.Exc,CadPag.Ins,CadPag.ConImpRec,CadPag.NaoExiConAbr,CadPag.ExiTelIni=0,"
      "CadPag.AplConAbr=1,CadPag.ApeBai=1,CadPag.VisMovCon=0,CadPag.AltParOriCom=0,"
      "CadPag.AltParOriPagTer=1,CadPag.ConConPag=1,CadPag.LanDocRep=1,CadRec,CadRec.Pag,"
      "CadRec.Est,CadRec.Alt,CadRec.Exc,CadRec.AltDatLan=1,CadRec.Ins,CadRec.ConImpDup,"
      "CadRec.ConImpRec,CadRec.NaoExiConAbr,CadRec.AplConAbr=1,CadRec.AltDatRec=1,"
      "CadRec.AviCliDev=0,CadRec.ParCliDev=1,CadRec.ExiTelIni=0,CadRec.ApeBai=1,"
      "CadRec.AuxRecNov=0,CadRec.CaiCheRec=0,CadRec.AoBaiImp=0,CadRec.ProVenBol=0,"
      "CadRec.RecSemPlaCon=1,CadRec.ConConRec=1,CadRec.PuxAutConCorCat=0,"
      "CadRec.AltExcParOriVen=1,CadRec.GerRemAutRet=0,CadRec.VisHisCob=0,CadRec.BloSalRec=0,"
      "CadRec.AltDiaVen=0,CadRec.AltVal=0,CadRec.DesRep=0,CadRec.AltVen=0,CadRec.RecMesCliCheDev=0,"
      "CadRec.BloDocRep=0,CadRec.ImpBolSemVerMesBas=0,MovBan,MovBan.Alt,"
      "MovBan.Exc,MovBan.Ins,MovBan.EstSal=0,CadCheEmi,CadCheEmi.Alt,CadCheEmi.Exc,"
      "CadCheEmi.Ins,CadCheRec,CadCheRec.Alt,CadCheRec.Exc,CadCheRec.Ins,MovDepCheRec,ImpBol=1,ImpRet,"
      "RelCc,RelInfComCli=0,MovComVen=0,MovComVen.configurar=0,MovComMO=0,MovComMO.configurar=0"},
    {"Geral",
      "CadUsu,ReInd,EfeBac,AtuVer,movSql=0,MonReqFat=0,VisValCus=1,VisLuc=1,TraNumLoc=1,"
      "ConStaImp=0,AltNumReg=0,Exportar=0,Importar=0,TroEmp=0,ExpEst=1,MovSemExpCai=1,movCriCam=0,MoverBancodeDados=0,"
      "CorrigirArredondamentos=0,CorrigirRefRepetidas=0,NovaOrdemCadastro=0,NovoIncrementador=0,"
      "IniciarImportao=0,RemoverConfiguraodeImportao=0"},
    {"Relatórios",
      "RelLanCc,RelCheDev,RelConRec,RelLivCai,RelCheEmi,RelCheRec,RelPlaCon,RelPlaCon.VisSalConCor=0,RelComDatRec,"
      "RelFluCai,RelExtVen,RelCliMesBas"},
};

const GrupoChaves lbVen[] = {
    {"Cadastros",
      "CadCai,CadCai.Alt,CadCai.Exc,CadCai.Ins,CadMer,CadMer.Alt,CadMer.Exc,CadMer.Ins,"
      "CadMer.ExcPad,CadMer.Campo.ValCus=1,CadMer.Campo.ValCusTam=0,CadMer.Campo.PesLiqTam=0,"
      "CadMer.MovAltVal=0,CadMer.MovCusMer=0,CadMer.CalValVenAut=0,CadMer.InsComAut=0,"
      "CadMer.MosEstFil=0,CadMer.Exp=0,CadMer.Imp=0,CadIns,CadIns.Alt,CadIns.Exc,CadIns.Ins,"
      "CadIns.ExcPad,CadIns.Campo.ValCus=1,CadIns.Campo.ValCusTam=0,CadIns.Campo.PesLiqTam=0,"
      "CadIns.MovAltVal=0,CadIns.MovCusMer=0,CadIns.CalValVenAut=0,CadIns.InsComAut=0,"
      "CadIns.MosEstFil=0,CadIns.Exp=0,CadIns.Imp=0,CadVen,CadVen.Alt,CadVen.Exc,CadVen.Ins,"
      "CadTipCai,CadTipCai.Alt,CadTipCai.Exc,CadTipCai.Ins,CadTipIns,CadTipIns.Alt,"
      "CadTipIns.Exc,CadTipIns.Ins,MovBal.Est=0,"
      "cadPadMer=1,cadPadMer.Alt=1,cadPadMer.Exc=1,cadPadMer.Ins=1,cadmarca=1,cadmarca.Alt=1,"
      "cadmarca.Exc=1,cadmarca.Ins=1,cadtamanho=1,cadtamanho.Alt=1,cadtamanho.Exc=1,"
      "cadtamanho.Ins=1,cadSubSecMer=1,cadSubSecMer.Alt=1,cadSubSecMer.Exc=1,cadSubSecMer.Ins=1,"
      "cadClaFis=1,cadClaFis.Alt=1,cadClaFis.Exc=1,cadClaFis.Ins=1,cadCatCfo=1,cadCatCfo.Alt=1,"
      "cadCatCfo.Exc=1,cadCatCfo.Ins=1,cadtpCliFat=1,cadtpCliFat.Alt=1,cadtpCliFat.Exc=1,"
      "cadtpCliFat.Ins=1,cadTipCrePisCof=1,cadTipCrePisCof.Alt=1,cadTipCrePisCof.Exc=1,"
      "cadTipCrePisCof.Ins=1,cadTriPisCof=1,cadTriPisCof.Alt=1,cadTriPisCof.Exc=1,"
      "cadTriPisCof.Ins=1,cadTriIpi=1,cadTriIpi.Alt=1,cadTriIpi.Exc=1,cadTriIpi.Ins=1,"
      "cadSitOpeSimNac=1,cadSitOpeSimNac.Alt=1,cadSitOpeSimNac.Exc=1,cadSitOpeSimNac.Ins=1,"
      "cadOriMer=1,cadOriMer.Alt=1,cadOriMer.Exc=1,cadOriMer.Ins=1,cadconvenio=1,cadconvenio.Alt=1,"
      "cadconvenio.Exc=1,cadconvenio.Ins=1,cadrom=1,cadrom.Alt=1,cadrom.Exc=1,cadrom.Ins=1"},
    {"Comercial",
      "CadDifEst,CadDifEst.Alt,CadDifEst.Exc,CadDifEst.Ins,CadDifEst.OrdIteCodBar=0,"
      "CadDifEst.OrdIteMer=0,CadPed=1,CadPed.Alt=1,CadPed.Exc=1,CadPed.Ins=1,CadPed.AviCliDev=0,"
      "CadPed.ParCliDev=0,CadPed.SomQuaRefRep=0,CadPed.ImpRefQuaZer=1,CadPed.VisValTot=1,"
      "CadPed.VisPedOutVen=1,CadPed.AltDat=0,CadPed.EntMaiPed=1,CadPed.EstPed=0,"
      "CadPed.ConPagRec=0,CadPed.ConImpAntImp=0,CadPed.GerVarPro=0,CadPedSai,CadPedSai.Alt=1,CadPedSai.Ins=1,CadPedSai.VisTotPed=0,"
      "CadPedSai.Rom=0,CadPedSai.VisVen=1,CadPedSai.VisCat=0,CadPedSai.VisDesAta=0,"
      "CadPedSai.VisCodCon=0,CadPedSai.VisPorDes=1,CadPedSai.VisValDes=1,CadPedSai.VisPorJur=1,"
      "CadPedSai.VisValJur=1,CadPedSai.VisObs=0,CadPedSai.VisCon=0,CadPedSai.VisCodCfo=0,"
      "CadPedSai.VisCodForPag=0,CadPedSai.VisDatPreFat=0,CadPedSai.VisDatRec=0,"
      "CadPedSai.VisCgc=0,CadPedSai.VisFon=0,CadPedSai.VisEnd=0,CadPedSai.VisBai=0,"
      "CadPedSai.CodVenLiv=1,CadPedSai.MudValUni=1,CadPedSai.MudValUniCim=0,"
      "CadPedSai.ConImpOrc=1,CadPedSai.SolNumTab=0,CadPedSai.MudPorCom=0,"
      "CadPedSai.MudPorComIte=0,CadPedSai.MudValCus=0,CadPedSai.OrdIteCodBar,"
      "CadPedSai.OrdIteMer,CadPedSai.ReImpDoc,CadPedSai.GerValVen=0,CadPedSai.InsMaoObrAut=0,"
      "CadPedSai.InsAceAut=0,CadPedSai.AltDat=1,CadPedSai.SolConPag=0,CadPedSai.GerNovDocFis=0,"
      "CadPedSai.AviLimCre=0,CadPedSai.VenAciLimCre=0,CadPedSai.VisNumLot=0,"
      "CadPedSai.CarTroAut=0,CadPedSai.TroMesSubSec=0,CadPedSai.ImpSemConPag='1,"
      "CadPedSai.DesForFai=1,CadPedSai.DesIteForFai='1,CadPedSai.DevIte=0,"
      "CadPedSai.onFatAbrCadFat=0,CadPedSai.VisGra=0,CadPedSai.AviCliDev=0,"
      "CadPedSai.ParCliDev=0,CadPedSai.VisDesAdi=0,CadPedSai.SetVenPad=0,CadPedSai.AltVenPad=0,"
      "CadPedSai.BaiAoImp=0,CadPedSai.EstVen=0,CadPedSai.CodVenNul=0,CadPedSai.VenCliBlo=0,"
      "CadPedSai.ExiDadCliIns=0,CadPedSai.ExiVenConIns=0,CadPedSai.SolTra=0,"
      "CadPedSai.SolDesAdi=0,CadPedSai.DesIte=0,CadPedSai.VisDesIte=0,CadPedSai.VisValDesTro=0,"
      "CadPedSai.VisTro=0,CadPedSai.VisGui=0,CadPedSai.Exc=0,CadPedSai.NaoAplConPag=0,"
      "CadPedSai.VisConPag=0,CadPedSai.VisVal=1,CadPedSai.ConImpAntImp=0,CadPedSai.ImpDadPag=0,"
      "CadPedSai.ImpVenAgr=0,CadPedSai.AltCodVenPedBai=0,CadPedSai.LimCodVenNovVen=0,"
      "CadPedSai.ConPagRec=0,CadPedSai.VenEstNeg=1,CadPedSai.ManRef=0,CadPedSai.AviMerRep=0,"
      "CadPedSai.ImpSitPar=0,CadPedSai.PraForFai=0,CadPedSai.ImpDadTra=0,CadPedSai.VisUltVen=0,"
      "CadPedSai.EmiCupFis=1,CadPedSai.VisVenOutVen=1,CadPedSai.AplTabPre=0,"
      "CadPedSai.ImpVenTerSer=1,CadPedSai.IniInsPro=0,CadPedSai.AltVenPosExp=0,"
      "CadPedsai.VenCreCliDiv=1,CadPedSai.ExitipMar=0,CadPedEnt,CadPedEnt.Ins=1,CadPedEnt.Alt=1,CadPedEnt.Exc=1,"
      "CadPedEnt.VisNumLot=0,CadPedEnt.VisTotPed,CadPedEnt.VisNovValVen=0,CadPedEnt.VisGra=0,"
      "CadPedEnt.ExiFatCon=0,CadPedEnt.ExiImp=0,CadPedEnt.ConImpAntImp=0,CadPedEnt.VisUltCom=0,"
      "CadPedEnt.InsComDup=1,CadPedEnt.GerFinSemPlaCon=1,CadPedEnt.AltComDatAnt=1,"
      "CadPedEnt.VisImpPedEnt=0,CadPedEnt.OrdIteCodBar=0,CadPedEnt.OrdIteMer=0,"
      "CadPedEnt.EstCom=1,CadPedEnt.VisConPagGer=1,CadReqMat=1,CadReqMat.Alt=1,CadReqMat.Exc=1,"
      "CadReqMat.Ins=1,CadReqMat.ReqEstNeg=1,CadReqMat.ExiFatCon=0,CadDevCom=1,CadDevCom.Alt=1,"
      "CadDevCom.Exc=1,CadDevCom.Ins=1,CadDevCom.Des=1,CadTroDev=1,CadTroDev.Alt=1,"
      "CadTroDev.Exc=1,CadTroDev.VisUltVen=0,MovCai,MovReqCom=1,MovReqCom.Ins=1,MovReqCom.Alt=1,MovReqCom.Exc=1,"
      "MovReqCom.ExiTelIni=0,MovCot,"
      "MovCot.ValTetPerCot=0,MovCot.ExiTelIni=0,CadTabPre,CadTabPre.Alt,CadTabPre.Exc,"
      "CadTabPre.Ins,CadTabPre.AltIte,CadTabPre.ExcIte,CadTabPre.InsIte,CadVenCon,CadVenCon.Alt,"
      "CadVenCon.Exc,CadVenCon.Ins,CadVenCon.SemLim=0,CadVenCon.VisSal=0,CadVenCon.EstAce=1,MovVenCon=1,CadOrc,"
      "CadOrc.Alt,CadOrc.Exc,CadOrc.Ins,CadOrc.ConImpAntImp=0,CadOrc.GerValVen=0,"
      "CadOrc.GerVen=1,CadOrc.GerPed=1,CadOrc.GerDuaVen=0,CadOrc.AviCliDev=0,CadOrc.ParCliDev=0,"
      "CadOrc.VisOrcOutVen=1,CadOrc.AviEstNeg=0,CadOrdSer=0,CadOrdSer.Alt=0,CadOrdSer.Exc=0,"
      "CadOrdSer.Ins=0,CadOrdSer.ConImpAntImp=0,CadOrdCom,CadOrdCom.Ins=1,CadOrdCom.Alt=1,CadOrdCom.Exc=1,"
      "CadOrdCom.AltOrdBai=0,RelEtiMer,"
      "RelEtiMer.VisGra=1,MovCusPro=0,CadReqMat=1,CadReqMat.Alt=1,CadReqMat.Exc=1,"
      "CadReqMat.Ins=1,CadReqMat.VisGra=0,CadReqMat.SolNumTab=0,CadReqMat.AltComDatAnt=0,"
      "CadReqMat.PlaConPro=0,CadReqMat.Exp=0,MovBal=1"},
    {"Comercial",
      "CadPedSai.VisImp=0,CadPedSai.AltVenExp=0"},
    {"Geral",
      "AltNumReg=0,ExpCai=0,ImpCai=0"},
    {"Relatórios",
      "RelPedSai,RelPed=1,EstFil=1,RelDevCom=1,RelReqMat=1,RelIteReqMat=1,RelVenCon,relIteVen,"
      "relIteVen.VenLiv=1,RelEstIteVen,relIteVenVen,relIteVenVen.ProObr=0,RelEtiCli,"
      "RelHisMovCli,RelIteVenCli,relMer,relCurAbc,relPedEnt,RelCliCon,RelCliIna,RelResAta,"
      "relMovMer,relChePedS,relChePedS.ConMovAnt=1,relRecado,relRom,relIteCom,"
      "relIteven.VisValVen=1,relOrdCom,RelBalCon,RelEfiVenCon"},
};

const GrupoChaves lbPro[] = {
    {"Produção",
      "CadTraPro,CadTraPro.VisGra=0,CadTraPro.VisValIte=1,CadTraPro.ValSer=1,CadTraPro.SolNumTab=0,"
      "CadTraPro.VisNumLot=0,CadTraPro.Alt,CadTraPro.Exc,CadTraPro.Ins,CadResMer=1,"
      "CadResMer.GerReqMat=1,CadResMer.Alt=1,CadResMer.Exc=1,CadResMer.Ins=1,CadResMer.VisGra=0,"
      "MovLeiEtiProFun,MovLeiEtiProFun.Ins,MovLeiEtiProFun.Alt,MovLeiEtiProFun.Exc,"
      "CadPedPro,CadPedPro.Alt,CadPedPro.Exc,CadPedPro.Ins,MovComMer=1,MovGerPro,"
      "MovOrdCor.Alt=1,MovOrdCor.Exc=1,MovOrdCor.Ins=1,MovPlaVen"},
    {"Relatórios",
      "RelComMer,RelMerDep,RelTemFab,relCarPed,relMaqCenCus,RelProCen,relMaq,relProLot,RelComIns,RelMatPriLot,RelIteReqMatOut,relSitOrdPro,RelPagCenCus,"
      "RelCriMer,RelProEta,relQuaGerPro,RelResPro"},
};

const GrupoChaves lbNf[] = {
    {"Faturamento",
      "CadNotFis,CadNotFis.GerRec=0,CadNotFis.ConNotFis=0,CadNotFis.ConNotFisSai=0,"
      "CadNotFis.IgnUltNaoImp=0,CadNotFis.AssOpeNotFis=1,CadNotFis.AviSemVol=0,"
      "CadNotFis.SolModNotFis=0,CadNotFis.ConAliAprIcm=0,CadNotFis.UsaNfeLoc=0,"
      "CadNotFis.ConImpAntImp=0,CadNotFis.AviSemConPag=0,CadNotFis.AutUso=1,CadNotFis.Ins=1,CadNotFis.Alt=1,"
      "CadNotFis.Exc=1,CadManDocFisEle=1,cadVei=1,cadVei.Ins=1,cadVei.Alt=1,cadVei.Exc=1"},
    {"Fiscal",
      "NotFisPau,MovPisCof=1,MovIcmIpi=1"},
};

// Options of the real-estate contract forms: granted per user.  The sale
// contract's monthly readjustment has a row of its own in the user
// register's tree, so that its option can be reached and ticked.
const GrupoChaves lbImo[] = {
    {"Imobiliária",
      "MovNovCon.InsCon=0,MovNovCon.InsNumCon=0,MovNovCon.AltValVisImo=0,MovReaPar.ReaMen=0,CadCli.InsDis=0"},
    {"Cadastros", "MovReaPar=0"},
};

// Keys of the hotel forms; not a module list of their own.
const GrupoChaves lbHot1[] = {
    {"Outros",
      "CadAluApa=0,CadAluApa.Alt=0,CadAluApa.Exc=0,CadAluApa.Ins=0,CadAluApa.CanRes=0,CadApa=0"},
};

// clang-format on

// Keys of menu commands checked outside the module lists.
const char* const ChavesMenu[] = {"cadInsumo", "rel_nota", "cadCliGen"};

// Rights the registers' navigators check that the module lists lack.
const char* const ChavesNavegador[] = {"cadConPag.Ins",       "cadConPag.Alt",       "cadConPag.Exc",
                                         "CadManDocFisEle.Ins", "CadManDocFisEle.Alt", "CadManDocFisEle.Exc",
                                         "CadImo.Ins",          "CadImo.Alt",          "CadImo.Exc"};

const QString AreaAdicional = QStringLiteral("Outros");

// Forms the main menu does not open by their own key, by their key: the
// caption the user knows them by and the module of the menu he reaches them
// from (a contract form from the real-estate customers' register).
const struct {
  const char* chave;
  const char* legenda;
  const char* area;
} LegendasForaDoMenu[] = {
    {"CadCli", "Clientes", "Cadastros"},
    {"CadIns", "Insumos", "Cadastros"},
    {"CadCid", "Cidades", "Cadastros"},
    {"MovNovCon", "Contrato de Venda", "Cadastros"},
    {"MovNovConLoc", "Contrato de Locação", "Cadastros"},
    {"MovNovDis", "Distrato", "Cadastros"},
    {"MovRecPag", "Movimento Financeiro do Contrato", "Cadastros"},
    {"MovConForImo", "Proprietários do Imóvel", "Cadastros"},
    {"MovReaPar", "Reajuste Mensal do Contrato de Venda", "Cadastros"},
    // The customer labels, from the receivables' and the customers' reports.
    {"RelEtiCli", "Etiqueta de Cliente", "Relatórios"},
    // The supervisor's release of a customer in debt, asked for by the sale.
    {"MovCliDev", "Cliente Devedor", "Outros"},
};

// Keys known by a text of their own: forms no menu item opens and keys of
// no form (a form a menu item opens is named by the menu).
const struct {
  const char* chave;
  const char* legenda;
} LegendasProprias[] = {
    // Report rights of the sales list with no window here: named by the
    // report they stand for (the menu's row "Estoque nas Filiais" has no
    // window either).
    {"EstFil", "Estoque nas Filiais"},
    {"RelBalCon", "Relatório de Balanço"},
    {"ImpBol", "Imprimir Boletos"},
    {"VisValCus", "Visualizar Valor de Custo"},
    {"ExpCai", "Exportar Caixa"},
    {"ExpEst", "Exportar Estoque"},
    {"ImpCai", "Importar Caixa"},
    {"Exportar", "Exportar Caixa"},
    // What the right lets its holder do, as the forms that ask it say.
    {"VisLuc", "Visualizar Lucro"},
    {"TraNumLoc", "Manter Num Lock Ligado"},
    {"MonReqFat", "Monitor de Requisições"},
    {"MovSemExpCai", "Movimentar sem Exportar Caixa"},
    // Forms other forms open (dialogs, assistants, reports of a register):
    // by their window's caption.
    {"ExpRem", "Remessa"},
    {"MovAltConImp", "Alterar Config. de Imposto"},
    {"MovAtuVal", "Atualização de Valores"},
    {"MovCaiTef", "Movimento de Caixa TEF"},
    {"MovCheEmi", "Inserir Cheques Emitidos"},
    {"MovCheRec", "Inserir Cheques Recebidos"},
    {"MovCliBlo", "Cliente Bloqueado"},
    {"MovCliImoVenAvu", "Fornecedor do Imóvel"},
    {"MovDevIteVen", "Devolução de Itens Vendidos"},
    {"MovLeiPedEnt", "Leitura de Pedido de Compra"},
    {"MovLeiPedSai", "Leitura de Pedido de Venda"},
    {"MovPlaCon", "Movimentar Plano de Contas"},
    {"MovTraVol", "Transporte"},
    {"RelCadVis", "Rel. Cadastro de Vistoria"},
    {"RelPagar", "Relatório de Despesas"},
    {"RelRec", "Relatório de Receitas"},
    {"RelSimFin", "Rel. Simulação Financiamento"},
    {"RelTabPre", "Relatório de Tabela de Preços"},
    {"RelTipCli", "Relatório de Cliente por Tipo"},
    {"cadCusMer", "Custos das Mercadorias"},
    {"cadGen", "Cadastro Genérico"},
    {"find_pedido", "Emitir Nota"},
    {"gerParcelas", "Assistente de Parcelas"},
    {"list_nota", "Listagem das Notas"},
    {"movBaiInsPro", "Baixar Produtos da Produção"},
    {"movConMer", "Consultar Mercadoria"},
    {"movConPag", "Condições de Pagamento"},
    {"movCroPedPro", "Cronograma Pedido de Produção"},
    {"movCruCon", "Cruzamento de Contas"},
    {"movCusMerPedEnt", "Custo dos Produtos pela Compra"},
    {"movDatPro", "Prorrogar Parcela"},
    {"movDesAdi", "Despesas Adicionais"},
    {"movDevAut", "Devoluções Automáticas"},
    {"movEmiRec", "Emissão de Recibo"},
    {"movEscAce", "Escolha de Acessório"},
    {"movEstCheRec", "Estornar Cheque"},
    {"movEstDupDev", "Estorno de Duplicata Devolvida"},
    {"movEstFil", "Estoque das Filiais"},
    {"movGerValVen", "Gerar Valor de Venda"},
    {"movImpBol", "Impressão de Boletos"},
    {"movInfPro", "Informar Produção"},
    {"movIniBal", "Iniciar Balanço"},
    {"movInsCodBar", "Códigos de Barras"},
    {"movInsCom", "Inserir à Composição"},
    {"movInsEveFin", "Inserção de Eventos"},
    {"movInsPadMer", "Escolha de Cores"},
    {"movInsPro", "Inserir Produto"},
    {"movPaga", "Assistente de Pagamento"},
    {"movRecDup", "Receber Duplicatas"},
    {"movRecPar", "Assistente de Recebimento"},
    {"movRecParBak", "Recebimento em Uma Tela"},
    {"movRecRap", "Receber Contas"},
    {"movRecado", "Movimento de Recados"},
    {"movSolTab", "Informar Tabela de Preços"},
    {"movSubCheRec", "Troca de Cheques"},
    {"movTecInsPro", "Escolha o Produto"},
    {"movVenVen", "Vendedores da Venda"},
    {"movVisUltCom", "Últimas Compras"},
    {"relFicTec", "Relatório de Ficha Técnica"},
    {"relImpBol", "Imprimir Boleto"},
    {"relvisfot", "Visualizar Fotos"},
};

// Keys that a command or a form of the menu checks on its own: captioned by
// the menu item that runs the command or opens the form (named by the
// row's command or class).
const struct {
  const char* chave;
  const char* daLinha;
} ChavesDeLinhas[] = {
    {"cadsenha", "TrocarSenha"},
    {"ReInd", "VerificarBancoDados"},
    {"AtuVer", "AtualizarVersao"},
    {"EfeBac", "Backup"},
    {"TroEmp", "TrocarEmpresa"},
    {"Importar", "Importar"},
    {"CorrigirArredondamentos", "CorrigirArredondamentos"},
    {"CorrigirRefRepetidas", "CorrigirRefRepetidas"},
    {"NovaOrdemCadastro", "NovaOrdemCadastro"},
    {"NovoIncrementador", "NovoIncrementador"},
    {"MoverBancodeDados", "MoverBancoDados"},
    {"IniciarImportao", "ConfigurarImportacaoVenda"},
    {"RemoverConfiguraodeImportao", "RemoverImportacaoVenda"},
    {"MovComMO", "tmovComPreSer"},
};

// Rights shown by their own text in the user register (rights of a form
// that are not its generic insert, change and delete).
const struct {
  const char* chave;
  const char* legenda;
} LegendasDireitos[] = {
    // The purchase.
    {"CadPedEnt.AltComDatAnt", "Alterar Compra com Data Antiga"},
    {"CadPedEnt.InsComDup", "Inserir Compra Duplicada"},
    {"CadPedEnt.ExiImp", "Exibir Impostos"},
    {"CadPedEnt.VisUltCom", "Visualizar Ultimas Compras"},
    {"CadPedEnt.VisNovValVen", "Visualizar Novo Vlr Venda"},
    {"CadPedEnt.VisGra", "Visualiza Grade"},
    {"CadPedEnt.GerFinSemPlaCon", "Gerar Financeiro sem Plano de Contas"},
    {"CadPedEnt.VisConPagGer", "Visualizar Contas a Pagar ao Gerá-la"},
    {"CadPedEnt.EstCom", "Estornar"},
    // The purchase return.
    {"CadDevCom.Des", "Desbloquear"},
    // The goods reservation and the rights of other forms it reads.
    {"CadResMer.GerReqMat", "Gerar Requisição Materiais"},
    {"CadPed.SomQuaRefRep", "Somar quantidade de ref. repetida"},
    {"CadPed.ImpRefQuaZer", "Imprimir referência com quant. zerada"},
    {"CadPed.EntMaiPed", "Entregar maior que o pedido"},
    {"CadReqMat.ReqEstNeg", "Inserir com Estoque Negativo"},
    // Payables, receivables, bank and accounts.
    {"CadPag.Pag", "Pagar"},
    {"CadPag.PagSemPlaCon", "Pagar Sem Plano de Contas"},
    {"CadPag.AltDatLan", "Alterar Data de Lançamento"},
    {"CadPag.NaoExiConAbr", "Não Exibir Consulta ao Abrir"},
    {"CadPag.AplConAbr", "Aplicar Consulta ao Abri-la"},
    {"CadPag.ApeBai", "Apenas Baixar"},
    {"CadPag.VisMovCon", "Visualizar Movimentos de Contas"},
    {"CadPag.AltParOriCom", "Alterar Parcela Originada da Compra"},
    {"CadPag.AltParOriPagTer", "Alterar Parcela Originada do Pag. 3°"},
    {"CadPag.ConConPag", "Consultar"},
    {"CadPag.LanDocRep", "Lançar Documento Repetido"},
    {"CadRec.Pag", "Receber"},
    {"CadRec.AltDatRec", "Alterar Data de Recebimento"},
    {"CadRec.AoBaiImp", "Ao Baixar Imprimir Recibo"},
    {"CadRec.PuxAutConCorCat", "Puxar Automático a CC da Cat. Imp. Boleto"},
    {"CadRec.GerRemAutRet", "Gerar Remessa Automatica a partir do Retorno"},
    {"MovBan.EstSal", "Estornar Saldo"},
    {"CadCC.AltSal", "Alterar Saldo"},
    {"CadPlaCon.MovTod", "Movimenta todos"},
    {"RelPlaCon.VisSalConCor", "Visualizar Somatório Conta Corrente"},
    {"MovComVen.configurar", "Configurar Pagamento"},
    {"MovComMO.configurar", "Configurar Pagamento"},
    // The sale, the quote and the price table, by what they let one do.
    {"CadPedSai.CodVenLiv", "Código do Vendedor Livre"},
    {"CadPedSai.VisVenOutVen", "Visualizar Vendas de Outros Vendedores"},
    {"CadPedSai.AltVenExp", "Alterar venda exportada"},
    {"CadPedSai.EstVen", "Estornar a Venda"},
    {"CadPedSai.GerValVen", "Gerar Valor de Venda"},
    {"CadPedSai.GerNovDocFis", "Gerar novo documento fiscal"},
    {"CadPedSai.EmiCupFis", "Emitir Cupom Fiscal"},
    {"CadPedSai.AplTabPre", "Aplicar Tabela de Preços"},
    {"CadPedSai.AltVenPosExp", "Alterar Venda após Exportar"},
    {"CadPedSai.VenAciLimCre", "Vender Acima do Limite de Crédito"},
    {"CadPedSai.DesForFai", "Desconto Fora da Faixa"},
    {"CadPedSai.DesIteForFai", "Desconto Item Fora da Faixa"},
    {"CadOrc.GerVen", "Gerar Venda"},
    {"CadOrc.GerPed", "Gerar Pedido"},
    {"CadTabPre.AltIte", "Alterar Item"},
    {"CadTabPre.ExcIte", "Excluir Item"},
    {"CadTabPre.InsIte", "Inserir Item"},
    {"CadPedSai.VisVen", "Visualizar Vendedor"},
    {"CadPedSai.VisCat", "Visualizar Categoria"},
    {"CadPedSai.VisPorDes", "Visualizar % Desconto"},
    {"CadPedSai.VisValDes", "Visualizar Valor Desconto"},
    {"CadPedSai.VisPorJur", "Visualizar % Juros"},
    {"CadPedSai.VisValJur", "Visualizar Valor Juros"},
    {"CadPedSai.VisObs", "Visualizar Observação"},
    {"CadPedSai.VisCgc", "Visualizar CNPJ/CPF"},
    {"CadPedSai.VisFon", "Visualizar Fone"},
    {"CadPedSai.VisEnd", "Visualizar Endereço"},
    {"CadPedSai.VisBai", "Visualizar Bairro"},
    {"CadPedSai.VisCodCfo", "Visualizar CFOP"},
    {"CadPedSai.VisTotPed", "Visualizar Total da Venda"},
    {"CadPedSai.MudValUni", "Mudar Valor Unitário"},
    {"CadPedSai.MudValCus", "Mudar Valor de Custo"},
    {"CadPedSai.MudPorCom", "Mudar % Comissão"},
    {"CadPedSai.ReImpDoc", "Reimprimir Documento"},
    {"CadPedSai.DevIte", "Devolver Item"},
    {"CadPedSai.DesIte", "Desconto no Item"},
    {"CadPedSai.VenEstNeg", "Vender com Estoque Negativo"},
    {"CadPedSai.VenCliBlo", "Vender para Cliente Bloqueado"},
    {"CadPedSai.AviLimCre", "Avisar Limite de Crédito"},
    // The rest of the sale, by what each lets one see or do.
    {"CadPedSai.VisImp", "Visualizar Impostos"},
    {"CadPedSai.Rom", "Visualizar Romaneio"},
    {"CadPedSai.VisDesAta", "Visualizar Desconto Atacado"},
    {"CadPedSai.VisCodCon", "Visualizar Convênio"},
    {"CadPedSai.VisCon", "Visualizar Consignado"},
    {"CadPedSai.VisCodForPag", "Visualizar Forma de Pagamento"},
    {"CadPedSai.VisDatPreFat", "Visualizar Prev. Faturamento"},
    {"CadPedSai.VisDatRec", "Visualizar Data de Recebimento"},
    {"CadPedSai.VisDesAdi", "Visualizar Despesas Adicionais"},
    {"CadPedSai.VisDesIte", "Visualizar Desconto do Item"},
    {"CadPedSai.VisValDesTro", "Visualizar Valor da Troca"},
    {"CadPedSai.VisTro", "Visualizar Troco"},
    {"CadPedSai.VisGui", "Visualizar Guia"},
    {"CadPedSai.VisConPag", "Visualizar Parcelamento"},
    {"CadPedSai.VisVal", "Visualizar Valores"},
    {"CadPedSai.MudValUniCim", "Mudar Valor Unitário p/ Cima"},
    {"CadPedSai.MudPorComIte", "Mudar % Comissão do Item"},
    {"CadPedSai.ConImpOrc", "Configurar Impressão Orçamento"},
    {"CadPedSai.InsMaoObrAut", "Inserir Mão de Obra Automática"},
    {"CadPedSai.InsAceAut", "Inserir Acessórios Automático"},
    {"CadPedSai.SolConPag", "Solicitar Condição Pagamento"},
    {"CadPedSai.NaoAplConPag", "Não Aplicar Cond. Pagamento"},
    {"CadPedSai.CarTroAut", "Carregar Troca Automática"},
    {"CadPedSai.TroMesSubSec", "Troca na Mesma Sub Seção"},
    {"CadPedSai.ImpSemConPag", "Imprimir sem Cond. Pagamento"},
    {"CadPedSai.onFatAbrCadFat", "Ao Faturar Abrir Faturamento"},
    {"CadPedSai.SetVenPad", "Definir Vendedor Padrão"},
    {"CadPedSai.AltVenPad", "Alterar Vendedor do Cliente"},
    {"CadPedSai.AltCodVenPedBai", "Alterar Vendedor Venda Baixada"},
    {"CadPedSai.LimCodVenNovVen", "Limpar Vendedor na Nova Venda"},
    {"CadPedSai.CodVenNul", "Vender sem Vendedor"},
    {"CadPedSai.BaiAoImp", "Baixar ao Imprimir"},
    {"CadPedSai.ExiDadCliIns", "Exibir Dados do Cliente"},
    {"CadPedSai.ExiVenConIns", "Exibir Consignado do Cliente"},
    {"CadPedSai.ExitipMar", "Exibir Tipo Marketing"},
    {"CadPedSai.SolTra", "Solicitar Transporte"},
    {"CadPedSai.SolDesAdi", "Solicitar Despesas Adicionais"},
    {"CadPedSai.ImpDadPag", "Imprimir Dados de Pagamento"},
    {"CadPedSai.ImpVenAgr", "Imprimir Vendas Agrupadas"},
    {"CadPedSai.ImpSitPar", "Imprimir Situação das Parcelas"},
    {"CadPedSai.ImpDadTra", "Imprimir Dados do Transporte"},
    {"CadPedSai.ImpVenTerSer", "Importar Vendas"},
    {"CadPedSai.ManRef", "Manter Referência"},
    {"CadPedSai.AviMerRep", "Avisar Mercadoria Repetida"},
    {"CadPedSai.PraForFai", "Prazo Fora da Faixa"},
    {"CadPedSai.IniInsPro", "Iniciar Inserindo Produto"},
    {"CadPedSai.VenCreCliDiv", "Crediário p/ Clientes Diversos"},
    // The customer order, the quote and the consignment.
    {"CadPed.VisValTot", "Visualizar Valor Total"},
    {"CadPed.VisPedOutVen", "Ver Pedidos Outros Vendedores"},
    {"CadPed.EstPed", "Estornar Pedido"},
    {"CadPed.GerVarPro", "Gerar Variantes para Produção"},
    {"CadOrc.GerValVen", "Gerar Valor de Venda"},
    {"CadOrc.GerDuaVen", "Gerar Pedido Duas Vezes"},
    {"CadOrc.VisOrcOutVen", "Ver Orçamentos de Outros Vend."},
    {"CadOrc.AviEstNeg", "Avisar Estoque Negativo"},
    {"CadVenCon.SemLim", "Sem Limite de Eficiência"},
    {"CadVenCon.VisSal", "Visualizar Saldo"},
    {"CadVenCon.EstAce", "Estornar Acerto"},
    // Purchases, quotations, orders and requisitions.
    {"CadPedEnt.VisTotPed", "Visualizar Total da Compra"},
    {"CadPedEnt.VisImpPedEnt", "Visualizar Impostos da Compra"},
    {"MovCot.ValTetPerCot", "Validar Teto da Cotação"},
    {"CadOrdCom.AltOrdBai", "Alterar Ordem Baixada"},
    {"CadReqMat.AltComDatAnt", "Alterar com Data Antiga"},
    {"CadReqMat.PlaConPro", "Plano de Contas por Produto"},
    // Receivables and payables.
    {"CadPag.ConImpRec", "Configurar Impressão de Recibo"},
    {"CadRec.ConImpRec", "Configurar Impressão de Recibo"},
    {"CadRec.ConImpDup", "Configurar Impressão Duplicata"},
    {"CadRec.AltDatLan", "Alterar Data de Lançamento"},
    {"CadRec.NaoExiConAbr", "Não Exibir Consulta ao Abrir"},
    {"CadRec.AplConAbr", "Aplicar Consulta ao Abri-la"},
    {"CadRec.ApeBai", "Apenas Baixar"},
    {"CadRec.ConConRec", "Consultar"},
    {"CadRec.RecSemPlaCon", "Receber Sem Plano de Contas"},
    {"CadRec.AuxRecNov", "Auxiliar de Recebimento Novo"},
    {"CadRec.CaiCheRec", "Cheques Recebidos no Caixa"},
    {"CadRec.ProVenBol", "Prorrogar Vencimento do Boleto"},
    {"CadRec.AltExcParOriVen", "Alterar/Excluir Parcela Venda"},
    {"CadRec.VisHisCob", "Visualizar Histórico Cobrança"},
    {"CadRec.BloSalRec", "Bloquear Depósito"},
    {"CadRec.AltDiaVen", "Alterar Dia de Vencimento"},
    {"CadRec.AltVal", "Alterar Valor"},
    {"CadRec.AltVen", "Alterar Vencimento"},
    {"CadRec.DesRep", "Desfazer Reparcelamento"},
    {"CadRec.RecMesCliCheDev", "Receber com Cheque Devolvido"},
    {"CadRec.BloDocRep", "Bloquear Documento Repetido"},
    {"CadRec.ImpBolSemVerMesBas", "Imprimir Boleto sem Mês Base"},
    // Reports.
    {"relIteVen.VenLiv", "Listar Todos os Vendedores"},
    {"relIteVen.VisValVen", "Visualizar Valores"},
    {"relIteVenVen.ProObr", "Produto Obrigatório"},
    {"relChePedS.ConMovAnt", "Consultar Movimento Antigo"},
    // Production.
    {"CadTraPro.VisValIte", "Visualizar Valor dos Itens"},
    {"CadTraPro.ValSer", "Valor do Serviço da Operação"},
    // The invoice.
    {"CadNotFis.GerRec", "Gerar Contas a Receber"},
    {"CadNotFis.ConNotFis", "Configurar Posições da Nota"},
    {"CadNotFis.ConNotFisSai", "Configurar Impressão da Nota"},
    {"CadNotFis.IgnUltNaoImp", "Ignorar Última Não Impressa"},
    {"CadNotFis.AssOpeNotFis", "Assistente de Operação da Nota"},
    {"CadNotFis.AviSemVol", "Avisar Nota sem Volumes"},
    {"CadNotFis.SolModNotFis", "Solicitar Modelo da Nota"},
    {"CadNotFis.ConAliAprIcm", "Alíquota Aproveitamento ICMS"},
    {"CadNotFis.UsaNfeLoc", "Usar NF-e Local"},
    {"CadNotFis.AviSemConPag", "Avisar sem Condição Pagamento"},
    {"CadNotFis.AutUso", "Autorizar Uso da NF-e"},
    // Real estate and the hotel.
    {"MovNovCon.InsCon", "Inserir Contrato"},
    {"MovNovCon.InsNumCon", "Informar Número do Contrato"},
    {"MovNovCon.AltValVisImo", "Alterar Valor de Venda Imóvel"},
    {"MovReaPar.ReaMen", "Reajuste Mensal"},
    {"CadCli.InsDis", "Inserir Distrato"},
    {"CadAluApa.CanRes", "Cancelar Reserva"},
};

// The generic rights every register has, and the rights several forms
// share, by their word.
const struct {
  const char* palavra;
  const char* legenda;
} LegendasDireitosGenericos[] = {
    {"Alt", "Alterar"},
    {"Exc", "Excluir"},
    {"Ins", "Inserir"},
    {"Est", "Estornar"},
    {"AltDat", "Alterar Data"},
    {"VisGra", "Visualizar Grade"},
    {"VisNumLot", "Visualizar Lote"},
    {"VisUltVen", "Visualizar Últimas Vendas"},
    {"ExiFatCon", "Exibir Fator de Conversão"},
    {"SolNumTab", "Informar Tabela de Preços"},
    {"AviCliDev", "Avisar Cliente Devedor"},
    {"ParCliDev", "Parcelar para Cliente Devedor"},
    {"ConImpAntImp", "Config. Impressora Antes de Imprimir"},
    {"OrdIteCodBar", "Ordem Impressão Itens: Cód. Barras"},
    {"OrdIteMer", "Ordem Impressão Itens: Mercadoria"},
    {"CalValVenAut", "Calcular Vlr Venda Automático"},
    {"Campo.ValCus", "Campo Valor de Custo"},
    {"Campo.ValCusTam", "Campo Custo Total"},
    {"Campo.PesLiqTam", "Campo Peso Líquido por Tamanho"},
    {"ExcPad", "Excluir Padrão"},
    {"MovAltVal", "Alterar Valores de Venda"},
    {"MovCusMer", "Acessar Custo da Mercadoria"},
    {"InsComAut", "Inserir Composição Automática"},
    {"MosEstFil", "Mostrar Estoque das Filiais"},
    {"Exp", "Exportar"},
    {"Imp", "Importar"},
    {"ExiTelIni", "Exibir na Tela Inicial"},
    {"ConPagRec", "Cond. Pagamento no Recebimento"},
};

constexpr int TamanhoLegendaCatalogo = 30;

// The keys a menu row checks: its own; a generic register's row, its
// table's key; a dispatcher's row, its form's key (the class without its
// first letter).
QStringList ChavesVerificadasPeloItem(const ItemMenuPrincipal& item) {
  QStringList chaves;
  if (*item.chave) chaves << QString::fromUtf8(item.chave);
  if (item.como == Abertura::Comando && QLatin1String(item.classe) == QLatin1String("TabelaGenerica"))
    chaves << ChaveTabelaGenerica(QString::fromUtf8(item.nome));
  else if (item.como == Abertura::Despachante)
    chaves << QString::fromUtf8(item.classe).mid(1);
  return chaves;
}

// The keys of the forms a row opens without checking them: modally, as a
// window or through a command (its twin's too).
QStringList ChavesAbertasPeloItem(const ItemMenuPrincipal& item) {
  QStringList classes;
  switch (item.como) {
    case Abertura::Despachante:
    case Abertura::Modal:
    case Abertura::ModalChave:
    case Abertura::Janela:
      classes << QString::fromUtf8(item.classe) << QString::fromUtf8(item.classeGemea);
      break;
    case Abertura::Comando:
      if (QLatin1String(item.classe) != QLatin1String("TabelaGenerica")) classes << FormularioDoComando(item);
      break;
    default:
      break;
  }
  QStringList chaves;
  for (const QString& classe : classes)
    if (!classe.isEmpty()) chaves << classe.mid(1);
  return chaves;
}

QString SemMnemonicoChave(QString texto) {
  texto.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  return texto.remove(QStringLiteral("...")).trimmed();
}

struct LugarChave {
  QString legenda;
  QString area;   // the menu the window is reached through
  QList<LugarNoMenu> lugares;   // each menu item's own, in the menu's order
};

// The area a module list gives the key (its first list), empty when none.
QString AreaDasListas(const QString& chave) {
  static const QHash<QString, QString> areas = [] {
    QHash<QString, QString> a;
    const std::span<const GrupoChaves> listas[] = {lbFin, lbVen, lbPro, lbNf, lbImo, lbHot1};
    for (const std::span<const GrupoChaves> lista : listas)
      for (const GrupoChaves& g : lista)
        for (const QString& item : QString::fromUtf8(g.chaves).split(u','))
          if (const QString k = item.section(u'=', 0, 0).toLower(); !a.contains(k)) a.insert(k, QString::fromUtf8(g.area));
    return a;
  }();
  return areas.value(chave.toLower());
}

// The item's name below the area: its caption, then its submenus.
QString NomeAbaixoDaArea(const QStringList& caminho, const QString& area) {
  const QStringList abaixo = caminho.mid(caminho.indexOf(area) + 1);
  const QStringList submenus = abaixo.mid(0, abaixo.size() - 1);
  return abaixo.last() + (submenus.isEmpty() ? QString() : QStringLiteral(" - ") + submenus.join(QStringLiteral(" > ")));
}

// Each item by itself: under its own top menu (the list's where the item's
// path passes through it), by its own caption.
QList<LugarNoMenu> LugaresDosCaminhos(const QString& daLista, const QList<QStringList>& caminhos) {
  QList<LugarNoMenu> lugares;
  for (const QStringList& caminho : caminhos) {
    const QString area = caminho.contains(daLista) ? daLista : caminho.front();
    const LugarNoMenu lugar{area, NomeAbaixoDaArea(caminho, area)};
    if (!lugares.contains(lugar)) lugares << lugar;
  }
  return lugares;
}

// The window named as the menu items that open it name it: the area is the
// list's own when the user passes through a menu of that caption on the
// way (a report under "Relatórios"), else the top menu of the first item;
// the name is each item's caption, followed by the submenus between the
// area and it ("Conta Corrente - Outros Cadastros (Tipos)"), so the tree
// is searched by what the menu's last step reads; several items' names
// are joined.
LugarChave LugarDosCaminhos(const QString& chave, const QList<QStringList>& caminhos) {
  const QString daLista = AreaDasListas(chave);
  const QString area = caminhos.front().contains(daLista) ? daLista : caminhos.front().front();
  QStringList nomes;
  for (const QStringList& caminho : caminhos)
    if (const QString nome = NomeAbaixoDaArea(caminho, area); !nomes.contains(nome)) nomes << nome;
  return {nomes.join(QStringLiteral(" / ")), area, LugaresDosCaminhos(daLista, caminhos)};
}

// A form's key is shown in the user register by the caption the user knows
// the form by, under the module of its menu: the menu items that open it
// (the visible rows first, rows hidden in the design after).  Keys no menu
// item opens keep their own text; rights ("Form.Right") are captioned by
// LegendaDireito.
const QHash<QString, LugarChave>& LugaresChaves() {
  static const QHash<QString, LugarChave> lugares = [] {
    QHash<QString, LugarChave> l;
    // A form named apart keeps that name and its own row in the tree; the
    // menu items that open it add theirs.
    for (const auto& f : LegendasForaDoMenu) {
      const QString legenda = QString::fromUtf8(f.legenda), area = QString::fromUtf8(f.area);
      l.insert(QString::fromUtf8(f.chave).toLower(), {legenda, area, {LugarNoMenu{area, legenda}}});
    }
    QSet<QString> comLugares;   // the keys whose menu items are known
    // A key a row checks goes before a form a row opens unchecked (the
    // products' form opened as "Insumos" under the key "cadInsumo"); every
    // row of the first pass that reaches a key names it.
    for (const auto chavesDoItem : {ChavesVerificadasPeloItem, ChavesAbertasPeloItem})
      for (const bool ocultas : {false, true}) {
        QHash<QString, QList<QStringList>> caminhos;
        QStringList ordem;
        for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
          if (item.como == Abertura::ModalArea || bool(item.marcas & Oculto) != ocultas) continue;
          QStringList caminho;
          for (const QString& parte : QString::fromUtf8(item.caminho).split(u'|')) caminho << SemMnemonicoChave(parte);
          for (const QString& chave : chavesDoItem(item)) {
            const QString k = chave.toLower();
            if (k.isEmpty() || k.contains(u'.') || comLugares.contains(k)) continue;
            if (!caminhos.contains(k)) ordem << chave;
            caminhos[k] << caminho;
          }
        }
        for (const QString& chave : ordem) {
          const QString k = chave.toLower();
          if (l.contains(k))
            l[k].lugares << LugaresDosCaminhos(AreaDasListas(chave), caminhos.value(k));
          else
            l.insert(k, LugarDosCaminhos(chave, caminhos.value(k)));
          comLugares.insert(k);
        }
      }
    return l;
  }();
  return lugares;
}

// The top menu of the item that opens the key's form; padrao when none.
QString AreaDoMenu(const QString& chave, const QString& padrao) {
  const auto it = LugaresChaves().constFind(chave.toLower());
  return it == LugaresChaves().constEnd() || it->area.isEmpty() ? padrao : it->area;
}

// The generic registers of the dictionary's table menu by their key: their
// entry's caption, read again when the dictionary file changes.
const QHash<QString, QString>& LegendasTabelasMenu() {
  static struct {
    QString caminho;
    QDateTime alterado;
    qint64 tamanho = -2;
    QHash<QString, QString> legendas;
  } cache;
  const QFileInfo info(ResolverCaminho(QStringLiteral("\\ini\\tabelas.ini")));
  const QDateTime alterado = info.exists() ? info.lastModified() : QDateTime();
  const qint64 tamanho = info.exists() ? info.size() : -1;
  if (cache.caminho != info.filePath() || cache.alterado != alterado || cache.tamanho != tamanho) {
    cache.caminho = info.filePath();
    cache.alterado = alterado;
    cache.tamanho = tamanho;
    cache.legendas.clear();
    for (const TabelaDoMenu& t : TabelasDoMenu())
      cache.legendas.insert(ChaveTabelaGenerica(t.tabela).toLower(), SemMnemonicoChave(t.legenda));
  }
  return cache.legendas;
}

QString LegendaChave(const QString& chave);

// A right ("Form.Right") by its own text; a generic one by its word; any
// other by its form's caption and its word, the word kept whole within the
// catalogue's column.  A right of a form without a caption keeps its key.
QString LegendaDireito(const QString& chave) {
  static const QHash<QString, QString> proprias = [] {
    QHash<QString, QString> l;
    for (const auto& d : LegendasDireitos) l.insert(QString::fromUtf8(d.chave).toLower(), QString::fromUtf8(d.legenda));
    return l;
  }();
  const auto propria = proprias.constFind(chave.toLower());
  if (propria != proprias.constEnd()) return *propria;
  const QString formulario = chave.section(u'.', 0, 0);
  const QString palavra = chave.section(u'.', 1);
  for (const auto& g : LegendasDireitosGenericos)
    if (palavra.compare(QLatin1String(g.palavra), Qt::CaseInsensitive) == 0) return QString::fromUtf8(g.legenda);
  const QString legendaFormulario = LegendaChave(formulario);
  if (legendaFormulario.compare(formulario, Qt::CaseInsensitive) == 0) return chave;
  const QString separador = QStringLiteral(" - ");
  const int cabe = TamanhoLegendaCatalogo - int(separador.size() + palavra.size());
  if (cabe < 1) return palavra;
  return legendaFormulario.left(cabe).trimmed() + separador + palavra;
}

// The caption of the menu item whose command or form class is nome.
QString LegendaDaLinha(const char* nome) {
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal())
    if (item.como != Abertura::Submenu && qstrcmp(item.classe, nome) == 0)
      return SemMnemonicoChave(QString::fromUtf8(item.caminho).section(u'|', -1));
  return {};
}

QString LegendaChave(const QString& chave) {
  if (chave.contains(u'.')) return LegendaDireito(chave);
  const auto it = LugaresChaves().constFind(chave.toLower());
  if (it != LugaresChaves().constEnd() && !it->legenda.isEmpty()) return it->legenda;
  for (const auto& p : LegendasProprias)
    if (chave.compare(QLatin1String(p.chave), Qt::CaseInsensitive) == 0) return QString::fromUtf8(p.legenda);
  for (const auto& c : ChavesDeLinhas)
    if (chave.compare(QLatin1String(c.chave), Qt::CaseInsensitive) == 0)
      if (const QString legenda = LegendaDaLinha(c.daLinha); !legenda.isEmpty()) return legenda;
  return LegendasTabelasMenu().value(chave.toLower(), chave);
}

QString Linha(const QString& area, const QString& chave, const QString& padrao, const QString& legenda = {}) {
  return area + u'|' + chave + u'|' + (legenda.isEmpty() ? LegendaChave(chave) : legenda) + u'|' + padrao;
}

// The top menu of a path of the dictionary's table menu ("3,2" by
// positions, or "Cadastro1,..." by the submenu's name): its caption.
QString AreaDoCaminhoTabela(const QString& caminho) {
  const QString primeiro = caminho.section(u',', 0, 0).trimmed();
  bool porIndice = false;
  const int indice = primeiro.toInt(&porIndice);
  int posicao = 0;
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
    const QString c = QString::fromUtf8(item.caminho);
    if (porIndice ? c.contains(u'|') || posicao++ != indice
                  : QString::fromUtf8(item.nome).compare(primeiro, Qt::CaseInsensitive) != 0)
      continue;
    return item.como == Abertura::Submenu ? SemMnemonicoChave(c.section(u'|', 0, 0)) : QString();
  }
  return {};
}

// A form's key goes under the area the menu shows the form in (the list's
// own where the menu passes through it).
template <size_t N>
void AcrescentarLista(QStringList& linhas, const GrupoChaves (&lista)[N]) {
  for (const GrupoChaves& g : lista) {
    const QString area = QString::fromUtf8(g.area);
    for (const QString& item : QString::fromUtf8(g.chaves).split(u',')) {
      const QString chave = item.section(u'=', 0, 0);
      const QString padrao = item.contains(u'=') ? item.section(u'=', 1) : QString();
      linhas << Linha(chave.contains(u'.') ? area : AreaDoMenu(chave, area), chave, padrao);
    }
  }
}

// A key outside the module lists goes under the module of its menu, else
// under "Outros".
QString LinhaAdicional(const QString& chave) { return Linha(AreaDoMenu(chave, AreaAdicional), chave, QStringLiteral("1")); }

QString ChaveDaLinha(const QString& linha) { return linha.section(u'|', 1, 1).toLower(); }

// A generic register opened from the menu answers to "cad" + table and to
// its insert, change and delete rights, granted like the other registers.
// A key already listed keeps its line (area and default), so that no start
// rewrites it; the caption is found as the lists find theirs.
// A table of the dictionary's menu is captioned by its entry, under the
// top menu the entry is in.
void AcrescentarTabelaGenerica(QStringList& linhas, QSet<QString>& listadas, const QString& tabela,
                               const QString& legenda = {}, const QString& area = {}) {
  const QString chave = ChaveTabelaGenerica(tabela);
  for (const QString& k : {chave, chave + QStringLiteral(".Ins"), chave + QStringLiteral(".Alt"), chave + QStringLiteral(".Exc")})
    if (!listadas.contains(k.toLower())) {
      listadas.insert(k.toLower());
      linhas << Linha(area.isEmpty() ? AreaDoMenu(chave, QStringLiteral("Cadastros")) : area, k, QStringLiteral("1"),
                      k == chave ? legenda : QString());
    }
}

// The tables of the dictionary's menu and the designed menu rows that open
// the generic register on their own table (named by the row's name).
void AcrescentarTabelasGenericas(QStringList& linhas, const QStringList& anteriores) {
  QSet<QString> listadas;
  for (const QString& linha : anteriores + linhas) listadas.insert(linha.section(u'|', 1, 1).toLower());
  for (const TabelaDoMenu& t : TabelasDoMenu())
    AcrescentarTabelaGenerica(linhas, listadas, t.tabela, SemMnemonicoChave(t.legenda), AreaDoCaminhoTabela(t.caminho));
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal())
    if (item.como == Abertura::Comando && QLatin1String(item.classe) == QLatin1String("TabelaGenerica"))
      AcrescentarTabelaGenerica(linhas, listadas, QString::fromUtf8(item.nome));
}

// The lines after the module lists (anteriores), a generic register's key
// left out when anteriores already has it.
// A key the module lists already give keeps their line: a later line would
// move it to "Outros" and write its raw key over its caption.
QStringList LinhasAdicionaisApos(const QStringList& anteriores) {
  QSet<QString> listadas;
  for (const QString& linha : anteriores) listadas.insert(ChaveDaLinha(linha));
  QStringList linhas;
  const auto acrescentar = [&](const QString& chave) {
    if (!listadas.contains(chave.toLower())) linhas << LinhaAdicional(chave);
    listadas.insert(chave.toLower());
  };
  for (const auto& g : lbHot1)
    for (const QString& item : QString::fromUtf8(g.chaves).split(u',')) acrescentar(item.section(u'=', 0, 0));
  // The menu commands' own keys stay apart from the forms they open (the
  // customers' key is "CadCli", the menu's "cadCliGen").
  for (const char* chave : ChavesMenu) {
    const QString k = QString::fromLatin1(chave);
    if (!listadas.contains(k.toLower())) linhas << Linha(AreaDoMenu(k, AreaAdicional), k, QStringLiteral("1"));
    listadas.insert(k.toLower());
  }
  for (const char* chave : ChavesNavegador) acrescentar(QString::fromLatin1(chave));
  // A register's navigator checks its form key's insert, change and delete
  // rights: seeded from the menu row that opens it, under the form's module.
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal())
    if (item.marcas & Cadastro)
      for (const QString& formulario : ChavesAbertasPeloItem(item))
        for (const char* direito : {".Ins", ".Alt", ".Exc"}) {
          const QString k = formulario + QLatin1String(direito);
          if (!listadas.contains(k.toLower())) linhas << Linha(AreaDoMenu(formulario, AreaAdicional), k, QStringLiteral("1"));
          listadas.insert(k.toLower());
        }
  for (const QString& classe : FormulariosRegistrados()) acrescentar(classe.mid(1));
  AcrescentarTabelasGenericas(linhas, anteriores);
  return linhas;
}
}  // namespace

ChavePermissao LerLinhaPermissao(const QString& linha) {
  const QStringList p = linha.split(u'|');
  ChavePermissao c;
  c.area = p.value(0);
  c.chave = p.value(1);
  c.legenda = p.value(2);
  c.padrao = p.value(3);
  if (c.padrao.size() == 2) c.padrao = c.padrao.mid(1);
  return c;
}

QStringList LinhasPermissaoAdicionais() { return LinhasAdicionaisApos({}); }

QString LegendaDaChavePermissao(const QString& chave) { return LegendaChave(chave); }

bool LegendaDoMenu(const QString& chave) { return LugaresChaves().contains(chave.toLower()); }

QList<LugarNoMenu> LugaresNoMenu(const QString& chave) {
  const auto it = LugaresChaves().constFind(chave.toLower());
  if (it != LugaresChaves().constEnd() && !it->lugares.isEmpty()) return it->lugares;
  // A generic register of the dictionary's table menu: under the entry's
  // top menu, by its caption.
  QList<LugarNoMenu> lugares;
  for (const TabelaDoMenu& t : TabelasDoMenu())
    if (ChaveTabelaGenerica(t.tabela).compare(chave, Qt::CaseInsensitive) == 0)
      if (const QString area = AreaDoCaminhoTabela(t.caminho); !area.isEmpty())
        lugares << LugarNoMenu{area, SemMnemonicoChave(t.legenda)};
  return lugares;
}

QStringList LinhasPermissao() {
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  QStringList linhas;
  AcrescentarLista(linhas, lbFin);
  if (modulos.Vendas) AcrescentarLista(linhas, lbVen);
  if (modulos.Producao) AcrescentarLista(linhas, lbPro);
  if (modulos.NotaFiscal) AcrescentarLista(linhas, lbNf);
  if (modulos.Imobiliario()) AcrescentarLista(linhas, lbImo);
  return linhas + LinhasAdicionaisApos(linhas);
}
