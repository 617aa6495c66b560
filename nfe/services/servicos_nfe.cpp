#include "nfe/services/servicos_nfe.h"

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

void TNFeServicoComRetorno::LimparRetorno() {
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}
