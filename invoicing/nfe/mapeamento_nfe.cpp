// The mapping of one invoice, in the routine's order.
#include "invoicing/nfe/mapeamento_nfe.h"

#include "invoicing/nfe/mapeamento_nfe_passos.h"

ResultadoMapeamentoNFe MapearNotaNFe(const NotaEntradaNFe& nota, const AjustesMapeamentoNFe& ajustes,
                                     const ContextoMapeamentoNFe& contexto, TNFe& nfe) {
  ResultadoMapeamentoNFe resultado;
  EstadoMapeamentoNFe e{nota, ajustes, contexto, nfe, resultado, {}, {}, {}};
  MapearIdentificacaoNFe(e);
  MapearDestinoOperacaoNFe(e);
  MapearFinalidadeNFe(e);
  MapearReferenciasNFe(e);
  MapearEmitenteNFe(e);
  MapearDestinatarioNFe(e);
  MapearTransportePagamentoNFe(e);
  MapearInformacoesNFe(e);
  MapearItensNFe(e);
  MapearTotaisNFe(e);
  return resultado;
}
