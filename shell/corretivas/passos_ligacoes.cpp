// The links from code fields to the tables they name (the dictionary's
// ".relacionamentos") and the look-ups of the plain code boxes (find.ini):
// what F3 or a letter in a code box needs to find its table.  The program
// ships them in its module parts; an installation whose dictionary and
// look-ups were assembled before gains the ones it lacks, in the part and in
// the assembled file.  Only what is missing is written: a link the
// installation has for the field, under any name, and a look-up section it
// has, changed or not, stay as they are.
#include <map>
#include <memory>

#include "shell/corretivas/passos_corretivos.h"

namespace {
struct LigacaoCodigo {
  const char* parte;    // the module part that declares the table
  const char* tabela;
  const char* chave;    // the related table's name
  const char* valor;    // related.key=table.field|fields shown beside the code
};

struct LinhaPesquisa {
  const char* parte;    // the module's look-up part
  const char* secao;
  const char* chave;
  const char* valor;
};

constexpr LigacaoCodigo kLigacoes[] = {
    {"tabfin", "Categori", "Cidade", "Cidade.Cod=Categori.CodCid|Cid,Uf"},
    {"tabfin", "Cc", "banco", "banco.Cod=Cc.CodBan|Ban"},
    {"tabfin", "Cc", "Categori", "Categori.Cod=Cc.CodCat|Cat"},
    {"tabfin", "CenCus", "forneced", "forneced.Cod=CenCus.CodFor|Raz"},
    {"tabfin", "UsuPlaCon", "PlaCon", "PlaCon.Cod=UsuPlaCon.CodPlaCon|PlaCon"},
    {"tabfin", "vendedor", "Cidade", "Cidade.Cod=vendedor.CodCid|Cid,Uf"},
    {"tabfin", "vendedor", "forneced", "forneced.Cod=vendedor.CodFor|Raz"},
    {"tabfin", "Cidade", "Pais", "Pais.Cod=Cidade.CodPai|Pai"},
    {"tabfin", "Cidade", "Regiao", "Regiao.Cod=Cidade.CodReg|Reg"},
    {"tabfin", "receber", "cliente", "cliente.Cod=receber.CodCli|Raz"},
    {"tabfin", "receber", "Categori", "Categori.Cod=receber.CodCat|Cat"},
    {"tabfin", "ParRec", "forpag", "forpag.Cod=ParRec.codForpag|ForPag"},
    {"tabfin", "ParRec", "TipRec", "TipRec.Cod=ParRec.CodTipRec|TipRec"},
    {"tabfin", "cliente", "guia", "guia.Cod=cliente.CodGui|Gui"},
    {"tabfin", "cliente", "vendedor", "vendedor.Cod=cliente.CodVen|Ven"},
    {"tabfin", "cliente", "banco", "banco.Cod=cliente.codBanRec|Ban"},
    {"tabfin", "guia", "CenGui", "CenGui.Cod=guia.CodCenGui|CenGui"},
    {"tabfin", "DadCobRec", "forpag", "forpag.Cod=DadCobRec.CodForPag|ForPag"},
    {"tabfin", "MovPlaCo", "PlaCon", "PlaCon.Cod=MovPlaCo.CodPlaCon|PlaCon"},
    {"tabfin", "MovPlaCo", "CenCus", "CenCus.Cod=MovPlaCo.CodCenCus|CenCus"},
    {"tabfin", "carcobcc", "Cc", "Cc.Cod=carcobcc.CodCc|Cc"},
    {"tabfin", "forneced", "Cidade", "Cidade.Cod=forneced.CodCid|Cid,Uf"},
    {"tabfin", "forneced", "Represen", "Represen.Cod=forneced.CodRep|Rep"},
    {"tabfin", "forneced", "CFO", "CFO.CFO=forneced.CodCFO|Des"},
    {"tabfin", "LanCc", "Cc", "Cc.Cod=LanCc.CodCC|Cc"},
    {"tabfin", "LanCc", "TipCc", "TipCc.Cod=LanCc.CodTipCc|TipCc"},
    {"tabfin", "TipCc", "PlaCon", "PlaCon.Cod=TipCc.CodPlaCon|PlaCon"},
    {"tabfin", "ChRec", "banco", "banco.Cod=ChRec.CodBan|Ban"},
    {"tabfin", "ChRec", "Cc", "Cc.Cod=ChRec.CodCc|Cc"},
    {"tabfin", "ChRec", "Categori", "Categori.Cod=ChRec.CodCat|Cat"},
    {"tabfin", "pagar", "forneced", "forneced.Cod=pagar.CodFor|Raz"},
    {"tabfin", "pagar", "Categori", "Categori.Cod=pagar.CodCat|Cat"},
    {"tabfin", "ParPag", "forpag", "forpag.Cod=ParPag.CodForPag|ForPag"},
    {"tabfin", "ChEmi", "Cc", "Cc.Cod=ChEmi.CodCc|Cc"},
    {"tabfin", "ChXPag", "Cc", "Cc.Cod=ChXPag.CodCc|Cc"},
    {"tabfin", "ParPagCC", "Cc", "Cc.Cod=ParPagCC.CodCc|Cc"},
    {"tabfin", "comissao", "vendedor", "vendedor.Cod=comissao.CodVen|Ven"},
    {"tabfin", "ComVenParRec", "vendedor", "vendedor.Cod=ComVenParRec.CodVen|Ven"},
    {"tabfin", "ComParRec", "vendedor", "vendedor.Cod=ComParRec.CodVen|Ven"},
    {"tabfin", "SubTipRe", "TipRec", "TipRec.Cod=SubTipRe.CodTipRec|TipRec"},
    {"tabfin", "SubTipPa", "TipPag", "TipPag.Cod=SubTipPa.CodTipPag|TipPag"},
    {"tabfin", "Extrato", "banco", "banco.Cod=Extrato.CodBan|Ban"},
    {"tabfin", "Extrato", "TipCc", "TipCc.Cod=Extrato.CodTipCc|TipCc"},
    {"tabfin", "ParRecRep", "forpag", "forpag.Cod=ParRecRep.codForpag|ForPag"},
    {"tabfin", "ParRecRep", "TipRec", "TipRec.Cod=ParRecRep.CodTipRec|TipRec"},
    {"tabfin", "LanCai", "TipCai", "TipCai.Cod=LanCai.CodTipCai|TipCai"},
    {"tabven", "CFO", "CatCfo", "CatCfo.Cod=CFO.CodCatCfo|CatCfo"},
    {"tabven", "CFO", "TriIcm", "TriIcm.Cod=CFO.CodTriIcm|TriIcm"},
    {"tabven", "PedSai", "CFO", "CFO.CFO=PedSai.CodCfo|Des"},
    {"tabven", "PedSai", "cliente", "cliente.Cod=PedSai.CodCli|Raz"},
    {"tabven", "PedSai", "guia", "guia.Cod=PedSai.CodGui|Gui"},
    {"tabven", "PedSai", "Categori", "Categori.Cod=PedSai.CodCat|Cat"},
    {"tabven", "PedSai", "forpag", "forpag.Cod=PedSai.CodForPag|ForPag"},
    {"tabven", "PedSai", "PlaCon", "PlaCon.Cod=PedSai.CodPlaCon|PlaCon"},
    {"tabven", "PedSai", "CenCus", "CenCus.Cod=PedSai.CodCenCus|CenCus"},
    {"tabven", "PedSai", "vendedor", "vendedor.Cod=PedSai.CodVen|Ven"},
    {"tabven", "PedEnt", "forneced", "forneced.Cod=PedEnt.CodFor|Raz"},
    {"tabven", "PedEnt", "Categori", "Categori.Cod=PedEnt.CodCat|Cat"},
    {"tabven", "PedEnt", "CFO", "CFO.CFO=PedEnt.CodCfo|Des"},
    {"tabven", "mercador", "ClaFis", "ClaFis.Cod=mercador.CodClaFis|ClaFis"},
    {"tabven", "mercador", "SecMer", "SecMer.Cod=mercador.CodSecMer|SecMer"},
    {"tabven", "mercador", "SubSecMer", "SubSecMer.Cod=mercador.CodSubSecMer|SubSecMer"},
    {"tabven", "mercador", "marca", "marca.Cod=mercador.CodMar|Mar"},
    {"tabven", "mercador", "OriMer", "OriMer.Cod=mercador.CodOriMer|OriMer"},
    {"tabven", "mercador", "TriIcm", "TriIcm.Cod=mercador.CodTriIcm|TriIcm"},
    {"tabven", "mercador", "SitOpeSimNac", "SitOpeSimNac.Cod=mercador.CodSitOpeSimNac|SitOpeSimNac"},
    {"tabven", "mercador", "DetMer", "DetMer.cod=mercador.CodDetMer|DetMer"},
    {"tabven", "Ped", "cliente", "cliente.Cod=Ped.CodCli|Raz"},
    {"tabven", "Ped", "Categori", "Categori.Cod=Ped.CodCat|Cat"},
    {"tabven", "Ped", "forpag", "forpag.Cod=Ped.CodForPag|ForPag"},
    {"tabven", "Ped", "vendedor", "vendedor.Cod=Ped.CodVen|Ven"},
    {"tabven", "Orc", "vendedor", "vendedor.Cod=Orc.CodVen|Ven"},
    {"tabven", "Orc", "cliente", "cliente.Cod=Orc.CodCli|Raz"},
    {"tabven", "Orc", "Categori", "Categori.Cod=Orc.CodCat|Cat"},
    {"tabven", "OrdCom", "forneced", "forneced.Cod=OrdCom.CodFor|Raz"},
    {"tabven", "OrdCom", "Categori", "Categori.Cod=OrdCom.CodCat|Cat"},
    {"tabven", "OrdCom", "CenCus", "CenCus.Cod=OrdCom.CodCenCus|CenCus"},
    {"tabven", "VenCon", "cliente", "cliente.Cod=VenCon.CodCli|Raz"},
    {"tabven", "VenCon", "vendedor", "vendedor.Cod=VenCon.CodVen|Ven"},
    {"tabven", "VenCon", "Categori", "Categori.Cod=VenCon.CodCat|Cat"},
    {"tabven", "DifEst", "Categori", "Categori.Cod=DifEst.CodCat|Cat"},
    {"tabven", "Bal", "Categori", "Categori.Cod=Bal.CodCat|Cat"},
    {"tabven", "iteReqMa", "PlaCon", "PlaCon.Cod=iteReqMa.CodPlaCon|PlaCon"},
    {"tabven", "ReqMat", "CenCus", "CenCus.Cod=ReqMat.CodCenCus|CenCus"},
    {"tabven", "ReqMat", "PlaCon", "PlaCon.Cod=ReqMat.CodPlaCon|PlaCon"},
    {"tabven", "ReqMat", "Trecho", "Trecho.cod=ReqMat.CodTre|Tre"},
    {"tabven", "ReqMat", "SubEmp", "SubEmp.cod=ReqMat.CodSubEmp|SubEmp"},
    {"tabven", "Trecho", "CenCus", "CenCus.Cod=Trecho.CodCenCus|CenCus"},
    {"tabven", "ConImp", "CFO", "CFO.CFO=ConImp.CodCFO|Des"},
    {"tabven", "ConImp", "ClaFis", "ClaFis.Cod=ConImp.CodClaFis|ClaFis"},
    {"tabven", "ConImp", "tpCliFat", "tpCliFat.Cod=ConImp.CodTipCliFat|TipCliFat"},
    {"tabven", "ConImp", "TriIcm", "TriIcm.Cod=ConImp.CodTriIcm|TriIcm"},
    {"tabven", "ParPed", "Categori", "Categori.Cod=ParPed.CodCat|Cat"},
    {"tabven", "DevCom", "forneced", "forneced.Cod=DevCom.CodFor|Raz"},
    {"tabven", "DevCom", "Categori", "Categori.Cod=DevCom.CodCat|Cat"},
    {"tabven", "ConPagDe", "ConPag", "ConPag.Cod=ConPagDe.CodConPag|ConPag"},
    {"tabven", "ReqCom", "CenCus", "CenCus.Cod=ReqCom.CodCenCus|CenCus"},
    {"tabven", "Cot", "CenCus", "CenCus.Cod=Cot.CodCenCus|CenCus"},
    {"tabven", "Cot", "Categori", "Categori.Cod=Cot.CodCat|Cat"},
    {"tabven", "ForCotGer", "forneced", "forneced.Cod=ForCotGer.CodFor|Raz"},
    {"tabven", "prosecmer", "SecMer", "SecMer.Cod=prosecmer.codsecmer|SecMer"},
    {"tabven", "SalCreCli", "cliente", "cliente.Cod=SalCreCli.codcli|Raz"},
    {"tabven", "MovCreCli", "cliente", "cliente.Cod=MovCreCli.codcli|Raz"},
    {"tabven", "IteTabPr", "TabPre", "TabPre.Cod=IteTabPr.CodTabPre|TabPre"},
    {"tabven", "DesTabPr", "TabPre", "TabPre.Cod=DesTabPr.CodTabPre|TabPre"},
    {"tabven", "VenVen", "vendedor", "vendedor.Cod=VenVen.CodVen|Ven"},
    {"tabven", "ClaFisCfo", "ClaFis", "ClaFis.Cod=ClaFisCfo.CodClaFis|ClaFis"},
    {"tabven", "TriIcmCF", "ClaFis", "ClaFis.Cod=TriIcmCF.CodClaFis|ClaFis"},
    {"tabven", "TriIcmCF", "CFO", "CFO.CFO=TriIcmCF.CodCfo|Des"},
    {"tabven", "TriIcmCF", "TriIcm", "TriIcm.Cod=TriIcmCF.CodTriIcm|TriIcm"},
    {"tabven", "TroDev", "cliente", "cliente.Cod=TroDev.CodCli|Raz"},
    {"tabven", "TroDev", "vendedor", "vendedor.Cod=TroDev.CodVen|Ven"},
    {"tabven", "TroDev", "Categori", "Categori.Cod=TroDev.CodCat|Cat"},
    {"tabven", "MerFor", "forneced", "forneced.Cod=MerFor.CodFor|Raz"},
    {"tabpro", "Transfer", "Categori", "Categori.Cod=Transfer.CodCat|Cat"},
    {"tabpro", "ResMer", "OpePro", "OpePro.Cod=ResMer.CodOpePro|OpePro"},
    {"tabpro", "ResMer", "Categori", "Categori.Cod=ResMer.CodCat|Cat"},
    {"tabpro", "ResMer", "CenCus", "CenCus.Cod=ResMer.CodCenCus|CenCus"},
    {"tabpro", "ResMer", "PlaCon", "PlaCon.Cod=ResMer.CodPlaCon|PlaCon"},
    {"tabpro", "OpePro", "CenCus", "CenCus.Cod=OpePro.CodCenCus|CenCus"},
    {"tabpro", "OpeProMe", "OpePro", "OpePro.Cod=OpeProMe.CodOpePro|OpePro"},
    {"tabpro", "OpeProMe", "CenCus", "CenCus.Cod=OpeProMe.CodCenCus|CenCus"},
    {"tabpro", "DetOpeProMer", "OpePro", "OpePro.Cod=DetOpeProMer.CodOpePro|OpePro"},
    {"tabpro", "LeiEtiPro", "vendedor", "vendedor.Cod=LeiEtiPro.CodVen|Ven"},
    {"tabnf", "NotFis", "cliente", "cliente.Cod=NotFis.CodCli|Raz"},
    {"tabnf", "NotFis", "CatCfo", "CatCfo.Cod=NotFis.CodCatCfo|CatCfo"},
    {"tabnf", "NotFis", "tpCliFat", "tpCliFat.Cod=NotFis.CodTipCliFat|TipCliFat"},
    {"tabnf", "NotFis", "Pais", "Pais.Cod=NotFis.CodPai|Pai"},
    {"tabnf", "IteNotFis", "TriIcm", "TriIcm.Cod=IteNotFis.CodTriIcm|TriIcm"},
    {"tabnf", "IteNotFi", "cliente", "cliente.Cod=IteNotFi.CodCli|Raz"},
    {"tabnf", "IteNotFi", "ClaFis", "ClaFis.Cod=IteNotFi.CodClaFis|ClaFis"},
    {"tabnf", "IteNotFi", "OriMer", "OriMer.Cod=IteNotFi.CodOriMer|OriMer"},
    {"tabnf", "IteNotFi", "TriIcm", "TriIcm.Cod=IteNotFi.CodTriIcm|TriIcm"},
    {"tabnf", "CarCorEle", "cliente", "cliente.Cod=CarCorEle.CodCli|Raz"},
    {"tabnf", "LocCarMDF", "Cidade", "Cidade.Cod=LocCarMDF.CodCid|Cid,Uf"},
    {"tabnf", "ConMDF", "vendedor", "vendedor.Cod=ConMDF.CodVen|Ven"},
    {"tabnf", "MunDesMDF", "Cidade", "Cidade.Cod=MunDesMDF.CodCid|Cid,Uf"},
    {"tabnf", "ManDocFis", "TipCar", "TipCar.Cod=ManDocFis.CodTipCar|TipCar"},
    {"tabnf", "ManDocFis", "TipRod", "TipRod.Cod=ManDocFis.CodTipRod|TipRod"},
    {"tabnf", "ManDocFis", "estado", "estado.cod=ManDocFis.CodUniFedVei|est"},
    {"tabnf", "ManDocFis", "TipPro", "TipPro.Cod=ManDocFis.CodTipPro|TipPro"},
    {"tabnf", "Vei", "TipCar", "TipCar.Cod=Vei.CodTipCar|TipCar"},
    {"tabnf", "Vei", "TipRod", "TipRod.Cod=Vei.CodTipRod|TipRod"},
    {"tabnf", "Vei", "estado", "estado.cod=Vei.CodUniFed|est"},
    {"tabnf", "Vei", "TipPro", "TipPro.Cod=Vei.CodTipPro|TipPro"},
    {"tabaca", "climod", "cliente", "cliente.Cod=climod.CodCli|Raz"},
    {"tabaca", "turma", "CenCus", "CenCus.Cod=turma.CodCenCus|CenCus"},
    {"tabimo", "imovel", "Cidade", "Cidade.Cod=imovel.CodCid|Cid,Uf"},
    {"tabimo", "imovel", "loteamen", "loteamen.Cod=imovel.codLot|Lot"},
    {"tabimo", "imovel", "banco", "banco.Cod=imovel.CodBan|Ban"},
    {"tabimo", "loteamen", "Cidade", "Cidade.Cod=loteamen.CodCid|Cid,Uf"},
    {"tabimo", "forImo", "forneced", "forneced.Cod=forImo.codfor|Raz"},
    {"tabimo", "ConCli", "cliente", "cliente.Cod=ConCli.CodCli|Raz"},
    {"tabimo", "ComVenImo", "vendedor", "vendedor.Cod=ComVenImo.CodVen|Ven"},
    {"tabimo", "TipPesFor", "forneced", "forneced.Cod=TipPesFor.codfor|Raz"},
    {"tabimo", "ProCli", "cliente", "cliente.Cod=ProCli.codcli|Raz"},
    {"tabimo", "CliImo", "cliente", "cliente.Cod=CliImo.Codcli|Raz"},
    {"tabimo", "AngImo", "forneced", "forneced.Cod=AngImo.codFor|Raz"},
    {"tabimo", "ConAdmImo", "loteamen", "loteamen.Cod=ConAdmImo.codLot|Lot"},
    {"tabimo", "TabPreImo", "loteamen", "loteamen.Cod=TabPreImo.CodLot|Lot"},
    {"tabimo", "TipPesCli", "cliente", "cliente.Cod=TipPesCli.CodCli|Raz"},
    {"tabimo", "comimo", "imovel", "imovel.Cod=comimo.codimo|DesImo"},
    {"tabimo", "comimo", "tipcomimo", "tipcomimo.cod=comimo.codtipcom|tipcomimo"},
    {"tabimo", "visimo", "comimo", "comimo.cod=visimo.codcomimo|comimo"},
    {"tabimo", "visimo", "parcomimo", "parcomimo.cod=visimo.codparcomimo|parcomimo"},
    {"tabage", "agenda", "cliente", "cliente.Cod=agenda.CodCli|Raz"},
    {"tabage", "agenda", "TabPre", "TabPre.Cod=agenda.CodTabPre|TabPre"},
};

constexpr LinhaPesquisa kPesquisas[] = {
    {"finfin", "Cli", "NomeCampo", "CODCLI,CODCLIINS"},
    {"finfin", "Cli", "Caption", "Encontrar Clientes"},
    {"finfin", "Cli", "Tabela", "cliente"},
    {"finfin", "Cli", "Indice", "cliente.raz,cliente.cod,cliente.fan"},
    {"finfin", "Cli", "Indicef3", "cliente.raz"},
    {"finfin", "Cli", "Campo0", "cliente.cod|6|Código"},
    {"finfin", "Cli", "Campo1", "cliente.raz|40|Razão Social"},
    {"finfin", "Cli", "Campo2", "cliente.fan|25|Fantasia"},
    {"finfin", "Cli", "Campo3", "cliente.ativo|0"},
    {"finfin", "Cli", "SQL", "select cliente.cod, cliente.raz, cliente.fan, cliente.ativo from cliente"},
    {"finfin", "For", "NomeCampo", "CODFOR,CODFORCOM,CODTRA,CODTRAINS"},
    {"finfin", "For", "Caption", "Encontrar Fornecedores"},
    {"finfin", "For", "Tabela", "forneced"},
    {"finfin", "For", "Indice", "forneced.raz,forneced.cod,forneced.fan"},
    {"finfin", "For", "Indicef3", "forneced.raz"},
    {"finfin", "For", "Campo0", "forneced.cod|6|Código"},
    {"finfin", "For", "Campo1", "forneced.raz|40|Razão Social"},
    {"finfin", "For", "Campo2", "forneced.fan|25|Fantasia"},
    {"finfin", "For", "Campo3", "forneced.ativo|0"},
    {"finfin", "For", "SQL", "select forneced.cod, forneced.raz, forneced.fan, forneced.ativo from forneced"},
    {"finfin", "Gui", "NomeCampo", "CODGUI,CODGUIINS"},
    {"finfin", "Gui", "Caption", "Encontrar Guias"},
    {"finfin", "Gui", "Tabela", "guia"},
    {"finfin", "Gui", "Indice", "guia.gui"},
    {"finfin", "Gui", "Campo0", "cod"},
    {"finfin", "Gui", "Campo1", "gui"},
    {"finfin", "Gui", "Campo2", "NumGui"},
    {"finfin", "PlaCon", "NomeCampo", "CODPLACON"},
    {"finfin", "PlaCon", "Caption", "Encontrar Plano de Contas"},
    {"finfin", "PlaCon", "Tabela", "PlaCon"},
    {"finfin", "PlaCon", "Indice", "PlaCon.PlaCon"},
    {"finfin", "PlaCon", "Campo0", "Cod"},
    {"finfin", "PlaCon", "Campo1", "PlaCon"},
    {"finfin", "PlaCon", "Campo2", "CodSeq"},
    {"finfin", "PlaCon", "Campo3", "ativo"},
    {"finfin", "CcOutras", "NomeCampo", "CODCCCOR,CODCCTRA,CODCCFIL"},
    {"finfin", "CcOutras", "Caption", "Encontrar Contas Correntes"},
    {"finfin", "CcOutras", "Tabela", "Cc"},
    {"finfin", "CcOutras", "Indice", "Cc.Cod"},
    {"finfin", "CcOutras", "Campo0", "Cod|6|Código"},
    {"finfin", "CcOutras", "Campo1", "cc|20|Nº Conta"},
    {"finfin", "Cat", "NomeCampo", "CODCATINS,CODCATPAG,CODCATLISPEN,CODCAT_DET,CODCAT_RES"},
    {"finfin", "Cat", "Caption", "Encontrar Empresas"},
    {"finfin", "Cat", "Tabela", "Categori"},
    {"finfin", "Cat", "Indice", "Categori.Cat"},
    {"finfin", "Cat", "Campo0", "cod"},
    {"finfin", "Cat", "Campo1", "Cat"},
    {"finfin", "Cat", "Campo2", "ativo"},
    {"finfin", "Ven", "NomeCampo", "CODVENA,CODVENB,CODVENC,CODVENINS,CODVEN_DET,CODVEN_RES"},
    {"finfin", "Ven", "Caption", "Encontrar Vendedores"},
    {"finfin", "Ven", "Tabela", "vendedor"},
    {"finfin", "Ven", "Indice", "vendedor.ven"},
    {"finfin", "Ven", "Campo0", "cod"},
    {"finfin", "Ven", "Campo1", "ven"},
    {"finfin", "Ven", "Campo2", "ativo"},
    {"finfin", "Ban", "NomeCampo", "CODBANREM"},
    {"finfin", "Ban", "Caption", "Encontrar Bancos"},
    {"finfin", "Ban", "Tabela", "banco"},
    {"finfin", "Ban", "Indice", "banco.Ban"},
    {"finfin", "Ban", "Campo0", "cod"},
    {"finfin", "Ban", "Campo1", "Ban"},
    {"finfin", "Ban", "Campo2", "ativo"},
    {"finven", "Sec", "NomeCampo", "CODSEC,CODSECFIL"},
    {"finven", "Sec", "Caption", "Encontrar Seções de Mercadorias"},
    {"finven", "Sec", "Tabela", "SecMer"},
    {"finven", "Sec", "Indice", "SecMer.SecMer"},
    {"finven", "Sec", "Campo0", "Cod"},
    {"finven", "Sec", "Campo1", "SecMer"},
    {"finven", "Sec", "Campo2", "ativo"},
    {"finven", "SubSec", "NomeCampo", "CODSUBSEC"},
    {"finven", "SubSec", "Caption", "Encontrar Subseções de Mercadorias"},
    {"finven", "SubSec", "Tabela", "SubSecMer"},
    {"finven", "SubSec", "Indice", "SubSecMer.SubSecMer"},
    {"finven", "SubSec", "Campo0", "cod"},
    {"finven", "SubSec", "Campo1", "SubSecMer"},
    {"finven", "SubSec", "Campo2", "ativo"},
    {"finven", "Mar", "NomeCampo", "CODMARFIL"},
    {"finven", "Mar", "Caption", "Encontrar Marcas"},
    {"finven", "Mar", "Tabela", "marca"},
    {"finven", "Mar", "Indice", "marca.mar"},
    {"finven", "Mar", "Campo0", "cod"},
    {"finven", "Mar", "Campo1", "mar"},
    {"finven", "Mar", "Campo2", "ativo"},
    {"finven", "Cfo", "NomeCampo", "CODCFO,CODCFO2,CODCFOFAT,CODCFOINS"},
    {"finven", "Cfo", "Caption", "Encontrar CFOP"},
    {"finven", "Cfo", "Tabela", "CFO"},
    {"finven", "Cfo", "Indice", "CFO.DesNotFis"},
    {"finven", "Cfo", "Campo0", "CFO"},
    {"finven", "Cfo", "Campo1", "DesNotFis"},
    {"finven", "Cfo", "Campo2", "ativo"},
    {"finven", "CatCfo", "NomeCampo", "CODCATCFO2"},
    {"finven", "CatCfo", "Caption", "Encontrar Categorias de CFOP"},
    {"finven", "CatCfo", "Tabela", "CatCfo"},
    {"finven", "CatCfo", "Indice", "CatCfo.CatCfo"},
    {"finven", "CatCfo", "Campo0", "cod"},
    {"finven", "CatCfo", "Campo1", "CatCfo"},
    {"finven", "Con", "NomeCampo", "CODCON"},
    {"finven", "Con", "Caption", "Encontrar Convênios"},
    {"finven", "Con", "Tabela", "convenio"},
    {"finven", "Con", "Indice", "convenio.Nom"},
    {"finven", "Con", "Campo0", "Cod"},
    {"finven", "Con", "Campo1", "Nom"},
    {"finven", "TabPre", "NomeCampo", "CODTAB,CODTABBAS"},
    {"finven", "TabPre", "Caption", "Encontrar Tabelas de Preço"},
    {"finven", "TabPre", "Tabela", "TabPre"},
    {"finven", "TabPre", "Indice", "TabPre.TabPre"},
    {"finven", "TabPre", "Campo0", "Cod"},
    {"finven", "TabPre", "Campo1", "TabPre"},
    {"finven", "TabPre", "Campo2", "ativo"},
    {"finven", "ForPag", "NomeCampo", "CODFORPAGINS"},
    {"finven", "ForPag", "Caption", "Encontrar Formas de Pagamento"},
    {"finven", "ForPag", "Tabela", "forpag"},
    {"finven", "ForPag", "Indice", "forpag.forpag"},
    {"finven", "ForPag", "Campo0", "cod"},
    {"finven", "ForPag", "Campo1", "forpag"},
    {"finven", "TipMar", "NomeCampo", "CODTIPMAR"},
    {"finven", "TipMar", "Caption", "Encontrar Tipos de Marketing"},
    {"finven", "TipMar", "Tabela", "tipmar"},
    {"finven", "TipMar", "Indice", "tipmar.Nom"},
    {"finven", "TipMar", "Campo0", "Cod"},
    {"finven", "TipMar", "Campo1", "Nom"},
    {"finimo", "DesImo", "NomeCampo", "CODDESIMO"},
    {"finimo", "DesImo", "Caption", "Encontrar Imóveis"},
    {"finimo", "DesImo", "Tabela", "imovel"},
    {"finimo", "DesImo", "Indice", "imovel.desimo,imovel.cod,imovel.rua"},
    {"finimo", "DesImo", "Indicef3", "imovel.desimo"},
    {"finimo", "DesImo", "Campo0", "imovel.cod|6|Código"},
    {"finimo", "DesImo", "Campo1", "imovel.desimo|40|Descrição"},
    {"finimo", "DesImo", "Campo2", "imovel.rua|40|Endereço"},
    {"finimo", "DesImo", "Campo3", "imovel.ativo|0"},
    {"finimo", "DesImo", "SQL", "select imovel.cod, imovel.desimo, imovel.rua, imovel.ativo from imovel"},
};

// The INI files of one run, opened once each.
class Arquivos {
public:
  EscritaIni& Parte(const char* nome) {
    std::unique_ptr<EscritaIni>& a = abertos_[QString::fromLatin1(nome)];
    if (!a) a = std::make_unique<EscritaIni>(QStringLiteral("\\ini\\") + QString::fromLatin1(nome) + QStringLiteral(".ini"));
    return *a;
  }

private:
  std::map<QString, std::unique_ptr<EscritaIni>> abertos_;
};

// The section has a link for table.field already, whatever its name.
bool LigaCampo(EscritaIni& ini, const QString& secao, const QString& destino) {
  for (const QString& chave : ini.Perfil().ReadSection(secao))
    if (ini.Ler(secao, chave).toUpper().contains(destino)) return true;
  return false;
}

void AcrescentarLigacao(EscritaIni& ini, const QString& secao, const QString& chave, const QString& valor,
                        const QString& destino) {
  if (ini.Perfil().ValueExists(secao, chave) || LigaCampo(ini, secao, destino)) return;
  ini.Escrever(secao, chave, valor);
}

// The purchase-order look-up an earlier start-up wrote has no table name
// nor title: without them it is found by no box; both are added, nothing
// the section holds is changed.
void CompletarPesquisaOrdemCompra(EscritaIni& ini) {
  const QString secao = QStringLiteral("OrdCom");
  if (!ini.Perfil().SectionExists(secao)) return;
  if (!ini.Perfil().ValueExists(secao, QStringLiteral("Tabela"))) ini.Escrever(secao, QStringLiteral("Tabela"), secao);
  if (!ini.Perfil().ValueExists(secao, QStringLiteral("Caption")))
    ini.Escrever(secao, QStringLiteral("Caption"), QStringLiteral("Encontrar Ordens de Compra"));
}

void AcrescentarPesquisa(EscritaIni& ini, const QString& secao, const std::vector<const LinhaPesquisa*>& linhas) {
  if (ini.Perfil().SectionExists(secao)) return;
  for (const LinhaPesquisa* l : linhas)
    ini.Escrever(secao, QString::fromUtf8(l->chave), QString::fromUtf8(l->valor));
}
}  // namespace

Resultado LigacoesCodigos(ContextoCorretivas& c) {
  Arquivos arquivos;
  for (const LigacaoCodigo& l : kLigacoes) {
    const QString tabela = QString::fromUtf8(l.tabela), valor = QString::fromUtf8(l.valor);
    if (!c.Declarada(tabela) || !c.Declarada(valor.section(u'.', 0, 0))) continue;
    const QString secao = tabela + QStringLiteral(".relacionamentos"), chave = QString::fromUtf8(l.chave);
    const QString destino = valor.section(u'=', 1).section(u'|', 0, 0).toUpper();
    AcrescentarLigacao(arquivos.Parte(l.parte), secao, chave, valor, destino);
    AcrescentarLigacao(c.Tabelas(), secao, chave, valor, destino);
  }
  EscritaIni find(QStringLiteral("\\ini\\find.ini"));
  if (c.Declarada(QStringLiteral("OrdCom"))) {
    CompletarPesquisaOrdemCompra(arquivos.Parte("finVen"));
    CompletarPesquisaOrdemCompra(find);
  }
  for (size_t i = 0; i < std::size(kPesquisas);) {
    std::vector<const LinhaPesquisa*> linhas;
    QString tabela;
    const char* secao = kPesquisas[i].secao;
    for (; i < std::size(kPesquisas) && qstrcmp(kPesquisas[i].secao, secao) == 0; ++i) {
      linhas.push_back(&kPesquisas[i]);
      if (qstrcmp(kPesquisas[i].chave, "Tabela") == 0) tabela = QString::fromUtf8(kPesquisas[i].valor);
    }
    if (!c.Declarada(tabela)) continue;
    AcrescentarPesquisa(arquivos.Parte(linhas.front()->parte), QString::fromUtf8(secao), linhas);
    AcrescentarPesquisa(find, QString::fromUtf8(secao), linhas);
  }
  return Resultado::Feito;
}
