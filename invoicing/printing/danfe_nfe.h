#pragma once
// The NF-e DANFE on A4 paper, portrait or landscape (simplified and
// message types print the portrait layout): stub, identification with the
// key's Code-128 barcode, protocol, parties, billing, tax totals,
// transport and volumes, the items continued over as many pages as they
// need, and the additional data.
#include "invoicing/printing/relatorio_danfe.h"

class DanfeNFe : public RelatorioDanfe {
public:
  explicit DanfeNFe(QObject* dono = nullptr);

  // Height of the logo in the issuer's block (0: the layout's own).
  int TamanhoLogoHeight = 0;
  // The logo above the issuer's texts instead of beside them.
  bool LogoemCima = false;
  // The receipt stub carries the note's summary.
  bool ExibeResumoCanhoto = true;

  void Desenhar(const TNFe& nfe, SaidaGrafica& saida) override;
  PedidoSaidaGrafica Papel(const TNFe& nfe) override;
  bool Paisagem() const { return TipoDANFE == TnfTipoImpressao::tiPaisagem; }
};
