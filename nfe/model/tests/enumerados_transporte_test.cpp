#include <gtest/gtest.h>

#include "nfe/model/enumerados_transporte.h"
#include "nfe/model/tests/conversao_casos.h"

namespace {
TEST(EnumeradosTransporte, VeiculoEProprietario) {
  using R = TpcteTipoRodado;
  ConferirIdaVolta(TipoRodadoToStr, StrToTipoRodado,
                   {{R::trNaoAplicavel, "00"}, {R::trTruck, "01"}, {R::trToco, "02"}, {R::trCavaloMecanico, "03"},
                    {R::trVAN, "04"}, {R::trUtilitario, "05"}, {R::trOutros, "06"}});
  ConferirSemCodigo(StrToTipoRodado, "6", R::trNaoAplicavel);

  using C = TpcteTipoCarroceria;
  ConferirIdaVolta(TipoCarroceriaToStr, StrToTipoCarroceria,
                   {{C::tcNaoAplicavel, "00"}, {C::tcAberta, "01"}, {C::tcFechada, "02"}, {C::tcGraneleira, "03"},
                    {C::tcPortaContainer, "04"}, {C::tcSider, "05"}});
  ConferirSemCodigo(StrToTipoCarroceria, "06", C::tcNaoAplicavel);

  using P = TpcteProp;
  ConferirIdaVolta(TpPropToStr, StrToTpProp, {{P::tpTACAgregado, "0"}, {P::tpTACIndependente, "1"}, {P::tpOutros, "2"}});
  ConferirSemCodigo(StrToTpProp, "3", P::tpTACAgregado);
}

TEST(EnumeradosTransporte, UnidadesNavegacaoIndicador) {
  using T = TnfUnidTransp;
  ConferirIdaVolta(UnidTranspToStr, StrToUnidTransp,
                   {{T::utRodoTracao, "1"}, {T::utRodoReboque, "2"}, {T::utNavio, "3"}, {T::utBalsa, "4"},
                    {T::utAeronave, "5"}, {T::utVagao, "6"}, {T::utOutros, "7"}});
  ConferirSemCodigo(StrToUnidTransp, "8", T::utRodoTracao);

  using C = TnfUnidCarga;
  ConferirIdaVolta(UnidCargaToStr, StrToUnidCarga,
                   {{C::ucContainer, "1"}, {C::ucULD, "2"}, {C::ucPallet, "3"}, {C::ucOutros, "4"}});
  ConferirSemCodigo(StrToUnidCarga, "0", C::ucContainer);

  using M = TUnidMed;
  ConferirIdaVolta(UnidMedToStr, StrToUnidMed,
                   {{M::uM3, "00"}, {M::uKG, "01"}, {M::uTON, "02"}, {M::uUNIDADE, "03"}, {M::uLITROS, "04"},
                    {M::uMMBTU, "05"}});
  ConferirSemCodigo(StrToUnidMed, "5", M::uM3);

  using N = TTipoNavegacao;
  ConferirIdaVolta(TipoNavegacaoToStr, StrToTipoNavegacao, {{N::tnInterior, "0"}, {N::tnCabotagem, "1"}});
  ConferirSemCodigo(StrToTipoNavegacao, "2", N::tnInterior);

  using I = TIndicador;
  ConferirIdaVolta(IndicadorToStr, StrToIndicador, {{I::tiSim, "1"}, {I::tiNao, "0"}});
  ConferirSemCodigo(StrToIndicador, "", I::tiSim);
}
}  // namespace
