#pragma once
// The item sections of the document INI, read and written by the document
// import and export (one item with all its sections before the next).
#include <span>
#include <utility>

#include "foundation/decimal.h"

class TNFe;
struct TICMS;
class TIniTexto;
class IniSaidaNFe;

void LerItensIniNFe(const TIniTexto& ini, TNFe& nfe);
void EscreverItensIniNFe(IniSaidaNFe& ini, const TNFe& nfe);

// The values of the ICMS group read and written under the property's name
// alone, in the order the export writes them at the end of the section.
using CampoICMSIniNFe = std::pair<const char*, Decimal TICMS::*>;
std::span<const CampoICMSIniNFe> DemaisCamposICMSIniNFe();
