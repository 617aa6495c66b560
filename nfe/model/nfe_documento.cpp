#include "nfe/model/nfe_documento.h"

namespace {
void PaisBrasilDocumentoNFe(TEnderecoNFe& endereco) {
  endereco.cPais = 1058;
  endereco.xPais = QStringLiteral("BRASIL");
}
}  // namespace

TNFe::TNFe() {
  PaisBrasilDocumentoNFe(Emit.EnderEmit);
  PaisBrasilDocumentoNFe(Dest.EnderDest);
}
