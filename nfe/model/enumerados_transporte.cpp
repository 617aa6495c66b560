#include "nfe/model/enumerados_transporte.h"

#include "nfe/model/conversao.h"

namespace {
using Rod = TpcteTipoRodado;
constexpr ParCodigo<Rod> TabTipoRodado[] = {{"00", Rod::trNaoAplicavel}, {"01", Rod::trTruck},
                                            {"02", Rod::trToco},         {"03", Rod::trCavaloMecanico},
                                            {"04", Rod::trVAN},          {"05", Rod::trUtilitario},
                                            {"06", Rod::trOutros}};

using Car = TpcteTipoCarroceria;
constexpr ParCodigo<Car> TabTipoCarroceria[] = {{"00", Car::tcNaoAplicavel}, {"01", Car::tcAberta},
                                                {"02", Car::tcFechada},      {"03", Car::tcGraneleira},
                                                {"04", Car::tcPortaContainer}, {"05", Car::tcSider}};

using Prp = TpcteProp;
constexpr ParCodigo<Prp> TabTpProp[] = {
    {"0", Prp::tpTACAgregado}, {"1", Prp::tpTACIndependente}, {"2", Prp::tpOutros}};

using UTr = TnfUnidTransp;
constexpr ParCodigo<UTr> TabUnidTransp[] = {{"1", UTr::utRodoTracao}, {"2", UTr::utRodoReboque},
                                            {"3", UTr::utNavio},      {"4", UTr::utBalsa},
                                            {"5", UTr::utAeronave},   {"6", UTr::utVagao},
                                            {"7", UTr::utOutros}};

using UCg = TnfUnidCarga;
constexpr ParCodigo<UCg> TabUnidCarga[] = {
    {"1", UCg::ucContainer}, {"2", UCg::ucULD}, {"3", UCg::ucPallet}, {"4", UCg::ucOutros}};

using UMd = TUnidMed;
constexpr ParCodigo<UMd> TabUnidMed[] = {{"00", UMd::uM3},      {"01", UMd::uKG},     {"02", UMd::uTON},
                                         {"03", UMd::uUNIDADE}, {"04", UMd::uLITROS}, {"05", UMd::uMMBTU}};

using Nav = TTipoNavegacao;
constexpr ParCodigo<Nav> TabTipoNavegacao[] = {{"0", Nav::tnInterior}, {"1", Nav::tnCabotagem}};

using Ind = TIndicador;
constexpr ParCodigo<Ind> TabIndicador[] = {{"1", Ind::tiSim}, {"0", Ind::tiNao}};
}  // namespace

DEFINIR_CONVERSAO(TipoRodado, TpcteTipoRodado, TabTipoRodado)
DEFINIR_CONVERSAO(TipoCarroceria, TpcteTipoCarroceria, TabTipoCarroceria)
DEFINIR_CONVERSAO(TpProp, TpcteProp, TabTpProp)
DEFINIR_CONVERSAO(UnidTransp, TnfUnidTransp, TabUnidTransp)
DEFINIR_CONVERSAO(UnidCarga, TnfUnidCarga, TabUnidCarga)
DEFINIR_CONVERSAO(UnidMed, TUnidMed, TabUnidMed)
DEFINIR_CONVERSAO(TipoNavegacao, TTipoNavegacao, TabTipoNavegacao)
DEFINIR_CONVERSAO(Indicador, TIndicador, TabIndicador)
