#pragma once
// The fields the deboning station writes on the requisitions: the
// operation and the purchase of the header, the piece a cut came from on
// the line.  They are declared where users declare their fields, so that
// every workstation's dictionary keeps them.
//
// True when they were missing and have just been declared (in
// \ini\tabger.ini and \ini\tabelas.ini) and their columns added; false
// when they were there already.
bool DeclararCamposDesossa();
