#pragma once
// The item sections of the document INI, read and written by the document
// import and export (one item with all its sections before the next).
class TNFe;
class TIniTexto;
class IniSaidaNFe;

void LerItensIniNFe(const TIniTexto& ini, TNFe& nfe);
void EscreverItensIniNFe(IniSaidaNFe& ini, const TNFe& nfe);
