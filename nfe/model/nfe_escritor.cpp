#include "nfe/model/nfe_escritor.h"

#include "nfe/model/nfe_documento.h"

namespace {
// Kept out of the tag path of alerts: the declaration, the document element,
// infNFe and the observation groups.
const QString kIgnorarTagNivelNFe = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
}  // namespace

TNFeW::TNFeW(TNFe& AOwner, TGeradorOpcoes opcoes) : NFe(AOwner), Opcoes(opcoes) {
  Gerador.FIgnorarTagNivel = kIgnorarTagNivelNFe;
}
