#pragma once
// The steps of the NF-e mapping (mapeamento_nfe.h), one group of the
// document per file, over one shared state.
#include "foundation/decimal.h"
#include "invoicing/nfe/ajustes_mapeamento_nfe.h"
#include "invoicing/nfe/mapeamento_nfe.h"
#include "invoicing/nfe/nota_entrada_nfe.h"
#include "nfe/model/nfe_documento.h"

struct EstadoMapeamentoNFe {
  const NotaEntradaNFe& nota;
  const AjustesMapeamentoNFe& ajustes;
  const ContextoMapeamentoNFe& contexto;
  TNFe& nfe;
  ResultadoMapeamentoNFe& resultado;
  Decimal somaVII;            // the items' import tax
  Decimal partilhaDestino;    // the interstate sharing's destination part
  Decimal partilhaRemetente;  // and the issuer's part
  bool Nfce() const { return contexto.modelo == 65; }
};

// mapeamento_ide.cpp: Ide with the contingency, idDest and finNFe.
void MapearIdentificacaoNFe(EstadoMapeamentoNFe& e);
void MapearDestinoOperacaoNFe(EstadoMapeamentoNFe& e);
void MapearFinalidadeNFe(EstadoMapeamentoNFe& e);
// mapeamento_referencias.cpp: NFref from the referenced notes and the producer's note.
void MapearReferenciasNFe(EstadoMapeamentoNFe& e);
// mapeamento_partes.cpp: CRT, TemST, Emit, Dest and the delivery place.
void MapearEmitenteNFe(EstadoMapeamentoNFe& e);
void MapearDestinatarioNFe(EstadoMapeamentoNFe& e);
// mapeamento_cobranca.cpp: billing, transport, volumes, payment, export.
void MapearCobrancaNFe(EstadoMapeamentoNFe& e);
void MapearTransportePagamentoNFe(EstadoMapeamentoNFe& e);
// mapeamento_informacoes.cpp: infCpl from the observations and the CFOP
// messages, infRespTec, and after the items the tax totals, the sharing
// totals, the value totals and the approximate-tax sentence.
void MapearInformacoesNFe(EstadoMapeamentoNFe& e);
void MapearTotaisNFe(EstadoMapeamentoNFe& e);
// mapeamento_itens.cpp: Det with the products, shares and taxes.
void MapearItensNFe(EstadoMapeamentoNFe& e);
