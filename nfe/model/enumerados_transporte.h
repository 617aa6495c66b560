#pragma once
// The transport-manifest fields of the shared vocabulary, with their codes
// (same rules as enumerados.h).
#include <QString>
#include <QStringView>

enum class TpcteTipoRodado { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
enum class TpcteTipoCarroceria { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
enum class TpcteProp { tpTACAgregado, tpTACIndependente, tpOutros };
enum class TnfUnidTransp { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
enum class TnfUnidCarga { ucContainer, ucULD, ucPallet, ucOutros };
enum class TUnidMed { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
enum class TTipoNavegacao { tnInterior, tnCabotagem };
enum class TIndicador { tiSim, tiNao };

QString TipoRodadoToStr(TpcteTipoRodado valor);
TpcteTipoRodado StrToTipoRodado(bool& ok, QStringView texto);
QString TipoCarroceriaToStr(TpcteTipoCarroceria valor);
TpcteTipoCarroceria StrToTipoCarroceria(bool& ok, QStringView texto);
QString TpPropToStr(TpcteProp valor);
TpcteProp StrToTpProp(bool& ok, QStringView texto);
QString UnidTranspToStr(TnfUnidTransp valor);
TnfUnidTransp StrToUnidTransp(bool& ok, QStringView texto);
QString UnidCargaToStr(TnfUnidCarga valor);
TnfUnidCarga StrToUnidCarga(bool& ok, QStringView texto);
QString UnidMedToStr(TUnidMed valor);
TUnidMed StrToUnidMed(bool& ok, QStringView texto);
QString TipoNavegacaoToStr(TTipoNavegacao valor);
TTipoNavegacao StrToTipoNavegacao(bool& ok, QStringView texto);
QString IndicadorToStr(TIndicador valor);
TIndicador StrToIndicador(bool& ok, QStringView texto);
